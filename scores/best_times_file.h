#pragma once

#include "scores/best_time_record.h"
#include "scores/table_file.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string_view>

// The file `bestscores` in a folder (the working directory unless told), kept as
// scores/table_file.h keeps a table: each operation opens it, does its work and closes it
// again; a change is written whole beside it and renamed over it under a lock that several
// games share, so no game's change is lost to another's and a failed write leaves the old file
// exactly as it was. `bestscores` may be a symbolic link to a best-times table kept elsewhere,
// or to where one is to be made; a link to anything else is refused and left alone.
namespace tessaro {

inline constexpr std::string_view BestTimesFileName = "bestscores";

// The names its callers know.
using BestTimesWrite = TableWrite;
using SaveProblem = TableProblem;
using BestTimesSave = TableSave;

// Creates the file with ten placeholders when nothing of that name exists; anything that
// does exist is left alone. True when the file is there afterwards.
bool EnsureBestTimesFile(const std::filesystem::path& folder = {});

// Sets TenthBestTime to the time of record 10 and returns it; 999 when that record
// cannot be read.
std::int16_t ReadTenthBestTime(const std::filesystem::path& folder = {});

// The ten record texts, record 1 first; a record that cannot be read is a placeholder, and so
// is every record when there is no table to read.
BestTimesTable ReadBestTimes(const std::filesystem::path& folder = {});

// Stores the name (as typed) with the time in its place, then refreshes TenthBestTime.
// A missing file counts as ten placeholders. In a damaged file the readable records move
// up over the unreadable ones before the insert, so none of them is lost. A file that
// exists but cannot be read, or that may not be written, is never replaced; a file that a
// link leads to is changed only when it is 260 bytes and every record of it reads. A
// negative time is never stored. Another game's save is waited for as changeTableFile says.
BestTimesSave InsertBestTime(std::string_view nameUtf8, std::int16_t seconds,
                             const std::filesystem::path& folder = {},
                             std::chrono::milliseconds patience = TableLockPatience);
BestTimesSave InsertBestTime(std::u16string_view nameUtf16, std::int16_t seconds,
                             const std::filesystem::path& folder = {},
                             std::chrono::milliseconds patience = TableLockPatience);

// Ten placeholders, then TenthBestTime refreshed.
BestTimesSave ResetBestTimes(const std::filesystem::path& folder = {},
                             std::chrono::milliseconds patience = TableLockPatience);

} // namespace tessaro
