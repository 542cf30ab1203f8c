#include "scores/file_lock.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <string>
#include <system_error>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tessaro {

namespace fs = std::filesystem;

std::optional<fs::path> followLinks(const fs::path& name, int* error)
{
    constexpr int MostHops = 40; // as the kernel allows
    fs::path path = name;
    for (int hop = 0; hop <= MostHops; ++hop) {
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return path;
        std::string target(std::size_t(st.st_size > 0 ? st.st_size : 255) + 1, '\0');
        const ssize_t n = ::readlink(path.c_str(), target.data(), target.size());
        if (n < 0 || std::size_t(n) >= target.size()) {
            // Gone or changed under us: take the name as it stands.
            return path;
        }
        target.resize(std::size_t(n));
        const fs::path next(target);
        path = next.is_absolute() ? next : path.parent_path() / next;
    }
    if (error)
        *error = ELOOP;
    return std::nullopt;
}

FileLock::FileLock(const fs::path& file, int patienceMs)
{
    fs::path lockFile = file;
    lockFile += ".lock";
    m_fd = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK, 0666);
    if (m_fd < 0) {
        m_error = errno;
        return;
    }
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::milliseconds(patienceMs);
    for (;;) {
        if (::flock(m_fd, LOCK_EX | LOCK_NB) == 0)
            return;
        m_error = errno;
        if (m_error != EWOULDBLOCK && m_error != EINTR)
            break;
        if (std::chrono::steady_clock::now() >= giveUp) {
            m_error = EWOULDBLOCK;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ::close(m_fd);
    m_fd = -1;
}

FileLock::~FileLock()
{
    if (m_fd >= 0)
        ::close(m_fd); // lets go of the lock
}

void removeOrphanedCopies(const fs::path& file)
{
    const std::string prefix = file.filename().string() + ".";
    const std::string suffix = ".tmp";
    const fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.size() <= prefix.size() + suffix.size() || name.compare(0, prefix.size(), prefix) != 0
            || name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
            continue;
        const std::string digits = name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
        if (digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos)
            continue;
        // A writer of the old kind that still runs may be about to rename its copy.
        const pid_t pid = pid_t(std::stol(digits));
        if (pid > 0 && ::kill(pid, 0) != 0 && errno == ESRCH)
            ::unlink((folder / name).c_str());
    }
}

} // namespace tessaro
