/*
 * Binds the best-times records to the bestscores file through the table-file routines. tableIn
 * gives the file's path, its expected size and the check a linked target must pass, and every
 * operation goes through it. Writes are expressed as a change applied to the current bytes and
 * handed to changeTableFile. After each attempt, insert and reset reread record 10 into
 * TenthBestTime, whatever the outcome.
 */
#include "scores/best_times_file.h"

#include "scores/program_wide.h"
#include "scores/windows1252.h"

#include <string>

namespace tessaro {

namespace fs = std::filesystem;

namespace {

// A file reached through a link is only taken for a table when all of it reads as one.
bool readsAsBestTimes(std::string_view bytes)
{
    return bytes.size() == BestTimesFileSize && decodeBestTimes(bytes).allReadable();
}

TableFile tableIn(const fs::path& folder)
{
    return {folder / BestTimesFileName, BestTimesFileSize, readsAsBestTimes};
}

BestTimesSave insert(std::string name1252, std::int16_t seconds, const fs::path& folder,
                     std::chrono::milliseconds patience)
{
    BestTimesSave save;
    // A negative time skips the change and returns a default BestTimesSave, but TenthBestTime is
    // still refreshed below.
    if (seconds >= 0) {
        save = changeTableFile(tableIn(folder), [&](const std::optional<std::string>& now) -> std::optional<std::string> {
            // Missing bytes count as ten placeholders. Damaged bytes are closed up first, so every
            // readable record survives the insert.
            BestTimesTable table = now ? closeGaps(decodeBestTimes(*now)) : placeholderTable();
            if (!insertRecord(table, makeRecordText(name1252, seconds), seconds))
                return std::nullopt;
            return encodeBestTimes(table);
        }, patience);
    }
    ReadTenthBestTime(folder);
    return save;
}

} // namespace

bool EnsureBestTimesFile(const fs::path& folder)
{
    return createTableFile(tableIn(folder), encodeBestTimes(placeholderTable()));
}

std::int16_t ReadTenthBestTime(const fs::path& folder)
{
    const BestTimesTable table = ReadBestTimes(folder);
    // An unreadable tenth record counts as 999.
    TenthBestTime = std::int16_t(recordTime(table[BestTimeCount - 1]).value_or(PlaceholderTime));
    return TenthBestTime;
}

BestTimesTable ReadBestTimes(const fs::path& folder)
{
    const std::optional<std::string> bytes = readTableFile(tableIn(folder));
    return bytes ? decodeBestTimes(*bytes).texts : placeholderTable();
}

BestTimesSave InsertBestTime(std::string_view nameUtf8, std::int16_t seconds, const fs::path& folder,
                             std::chrono::milliseconds patience)
{
    return insert(utf8ToWindows1252(nameUtf8), seconds, folder, patience);
}

BestTimesSave InsertBestTime(std::u16string_view nameUtf16, std::int16_t seconds, const fs::path& folder,
                             std::chrono::milliseconds patience)
{
    return insert(utf16ToWindows1252(nameUtf16), seconds, folder, patience);
}

BestTimesSave ResetBestTimes(const fs::path& folder, std::chrono::milliseconds patience)
{
    // The current bytes are ignored: the result is ten placeholders whether or not the file could
    // be read.
    const BestTimesSave save = changeTableFile(tableIn(folder), [](const std::optional<std::string>&) {
        return std::optional<std::string>(encodeBestTimes(placeholderTable()));
    }, patience);
    ReadTenthBestTime(folder);
    return save;
}

} // namespace tessaro
