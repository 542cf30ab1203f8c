// A game's phases, the shuffle, the clock and the solved result, with timer ticks fired
// directly; one test starts each timer for real to prove what it is wired to.
#include "window_fixture.h"

#include "controls/command_button.h"
#include "controls/text_box.h"
#include "game/shuffle_moves.h"
#include "model/solver.h"
#include "scores/program_wide.h"
#include "sound/sound_device.h"
#include "view/twips.h"

#include <QSignalSpy>
#include <QTimer>

using namespace tessaro;

namespace {

QString onOff(QWidget* w) { return QString(w->isEnabled() ? "E" : "-") + (w->isVisibleTo(w->window()) ? "V" : "-"); }

// Everything a phase fixes, in one line.
QString snapshot(Thegame& g)
{
    QString arrows;
    int enabled = 0;
    for (TurnCommand c : AllTurnCommands)
        enabled += g.arrow(c)->isEnabled();
    arrows = enabled == 12 ? "on" : enabled == 0 ? "off" : "mixed";
    QString timers;
    for (QTimer* t : {g.Shufle1, g.shufle2, g.repeatshuflsound, g.counter})
        timers += t->isActive() ? "1" : "0";
    return QString("buttons %1%2 start %3 arrows %4 timers %5 time '%6' result %7 bar %8 flags P%9 S%10 Sh%11")
        .arg(onOff(g.newgame), onOff(g.practice), onOff(g.Start), arrows, timers, g.time->text())
        .arg(g.result->isVisibleTo(&g) ? "'" + g.result->text() + "'" : QString("hidden"))
        .arg(g.indicate->isVisibleTo(&g) ? "shown" : "hidden")
        .arg(int(g.state().practice))
        .arg(int(g.state().solved))
        .arg(int(g.state().shuffling));
}

// Puts the block one up1 away from solved, in a running game.
void solveWithOneTurn(Thegame& g)
{
    for (const CubePlace& p : Board::Places)
        g.stateForTest().board.set(p, p.row == 1 ? 13 : 1);
    g.arrowClick(TurnCommand::up1);
}

// The one move that leads from `before` to `after`, "nothing" when they are alike.
QString turnBetween(const Board& before, const Board& after)
{
    if (before == after)
        return "nothing";
    for (TurnCommand c : AllTurnCommands) {
        Board b = before;
        b.apply(c);
        if (b == after)
            return QString::fromLatin1(nameOf(c).data(), qsizetype(nameOf(c).size()));
    }
    return "more than one move";
}

enum class Phase { Idle, Ready, Shuffling, Playing, Solved, GameOver, Practice };

void enter(Thegame& g, Phase phase)
{
    switch (phase) {
    case Phase::Idle: break;
    case Phase::Ready: g.newgameClick(); break;
    case Phase::Shuffling: g.newgameClick(); g.StartClick(); break;
    case Phase::Playing: playUntilShuffled(g); break;
    case Phase::Solved: playUntilShuffled(g); g.counterTick(); solveWithOneTurn(g); break;
    case Phase::GameOver:
        playUntilShuffled(g);
        g.stateForTest().elapsedSeconds = 5999;
        g.counterTick();
        break;
    case Phase::Practice: g.practiceClick(); break;
    }
}

const QString Idle = "buttons EVEV start -- arrows off timers 0000 time ' 00: 00' result hidden bar hidden flags P0 S0 Sh0";
const QString Ready = "buttons ---- start EV arrows off timers 0000 time ' 00: 00' result hidden bar hidden flags P0 S0 Sh0";
const QString Shuffling = "buttons ---- start EV arrows off timers 1010 time ' 00: 00' result hidden bar shown flags P0 S0 Sh1";
const QString Playing = "buttons EVEV start -- arrows on timers 0001 time ' 00: 00' result hidden bar hidden flags P0 S0 Sh0";
const QString Solved = "buttons EVEV start -- arrows on timers 0000 time ' 00: 01' result 'Well done' bar hidden flags P0 S1 Sh0";
const QString GameOver = "buttons EVEV start -- arrows off timers 0000 time ' 99: 59' result 'Game over' bar hidden flags P0 S0 Sh0";
const QString Practice = "buttons EVEV start -- arrows on timers 0000 time ' 00: 00' result hidden bar hidden flags P1 S0 Sh0";

} // namespace

class TestGameFlow : public QObject {
    Q_OBJECT
private slots:
    void init() { TenthBestTime = 0; }

