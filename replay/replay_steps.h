#pragma once

#include "history/solve_record.h"

#include <vector>

namespace tessaro {

// Why a recorded game cannot be watched again.
enum class ReplayProblem {
    none,
    shuffleNotWhole, // not the forty moves of a shuffle
    codeDisagrees,   // the scramble's code gives other moves than those kept
    notSolved,       // kept as solved, yet its moves leave the block unsolved
};

ReplayProblem replayProblem(const SolveRecord& game);

// A recorded game as it is watched: the block as the shuffle left it, then after each turn.
struct Replay {
    std::vector<Board> blocks;      // one more than moves
    std::vector<TurnCommand> moves; // moves[i] takes blocks[i] to blocks[i + 1]
    // When each move was made, in ms after the clock started. The clock's reading holds whole
    // ticks, so the turns of one tick are spread evenly over it.
    std::vector<int> atMs;
};

Replay replayOf(const SolveRecord& game);

// The moves of a shortest solution of each block; waits for the solver's tables.
std::vector<int> distancesToSolved(const std::vector<Board>& blocks);

} // namespace tessaro
