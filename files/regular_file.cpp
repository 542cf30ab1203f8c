/*
 * Reads a named file into a string, but only a regular file and at most a byte limit of it. A stat
 * on the path sorts out missing files and other kinds before any open, so a device is never
 * opened. The open cannot block, and an fstat on the descriptor repeats the kind check. The read
 * then doubles its buffer up to the limit; under refuse, one extra byte tells a file that reaches
 * the limit from one that goes past it.
 */
#include "files/regular_file.h"

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tessaro {

namespace {

FileRead failure(FileRead::Outcome outcome, int error = 0)
{
    FileRead r;
    r.outcome = outcome;
    r.error = error;
    return r;
}

// Owns a descriptor and closes it when it goes out of scope, so every early return in
// readRegularFile closes it; copying is deleted so the descriptor is closed only once.
class Descriptor {
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return m_fd; }

private:
    int m_fd;
};

// Reads until the buffer is full or the file ends; the count read, or -1.
ssize_t readFully(int fd, char* into, std::size_t count)
{
    std::size_t got = 0;
    while (got < count) {
        const ssize_t n = ::read(fd, into + got, count - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return -1;
        if (n == 0)
            break;
        got += std::size_t(n);
    }
    return ssize_t(got);
}

} // namespace

FileRead readRegularFile(const std::filesystem::path& file, std::size_t limit, PastTheLimit past)
{
    // A device is never opened: opening some of them does something.
    struct stat st {};
    // ENOENT and ENOTDIR both mean nothing stands at the path, so both are reported as missing.
    if (::stat(file.c_str(), &st) != 0)
        return failure(errno == ENOENT || errno == ENOTDIR ? FileRead::Outcome::missing : FileRead::Outcome::failed,
                       errno);
    if (!S_ISREG(st.st_mode))
        return failure(FileRead::Outcome::notAFile);

    const Descriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (fd.get() < 0)
        return failure(errno == ENOENT ? FileRead::Outcome::missing : FileRead::Outcome::failed, errno);
    if (::fstat(fd.get(), &st) != 0)
        return failure(FileRead::Outcome::failed, errno);
    if (!S_ISREG(st.st_mode))
        return failure(FileRead::Outcome::notAFile);
    // A size of 0 proves nothing, so only a positive claimed size is refused here.
    if (past == PastTheLimit::refuse && st.st_size > 0 && std::uintmax_t(st.st_size) > limit)
        return failure(FileRead::Outcome::tooLarge);

    // The size is only a first guess: files of the kernel's own say 0 or a page whatever they hold.
    FileRead r;
    r.outcome = FileRead::Outcome::read;
    std::size_t got = 0;
    // Example: with a limit of 65536 and a claimed size of 0, the buffer starts at 4096 bytes,
    // then 8192, 16384 and so on while each read fills it.
    std::size_t room = std::min<std::size_t>(limit, std::max<std::uintmax_t>(st.st_size, 4096));
    for (;;) {
        r.bytes.resize(room);
        const ssize_t n = readFully(fd.get(), r.bytes.data() + got, room - got);
        if (n < 0)
            return failure(FileRead::Outcome::failed, errno);
        got += std::size_t(n);
        // A short read means the file ended; reaching the limit also ends the loop.
        if (got < room || room == limit)
            break;
        room = std::min(limit, room * 2);
    }
    r.bytes.resize(got);
    // At exactly limit bytes the file may hold more, so reading one more byte decides whether it
    // is tooLarge.
    if (got == limit && past == PastTheLimit::refuse) {
        char more;
        const ssize_t n = readFully(fd.get(), &more, 1);
        if (n < 0)
            return failure(FileRead::Outcome::failed, errno);
        if (n > 0)
            return failure(FileRead::Outcome::tooLarge);
    }
    return r;
}

} // namespace tessaro
