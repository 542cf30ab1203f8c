#include "scores/table_file.h"

#include "files/regular_file.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <thread>
#include <utility>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tessaro {

namespace fs = std::filesystem;

namespace {

constexpr int MostHops = 40; // as the kernel allows

class Descriptor {
public:
    Descriptor() = default;
    explicit Descriptor(int fd) : m_fd(fd) {}
    Descriptor(Descriptor&& other) noexcept : m_fd(std::exchange(other.m_fd, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept
    {
        std::swap(m_fd, other.m_fd);
        return *this;
    }
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd); // a lock goes with it
    }
    int get() const { return m_fd; }
    // Closes it now, for the error a close may report.
    int close() { return ::close(std::exchange(m_fd, -1)); }

private:
    int m_fd = -1;
};

fs::path beside(const fs::path& file, const char* extension)
{
    fs::path p = file;
    p += extension;
    return p;
}

fs::path folderOf(const fs::path& file)
{
    return file.parent_path().empty() ? fs::path(".") : file.parent_path();
}

TableSave failure(const fs::path& file, TableProblem problem, int error = 0, const fs::path& obstacle = {})
{
    return {TableWrite::failed, problem, error, file, obstacle};
}

// What a failed call in the table's folder means for the player. A refusal is only called a
// read-only folder when the folder may indeed not be written.
TableSave folderFailure(const fs::path& file, int error)
{
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return failure(file, TableProblem::diskFull, error);
    case EROFS:
        return failure(file, TableProblem::readOnlyFolder, error);
    case EACCES:
    case EPERM:
        if (::faccessat(AT_FDCWD, folderOf(file).c_str(), W_OK, AT_EACCESS) != 0)
            return failure(file, TableProblem::readOnlyFolder, error);
        return failure(file, TableProblem::other, error);
    default:
        return failure(file, TableProblem::other, error);
    }
}

// Where the table's name leads.
struct Place {
    fs::path file;       // the name, links followed
    bool linked = false; // reached through a link
};

// Follows the name's links to their end, refusing what is no place for a table: links that go
// round, something other than a file under the name or where the links end, links into a
// folder that is not there. Only lstat and readlink look at the way; nothing on it is opened.
std::optional<TableSave> follow(const fs::path& name, Place& place)
{
    fs::path path = name;
    for (int hop = 0; hop <= MostHops; ++hop) {
        place = {path, hop > 0};
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0) {
            const int error = errno;
            if (error != ENOENT && error != ENOTDIR)
                return failure(path, TableProblem::other, error);
            // A new table is made where the links end, in a folder that must be there.
            struct stat folder {};
            if (error == ENOTDIR || ::stat(folderOf(path).c_str(), &folder) != 0 || !S_ISDIR(folder.st_mode))
                return hop > 0 ? failure(path, TableProblem::linkedIntoNowhere, ENOENT, folderOf(path))
                               : failure(path, TableProblem::other, ENOENT);
            return std::nullopt;
        }
        if (S_ISREG(st.st_mode))
            return std::nullopt;
        if (!S_ISLNK(st.st_mode))
            return hop > 0 ? failure(path, TableProblem::linkedToNonTable, 0, path)
                           : failure(path, TableProblem::notAFile);
        std::string target(std::size_t(st.st_size > 0 ? st.st_size : 255) + 1, '\0');
        const ssize_t n = ::readlink(path.c_str(), target.data(), target.size());
        if (n < 0 || std::size_t(n) >= target.size())
            return failure(path, TableProblem::other, n < 0 ? errno : EAGAIN); // changed under us
        target.resize(std::size_t(n));
        const fs::path next(target);
        path = next.is_absolute() ? next : path.parent_path() / next;
    }
    return failure(name, TableProblem::linksGoRound, ELOOP);
}

// What the table holds now, into `now`; a refusal when it is there but cannot be read or,
// reached through a link, is not a table of its kind.
std::optional<TableSave> look(const TableFile& table, const Place& place, std::optional<std::string>& now)
{
    now.reset();
    const FileRead contents
        = readRegularFile(place.file, table.size, place.linked ? PastTheLimit::refuse : PastTheLimit::cut);
    const bool isTable = contents.outcome == FileRead::Outcome::read
        && (!place.linked || (contents.bytes.size() == table.size && table.isTable(contents.bytes)));
    switch (contents.outcome) {
    case FileRead::Outcome::missing:
        return std::nullopt;
    case FileRead::Outcome::read:
    case FileRead::Outcome::tooLarge:
        if (!isTable)
            return failure(place.file, TableProblem::linkedToNonTable, 0, place.file);
        now = contents.bytes;
        return std::nullopt;
    case FileRead::Outcome::notAFile:
        return place.linked ? failure(place.file, TableProblem::linkedToNonTable, 0, place.file)
                            : failure(place.file, TableProblem::notAFile);
    case FileRead::Outcome::failed:
        break;
    }
    return failure(place.file, TableProblem::other, contents.error);
}

