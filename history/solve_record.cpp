/*
 * Converts a game's move lists to and from the space-separated text the history stores, and
 * rebuilds boards from a record. The writers join names with single spaces, and timed turns add
 * "@" and the clock's reading. The readers split with eachWord and give nullopt as soon as one
 * word fails, so a line that is partly bad yields nothing at all. shuffledBlock replays the
 * shuffle on a reset Board; finalBlock replays the turns on top of that.
 */
#include "history/solve_record.h"

#include <charconv>

namespace tessaro {

namespace {

// Calls `word` with each space-separated word; false as soon as one is refused.
template <class Word>
bool eachWord(std::string_view text, Word word)
{
    // Empty text returns true without calling `word`, so an empty string reads as an empty list.
    while (!text.empty()) {
        const std::size_t end = text.find(' ');
        const std::string_view w = text.substr(0, end);
        // An empty word comes from a leading space or two spaces in a row, as in "up1  dn3", and
        // refuses the whole text.
        if (w.empty() || !word(w))
            return false;
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + 1);
        // "up1 " leaves nothing after its one space, so a trailing space is refused rather than
        // ignored.
        if (text.empty())
            return false; // a trailing space
    }
    return true;
}

} // namespace

std::string movesText(const std::vector<TurnCommand>& moves)
{
    std::string text;
    for (TurnCommand m : moves) {
        if (!text.empty())
            text += ' ';
        text += nameOf(m);
    }
    return text;
}

std::string turnsText(const std::vector<TimedTurn>& turns)
{
    std::string text;
    for (const TimedTurn& t : turns) {
        if (!text.empty())
            text += ' ';
        text += nameOf(t.move);
        text += '@';
        text += std::to_string(t.seconds);
    }
    return text;
}

std::optional<std::vector<TurnCommand>> movesFromText(std::string_view text)
{
    std::vector<TurnCommand> moves;
    const bool read = eachWord(text, [&](std::string_view w) {
        const auto move = turnCommandNamed(w);
        if (move)
            moves.push_back(*move);
        return move.has_value();
    });
    if (!read)
        return std::nullopt;
    return moves;
}

std::optional<std::vector<TimedTurn>> turnsFromText(std::string_view text)
{
    std::vector<TimedTurn> turns;
    const bool read = eachWord(text, [&](std::string_view w) {
        const std::size_t at = w.find('@');
        if (at == std::string_view::npos)
            return false;
        const auto move = turnCommandNamed(w.substr(0, at));
        const std::string_view digits = w.substr(at + 1);
        int seconds = -1;
        // from_chars must use every digit: "up1@3x" stops before the x and is refused. "up1@" has
        // no digits. "up1@-2" parses to -2 and fails the sign check.
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), seconds);
        if (!move || digits.empty() || error != std::errc() || end != digits.data() + digits.size() || seconds < 0)
            return false;
        turns.push_back({*move, seconds});
        return true;
    });
    if (!read)
        return std::nullopt;
    return turns;
}

Board shuffledBlock(const std::vector<TurnCommand>& shuffle)
{
    Board block;
    block.reset();
    for (TurnCommand m : shuffle)
        block.apply(m);
    return block;
}

Board finalBlock(const SolveRecord& game)
{
    Board block = shuffledBlock(game.shuffle);
    for (const TimedTurn& t : game.turns)
        block.apply(t.move);
    return block;
}

std::string_view nameOf(SolveResult result)
{
    // Any result other than solved is written as "limit".
    return result == SolveResult::solved ? "solved" : "limit";
}

std::optional<SolveResult> solveResultNamed(std::string_view name)
{
    if (name == "solved")
        return SolveResult::solved;
    if (name == "limit")
        return SolveResult::limitReached;
    return std::nullopt;
}

} // namespace tessaro
