#pragma once

#include <span>

// A translation the build compiled into the translations folder, and the SHA-256 of its bytes as
// the build wrote them.
struct BuiltTranslation {
    const char* fileName; // tessaro_de.qm
    const char* sha256;   // in lower-case hex
};

// Every translation the build compiled. The list is written as the .qm files are
// (translations/record_digests.cmake) into a library of its own, which the program and the tests
// that install translations link: only they wait for the translations to be built.
std::span<const BuiltTranslation> builtTranslations();
