#pragma once

#include <filesystem>
#include <optional>

// A file that several processes change, each by writing a new copy and renaming it over the
// old one: the lock that keeps their changes apart, and the way to the file through links.
namespace tessaro {

// The file a name stands for, symbolic links followed to their end (which need not exist).
// Nothing, with ELOOP in error, when the links go round.
std::optional<std::filesystem::path> followLinks(const std::filesystem::path& name, int* error);

// An exclusive advisory lock on `<file>.lock`, held from construction to destruction. The
// kernel lets go of it when the process ends, so a writer that died never blocks the next.
class FileLock {
public:
    // Waits for another holder up to `patienceMs`.
    FileLock(const std::filesystem::path& file, int patienceMs);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    bool held() const { return m_fd >= 0; }
    // Why it is not held: errno of the failing call, EWOULDBLOCK when the wait ran out.
    int error() const { return m_error; }

private:
    int m_fd = -1;
    int m_error = 0;
};

// Removes the `<file>.<pid>.tmp` copies that writers which no longer run left behind.
// Call it with the lock held.
void removeOrphanedCopies(const std::filesystem::path& file);

} // namespace tessaro
