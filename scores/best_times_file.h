#pragma once

#include "scores/best_time_record.h"

#include <cstdint>
#include <filesystem>
#include <string_view>

// The file `bestscores` in a folder (the working directory unless told). Each operation
// opens it, does its work and closes it again. A change is written whole to a new file
// beside it and renamed over it, so the old table stays until the new one is safely on
// disk; a failed write leaves the old file exactly as it was.
//
// Several games may share the folder. Every change holds an exclusive lock on
// `bestscores.lock` from reading the table to the rename, so one game's change is never
// lost to another's; the lock ends with the process, whatever way it ends. When `bestscores`
// is a symbolic link, the table it leads to is the one changed, in that table's own folder,
// and the link stays.
namespace tessaro {

inline constexpr std::string_view BestTimesFileName = "bestscores";

enum class BestTimesWrite {
    written,   // the file now holds the change
    unchanged, // nothing to change; the file was not touched
    failed,    // the change could not be made; the old file is whole
};

// Why a change could not be made, in terms a player can act on.
enum class SaveProblem {
    none,
    diskFull,       // no room left, or the quota is used up
    readOnlyFile,   // the table itself may not be written
    readOnlyFolder, // its folder may not be written, or its disk is read-only
    notAFile,       // a folder, pipe or device stands under the table's name
    busy,           // another game held the table too long
    other,          // anything else; error says what
};

struct BestTimesSave {
    BestTimesWrite result = BestTimesWrite::unchanged;
    SaveProblem problem = SaveProblem::none;
    int error = 0;              // errno of the call that failed
    std::filesystem::path file; // the table that was to change, links followed
};

// Creates the file with ten placeholders when nothing of that name exists; anything that
// does exist is left alone. True when the file is there afterwards.
bool EnsureBestTimesFile(const std::filesystem::path& folder = {});

// Sets TenthBestTime to the time of record 10 and returns it; 999 when that record
// cannot be read.
std::int16_t ReadTenthBestTime(const std::filesystem::path& folder = {});

// The ten record texts, record 1 first; a record that cannot be read is a placeholder.
BestTimesTable ReadBestTimes(const std::filesystem::path& folder = {});

// Stores the name (as typed) with the time in its place, then refreshes TenthBestTime.
// A missing file counts as ten placeholders. In a damaged file the readable records move
// up over the unreadable ones before the insert, so none of them is lost. A file that
// exists but cannot be read, or that may not be written, is never replaced. A negative
// time is never stored.
BestTimesSave InsertBestTime(std::string_view nameUtf8, std::int16_t seconds,
                             const std::filesystem::path& folder = {});
BestTimesSave InsertBestTime(std::u16string_view nameUtf16, std::int16_t seconds,
                             const std::filesystem::path& folder = {});

// Ten placeholders, then TenthBestTime refreshed.
BestTimesSave ResetBestTimes(const std::filesystem::path& folder = {});

} // namespace tessaro