// A table this process may not change.
std::optional<TableSave> refusesWrite(const fs::path& file)
{
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0)
        return std::nullopt; // nothing there yet
    // Even the superuser's game keeps its hands off a table that nobody may write.
    if (::faccessat(AT_FDCWD, file.c_str(), W_OK, AT_EACCESS) != 0)
        return errno == EROFS ? folderFailure(file, errno) : failure(file, TableProblem::readOnlyFile, errno);
    if ((st.st_mode & 0222) == 0)
        return failure(file, TableProblem::readOnlyFile, EACCES);
    return std::nullopt;
}

// A file just made beside the table gets the table's group and permissions, so that whoever
// may change the table may use it too. Without a table yet, a folder that a group shares
// (setgid, writable by the group) makes it the group's to change; elsewhere the umask decides.
void shareLikeTheTable(int fd, const fs::path& table)
{
    struct stat made {}, like {}, folder {};
    if (::fstat(fd, &made) != 0)
        return;
    mode_t mode = made.st_mode & 0777;
    gid_t group = made.st_gid;
    if (::stat(table.c_str(), &like) == 0 && S_ISREG(like.st_mode)) {
        mode = like.st_mode & 0777;
        group = like.st_gid;
    } else if (::stat(folderOf(table).c_str(), &folder) == 0 && (folder.st_mode & S_ISGID)
               && (folder.st_mode & S_IWGRP)) {
        mode |= S_IRGRP | S_IWGRP;
    }
    // Only a member of the group may give a file to it; the group it keeps instead gets no
    // right to change it.
    if (group != made.st_gid && ::fchown(fd, uid_t(-1), group) != 0)
        mode &= ~mode_t(S_IWGRP);
    if (mode != (made.st_mode & 07777))
        ::fchmod(fd, mode);
}

// `<table>.lock`, made when missing. flock needs no write access, so it is opened for reading
// only: every player who may read it can take the lock. Never a link, a folder, a pipe or a
// device: those are refused before anything opens them.
Descriptor openLock(const fs::path& table, std::optional<TableSave>& refused)
{
    const fs::path lock = beside(table, ".lock");
    constexpr int flags = O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK;
    // Round again only when another game made or took away the lock in between.
    for (int attempt = 0; attempt < 8; ++attempt) {
        struct stat st {};
        if (::lstat(lock.c_str(), &st) == 0) {
            if (!S_ISREG(st.st_mode)) {
                refused = failure(table, TableProblem::lockNotAFile, 0, lock);
                return {};
            }
            Descriptor fd(::open(lock.c_str(), flags));
            if (fd.get() < 0 && errno == ENOENT)
                continue;
            if (fd.get() < 0 && errno != ELOOP) {
                refused = folderFailure(table, errno);
                return {};
            }
            if (fd.get() < 0 || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) {
                refused = failure(table, TableProblem::lockNotAFile, 0, lock);
                return {};
            }
            return fd;
        }
        if (errno != ENOENT) {
            refused = failure(table, TableProblem::other, errno);
            return {};
        }
        Descriptor fd(::open(lock.c_str(), flags | O_CREAT | O_EXCL, 0666));
        if (fd.get() >= 0) {
            shareLikeTheTable(fd.get(), table);
            return fd;
        }
        if (errno != EEXIST) {
            refused = folderFailure(table, errno);
            return {};
        }
    }
    refused = failure(table, TableProblem::busy, EWOULDBLOCK);
    return {};
}

