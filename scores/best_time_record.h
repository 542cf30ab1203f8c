#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The best-times table as bytes: ten records of 26 bytes, each a 16-bit little-endian
// length, that many bytes of text in Windows-1252 and filler up to 24 text bytes.
namespace tessaro {

constexpr int BestTimeCount = 10;
constexpr std::size_t RecordSize = 26;
constexpr std::size_t RecordTextMax = 24;
constexpr std::size_t BestTimesFileSize = RecordSize * BestTimeCount;
constexpr std::size_t NameWidth = 20;
// What the bytes after a short text hold; readers ignore them.
constexpr char RecordFiller = '\0';

// An empty place: 20 underscores and the time 999.
inline constexpr std::string_view PlaceholderText = "____________________ 999";
constexpr int PlaceholderTime = 999;

// Record texts, record 1 first, each in Windows-1252.
using BestTimesTable = std::array<std::string, BestTimeCount>;

BestTimesTable placeholderTable();

// A time as the table writes it: a space, then the digits, 83 -> " 83".
std::string timeText(int seconds);

// The first 20 characters of the name, padded with spaces to 20, then the time text.
// The name is already one byte per character.
std::string makeRecordText(std::string_view name1252, int seconds);

// The time from character 21 on: spaces skipped, then the digits up to the first other
// character. No digits, or more than the three a stored time can have, mean the record is
// damaged.
std::optional<int> recordTime(std::string_view text);

// The name part (the first 20 characters) and the time part (from character 21 on).
std::string_view recordName(std::string_view text);
std::string_view recordTimeText(std::string_view text);

// The ten records as read from a file's bytes. A record that is cut off, longer than 24
// bytes or without a readable time is not readable and stands as a placeholder. Bytes past
// the tenth record are ignored.
struct DecodedBestTimes {
    BestTimesTable texts;
    std::array<bool, BestTimeCount> readable{};
    bool allReadable() const;
};
DecodedBestTimes decodeBestTimes(std::string_view fileBytes);

// Exactly 260 bytes. Every text must be at most 24 bytes long.
std::string encodeBestTimes(const BestTimesTable& table);

// The readable records in their order, then placeholders for the places that were not.
BestTimesTable closeGaps(const DecodedBestTimes& decoded);

// Puts the record into the first place whose time is greater than seconds, moving the
// records below it down one and dropping the last. Returns that place (0-based), or nothing
// when no stored time is greater and the table is unchanged.
std::optional<int> insertRecord(BestTimesTable& table, std::string_view text, int seconds);

} // namespace tessaro
