// Feeds arbitrary bytes to the best-times reader, as a file, as a typed name and as stored
// name bytes, and checks what must hold for every input. Built with libFuzzer under clang;
// the saved corpus replays through the same entry point in the ordinary tests.
#include "scores/best_time_record.h"
#include "scores/windows1252.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

using namespace tessaro;

namespace {

// Aborting lets libFuzzer keep the input that broke the rule.
void require(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "best-times reader: %s\n", what);
        std::abort();
    }
}

// Every text must fit RecordTextMax and yield a time from 0 to PlaceholderTime.
void checkTable(const BestTimesTable& table, const char* where)
{
    for (const std::string& text : table) {
        require(text.size() <= RecordTextMax, where);
        const auto time = recordTime(text);
        require(time && *time >= 0 && *time <= PlaceholderTime, where);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    const DecodedBestTimes decoded = decodeBestTimes(bytes);
    checkTable(decoded.texts, "a decoded record is not usable");
    // A readable record's text must be its own bytes, starting 2 bytes into its RecordSize slot;
    // an unreadable one becomes the placeholder.
    for (int n = 0; n < BestTimeCount; ++n) {
        if (!decoded.readable[n])
            require(decoded.texts[n] == PlaceholderText, "an unreadable record is not a placeholder");
        else
            require(bytes.substr(std::size_t(n) * RecordSize + 2, decoded.texts[n].size()) == decoded.texts[n],
                    "a readable record's text differs from its bytes");
    }

    // Encoding whatever was decoded must give a full file that reads back entirely readable and
    // unchanged.
    const std::string encoded = encodeBestTimes(decoded.texts);
    require(encoded.size() == BestTimesFileSize, "an encoded table is not 260 bytes");
    const DecodedBestTimes again = decodeBestTimes(encoded);
    require(again.allReadable() && again.texts == decoded.texts, "a written table does not read back");

    // closeGaps must keep the readable records at the top in their order, so `kept` walks the
    // result while `n` walks the decoded slots.
    BestTimesTable table = closeGaps(decoded);
    int kept = 0;
    for (int n = 0; n < BestTimeCount; ++n) {
        if (decoded.readable[n])
            require(table[kept++] == decoded.texts[n], "closing gaps lost or moved a readable record");
    }

    // Two little-endian bytes taken modulo PlaceholderTime: bytes 0x10 0x00 give 16, and inputs
    // shorter than 2 bytes use 0.
    const int seconds = size >= 2 ? (data[0] | (data[1] << 8)) % PlaceholderTime : 0;
    const std::string name = utf8ToWindows1252(bytes.substr(0, 40));
    require(name.size() <= std::min<std::size_t>(size, 40), "a name grew in conversion");
    const std::string text = makeRecordText(name, seconds);
    const BestTimesTable before = table;
    // The checks below pin a tie: records above may equal the new time, but the displaced one must
    // be strictly slower, so an equal time goes below its equals.
    const auto place = insertRecord(table, text, seconds);
    checkTable(table, "an insert made an unusable record");
    if (place) {
        require(table[*place] == text, "the new record is not in its place");
        for (int i = 0; i < *place; ++i)
            require(*recordTime(table[i]) <= seconds, "a slower record stays above the new one");
        require(*recordTime(before[*place]) > seconds, "the new record does not beat the one it displaced");
        for (int i = *place + 1; i < BestTimeCount; ++i)
            require(table[i] == before[i - 1], "the records below did not move down by one");
    } else {
        // No place returned means the time beat no record.
        require(table == before, "a time that beat nothing changed the table");
    }

    // Every stored byte shows as some character and comes back as itself.
    require(utf8ToWindows1252(windows1252ToUtf8(bytes)) == bytes, "stored bytes do not survive UTF-8");
    // The same round trip must hold through UTF-16.
    require(utf16ToWindows1252(windows1252ToUtf16(bytes)) == bytes, "stored bytes do not survive UTF-16");
    return 0;
}