    void phases_data()
    {
        QTest::addColumn<int>("phase");
        QTest::addColumn<QString>("expected");
        QTest::newRow("idle") << int(Phase::Idle) << Idle;
        QTest::newRow("ready") << int(Phase::Ready) << Ready;
        QTest::newRow("shuffling") << int(Phase::Shuffling) << Shuffling;
        QTest::newRow("playing") << int(Phase::Playing) << Playing;
        QTest::newRow("solved") << int(Phase::Solved) << Solved;
        QTest::newRow("game over") << int(Phase::GameOver) << GameOver;
        QTest::newRow("practice") << int(Phase::Practice) << Practice;
    }
    void phases()
    {
        QFETCH(int, phase);
        QFETCH(QString, expected);
        Thegame g;
        enter(g, Phase(phase));
        QCOMPARE(snapshot(g), expected);
    }

    void newGameAndPracticeFromEveryPhaseThatShowsThem_data()
    {
        QTest::addColumn<int>("from");
        for (Phase p : {Phase::Idle, Phase::Playing, Phase::Solved, Phase::GameOver, Phase::Practice})
            QTest::addRow("from %d", int(p)) << int(p);
    }
    void newGameAndPracticeFromEveryPhaseThatShowsThem()
    {
        QFETCH(int, from);
        for (bool practice : {false, true}) {
            Thegame g;
            enter(g, Phase(from));
            g.counterTick(); // a running clock must stop and read zero again
            practice ? g.practiceClick() : g.newgameClick();
            QCOMPARE(snapshot(g), practice ? Practice : Ready);
            QCOMPARE(g.state().elapsedSeconds, std::int16_t(0));
            Board start;
            start.reset();
            QVERIFY(g.state().board == start);
            QCOMPARE(g.c22->pictureName(), QString("f1.bmp"));
        }
    }

    // Each timer, started for real, runs its own handler: its tick has an effect that no
    // other handler has.
    void eachTimerRunsItsOwnHandler_data()
    {
        QTest::addColumn<QString>("timer");
        QTest::addColumn<QString>("effect");
        // A draw of 0.99 picks the sixth move: up3 for a row tick, rt3 for a column tick.
        QTest::newRow("Shufle1") << "Shufle1" << "turned up3, shuffle tick 1, clock ' 00: 00', shuffle sound restarts 0";
        QTest::newRow("shufle2") << "shufle2" << "turned rt3, shuffle tick 1, clock ' 00: 00', shuffle sound restarts 0";
        QTest::newRow("repeatshuflsound")
            << "repeatshuflsound" << "turned nothing, shuffle tick 0, clock ' 00: 00', shuffle sound restarts 1";
        QTest::newRow("counter") << "counter" << "turned nothing, shuffle tick 0, clock ' 00: 01', shuffle sound restarts 0";
        // The demo undoes the player's rt2.
        QTest::newRow("demoSolve") << "demoSolve" << "turned lft2, shuffle tick 0, clock ' 00: 00', shuffle sound restarts 0";
    }
    void eachTimerRunsItsOwnHandler()
    {
        QFETCH(QString, timer);
        QFETCH(QString, effect);
        Thegame g;
        g.shuffleDraw = [] { return 0.99f; };
        if (timer == "demoSolve") {
            Solver::prepareTables();
            g.practiceClick();
            g.arrowClick(TurnCommand::rt2);
            g.StartDemoSolve();
        } else {
            g.newgameClick();
        }
        QTimer* t = g.findChild<QTimer*>(timer);
        QVERIFY(t);
        int restarts = 0;
        g.effectsshufll->observer = [&](const char* word) { restarts += qstrcmp(word, "prev") == 0; };
        const Board before = g.state().board;

        // One tick only: stopped right after its handler has run.
        connect(t, &QTimer::timeout, t, &QTimer::stop);
        QSignalSpy ticks(t, &QTimer::timeout);
        t->setInterval(10);
        t->start();
        QVERIFY(ticks.wait(5000));
        for (QTimer* each : {g.Shufle1, g.shufle2, g.repeatshuflsound, g.counter})
            each->stop();
        g.StopDemoSolve();

        QCOMPARE(QString("turned %1, shuffle tick %2, clock '%3', shuffle sound restarts %4")
                     .arg(turnBetween(before, g.state().board))
                     .arg(g.state().shuffleCount)
                     .arg(g.time->text())
                     .arg(restarts),
                 effect);
    }

