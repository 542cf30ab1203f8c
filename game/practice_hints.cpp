// Hints in practice: the next move of a shortest solution, or the whole solution played out.
// Timed games never see them, so best times stay earned.
#include "shell/thegame.h"

#include "controls/picture_box.h"
#include "model/solver.h"
#include "shell/marks_switch.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QThreadPool>
#include <QTimer>
#include <QToolTip>

using namespace tessaro;

namespace {
// One demonstration move every 700 ms.
constexpr int DemoStepMs = 700;
} // namespace

void Thegame::prepareSolverInBackground(std::function<void()> then)
{
    if (Solver::tablesReady()) {
        then();
        return;
    }
    // Never on the user-interface thread: the build would freeze the window.
    QPointer<Thegame> self(this);
    // The build runs on the pool. The continuation is sent back to the application's thread, and
    // it is dropped if the window is gone or practice has ended meanwhile.
    QThreadPool::globalInstance()->start([self, then = std::move(then)] {
        Solver::prepareTables();
        QMetaObject::invokeMethod(qApp, [self, then] {
            if (self && self->m_state.practice)
                then();
        });
    });
}

void Thegame::ShowHint()
{
    if (!m_state.practice)
        return;
    if (!Solver::tablesReady()) {
        // The hint is retried once the tables are built, provided practice is still on.
        prepareSolverInBackground([this] { ShowHint(); });
        return;
    }
    ClearHint();
    const std::optional<SolverHint> hint = Solver::nextHint(m_state.board);
    if (!hint)
        return;
    m_hintedArrow = hint->move;
    PictureBox* a = arrow(hint->move);
    a->setBorderStyle(1);
    // A single remaining move gets the singular wording.
    const QString text = hint->movesToSolved == 1 ? tr("1 move to solved")
                                                  : tr("%1 moves to solved").arg(hint->movesToSolved);
    a->setToolTip(text);
    // The tooltip is shown at once just below the arrow's bottom centre, as well as being set for
    // hovering.
    QToolTip::showText(a->mapToGlobal(QPoint(a->width() / 2, a->height())), text, a);
}

void Thegame::ClearHint()
{
    if (!m_hintedArrow)
        return;
    // The tooltip text is removed so that hovering no longer shows the old hint.
    arrow(*m_hintedArrow)->setToolTip(QString());
    QToolTip::hideText();
    m_hintedArrow.reset();
}

void Thegame::StartDemoSolve()
{
    if (!m_state.practice || demoSolveRunning())
        return;
    if (!Solver::tablesReady()) {
        prepareSolverInBackground([this] { StartDemoSolve(); });
        return;
    }
    m_demoMoves = Solver::solveOptimally(m_state.board);
    if (m_demoMoves.empty())
        return;
    // The timer is created on first use and reused afterwards.
    if (!demoSolve) {
        demoSolve = new QTimer(this);
        demoSolve->setObjectName(QStringLiteral("demoSolve"));
        demoSolve->setInterval(DemoStepMs);
        demoSolve->setTimerType(Qt::PreciseTimer);
        connect(demoSolve, &QTimer::timeout, this, &Thegame::demoSolveTick);
    }
    // Any click or key of the player's stops the demonstration.
    qApp->installEventFilter(this);
    demoSolve->start();
}

void Thegame::demoSolveTick()
{
    if (m_demoMoves.empty()) {
        StopDemoSolve();
        return;
    }
    const TurnCommand move = m_demoMoves.front();
    m_demoMoves.erase(m_demoMoves.begin());
    // Press, release and click are replayed in the order a real click produces them, so the move
    // takes the same path as the player's.
    arrowMouseDown(move);
    arrowMouseUp(move);
    arrowClick(move);
    if (m_demoMoves.empty())
        StopDemoSolve();
}

void Thegame::StopDemoSolve()
{
    if (!demoSolveRunning())
        return;
    demoSolve->stop();
    m_demoMoves.clear();
    qApp->removeEventFilter(this);
}

bool Thegame::demoSolveRunning() const
{
    return demoSolve && demoSolve->isActive();
}

bool Thegame::eventFilter(QObject* watched, QEvent* event)
{
    // An event that marksKeyPassedOn handles is consumed here and goes no further.
    if (marksKeyPassedOn(watched, event))
        return true;
    // M only shows or hides the marks, which a player may want while watching.
    const bool stops = event->type() == QEvent::MouseButtonPress
                       || (event->type() == QEvent::KeyPress && !marks_switch::isKey(static_cast<QKeyEvent*>(event)));
    if (demoSolveRunning() && stops)
        StopDemoSolve();
    // Other events are not swallowed; they still reach their target after a possible stop.
    return QWidget::eventFilter(watched, event);
}
