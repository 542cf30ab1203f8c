#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

// The game reads files by name from a folder its player owns, where anything may stand under
// those names: a pipe whose open waits for a writer, a device that never ends, a folder.
namespace tessaro {

struct FileRead {
    enum class Outcome {
        read,     // bytes holds what was read
        missing,  // nothing of that name
        notAFile, // a folder, pipe, device or socket
        tooLarge, // more than the limit, and the caller wanted all or nothing
        failed,   // it could not be opened or read; error says why
    };
    Outcome outcome = Outcome::failed;
    std::string bytes;
    int error = 0; // errno of the call that failed
};

enum class PastTheLimit {
    cut,    // the first bytes are all that matter
    refuse, // a file this long is not one of ours
};

// Reads a regular file, at most `limit` bytes of it whatever size it claims. The open never
// waits (a pipe's would), and the kind of file is checked on the opened descriptor, so it
// cannot be swapped between the check and the read.
FileRead readRegularFile(const std::filesystem::path& file, std::size_t limit, PastTheLimit past);

} // namespace tessaro
