/*
 * Waits for the game to reach Solved or OutOfTime, builds a SolveRecord from the game's state, and
 * hands it to the HistoryStore. When the game has no shortest solution yet, the recorder computes
 * it. If the solver's tables are ready, this happens at once on the calling thread. Otherwise a
 * pool thread builds the tables, computes the distance and posts the record back through the
 * application object. A QPointer drops that record if the recorder was destroyed in the meantime.
 */
#include "history/solve_recorder.h"

#include "game/game.h"
#include "history/history_store.h"

#include "model/solver.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QPointer>
#include <QThreadPool>

using namespace tessaro;

SolveRecorder::SolveRecorder(Game& game, HistoryStore& store, std::function<bool()> marksShown, QObject* parent)
    : QObject(parent)
    , m_game(game)
    , m_store(store)
    , m_marksShown(std::move(marksShown))
{
    // Every other phase is ignored; OutOfTime is recorded as limitReached.
    connect(&game, &Game::phaseChanged, this, [this](Phase phase) {
        if (phase == Phase::Solved || phase == Phase::OutOfTime)
            gameEnded(phase == Phase::Solved);
    });
}

void SolveRecorder::gameEnded(bool solved)
{
    SolveRecord game;
    game.finishedAt = QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs).toStdString();
    game.result = solved ? SolveResult::solved : SolveResult::limitReached;
    game.seconds = m_game.seconds();
    game.moves = m_game.moves();
    game.shortest = m_game.shortestSolution();
    game.shuffle = m_game.shuffleMoves();
    game.turns = m_game.timedTurns();
    // With no callback given, the game is recorded as played without marks.
    game.marks = m_marksShown && m_marksShown();
    game.paused = m_game.wasPaused();
    // The code is written only when the game has a scramble seed; otherwise it stays empty.
    if (const auto seed = m_game.scrambleSeed())
        game.code = scrambleCode(*seed);
    game.kind = m_game.scrambleKind();
    if (game.shortest) {
        m_store.record(std::move(game));
        return;
    }
    // Solved before the solver had answered: it answers here, never on the window's thread
    // while its tables are still being built.
    const Board scrambled = shuffledBlock(game.shuffle);
    if (Solver::tablesReady()) {
        game.shortest = Solver::distanceToSolved(scrambled);
        m_store.record(std::move(game));
        return;
    }
    QPointer<SolveRecorder> self(this);
    // The record is moved into the task, so it outlives this call while the tables are built.
    QThreadPool::globalInstance()->start([self, scrambled, game = std::move(game)]() mutable {
        Solver::prepareTables();
        game.shortest = Solver::distanceToSolved(scrambled);
        // Called from the pool thread, this queues the lambda to the application object's thread,
        // so the store is only touched there.
        QMetaObject::invokeMethod(QCoreApplication::instance(), [self, game = std::move(game)]() mutable {
            if (self)
                self->m_store.record(std::move(game));
        });
    });
}
