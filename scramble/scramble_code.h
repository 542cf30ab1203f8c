#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tessaro {

// A scramble's seed: the forty shuffle moves follow from it alone (scramble_moves.h).
using ScrambleSeed = std::uint64_t;

// Codes are written with these 31 characters: no 0 or O, 1, I or L, which players mix up.
constexpr std::string_view CodeAlphabet = "23456789ABCDEFGHJKMNPQRSTUVWXYZ";
// Seven characters for the seed and one that checks them.
constexpr int CodeLength = 8;
// 31^7: every seed below it has a code of its own.
constexpr ScrambleSeed ScrambleSeedCount = 27512614111ULL;

// The code of `seed` (taken modulo ScrambleSeedCount): eight characters from CodeAlphabet.
std::string scrambleCode(ScrambleSeed seed);

enum class CodeProblem {
    none,
    empty,
    wrongLength,   // not eight characters, once spaces and dashes are left out
    notInAlphabet, // a character no code uses
    wrongCheck,    // a character mistyped or two swapped: the check character disagrees
};

struct CodeReading {
    CodeProblem problem = CodeProblem::none;
    std::optional<ScrambleSeed> seed;
    int length = 0;        // characters read, for wrongLength
    char32_t offending = 0; // the first one outside the alphabet, for notInAlphabet
    std::string code;      // the code as it is written, when it is one
};

// What a player typed or pasted: spaces, tabs, line breaks and dashes are left out and small
// letters read as capitals; anything else must be a code exactly. `typed` is UTF-8.
CodeReading readScrambleCode(std::string_view typed);

} // namespace tessaro
