/*
 * Writes the game history as CSV text. historyCsv emits a header row, then one CRLF-ended record
 * per SolveRecord in the order given, and sends every field through csvField. csvField quotes a
 * field only when it holds a comma, a quote or a line break.
 */
#include "history/history_csv.h"

namespace tessaro {

std::string csvField(std::string_view text)
{
    // A plain field comes back unchanged. Example: abc stays abc, while ab"c becomes "ab""c".
    if (text.find_first_of(",\"\r\n") == std::string_view::npos)
        return std::string(text);
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    quoted += '"';
    return quoted;
}

std::string historyCsv(std::span<const SolveRecord> games)
{
    std::string csv = "finished_utc,result,seconds,moves,shortest,marks,paused,shuffle,turns,code,kind\r\n";
    for (const SolveRecord& g : games) {
        const std::string fields[] = {
            g.finishedAt,
            std::string(nameOf(g.result)),
            std::to_string(g.seconds),
            std::to_string(g.moves),
            g.shortest ? std::to_string(*g.shortest) : std::string(),
            g.marks ? "1" : "0",
            g.paused ? "1" : "0",
            movesText(g.shuffle),
            turnsText(g.turns),
            g.code,
            std::string(nameOf(g.kind)),
        };
        for (const std::string& f : fields) {
            // This compares addresses, not text, so only the first field goes without a leading
            // comma, even when a later field has the same value.
            if (&f != &fields[0])
                csv += ',';
            csv += csvField(f);
        }
        csv += "\r\n";
    }
    return csv;
}

} // namespace tessaro
