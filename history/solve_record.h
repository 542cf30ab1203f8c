#pragma once

#include "model/board.h"
#include "scramble/scramble_moves.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tessaro {

// A turn of the player's with the clock's reading when it was taken.
struct TimedTurn {
    TurnCommand move;
    int seconds;
    bool operator==(const TimedTurn&) const = default;
};

enum class SolveResult {
    solved,
    limitReached, // the clock passed its limit: counts as the worst of any average
};

// One finished timed game, as the history keeps it.
struct SolveRecord {
    std::string finishedAt; // UTC, ISO 8601 to the millisecond: 2026-12-14T15:04:05.123Z
    SolveResult result = SolveResult::solved;
    int seconds = 0;
    int moves = 0;
    std::optional<int> shortest; // unknown when the game ended before the solver had answered
    std::vector<TurnCommand> shuffle;
    std::vector<TimedTurn> turns;
    bool marks = false;
    bool paused = false;
    std::string code; // the scramble's code; empty where the shuffle had none
    ScrambleKind kind = ScrambleKind::fresh;
    bool operator==(const SolveRecord&) const = default;
};

// Moves as the history writes them: names separated by spaces ("up1 dn3 lft2"); turns add the
// clock's reading ("up1@3 dn3@4"). Reading refuses anything else, whole.
std::string movesText(const std::vector<TurnCommand>& moves);
std::string turnsText(const std::vector<TimedTurn>& turns);
std::optional<std::vector<TurnCommand>> movesFromText(std::string_view text);
std::optional<std::vector<TimedTurn>> turnsFromText(std::string_view text);

// The start pose turned by `shuffle`; and that block turned by the game's turns as well.
Board shuffledBlock(const std::vector<TurnCommand>& shuffle);
Board finalBlock(const SolveRecord& game);

std::string_view nameOf(SolveResult result);
std::optional<SolveResult> solveResultNamed(std::string_view name);

} // namespace tessaro
