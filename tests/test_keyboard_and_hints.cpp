// Keys play the arrows exactly as the mouse does; hints and the demo solve live in practice only.
#include "window_fixture.h"

#include "controls/text_box.h"
#include "model/solver.h"
#include "view/arrow_keys.h"

#include <QTimer>

using namespace tessaro;

namespace {

Qt::Key qtKey(TurnCommand c) { return Qt::Key(keyForCommand(c)); }

// Board, pictures loaded and inspector after one turn given either way.
struct Outcome {
    Board board;
    QStringList loads;
    int appearanceWhileHeld;
};

Outcome turnBy(bool keyboard, TurnCommand c, bool practice)
{
    Thegame g;
    g.show();
    if (!QTest::qWaitForWindowExposed(&g))
        return {};
    practice ? g.practiceClick() : g.newgameClick();
    g.stateForTest().board.apply(TurnCommand::up2); // something to turn away from
    LoadLog log;
    Outcome out;
    if (keyboard) {
        QTest::keyPress(&g, qtKey(c));
        out.appearanceWhileHeld = g.arrow(c)->appearance();
        QTest::keyRelease(&g, qtKey(c));
    } else {
        pressOn(g.arrow(c));
        out.appearanceWhileHeld = g.arrow(c)->appearance();
        releaseAt(&g, centreOf(g.arrow(c)));
    }
    out.board = g.state().board;
    out.loads = log.take();
    return out;
}

} // namespace

class TestKeyboardAndHints : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { Solver::prepareTables(); }

    void keyMap()
    {
        const QString keys = "QWEASD123ZXC";
        for (int i = 0; i < TurnCommandCount; ++i) {
            QCOMPARE(commandForKey(keys[i].toLatin1()), std::optional<TurnCommand>(AllTurnCommands[i]));
            QCOMPARE(commandForKey(keys[i].toLower().toLatin1()), std::optional<TurnCommand>(AllTurnCommands[i]));
        }
        for (char other : {'H', 'R', '4', ' ', '\0'})
            QVERIFY(!commandForKey(other));
    }

    void keysEqualClicks_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<bool>("enabled");
        for (TurnCommand c : AllTurnCommands) {
            QTest::addRow("%s enabled", nameOf(c).data()) << int(c) << true;
            QTest::addRow("%s disabled", nameOf(c).data()) << int(c) << false;
        }
    }
    void keysEqualClicks()
    {
        QFETCH(int, command);
        QFETCH(bool, enabled);
        const TurnCommand c = TurnCommand(command);
        const Outcome byMouse = turnBy(false, c, enabled);
        const Outcome byKey = turnBy(true, c, enabled);
        QVERIFY(byKey.board == byMouse.board);
        QCOMPARE(byKey.loads, byMouse.loads);
        QCOMPARE(byKey.appearanceWhileHeld, byMouse.appearanceWhileHeld);
        QCOMPARE(byKey.appearanceWhileHeld, enabled ? 1 : 0);
        QCOMPARE(byKey.loads.isEmpty(), !enabled);
    }

    void aKeySolvesATimedGameLikeAClick()
    {
        Thegame g;
        playUntilShuffled(g);
        for (const CubePlace& p : Board::Places)
            g.stateForTest().board.set(p, p.row == 2 ? 13 : 1);
        QTest::keyClick(&g, Qt::Key_W); // up2
        QVERIFY(g.state().solved);
        QCOMPARE(g.result->isVisibleTo(&g), true);
    }

    void hintsOnlyInPractice()
    {
        Thegame g;
        playUntilShuffled(g);
        QTest::keyClick(&g, Qt::Key_H);
        QTest::keyClick(&g, Qt::Key_H, Qt::ShiftModifier);
        QVERIFY(!g.hintedArrow());
        QVERIFY(!g.demoSolveRunning());
        for (TurnCommand c : AllTurnCommands)
            QCOMPARE(g.arrow(c)->borderStyle(), 0);
    }

    void aHintMarksTheNextMoveOfAShortestSolution()
    {
        Thegame g;
        g.practiceClick();
        for (TurnCommand c : {TurnCommand::up1, TurnCommand::lft2, TurnCommand::dn3})
            g.arrowClick(c);
        QTest::keyClick(&g, Qt::Key_H);
        QVERIFY(g.hintedArrow());
        PictureBox* hinted = g.arrow(*g.hintedArrow());
        QCOMPARE(hinted->borderStyle(), 1);
        QCOMPARE(hinted->toolTip(), QString("3 moves to solved"));
        // Following the hints solves the block in that many moves.
        for (int left = 3; left > 0; --left) {
            QTest::keyClick(&g, Qt::Key_H);
            QCOMPARE(g.arrow(*g.hintedArrow())->toolTip(), left == 1 ? QString("1 move to solved")
                                                                 : QString("%1 moves to solved").arg(left));
            const TurnCommand move = *g.hintedArrow();
            g.arrowClick(move); // a turn clears the hint
            QVERIFY(!g.hintedArrow());
            QCOMPARE(g.arrow(move)->borderStyle(), 0);
            QVERIFY(g.arrow(move)->toolTip().isEmpty());
        }
        QVERIFY(g.state().board.isSolved());
        // Hover clears a hint the way it clears hover borders.
        g.arrowClick(TurnCommand::rt1);
        QTest::keyClick(&g, Qt::Key_H);
        QVERIFY(g.hintedArrow());
        g.ClearArrowBorders();
        QVERIFY(!g.hintedArrow());
    }

    void theDemoSolvesAndAClickStopsIt()
    {
        Thegame g;
        showWindow(g);
        g.practiceClick();
        for (TurnCommand c : {TurnCommand::up1, TurnCommand::lft2, TurnCommand::dn3, TurnCommand::rt1})
            g.arrowClick(c);
        QTest::keyClick(&g, Qt::Key_H, Qt::ShiftModifier);
        QVERIFY(g.demoSolveRunning());
        QCOMPARE(g.demoSolve->interval(), 700);
        LoadLog log;
        g.demoSolveTick(); // one move, as a player's click: the inspector blanks first
        QVERIFY(log.take().startsWith("demuparrow=dd0.bmp"));
        clickOn(g.c22); // any click of the player's stops it
        QVERIFY(!g.demoSolveRunning());

        // Played out to the end, it leaves the block solved.
        QTest::keyClick(&g, Qt::Key_H, Qt::ShiftModifier);
        QVERIFY(g.demoSolveRunning());
        for (int i = 0; i < 20 && g.demoSolveRunning(); ++i)
            g.demoSolveTick();
        QVERIFY(!g.demoSolveRunning());
        QVERIFY(g.state().board.isSolved());

        // New Game stops it as well.
        g.arrowClick(TurnCommand::up3);
        QTest::keyClick(&g, Qt::Key_H, Qt::ShiftModifier);
        QVERIFY(g.demoSolveRunning());
        g.newgameClick();
        QVERIFY(!g.demoSolveRunning());
    }
};

QTEST_MAIN(TestKeyboardAndHints)
#include "test_keyboard_and_hints.moc"