// Waits up to `patience` for another holder of the lock. The kernel lets go of a lock when
// its process ends, so a game that died never blocks the next.
Descriptor lockTable(const fs::path& table, std::chrono::milliseconds patience, std::optional<TableSave>& refused)
{
    Descriptor fd = openLock(table, refused);
    if (refused)
        return fd;
    const auto giveUp = std::chrono::steady_clock::now() + patience;
    for (;;) {
        if (::flock(fd.get(), LOCK_EX | LOCK_NB) == 0)
            return fd;
        const int error = errno;
        if (error != EWOULDBLOCK && error != EINTR) {
            refused = failure(table, TableProblem::other, error);
            return {};
        }
        if (std::chrono::steady_clock::now() >= giveUp) {
            refused = failure(table, TableProblem::busy, EWOULDBLOCK);
            return {};
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

// Removes the `<table>.<pid>.tmp` copies that writers of an older kind left behind when they
// died. Called with the lock held.
void removeOrphanedCopies(const fs::path& table)
{
    const std::string prefix = table.filename().string() + ".";
    constexpr std::string_view suffix = ".tmp";
    // The game folder holds hundreds of pictures: names are looked at as they come, without
    // building a path for each.
    DIR* dir = ::opendir(folderOf(table).c_str());
    if (!dir)
        return;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name(entry->d_name);
        if (name.size() <= prefix.size() + suffix.size() || !name.starts_with(prefix) || !name.ends_with(suffix))
            continue;
        const std::string_view digits = name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
        if (digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string_view::npos)
            continue;
        // A writer of the old kind that still runs may be about to rename its copy.
        const pid_t pid = pid_t(std::stol(std::string(digits)));
        if (pid > 0 && ::kill(pid, 0) != 0 && errno == ESRCH)
            ::unlinkat(::dirfd(dir), entry->d_name, 0);
    }
    ::closedir(dir);
}

bool writeAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n == 0)
            errno = ENOSPC;
        if (n <= 0)
            return false;
        bytes.remove_prefix(std::size_t(n));
    }
    return true;
}

// With the lock held: the whole table goes to `<table>.tmp` and is renamed over the table only
// once every write, the flush to disk and the close have succeeded. Until the rename the old
// table is untouched; on any failure the copy is removed. A copy that a crashed writer left is
// simply replaced; anything but a file under that name is left alone and named.
TableSave replace(const fs::path& file, std::string_view bytes)
{
    removeOrphanedCopies(file);
    const fs::path temp = beside(file, ".tmp");
    struct stat st {};
    if (::lstat(temp.c_str(), &st) == 0) {
        if (!S_ISREG(st.st_mode))
            return failure(file, TableProblem::copyNotAFile, 0, temp);
        ::unlink(temp.c_str());
    }
    Descriptor fd(::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY, 0666));
    if (fd.get() < 0)
        return folderFailure(file, errno);
    shareLikeTheTable(fd.get(), file);

    int error = 0;
    if (!writeAll(fd.get(), bytes) || ::fsync(fd.get()) != 0)
        error = errno;
    if (fd.close() != 0 && error == 0)
        error = errno;
    if (error == 0 && ::rename(temp.c_str(), file.c_str()) != 0)
        error = errno;
    if (error != 0) {
        ::unlink(temp.c_str());
        return folderFailure(file, error);
    }
    // Makes the rename itself durable; the new table is in place whatever this returns.
    const Descriptor folder(::open(folderOf(file).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.get() >= 0)
        ::fsync(folder.get());
    return {TableWrite::written, TableProblem::none, 0, file, {}};
}

} // namespace

std::optional<std::string> readTableFile(const TableFile& table)
{
    Place place;
    std::optional<std::string> now;
    if (follow(table.name, place) || look(table, place, now))
        return std::nullopt;
    return now;
}

TableSave changeTableFile(const TableFile& table, const TableChange& change, std::chrono::milliseconds patience)
{
    Place place;
    std::optional<std::string> now;
    if (auto refused = follow(table.name, place))
        return *refused;
    // Nothing is locked or made beside what is refused here.
    if (auto refused = look(table, place, now))
        return *refused;
    // A read without the lock sees a whole table, the old one or the new: when that needs no
    // change, there is nothing to wait for.
    const TableSave unchanged{TableWrite::unchanged, TableProblem::none, 0, place.file, {}};
    if (!change(now))
        return unchanged;
    if (auto refused = refusesWrite(place.file))
        return *refused;

    std::optional<TableSave> refused;
    const Descriptor lock = lockTable(place.file, patience, refused);
    if (refused)
        return *refused;
    if (auto changed = look(table, place, now))
        return *changed;
    const std::optional<std::string> bytes = change(now);
    if (!bytes)
        return unchanged;
    return replace(place.file, *bytes);
}

bool createTableFile(const TableFile& table, std::string_view bytes)
{
    struct stat st {};
    if (::lstat(table.name.c_str(), &st) == 0)
        return true;
    if (errno != ENOENT)
        return false;
    const TableSave save = changeTableFile(table, [&](const std::optional<std::string>& now) -> std::optional<std::string> {
        // Another game may have made it in the meantime.
        if (now)
            return std::nullopt;
        return std::string(bytes);
    });
    return save.result != TableWrite::failed;
}

} // namespace tessaro
