#pragma once

#include "model/board.h"

#include <optional>
#include <vector>

namespace tessaro {

struct SolverHint {
    TurnCommand move;
    // Quarter turns from the board as it stands to solved, this move included.
    int movesToSolved;
};

// Shortest solutions of the block. Moves are counted in quarter turns, one per arrow click, so
// a half turn of a line costs two. Any of the 24 solved poses counts, as in Board::isSolved.
//
// Every function that takes a board throws std::invalid_argument unless turns from a solved
// board can reach it: all nine values must be in 1..24 (a fresh board's 0s are not), and around
// every rectangle of four cubes an even number must stand an odd number of quarter turns from
// pose 1, as every turn leaves them.
//
// The first call that needs the distance tables builds them, long enough for a player to notice
// (bench/solver_bench gives their size and build time), and any other caller waits for them;
// call prepareTables() from a worker thread to keep that wait off the user-interface thread.
// All functions are safe to call from several threads at once.
class Solver {
public:
    static void prepareTables();
    static bool tablesReady();

    // A shortest solution as quarter turns, a half turn written as the same command twice;
    // empty when the board is already solved.
    static std::vector<TurnCommand> solveOptimally(const Board& board);
    static int distanceToSolved(const Board& board);
    // The first move of a shortest solution; nothing when the board is already solved.
    static std::optional<SolverHint> nextHint(const Board& board);
};

} // namespace tessaro