    void aWholeShuffle()
    {
        Thegame g;
        // A known sequence of draws instead of the clock-seeded generator.
        QList<float> draws;
        for (int i = 0; i < ShuffleLength; ++i)
            draws << float((i * 5 + 3) % 12) / 12.0f;
        int next = 0;
        g.shuffleDraw = [&] { return draws[next++]; };
        Board expected;
        expected.reset();
        for (int i = 0; i < ShuffleLength; ++i) {
            const int k = shuffleChoice(draws[i]);
            expected.apply(i % 2 == 0 ? rowShuffleMove(k) : columnShuffleMove(k));
        }

        g.newgameClick();
        g.StartClick();
        g.StartClick(); // a second click before the first tick starts nothing new
        QCOMPARE(snapshot(g), Shuffling);
        QCOMPARE(g.indicate->width(), twipsToPixels(3960));
        LoadLog log;
        for (int tick = 1; tick <= ShuffleLength; ++tick) {
            const bool rowTick = g.Shufle1->isActive();
            QCOMPARE(rowTick, tick % 2 == 1);
            fireShuffleTick(g);
            // The same boxes as a player's move, but the inspector is never blanked.
            const QStringList loads = log.take();
            QVERIFY2(!loads.isEmpty() && !loads.join(',').contains("demo"), qPrintable(loads.join(',')));
            if (tick < ShuffleLength) {
                QCOMPARE(g.state().shuffleCount, tick);
                QCOMPARE(g.indicate->width(), twipsToPixels(4000 - 100 * tick));
                QVERIFY(!g.Start->isVisibleTo(&g));
                QCOMPARE(g.repeatshuflsound->isActive(), true);
            }
        }
        QCOMPARE(next, ShuffleLength);
        QVERIFY(g.state().board == expected);
        QCOMPARE(snapshot(g), Playing);
        QCOMPARE(g.state().shuffleCount, 0);
        QCOMPARE(g.indicate->width(), twipsToPixels(4000));
    }

    void theClockCountsToItsLimit()
    {
        Thegame g;
        enter(g, Phase::Playing);
        g.counterTick();
        QCOMPARE(g.time->text(), QString(" 00: 01"));
        g.stateForTest().elapsedSeconds = 659;
        g.counterTick();
        QCOMPARE(g.time->text(), QString(" 11: 00"));
        g.stateForTest().elapsedSeconds = 5998;
        g.counterTick();
        QCOMPARE(g.time->text(), QString(" 99: 59"));
        QVERIFY(g.counter->isActive());
        g.counterTick();
        QCOMPARE(g.state().elapsedSeconds, std::int16_t(6000));
        QCOMPARE(snapshot(g), GameOver);
        QCOMPARE(g.result->backColor(), QColor(200, 10, 10));
        QCOMPARE(g.result->borderStyle(), 0);
        QCOMPARE(g.result->appearance(), 1);
    }

    void aSolveAt5999StopsBeforeTheLimit()
    {
        Thegame g;
        enter(g, Phase::Playing);
        g.stateForTest().elapsedSeconds = 5998;
        g.counterTick();
        solveWithOneTurn(g);
        QCOMPARE(g.result->text(), QString("Well done"));
        QVERIFY(!g.counter->isActive());
        QCOMPARE(g.result->backColor(), QColor(255, 100, 180));
        QCOMPARE(g.result->borderStyle(), 1);
        QCOMPARE(g.result->appearance(), 0);
    }

    void solvedShowsOnceAndNeverInPractice()
    {
        Thegame g;
        enter(g, Phase::Solved);
        g.result->setText("marker");
        g.arrowClick(TurnCommand::dn1);
        g.arrowClick(TurnCommand::up1); // solved again: no second result
        QCOMPARE(g.result->text(), QString("marker"));

        Thegame p;
        p.practiceClick();
        p.arrowClick(TurnCommand::up1);
        p.arrowClick(TurnCommand::up2);
        p.arrowClick(TurnCommand::up3); // the whole block turned: solved, but practice shows nothing
        QVERIFY(p.state().board.isSolved());
        QVERIFY(!p.result->isVisibleTo(&p));
        QVERIFY(!p.state().solved);
    }

    void onlyATimeBelowTheTenthBestOpensTheNameEntry_data()
    {
        QTest::addColumn<int>("elapsed");
        QTest::addColumn<bool>("opens");
        QTest::newRow("equal") << 100 << false;
        QTest::newRow("one less") << 99 << true;
    }
    void onlyATimeBelowTheTenthBestOpensTheNameEntry()
    {
        QFETCH(int, elapsed);
        QFETCH(bool, opens);
        Thegame g;
        enter(g, Phase::Playing);
        TenthBestTime = 100;
        g.stateForTest().elapsedSeconds = std::int16_t(elapsed);
        solveWithOneTurn(g);
        QCOMPARE(g.result->text(), QString("Well done"));
        QCOMPARE(!g.congratWindow.isNull(), opens);
    }
};

QTEST_MAIN(TestGameFlow)
#include "test_game_flow.moc"
