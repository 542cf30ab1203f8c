/*
 * Finds the file a name stands for through symbolic links, takes an exclusive flock on a `.lock`
 * file beside it with a bounded wait, and removes temporary copies whose writing process is gone.
 * The lock lives in the open descriptor: the constructor either returns holding it or closes the
 * descriptor and keeps errno, and the destructor's close lets go of it.
 */
#include "scores/file_lock.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <string>
#include <string_view>
#include <thread>

#include <dirent.h>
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
    // Hop k checks the path after k links, so a chain of 40 links still resolves and a 41st gives
    // ELOOP.
    for (int hop = 0; hop <= MostHops; ++hop) {
        struct stat st {};
        // A failing lstat, such as a missing final target, ends the walk with that path, so the
        // end need not exist.
        if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return path;
        // The extra byte lets a target that fills the whole buffer show up as truncated (n >=
        // size).
        std::string target(std::size_t(st.st_size > 0 ? st.st_size : 255) + 1, '\0');
        const ssize_t n = ::readlink(path.c_str(), target.data(), target.size());
        if (n < 0 || std::size_t(n) >= target.size()) {
            // Gone or changed under us: take the name as it stands.
            return path;
        }
        target.resize(std::size_t(n));
        const fs::path next(target);
        // A relative target is taken from the link's own folder, not the working directory.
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
    // With zero or negative patience, the first busy try already passes the deadline, so there is
    // exactly one attempt.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::milliseconds(patienceMs);
    for (;;) {
        if (::flock(m_fd, LOCK_EX | LOCK_NB) == 0)
            return;
        m_error = errno;
        // EINTR is retried like a busy lock; any other error ends the wait at once.
        if (m_error != EWOULDBLOCK && m_error != EINTR)
            break;
        if (std::chrono::steady_clock::now() >= giveUp) {
            m_error = EWOULDBLOCK;
            break;
        }
        // Polls every 5 ms, so a patience of 100 ms allows about 20 tries.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ::close(m_fd);
    // Keeps held() false and stops the destructor from closing the descriptor a second time.
    m_fd = -1;
}

FileLock::~FileLock()
{
    if (m_fd >= 0)
        ::close(m_fd); // lets go of the lock
}

void removeOrphanedCopies(const fs::path& file)
{
    // For `best.dat` the prefix is `best.dat.`, which matches `best.dat.1234.tmp`.
    const std::string prefix = file.filename().string() + ".";
    constexpr std::string_view suffix = ".tmp";
    const fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
    // The game folder holds hundreds of pictures: names are looked at as they come, without
    // building a path for each.
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name(entry->d_name);
        if (name.size() <= prefix.size() + suffix.size() || !name.starts_with(prefix) || !name.ends_with(suffix))
            continue;
        const std::string_view digits = name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
        // Nine digits at most keeps the number within long and pid_t, so std::stol cannot
        // overflow.
        if (digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string_view::npos)
            continue;
        // A writer of the old kind that still runs may be about to rename its copy.
        const pid_t pid = pid_t(std::stol(std::string(digits)));
        // Signal 0 only asks whether the process exists; only ESRCH removes the copy, so EPERM
        // (alive, another user) keeps it, and pid 0 is skipped.
        if (pid > 0 && ::kill(pid, 0) != 0 && errno == ESRCH)
            ::unlinkat(::dirfd(dir), entry->d_name, 0);
    }
    ::closedir(dir);
}

} // namespace tessaro
