#include "scores/best_times_file.h"

#include "files/regular_file.h"
#include "scores/file_lock.h"
#include "scores/program_wide.h"
#include "scores/windows1252.h"

#include <cerrno>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tessaro {

namespace fs = std::filesystem;

namespace {

// Long enough for any save on a slow disk; short enough that a game which stopped in the
// middle of one (a debugger, a frozen mount) cannot freeze this one for good.
constexpr int LockPatienceMs = 3000;

fs::path fileIn(const fs::path& folder)
{
    return folder / BestTimesFileName;
}

fs::path besideIt(const fs::path& file, const char* extension)
{
    fs::path p = file;
    p += extension;
    return p;
}

BestTimesSave failure(const fs::path& file, SaveProblem problem, int error = 0)
{
    return {BestTimesWrite::failed, problem, error, file};
}

// What a failed call in the table's folder means for the player.
BestTimesSave folderFailure(const fs::path& file, int error)
{
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return failure(file, SaveProblem::diskFull, error);
    case EROFS:
    case EACCES:
    case EPERM:
        return failure(file, SaveProblem::readOnlyFolder, error);
    default:
        return failure(file, SaveProblem::other, error);
    }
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

// Something other than a table under the name, or a table this process may not change.
std::optional<BestTimesSave> refusesChange(const fs::path& file)
{
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0)
        return std::nullopt; // nothing there yet
    if (!S_ISREG(st.st_mode))
        return failure(file, SaveProblem::notAFile);
    // Even the superuser's game keeps its hands off a table that nobody may write.
    if (::faccessat(AT_FDCWD, file.c_str(), W_OK, AT_EACCESS) != 0)
        return errno == EROFS ? folderFailure(file, errno) : failure(file, SaveProblem::readOnlyFile, errno);
    if ((st.st_mode & 0222) == 0)
        return failure(file, SaveProblem::readOnlyFile, EACCES);
    return std::nullopt;
}

// With the lock held: the whole table goes to `<file>.tmp` and is renamed over the file only
// once every write, the flush to disk and the close have succeeded. Until the rename the old
// file is untouched; on any failure the copy is removed. A copy that a crashed writer left
// under the same name is simply replaced.
BestTimesSave replaceFile(const fs::path& file, std::string_view bytes)
{
    if (auto refused = refusesChange(file))
        return *refused;
    removeOrphanedCopies(file);
    const fs::path temp = besideIt(file, ".tmp");
    ::unlink(temp.c_str());
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd < 0)
        return folderFailure(file, errno);
    struct stat old {};
    if (::stat(file.c_str(), &old) == 0 && S_ISREG(old.st_mode))
        ::fchmod(fd, old.st_mode & 07777);

    int error = 0;
    if (!writeAll(fd, bytes) || ::fsync(fd) != 0)
        error = errno;
    if (::close(fd) != 0 && error == 0)
        error = errno;
    if (error == 0 && ::rename(temp.c_str(), file.c_str()) != 0)
        error = errno;
    if (error != 0) {
        ::unlink(temp.c_str());
        return folderFailure(file, error);
    }
    // Makes the rename itself durable; the new table is in place whatever this returns.
    const fs::path dir = file.parent_path().empty() ? fs::path(".") : file.parent_path();
    const int dirFd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return {BestTimesWrite::written, SaveProblem::none, 0, file};
}

FileRead readTable(const fs::path& file)
{
    // Only the first 260 bytes matter.
    return readRegularFile(file, BestTimesFileSize, PastTheLimit::cut);
}

// Runs one change of the table with the lock held: `change` gets what the file holds now and
// gives the new bytes, or nothing when there is nothing to change.
template <typename Change>
BestTimesSave changeTable(const fs::path& folder, Change change)
{
    int error = 0;
    const std::optional<fs::path> file = followLinks(fileIn(folder), &error);
    if (!file)
        return failure(fileIn(folder), SaveProblem::other, error);
    // Nothing to lock for a name that can never hold a table.
    if (auto refused = refusesChange(*file); refused && refused->problem == SaveProblem::notAFile)
        return *refused;

    const FileLock lock(*file, LockPatienceMs);
    if (!lock.held())
        return lock.error() == EWOULDBLOCK ? failure(*file, SaveProblem::busy, lock.error())
                                           : folderFailure(*file, lock.error());
    const std::optional<std::string> bytes = change(*file);
    if (!bytes)
        return {BestTimesWrite::unchanged, SaveProblem::none, 0, *file};
    return replaceFile(*file, *bytes);
}

BestTimesSave insert(std::string name1252, std::int16_t seconds, const fs::path& folder)
{
    BestTimesSave save;
    if (seconds >= 0) {
        std::optional<BestTimesSave> unreadable;
        save = changeTable(folder, [&](const fs::path& file) -> std::optional<std::string> {
            const FileRead contents = readTable(file);
            // A table that is there but cannot be read is never replaced.
            if (contents.outcome == FileRead::Outcome::notAFile)
                unreadable = failure(file, SaveProblem::notAFile);
            else if (contents.outcome != FileRead::Outcome::read && contents.outcome != FileRead::Outcome::missing)
                unreadable = failure(file, SaveProblem::other, contents.error);
            if (unreadable)
                return std::nullopt;
            BestTimesTable table = contents.outcome == FileRead::Outcome::missing
                ? placeholderTable()
                : closeGaps(decodeBestTimes(contents.bytes));
            if (!insertRecord(table, makeRecordText(name1252, seconds), seconds))
                return std::nullopt;
            return encodeBestTimes(table);
        });
        if (unreadable)
            save = *unreadable;
    }
    ReadTenthBestTime(folder);
    return save;
}

} // namespace

bool EnsureBestTimesFile(const fs::path& folder)
{
    const fs::path file = fileIn(folder);
    struct stat st {};
    if (::lstat(file.c_str(), &st) == 0)
        return true;
    if (errno != ENOENT)
        return false;
    const BestTimesSave save = changeTable(folder, [&](const fs::path&) -> std::optional<std::string> {
        // Another game may have made it while this one waited for the lock.
        if (::lstat(file.c_str(), &st) == 0)
            return std::nullopt;
        return encodeBestTimes(placeholderTable());
    });
    return save.result != BestTimesWrite::failed;
}

std::int16_t ReadTenthBestTime(const fs::path& folder)
{
    const BestTimesTable table = ReadBestTimes(folder);
    TenthBestTime = std::int16_t(recordTime(table[BestTimeCount - 1]).value_or(PlaceholderTime));
    return TenthBestTime;
}

BestTimesTable ReadBestTimes(const fs::path& folder)
{
    const FileRead contents = readTable(fileIn(folder));
    if (contents.outcome != FileRead::Outcome::read)
        return placeholderTable();
    return decodeBestTimes(contents.bytes).texts;
}

BestTimesSave InsertBestTime(std::string_view nameUtf8, std::int16_t seconds, const fs::path& folder)
{
    return insert(utf8ToWindows1252(nameUtf8), seconds, folder);
}

BestTimesSave InsertBestTime(std::u16string_view nameUtf16, std::int16_t seconds, const fs::path& folder)
{
    return insert(utf16ToWindows1252(nameUtf16), seconds, folder);
}

BestTimesSave ResetBestTimes(const fs::path& folder)
{
    const BestTimesSave save = changeTable(folder, [](const fs::path&) -> std::optional<std::string> {
        return encodeBestTimes(placeholderTable());
    });
    ReadTenthBestTime(folder);
    return save;
}

} // namespace tessaro
