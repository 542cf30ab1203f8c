// The main window through a game's phases: what it shows in each, driven through its Game on the
// test's clock. The rules of the phases themselves are test_game's.
#include "window_fixture.h"

#include "controls/twips.h"
#include "scores/best_times_windows.h"
#include "scores/program_wide.h"

#include <QApplication>

using namespace tessaro;

namespace {

// Two letters per widget, E or - for enabled and V or - for visible; isVisibleTo the top-level
// window answers without the window being shown, so "EV" means enabled and would be visible.
QString onOff(QWidget* w) { return QString(w->isEnabled() ? "E" : "-") + (w->isVisibleTo(w->window()) ? "V" : "-"); }

// Everything a phase shows, in one line.
QString snapshot(GameWindow& g)
{
    // The arrows read "on" only when twelve are enabled, "off" when none are, and "mixed"
    // otherwise.
    int enabled = 0;
    for (TurnCommand c : AllTurnCommands)
        enabled += g.arrow(c)->isEnabled();
    const QString arrows = enabled == 12 ? "on" : enabled == 0 ? "off" : "mixed";
    TextBox* result = g.textBox("result");
    PictureBox* bar = g.box("indicate");
    // The five-argument arg fills %1 to %5 in one pass, so text put in for one marker is not
    // searched for the next; the two later calls fill %6 and %7.
    return QString("buttons %1%2 start %3 arrows %4 time '%5' result %6 bar %7")
        .arg(onOff(g.button("newgame")), onOff(g.button("practice")), onOff(g.button("Start")), arrows, g.clockText())
        .arg(result->isVisibleTo(&g.window) ? "'" + result->text() + "'" : QString("hidden"))
        .arg(bar->isVisibleTo(&g.window) ? "shown" : "hidden");
}

// Drives the window's game into the given phase through Game's own calls, then checks that it
// arrived.
void enter(GameWindow& g, Phase phase)
{
    switch (phase) {
    case Phase::Idle: break;
    case Phase::Ready: g.game().newGame(); break;
    case Phase::Shuffling: g.game().newGame(); g.game().start(); break;
    case Phase::Playing: g.playUntilShuffled(); break;
    case Phase::Solved:
        g.playUntilShuffled();
        // One tick first, so the solve lands at 1 s, the time the Solved line shows.
        g.clock.advance(967);
        g.game().turn(g.turnToOneMoveFromSolved());
        break;
    case Phase::OutOfTime:
        g.playUntilShuffled();
        // 6000 ticks reach the clock's limit and end the game.
        g.clock.advance(qint64(967) * 6000);
        break;
    case Phase::Practice: g.game().practice(); break;
    }
    QCOMPARE(g.game().phase(), phase);
}

// Each line is what snapshot gives in that phase; "buttons" lists New Game and then Practice, two
// letters each.
const QString Idle = "buttons EVEV start -- arrows off time ' 00: 00' result hidden bar hidden";
const QString Ready = "buttons ---- start EV arrows off time ' 00: 00' result hidden bar hidden";
const QString Shuffling = "buttons ---- start EV arrows off time ' 00: 00' result hidden bar shown";
const QString Playing = "buttons EVEV start -- arrows on time ' 00: 00' result hidden bar hidden";
const QString Solved = "buttons EVEV start -- arrows on time ' 00: 01' result 'Well done' bar hidden";
const QString OutOfTime = "buttons EVEV start -- arrows off time ' 99: 59' result 'Game over' bar hidden";
const QString Practice = "buttons EVEV start -- arrows on time ' 00: 00' result hidden bar hidden";

} // namespace

