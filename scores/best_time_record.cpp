/*
 * Converts the best-times table between record texts and the file's fixed-size bytes, and keeps it
 * in time order. decodeBestTimes reads each 26-byte slot on its own, so one damaged slot becomes a
 * placeholder without shifting the others. closeGaps then moves the readable ones together, and
 * insertRecord places a new text built by makeRecordText. recordTime is the single test of whether
 * a record is readable, and both decoding and inserting rely on it.
 */
#include "scores/best_time_record.h"

#include <algorithm>

namespace tessaro {

namespace {

// Three digits cover every time up to PlaceholderTime, 999.
constexpr std::size_t MaxTimeDigits = 3;

int timeOrPlaceholder(std::string_view text)
{
    // An unreadable record sorts as 999, so any faster time goes in before it.
    return recordTime(text).value_or(PlaceholderTime);
}

} // namespace

BestTimesTable placeholderTable()
{
    BestTimesTable table;
    table.fill(std::string(PlaceholderText));
    return table;
}

std::string timeText(int seconds)
{
    return " " + std::to_string(seconds);
}

std::string makeRecordText(std::string_view name1252, int seconds)
{
    // Example: "Ann" and 83 give "Ann", 17 spaces, then " 83", which is 24 bytes, the most a
    // record holds.
    std::string text(name1252.substr(0, NameWidth));
    text.resize(NameWidth, ' ');
    return text + timeText(seconds);
}

std::optional<int> recordTime(std::string_view text)
{
    // The time starts only after the 20 name characters, so a text of 20 or fewer characters has
    // none.
    if (text.size() <= NameWidth)
        return std::nullopt;
    std::size_t i = NameWidth;
    while (i < text.size() && text[i] == ' ')
        ++i;
    int value = 0;
    std::size_t digits = 0;
    // Reading stops at the first non-digit, so trailing characters are accepted: " 83x" after the
    // name gives 83, while "1000" fails at its fourth digit.
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        if (++digits > MaxTimeDigits)
            return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    if (digits == 0)
        return std::nullopt;
    return value;
}

std::string_view recordName(std::string_view text)
{
    return text.substr(0, NameWidth);
}

std::string_view recordTimeText(std::string_view text)
{
    return text.size() > NameWidth ? text.substr(NameWidth) : std::string_view();
}

bool DecodedBestTimes::allReadable() const
{
    return std::all_of(readable.begin(), readable.end(), [](bool r) { return r; });
}

DecodedBestTimes decodeBestTimes(std::string_view fileBytes)
{
    DecodedBestTimes decoded;
    for (int n = 0; n < BestTimeCount; ++n) {
        decoded.texts[n] = std::string(PlaceholderText);
        const std::size_t start = std::size_t(n) * RecordSize;
        // Each slot is read at its fixed offset, so a slot that is cut off or too long keeps its
        // placeholder and the slots after it are still tried.
        if (fileBytes.size() < start + 2)
            continue;
        // Example: the bytes 0x18 0x00 give a length of 24.
        const std::size_t length = static_cast<unsigned char>(fileBytes[start])
            | (std::size_t(static_cast<unsigned char>(fileBytes[start + 1])) << 8);
        if (length > RecordTextMax || fileBytes.size() < start + 2 + length)
            continue;
        const std::string_view text = fileBytes.substr(start + 2, length);
        if (!recordTime(text))
            continue;
        decoded.texts[n] = std::string(text);
        decoded.readable[n] = true;
    }
    return decoded;
}

std::string encodeBestTimes(const BestTimesTable& table)
{
    std::string bytes;
    bytes.reserve(BestTimesFileSize);
    for (const std::string& text : table) {
        const std::size_t length = std::min(text.size(), RecordTextMax);
        // The length is at most 24, so the high byte is always zero; the filler keeps every slot
        // at 26 bytes.
        bytes += char(length & 0xFF);
        bytes += char(length >> 8);
        bytes.append(text, 0, length);
        bytes.append(RecordTextMax - length, RecordFiller);
    }
    return bytes;
}

BestTimesTable closeGaps(const DecodedBestTimes& decoded)
{
    BestTimesTable table = placeholderTable();
    int kept = 0;
    for (int n = 0; n < BestTimeCount; ++n) {
        if (decoded.readable[n])
            table[kept++] = decoded.texts[n];
    }
    return table;
}

std::optional<int> insertRecord(BestTimesTable& table, std::string_view text, int seconds)
{
    for (int i = 0; i < BestTimeCount; ++i) {
        // The comparison is strict, so a tie goes below the existing time. With times 50, 60, 999
        // and so on, a time of 60 lands at place 2.
        if (seconds < timeOrPlaceholder(table[i])) {
            // Shifts places i to 8 down one, which overwrites place 9, the slowest.
            std::move_backward(table.begin() + i, table.end() - 1, table.end());
            table[i] = std::string(text);
            return i;
        }
    }
    return std::nullopt;
}

} // namespace tessaro
