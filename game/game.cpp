/*
 * Runs one game as a phase machine driven by four tickers from a TickSource. Start or playScramble
 * sets up the draws, then the row and column shuffle tickers hand over to each other until
 * ShuffleLength moves are made. The clock ticker then runs until the block is solved or passes
 * ClockLimit. Practice instead takes free turns, with undo, redo, hints and a solution played out
 * on its own ticker. resetBoard clears all per-game state and bumps m_gameNumber, which lets
 * whenSolverReady drop solver work that finishes for an earlier game.
 */
#include "game/game.h"

#include "game/clock_text.h"
#include "game/shuffle_moves.h"
#include "game/ticks.h"
#include "scores/program_wide.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThreadPool>

namespace tessaro {

namespace {
constexpr int ShuffleStepMs = 700;
constexpr int SolutionStepMs = 700;
} // namespace

const char* nameOf(Phase phase)
{
    switch (phase) {
    case Phase::Idle: return "idle";
    case Phase::Ready: return "ready";
    case Phase::Shuffling: return "shuffling";
    case Phase::Playing: return "playing";
    case Phase::Solved: return "solved";
    case Phase::OutOfTime: return "out of time";
    case Phase::Practice: return "practice";
    }
    return "?";
}

Game::Game(QObject* parent)
    : Game(realTicks(), {}, parent)
{
}

Game::Game(TickSource& ticks, Draw draw, QObject* parent)
    : QObject(parent)
    , m_draw(std::move(draw))
    , m_rowShuffle(ticks.make("Shufle1", ShuffleStepMs))
    , m_columnShuffle(ticks.make("shufle2", ShuffleStepMs))
    , m_clock(ticks.make("counter", ClockTickMs))
    , m_solutionStep(ticks.make("demoSolve", SolutionStepMs))
{
    // Each shuffle ticker's callback passes itself and then the other, so shuffleTick can hand
    // over between them.
    m_rowShuffle->onTick = [this] { shuffleTick(*m_rowShuffle, *m_columnShuffle, rowShuffleMove); };
    m_columnShuffle->onTick = [this] { shuffleTick(*m_columnShuffle, *m_rowShuffle, columnShuffleMove); };
    m_clock->onTick = [this] { clockTick(); };
    m_solutionStep->onTick = [this] { solutionTick(); };
}

Game::~Game() = default;

bool Game::solutionPlaying() const
{
    return m_solutionStep->isActive();
}

bool Game::turnsTaken() const
{
    // Solved still takes turns, but a paused Playing game does not.
    return (m_phase == Phase::Playing && !m_paused) || m_phase == Phase::Solved || m_phase == Phase::Practice;
}

void Game::setPhase(Phase phase)
{
    m_phase = phase;
    emit phaseChanged(phase);
}

void Game::setSeconds(int seconds)
{
    m_seconds = seconds;
    emit clockChanged(seconds);
}

// m_gameNumber rises before the phase is set, so solver callbacks queued by the previous game find
// a different number and do nothing.
void Game::resetBoard(Phase phase)
{
    stopSolution();
    // A hint belongs to the block it was worked out for.
    clearHint();
    m_rowShuffle->stop();
    m_columnShuffle->stop();
    m_board.reset();
    emit boardReset();
    m_clock->stop();
    setPaused(false);
    // setPaused(false) leaves m_wasPaused alone, so it is cleared here separately.
    m_wasPaused = false;
    m_shuffleMoves.clear();
    m_scrambleSeed.reset();
    m_scrambleKind = ScrambleKind::fresh;
    m_timedTurns.clear();
    setSeconds(0);
    m_moves = 0;
    m_undone.clear();
    m_redone.clear();
    m_shortestSolution.reset();
    ++m_gameNumber;
    setPhase(phase);
}

void Game::newGame()
{
    resetBoard(Phase::Ready);
}

void Game::practice()
{
    resetBoard(Phase::Practice);
    // Hints need the solver's tables; building them now keeps the first hint instant.
    whenSolverReady([] {});
}

void Game::start()
{
    // Only right after New Game, so a second Start before the first move changes nothing.
    if (m_phase != Phase::Ready)
        return;
    // With a test draw there is no seed, so scrambleSeed() stays empty for this game.
    if (m_draw)
        m_shuffleDraw = m_draw;
    else
        m_scrambleSeed = freshSeed();
    beginShuffle();
}

void Game::playScramble(ScrambleSeed seed, ScrambleKind kind)
{
    resetBoard(Phase::Ready);
    // A seed beyond the range wraps modulo ScrambleSeedCount.
    m_scrambleSeed = seed % ScrambleSeedCount;
    m_scrambleKind = kind;
    beginShuffle();
}

void Game::beginShuffle()
{
    // A SeededDraws is built anew from the seed, so replaying a seed starts its draws from the
    // beginning; without a seed, m_shuffleDraw keeps what start() set.
    if (m_scrambleSeed)
        m_shuffleDraw = [draws = SeededDraws(*m_scrambleSeed)]() mutable { return draws.next(); };
    setPhase(Phase::Shuffling);
    // Only the row ticker starts, so the first shuffle move is a row move.
    m_rowShuffle->start();
}

void Game::shuffleTick(Ticker& self, Ticker& other, TurnCommand (*moveFor)(int))
{
    const TurnCommand move = moveFor(shuffleChoice(m_shuffleDraw()));
    // Unlike a player's move: not counted, and no solved test.
    m_board.apply(move);
    m_shuffleMoves.push_back(move);
    // Stopping itself and starting the other makes the moves alternate: row, column, row and so
    // on.
    self.stop();
    other.start();
    // This is emitted while the phase is still Shuffling, so the last count reads ShuffleLength;
    // once endShuffle has run, shuffleCount() returns 0.
    emit shuffled(move, shuffleCount());
    if (shuffleCount() == ShuffleLength)
        endShuffle();
}

void Game::endShuffle()
{
    m_rowShuffle->stop();
    m_columnShuffle->stop();
    m_clock->start();
    setPhase(Phase::Playing);
    // Worked out from the block as the shuffle left it, whatever the player turns meanwhile.
    whenSolverReady([this, scrambled = m_board] {
        m_shortestSolution = Solver::distanceToSolved(scrambled);
        emit shortestSolutionKnown(*m_shortestSolution);
    });
}

void Game::pause()
{
    if (m_phase != Phase::Playing || m_paused)
        return;
    m_clock->pause();
    m_wasPaused = true;
    setPaused(true);
}

void Game::resume()
{
    if (!m_paused)
        return;
    setPaused(false);
    m_clock->resume();
}

void Game::setPaused(bool paused)
{
    if (m_paused == paused)
        return;
    m_paused = paused;
    emit pausedChanged(paused);
}

void Game::clockTick()
{
    setSeconds(m_seconds + 1);
    // With ClockLimit at 5999, the tick that makes 6000 is still emitted through clockChanged; it
    // then stops the clock and sets OutOfTime.
    if (m_seconds > ClockLimit) {
        m_clock->stop();
        setPhase(Phase::OutOfTime);
    }
}

void Game::turn(TurnCommand command)
{
    if (!turnsTaken())
        return;
    // Only practice keeps undo history, and a fresh turn empties the redo list.
    if (m_phase == Phase::Practice) {
        m_undone.push_back(command);
        m_redone.clear();
    }
    // Each timed turn is paired with the clock reading at that moment.
    if (m_phase == Phase::Playing)
        m_timedTurns.push_back({command, m_seconds});
    ++m_moves;
    applyTurn(command);
}

void Game::undo()
{
    if (m_phase != Phase::Practice || m_undone.empty())
        return;
    stopSolution();
    const TurnCommand command = m_undone.back();
    m_undone.pop_back();
    m_redone.push_back(command);
    --m_moves;
    // The undone turn is taken back by applying partnerOf(command), and the move count drops by
    // one.
    applyTurn(partnerOf(command));
}

void Game::redo()
{
    if (m_phase != Phase::Practice || m_redone.empty())
        return;
    stopSolution();
    const TurnCommand command = m_redone.back();
    m_redone.pop_back();
    m_undone.push_back(command);
    ++m_moves;
    applyTurn(command);
}

void Game::applyTurn(TurnCommand command)
{
    clearHint();
    m_board.apply(command);
    emit turned(command);
    // Only Playing runs the solved test, so turns after a solve or in practice never end the game.
    if (m_phase == Phase::Playing && m_board.isSolved()) {
        m_clock->stop();
        setPhase(Phase::Solved);
        // A scramble known beforehand is no fair race for the table.
        emit solved(m_seconds, m_moves, m_scrambleKind == ScrambleKind::fresh && m_seconds < TenthBestTime);
    }
}

void Game::showHint()
{
    if (m_phase != Phase::Practice)
        return;
    if (!Solver::tablesReady()) {
        // The retry runs once the tables exist, and by then it passes this check.
        whenSolverReady([this] { showHint(); });
        return;
    }
    clearHint();
    m_hint = Solver::nextHint(m_board);
    if (m_hint)
        emit hintShown(m_hint->move, m_hint->movesToSolved);
}

void Game::clearHint()
{
    if (!m_hint)
        return;
    const TurnCommand move = m_hint->move;
    m_hint.reset();
    emit hintCleared(move);
}

void Game::playSolution()
{
    if (m_phase != Phase::Practice || solutionPlaying())
        return;
    if (!Solver::tablesReady()) {
        whenSolverReady([this] { playSolution(); });
        return;
    }
    m_solution = Solver::solveOptimally(m_board);
    // An empty solution means there is nothing to play, so no ticker starts.
    if (m_solution.empty())
        return;
    m_solutionStep->start();
    emit solutionPlayingChanged(true);
}

void Game::solutionTick()
{
    if (m_solution.empty()) {
        stopSolution();
        return;
    }
    const TurnCommand move = m_solution.front();
    m_solution.erase(m_solution.begin());
    emit solutionStep(move);
    // Moves go through turn(), so in Practice each one is counted, joins the undo list and clears
    // the redo list.
    turn(move);
    if (m_solution.empty())
        stopSolution();
}

void Game::stopSolution()
{
    if (!solutionPlaying())
        return;
    m_solutionStep->stop();
    m_solution.clear();
    emit solutionPlayingChanged(false);
}

void Game::whenSolverReady(std::function<void()> then)
{
    if (Solver::tablesReady()) {
        then();
        return;
    }
    // Never on the user-interface thread: the build would freeze the window.
    QPointer<Game> self(this);
    const int game = m_gameNumber;
    QThreadPool::globalInstance()->start([self, game, then = std::move(then)] {
        Solver::prepareTables();
        // With the application object as context, invokeMethod runs the lambda on that object's
        // thread rather than on the pool thread.
        QMetaObject::invokeMethod(QCoreApplication::instance(), [self, game, then] {
            if (self && self->m_gameNumber == game)
                then();
        });
    });
}

} // namespace tessaro