class TestGameFlow : public QObject {
    Q_OBJECT
private slots:
    // No time is below a tenth best of 0, so a solve opens no name entry unless a test sets a
    // higher value.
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
        QTest::newRow("out of time") << int(Phase::OutOfTime) << OutOfTime;
        QTest::newRow("practice") << int(Phase::Practice) << Practice;
    }
    void phases()
    {
        QFETCH(int, phase);
        QFETCH(QString, expected);
        GameWindow g;
        enter(g, Phase(phase));
        QCOMPARE(snapshot(g), expected);
    }

    // The buttons the player has in each phase lead where the game says.
    void newGameAndPracticeFromEveryPhaseThatShowsThem_data()
    {
        QTest::addColumn<int>("from");
        for (Phase p : {Phase::Idle, Phase::Playing, Phase::Solved, Phase::OutOfTime, Phase::Practice})
            QTest::addRow("from %s", nameOf(p)) << int(p);
    }
    void newGameAndPracticeFromEveryPhaseThatShowsThem()
    {
        QFETCH(int, from);
        for (bool practice : {false, true}) {
            GameWindow g;
            enter(g, Phase(from));
            g.clock.advance(967); // a running clock must stop and read zero again
            // Clicking the button, rather than calling Game, tests the window's wiring; the result
            // must match entering the phase directly, and after New Game, Start must lead on to
            // shuffling.
            g.button(practice ? "practice" : "newgame")->click();
            QCOMPARE(snapshot(g), practice ? Practice : Ready);
            QCOMPARE(g.box("c22")->pictureName(), QString("f1.bmp"));
            if (!practice) {
                g.button("Start")->click();
                QCOMPARE(g.game().phase(), Phase::Shuffling);
            }
        }
    }

    void theShuffleShowsEveryMoveAndItsBar()
    {
        GameWindow g;
        g.game().newGame();
        g.game().start();
        QCOMPARE(snapshot(g), Shuffling);
        // Before the first move the bar is 3960 twips wide, after move k it is 4000 - 100 * k
        // (3900 after the first), and it is back at 4000 once play starts.
        QCOMPARE(g.box("indicate")->width(), twipsToPixels(3960));
        LoadLog log(g.window);
        for (int tick = 1; tick <= ShuffleLength; ++tick) {
            g.clock.advance(700);
            // The same boxes as a player's move, but the inspector is never blanked.
            const QStringList loads = log.take();
            QVERIFY2(!loads.isEmpty() && !loads.join(',').contains("demo"), qPrintable(loads.join(',')));
            if (tick < ShuffleLength) {
                QCOMPARE(g.box("indicate")->width(), twipsToPixels(4000 - 100 * tick));
                QVERIFY(!g.button("Start")->isVisibleTo(&g.window));
            }
        }
        QCOMPARE(snapshot(g), Playing);
        QCOMPARE(g.box("indicate")->width(), twipsToPixels(4000));
    }

    void theClockAndItsLimit()
    {
        GameWindow g;
        enter(g, Phase::Playing);
        g.clock.advance(967);
        QCOMPARE(g.clockText(), QString(" 00: 01"));
        // 660 seconds in total show as 11 minutes: the text is minutes and seconds.
        g.clock.advance(qint64(967) * 659);
        QCOMPARE(g.clockText(), QString(" 11: 00"));
        g.clock.advance(qint64(967) * (5999 - 660));
        QCOMPARE(g.clockText(), QString(" 99: 59"));
        // The 6000th second ends the game and shows the red "Game over" box.
        g.clock.advance(967);
        QCOMPARE(snapshot(g), OutOfTime);
        TextBox* result = g.textBox("result");
        QCOMPARE(result->backColor(), QColor(200, 10, 10));
        QCOMPARE(result->borderStyle(), 0);
        QCOMPARE(result->appearance(), 1);
        QCOMPARE(result->accessibleName(), QString("Game over"));
    }

    void wellDoneShowsOnceAndNeverInPractice()
    {
        GameWindow g;
        enter(g, Phase::Solved);
        TextBox* result = g.textBox("result");
        QCOMPARE(result->backColor(), QColor(255, 100, 180));
        QCOMPARE(result->borderStyle(), 1);
        QCOMPARE(result->appearance(), 0);
        QCOMPARE(result->accessibleName(), QString("Well done"));
        // Overwriting the text shows whether a second solve would write the result again.
        result->setText("marker");
        g.game().turn(TurnCommand::dn1);
        g.game().turn(TurnCommand::up1); // solved again: no second result
        QCOMPARE(result->text(), QString("marker"));

        GameWindow p;
        p.game().practice();
        for (TurnCommand c : {TurnCommand::up1, TurnCommand::up2, TurnCommand::up3})
            p.game().turn(c); // the whole block turned: solved, but practice shows nothing
        QVERIFY(p.game().board().isSolved());
        QVERIFY(!p.textBox("result")->isVisibleTo(&p.window));
    }

    void onlyATimeBelowTheTenthBestOpensTheNameEntry_data()
    {
        QTest::addColumn<int>("tenthBest");
        QTest::addColumn<bool>("opens");
        // The solve lands at 1 s, so a tenth best of 1 is equal and opens nothing, while 2 is
        // above it and opens the name entry.
        QTest::newRow("equal") << 1 << false;
        QTest::newRow("one more") << 2 << true;
    }
    void onlyATimeBelowTheTenthBestOpensTheNameEntry()
    {
        QFETCH(int, tenthBest);
        QFETCH(bool, opens);
        GameWindow g;
        TenthBestTime = std::int16_t(tenthBest);
        enter(g, Phase::Solved);
        QCOMPARE(g.textBox("result")->text(), QString("Well done"));
        QWidget* nameEntry = nullptr;
        // The name entry is found among the visible top-level widgets by its object name.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == "congrat" && w->isVisible())
                nameEntry = w;
        QCOMPARE(nameEntry != nullptr, opens);
        if (nameEntry)
            QCOMPARE(static_cast<NameEntryWindow*>(nameEntry)->qualifyingSeconds, std::int16_t(1));
    }
};

QTEST_MAIN(TestGameFlow)
#include "test_game_flow.moc"
