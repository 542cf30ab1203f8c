/*
 * Checks that a recorded game can be watched again, rebuilds the block after each of its turns,
 * and finds each block's distance to solved. replayOf spreads the turns that share one clock
 * reading evenly across that tick. distancesToSolved calls the solver once per block, in order, so
 * distances[i] belongs to blocks[i].
 */
#include "replay/replay_steps.h"

#include "game/clock_text.h"
#include "game/shuffle_moves.h"
#include "model/solver.h"

namespace tessaro {

ReplayProblem replayProblem(const SolveRecord& game)
{
    // A shuffle of any other length is turned down before its code or moves are checked.
    if (game.shuffle.size() != std::size_t(ShuffleLength))
        return ReplayProblem::shuffleNotWhole;
    if (!game.code.empty()) {
        const CodeReading code = readScrambleCode(game.code);
        // A code that reads as no seed, or a seed whose moves differ from those kept, both count
        // as disagreeing.
        if (!code.seed || scrambleMoves(*code.seed) != game.shuffle)
            return ReplayProblem::codeDisagrees;
    }
    // Only games kept as solved are checked against their final block; other results are not.
    if (game.result == SolveResult::solved && !finalBlock(game).isSolved())
        return ReplayProblem::notSolved;
    return ReplayProblem::none;
}

Replay replayOf(const SolveRecord& game)
{
    Replay replay;
    replay.blocks.push_back(shuffledBlock(game.shuffle));
    for (std::size_t i = 0; i < game.turns.size();) {
        std::size_t end = i;
        // Runs of turns with the same reading form one group; the group ends at the first turn
        // with a different reading.
        while (end < game.turns.size() && game.turns[end].seconds == game.turns[i].seconds)
            ++end;
        const std::size_t n = end - i;
        for (std::size_t j = 0; j < n; ++j) {
            const TimedTurn& turn = game.turns[i + j];
            // Each step keeps a whole copy of the board, so any step can be shown directly.
            Board next = replay.blocks.back();
            next.apply(turn.move);
            replay.blocks.push_back(next);
            replay.moves.push_back(turn.move);
            // Turns are placed at the middle of equal slices of their tick: three turns read at 5
            // fall at 5 1/6, 5 1/2 and 5 5/6 ticks, times ClockTickMs.
            replay.atMs.push_back(int((double(turn.seconds) + (double(j) + 0.5) / double(n)) * ClockTickMs));
        }
        i = end;
    }
    return replay;
}

std::vector<int> distancesToSolved(const std::vector<Board>& blocks)
{
    std::vector<int> distances;
    distances.reserve(blocks.size());
    // One solver call per block, so the work grows with the number of moves.
    for (const Board& block : blocks)
        distances.push_back(Solver::distanceToSolved(block));
    return distances;
}

} // namespace tessaro
