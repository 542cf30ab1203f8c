#include "scores/best_times_file.h"

#include "scores/program_wide.h"
#include "scores/windows1252.h"

#include <cerrno>
#include <cstdio>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tessaro {

namespace fs = std::filesystem;

namespace {

fs::path fileIn(const fs::path& folder)
{
    return folder / BestTimesFileName;
}

struct FileContents {
    enum State { missing, unreadable, read } state;
    std::string bytes;
};

// Only the first 260 bytes matter; anything that is not a plain file is unreadable, and
// opening without blocking keeps a pipe of that name from hanging the game.
FileContents readFile(const fs::path& file)
{
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return {errno == ENOENT || errno == ENOTDIR ? FileContents::missing : FileContents::unreadable, {}};
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return {FileContents::unreadable, {}};
    }
    std::string bytes(BestTimesFileSize, '\0');
    std::size_t got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            ::close(fd);
            return {FileContents::unreadable, {}};
        }
        if (n == 0)
            break;
        got += std::size_t(n);
    }
    ::close(fd);
    bytes.resize(got);
    return {FileContents::read, std::move(bytes)};
}

bool writeAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        bytes.remove_prefix(std::size_t(n));
    }
    return true;
}

// The whole table goes to a new file beside the old one and is renamed over it only once
// every write, the flush to disk and the close have succeeded. Until the rename the old
// file is untouched; on any failure the new file is removed.
bool replaceFile(const fs::path& folder, std::string_view bytes)
{
    const fs::path file = fileIn(folder);
    fs::path temp = file;
    temp += "." + std::to_string(::getpid()) + ".tmp";

    ::unlink(temp.c_str());
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd < 0)
        return false;
    struct stat old {};
    if (::stat(file.c_str(), &old) == 0 && S_ISREG(old.st_mode))
        ::fchmod(fd, old.st_mode & 07777);

    bool ok = writeAll(fd, bytes) && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(temp.c_str(), file.c_str()) == 0;
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    // Makes the rename itself durable; the new table is in place whatever this returns.
    const fs::path dir = folder.empty() ? fs::path(".") : folder;
    const int dirFd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return true;
}

BestTimesWrite insert(std::string name1252, std::int16_t seconds, const fs::path& folder)
{
    auto finish = [&](BestTimesWrite result) {
        ReadTenthBestTime(folder);
        return result;
    };
    if (seconds < 0)
        return finish(BestTimesWrite::unchanged);

    const FileContents contents = readFile(fileIn(folder));
    if (contents.state == FileContents::unreadable)
        return finish(BestTimesWrite::failed);
    BestTimesTable table = contents.state == FileContents::missing
        ? placeholderTable()
        : closeGaps(decodeBestTimes(contents.bytes));

    if (!insertRecord(table, makeRecordText(name1252, seconds), seconds))
        return finish(BestTimesWrite::unchanged);
    return finish(replaceFile(folder, encodeBestTimes(table)) ? BestTimesWrite::written
                                                              : BestTimesWrite::failed);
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
    return replaceFile(folder, encodeBestTimes(placeholderTable()));
}

std::int16_t ReadTenthBestTime(const fs::path& folder)
{
    const BestTimesTable table = ReadBestTimes(folder);
    TenthBestTime = std::int16_t(recordTime(table[BestTimeCount - 1]).value_or(PlaceholderTime));
    return TenthBestTime;
}

BestTimesTable ReadBestTimes(const fs::path& folder)
{
    const FileContents contents = readFile(fileIn(folder));
    if (contents.state != FileContents::read)
        return placeholderTable();
    return decodeBestTimes(contents.bytes).texts;
}

BestTimesWrite InsertBestTime(std::string_view nameUtf8, std::int16_t seconds, const fs::path& folder)
{
    return insert(utf8ToWindows1252(nameUtf8), seconds, folder);
}

BestTimesWrite InsertBestTime(std::u16string_view nameUtf16, std::int16_t seconds, const fs::path& folder)
{
    return insert(utf16ToWindows1252(nameUtf16), seconds, folder);
}

BestTimesWrite ResetBestTimes(const fs::path& folder)
{
    const bool ok = replaceFile(folder, encodeBestTimes(placeholderTable()));
    ReadTenthBestTime(folder);
    return ok ? BestTimesWrite::written : BestTimesWrite::failed;
}

} // namespace tessaro
