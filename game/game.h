#pragma once

#include "history/solve_record.h"
#include "model/board.h"
#include "model/solver.h"
#include "scramble/scramble_moves.h"

#include <QObject>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class Ticker;
class TickSource;

namespace tessaro {

enum class Phase {
    Idle,      // the window has just opened: no block yet
    Ready,     // New Game: the start pose, waiting for Start
    Shuffling, // Start: forty moves scramble the block
    Playing,   // the clock runs until the block is solved or the limit is reached
    Solved,    // a timed game was solved; the block still turns
    OutOfTime, // the clock passed its limit
    Practice   // turns are free: no shuffle, clock or solved test, and hints are offered
};

const char* nameOf(Phase phase);

// One game in progress, from New Game or Practice to the solve or the clock's limit: the
// block, the phase, the shuffle, the clock, the solved test and the practice hints. It takes
// the player's commands and says through its signals what happened; windows, sounds and
// whoever else listens show it.
class Game : public QObject {
    Q_OBJECT
public:
    // Draws r uniform in [0, 1) for a shuffle tick.
    using Draw = std::function<float()>;

    // Real timers; every shuffle comes from a fresh seed.
    explicit Game(QObject* parent = nullptr);
    // Timers made by `ticks`, which must outlive the game. Start's shuffles draw from `draw`
    // where one is given: a block a test needs, with no seed and so no code; else each comes
    // from a fresh seed.
    Game(TickSource& ticks, Draw draw = {}, QObject* parent = nullptr);
    ~Game() override;

    Phase phase() const { return m_phase; }
    const Board& board() const { return m_board; }
    // Clock ticks of the current game; one past ClockLimit ends it.
    int seconds() const { return m_seconds; }
    // The player's turns since New Game or Practice.
    int moves() const { return m_moves; }
    // The moves of a shortest solution of the block as the shuffle left it, once worked out
    // (the clock never waits for it); nothing before the shuffle's end or in practice.
    std::optional<int> shortestSolution() const { return m_shortestSolution; }
    // A timed game's clock stands: no turn is taken until it runs again.
    bool paused() const { return m_paused; }
    // Shuffle moves made so far; 0 outside the shuffle.
    int shuffleCount() const { return m_phase == Phase::Shuffling ? int(m_shuffleMoves.size()) : 0; }
    // A timed game's shuffle, as far as it has gone, and the player's turns while the clock
    // ran, each with the clock's reading; what the history keeps of a game.
    const std::vector<TurnCommand>& shuffleMoves() const { return m_shuffleMoves; }
    const std::vector<TimedTurn>& timedTurns() const { return m_timedTurns; }
    // The clock of this game stood still at least once.
    bool wasPaused() const { return m_wasPaused; }
    // The seed of this game's shuffle, from Start on; none for drawn shuffles.
    std::optional<ScrambleSeed> scrambleSeed() const { return m_scrambleSeed; }
    ScrambleKind scrambleKind() const { return m_scrambleKind; }
    std::optional<SolverHint> hint() const { return m_hint; }
    bool solutionPlaying() const;
    // Turns are taken: after the shuffle, after a solve, in practice.
    bool turnsTaken() const;

    // ---- Commands.
    // The start pose, waiting for Start; a clock or a demonstration stops.
    void newGame();
    // The start pose, turned freely.
    void practice();
    // The shuffle begins; anywhere but right after New Game it does nothing.
    void start();
    // A timed game of the scramble `seed` gives, from any phase: the start pose, then the
    // shuffle as Start makes it. A known scramble never enters the best times.
    void playScramble(ScrambleSeed seed, ScrambleKind kind);
    // Only while a timed game's clock runs: the clock stands where it is and turns are refused.
    void pause();
    // The clock goes on exactly where it stood; the pause counts for nothing.
    void resume();
    // A turn of the player's; refused (nothing happens) where turnsTaken() is false.
    void turn(TurnCommand command);
    // Practice only: the last turn taken back, and taken again, as often as the player turned
    // since Practice; a new turn forgets what was taken back. Each is a turn of the block.
    void undo();
    void redo();
    // Practice only: the next move of a shortest solution.
    void showHint();
    void clearHint();
    // Practice only: the whole shortest solution, a move every 0.7 s, until stopSolution().
    void playSolution();
    void stopSolution();

signals:
    void phaseChanged(tessaro::Phase phase);
    // New Game or Practice put every cube back in the start pose.
    void boardReset();
    // A move of the player's (or of the demonstration) has turned the block.
    void turned(tessaro::TurnCommand command);
    // The demonstration is about to play this move, as a press on its arrow would.
    void solutionStep(tessaro::TurnCommand command);
    void solutionPlayingChanged(bool playing);
    // A shuffle move: `count` of ShuffleLength made so far.
    void shuffled(tessaro::TurnCommand command, int count);
    void clockChanged(int seconds);
    void pausedChanged(bool paused);
    void shortestSolutionKnown(int moves);
    // The block was solved in a timed game; `qualifies` when the time beats the tenth best.
    void solved(int seconds, int moves, bool qualifies);
    void hintShown(tessaro::TurnCommand move, int movesToSolved);
    void hintCleared(tessaro::TurnCommand move);

private:
    void setPhase(Phase phase);
    void beginShuffle();
    void resetBoard(Phase phase);
    void shuffleTick(Ticker& self, Ticker& other, TurnCommand (*moveFor)(int));
    void endShuffle();
    void clockTick();
    void solutionTick();
    void setSeconds(int seconds);
    // Runs `then` once the solver's tables are built, if the same game still goes on.
    void whenSolverReady(std::function<void()> then);
    void setPaused(bool paused);
    // A turn of the block that counts as the player's, with what follows it.
    void applyTurn(TurnCommand command);

    Draw m_draw;
    // Where the running shuffle's draws come from.
    Draw m_shuffleDraw;
    std::unique_ptr<Ticker> m_rowShuffle, m_columnShuffle, m_clock, m_solutionStep;

    Phase m_phase = Phase::Idle;
    Board m_board;
    int m_seconds = 0;
    int m_moves = 0;
    std::optional<int> m_shortestSolution;
    // Practice: the turns that undo() takes back, last at the end, and those redo() takes again.
    std::vector<TurnCommand> m_undone, m_redone;
    bool m_paused = false;
    bool m_wasPaused = false;
    std::vector<TurnCommand> m_shuffleMoves;
    std::optional<ScrambleSeed> m_scrambleSeed;
    ScrambleKind m_scrambleKind = ScrambleKind::fresh;
    std::vector<TimedTurn> m_timedTurns;
    // Counts New Game and Practice: work finished for a game before is dropped.
    int m_gameNumber = 0;
    std::optional<SolverHint> m_hint;
    std::vector<TurnCommand> m_solution;
};

} // namespace tessaro
