#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// A small file of fixed size in a folder the player owns, which several games read and change
// whole: the way from its name to its bytes.
//
// The name may be a symbolic link to a table kept elsewhere, but the links are followed only to
// a table of the same kind, or to a place in an existing folder where one may be made; anything
// else (another file, a folder, a pipe, a device, links that go round) is refused and left
// exactly as it is, and never opened unless it is a regular file.
//
// A change holds an exclusive lock on `<table>.lock` beside the table from reading it to the
// rename, writes the new bytes to `<table>.tmp` and renames that over the table, so the old one
// stays until the new one is safely on disk. The lock ends with the process, whatever way it
// ends. Files the change makes get the table's group and permissions; a table made in a folder
// that a group shares (setgid, writable by the group) is writable by the group.
namespace tessaro {

struct TableFile {
    std::filesystem::path name;
    std::size_t size = 0; // bytes past it are not read
    // Whether the bytes of a file that a link leads to are a table of this kind; it is only asked
    // about files of exactly `size` bytes.
    bool (*isTable)(std::string_view bytes) = nullptr;
};

enum class TableWrite {
    written,   // the file now holds the change
    unchanged, // nothing to change; the file was not touched
    failed,    // the change could not be made; the old file is whole
};

// Why a change could not be made, in terms a player can act on.
enum class TableProblem {
    none,
    diskFull,          // no room left, or the quota is used up
    readOnlyFile,      // the table itself may not be written
    readOnlyFolder,    // its folder may not be written, or its disk is read-only
    notAFile,          // a folder, pipe or device stands under the table's name
    linkedToNonTable,  // the name's links end at something that is not such a table
    linksGoRound,      // the name's links lead back to themselves
    linkedIntoNowhere, // the name's links end in a folder that does not exist
    lockNotAFile,      // something other than a regular file stands where the lock belongs
    copyNotAFile,      // the same where the new table is written before the rename
    busy,              // another game held the table too long
    other,             // anything else; error says what
};

struct TableSave {
    TableWrite result = TableWrite::unchanged;
    TableProblem problem = TableProblem::none;
    int error = 0;              // errno of the call that failed
    std::filesystem::path file; // the table that was to change, links followed
    // What stood in the way when it was not the table: where the links end, the folder that is
    // missing, the lock or the copy.
    std::filesystem::path obstacle;
};

// What the table holds, at most `size` bytes; nothing when there is no table to read: nothing
// under the name, something that is not a file, a link to anything but a table of its kind, a
// file that cannot be read.
std::optional<std::string> readTableFile(const TableFile& table);

// The new bytes for what the table holds now (nothing when there is no table yet), or nothing
// when nothing is to change. It is called once more under the lock when it wants a change, so
// it must depend on the bytes alone.
using TableChange = std::function<std::optional<std::string>(const std::optional<std::string>& now)>;

// Long enough for any save on a slow disk; short enough that a game which stopped in the
// middle of one (a debugger, a frozen mount) cannot hold up this one for good.
inline constexpr std::chrono::milliseconds TableLockPatience{3000};

// A table that is there but cannot be read, or may not be written, is never replaced. Another
// game that holds the lock is waited for up to `patience`, then the change fails as busy; a
// patience of 0 looks once, for a caller that waits in its own way.
TableSave changeTableFile(const TableFile& table, const TableChange& change,
                          std::chrono::milliseconds patience = TableLockPatience);

// Makes the table of `bytes` when nothing at all stands under its name; a link, even one to
// nowhere, is something. True when something stands there afterwards.
bool createTableFile(const TableFile& table, std::string_view bytes);

} // namespace tessaro
