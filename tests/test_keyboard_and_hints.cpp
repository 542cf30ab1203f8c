// Keys play the arrows exactly as the mouse does; hints and the demo solve live in practice only.
#include "window_fixture.h"

#include "controls/text_box.h"
#include "model/solver.h"
#include "view/arrow_keys.h"

using namespace tessaro;

namespace {

// The key the game binds to a command, cast to a Qt key so QTest can press and release it.
Qt::Key qtKey(TurnCommand c) { return Qt::Key(keyForCommand(c)); }

// Board, pictures loaded and inspector after one turn given either way.
struct Outcome {
    Board board;
    QStringList loads;
    // Read between press and release, while the arrow is still held: keysEqualClicks expects 1
    // when the arrows are live in practice and 0 before a shuffle.
    int appearanceWhileHeld;
};

// Each call builds its own window, so the mouse run and the key run start from the same state and
// the second never sees what the first changed.
Outcome turnBy(bool keyboard, TurnCommand c, bool practice)
{
    GameWindow g;
    g.window.show();
    if (!QTest::qWaitForWindowExposed(&g.window))
        return {};
    if (practice) {
        g.game().practice();
        g.game().turn(TurnCommand::up2); // something to turn away from
    } else {
        g.game().newGame(); // the arrows off until the shuffle is over
    }
    // The log starts only after the setup turn, so it holds just the pictures loaded by the one
    // turn under test; with the arrows off it stays empty.
    LoadLog log(g.window);
    Outcome out;
    if (keyboard) {
        QTest::keyPress(&g.window, qtKey(c));
        out.appearanceWhileHeld = g.arrow(c)->appearance();
        QTest::keyRelease(&g.window, qtKey(c));
    } else {
        pressOn(g.arrow(c));
        out.appearanceWhileHeld = g.arrow(c)->appearance();
        // Released at the centre of the arrow that was pressed, so the press ends as a click on
        // that same arrow.
        releaseAt(&g.window, centreOf(g.arrow(c)));
    }
    out.board = g.game().board();
    out.loads = log.take();
    return out;
}

// The arrow the practice hint marks, if any, as the window shows it: a border and a tooltip.
std::optional<TurnCommand> markedArrow(const GameWindow& g)
{
    // Needs both a border style of 1 and a non-empty tooltip, so an arrow with only a hover border
    // does not count; no marked arrow also gives nullopt.
    std::optional<TurnCommand> marked;
    for (TurnCommand c : AllTurnCommands)
        if (g.arrow(c)->borderStyle() == 1 && !g.arrow(c)->toolTip().isEmpty()) {
            if (marked)
                return std::nullopt; // two marked: no hint the player could follow
            marked = c;
        }
    return marked;
}

} // namespace

class TestKeyboardAndHints : public QObject {
    Q_OBJECT
private slots:
    // The solver's tables are built once for the whole run, before the hint and demo tests ask for
    // a shortest solution.
    void initTestCase() { Solver::prepareTables(); }

    void keyMap()
    {
        // One letter per command, in the order of AllTurnCommands: 'Q' maps to the first command
        // and 'C' to the twelfth.
        const QString keys = "QWEASD123ZXC";
        for (int i = 0; i < TurnCommandCount; ++i) {
            QCOMPARE(commandForKey(keys[i].toLatin1()), std::optional<TurnCommand>(AllTurnCommands[i]));
            QCOMPARE(commandForKey(keys[i].toLower().toLatin1()), std::optional<TurnCommand>(AllTurnCommands[i]));
        }
        // H is the hint key and lies outside the map, as do the other letters, digits and the null
        // character listed here.
        for (char other : {'H', 'R', '4', ' ', '\0'})
            QVERIFY(!commandForKey(other));
    }

    void keysEqualClicks_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<bool>("enabled");
        for (TurnCommand c : AllTurnCommands) {
            // Enabled rows turn in practice, where the arrows work; disabled rows turn in a new
            // game whose shuffle has not finished.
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
        // A live arrow always loads pictures and a dead one loads none, so equal logs cannot both
        // be empty by accident.
        QCOMPARE(byKey.loads.isEmpty(), !enabled);
    }

    void aKeySolvesATimedGameLikeAClick()
    {
        GameWindow g;
        g.playUntilShuffled();
        // The helper leaves the block one turn from solved and returns that last turn, which is
        // then given by key instead of by click.
        const TurnCommand last = g.turnToOneMoveFromSolved();
        QTest::keyClick(&g.window, qtKey(last));
        QCOMPARE(g.game().phase(), Phase::Solved);
        QVERIFY(g.game().board().isSolved());
        QCOMPARE(g.textBox("result")->isVisibleTo(&g.window), true);
        QCOMPARE(g.textBox("result")->text(), QString("Well done"));
    }

    void hintsOnlyInPractice()
    {
        GameWindow g;
        g.playUntilShuffled();
        QTest::keyClick(&g.window, Qt::Key_H);
        // Shift+H starts the demo solve in practice; outside it neither the hint nor the demo
        // starts.
        QTest::keyClick(&g.window, Qt::Key_H, Qt::ShiftModifier);
        QVERIFY(!g.game().hint());
        QVERIFY(!g.game().solutionPlaying());
        for (TurnCommand c : AllTurnCommands) {
            QCOMPARE(g.arrow(c)->borderStyle(), 0);
            QVERIFY(g.arrow(c)->toolTip().isEmpty());
        }
    }

    void aHintMarksTheNextMoveOfAShortestSolution()
    {
        GameWindow g;
        showWindow(g.window);
        g.game().practice();
        // Three turns from solved, which the hint then counts as 3 moves.
        for (TurnCommand c : {TurnCommand::up1, TurnCommand::lft2, TurnCommand::dn3})
            g.game().turn(c);
        QTest::keyClick(&g.window, Qt::Key_H);
        QVERIFY(g.game().hint());
        QCOMPARE(markedArrow(g), std::optional<TurnCommand>(g.game().hint()->move));
        PictureBox* hinted = g.arrow(g.game().hint()->move);
        QCOMPARE(hinted->borderStyle(), 1);
        QCOMPARE(hinted->toolTip(), QString("3 moves to solved"));
        // Following the hints solves the block in that many moves.
        for (int left = 3; left > 0; --left) {
            QTest::keyClick(&g.window, Qt::Key_H);
            QVERIFY(g.game().hint());
            const TurnCommand move = g.game().hint()->move;
            QCOMPARE(markedArrow(g), std::optional<TurnCommand>(move));
            QCOMPARE(g.arrow(move)->toolTip(), left == 1 ? QString("1 move to solved")
                                                         : QString("%1 moves to solved").arg(left));
            clickOn(g.arrow(move)); // a turn clears the hint
            QVERIFY(!g.game().hint());
            QCOMPARE(g.arrow(move)->borderStyle(), 0);
            QVERIFY(g.arrow(move)->toolTip().isEmpty());
        }
        QVERIFY(g.game().board().isSolved());
        // The pointer over a front face clears a hint the way it clears hover borders.
        g.game().turn(TurnCommand::rt1);
        QTest::keyClick(&g.window, Qt::Key_H);
        QVERIFY(g.game().hint());
        const TurnCommand move = g.game().hint()->move;
        // A pointer over a front clears the hint without any turn being made.
        moveOver(g.box("c22"));
        QVERIFY(!g.game().hint());
        QCOMPARE(g.arrow(move)->borderStyle(), 0);
        QVERIFY(g.arrow(move)->toolTip().isEmpty());
    }

    void theDemoSolvesAndAClickStopsIt()
    {
        GameWindow g;
        showWindow(g.window);
        g.game().practice();
        // Four turns, so the demo has several moves to play and can be stopped after the first
        // one.
        for (TurnCommand c : {TurnCommand::up1, TurnCommand::lft2, TurnCommand::dn3, TurnCommand::rt1})
            g.game().turn(c);
        QTest::keyClick(&g.window, Qt::Key_H, Qt::ShiftModifier);
        QVERIFY(g.game().solutionPlaying());
        const int moves = g.game().moves();
        LoadLog log(g.window);
        // A move every 0.7 s, as a player's click: the inspector blanks first.
        g.clock.advance(699);
        QCOMPARE(g.game().moves(), moves);
        QVERIFY(log.take().isEmpty());
        g.clock.advance(1);
        QCOMPARE(g.game().moves(), moves + 1);
        QVERIFY(log.take().startsWith("demuparrow=dd0.bmp"));
        clickOn(g.box("c22")); // any click of the player's stops it
        QVERIFY(!g.game().solutionPlaying());
        // Ten intervals' worth of time pass after the stop, and the count stays at one move.
        g.clock.advance(7000);
        QCOMPARE(g.game().moves(), moves + 1);

        // Played out to the end, it leaves the block solved.
        QTest::keyClick(&g.window, Qt::Key_H, Qt::ShiftModifier);
        QVERIFY(g.game().solutionPlaying());
        // At most 20 moves of 700 ms each, so a demo that never stops cannot hang the test.
        for (int i = 0; i < 20 && g.game().solutionPlaying(); ++i)
            g.clock.advance(700);
        QVERIFY(!g.game().solutionPlaying());
        QVERIFY(g.game().board().isSolved());

        // New Game stops it as well.
        g.game().turn(TurnCommand::up3);
        QTest::keyClick(&g.window, Qt::Key_H, Qt::ShiftModifier);
        QVERIFY(g.game().solutionPlaying());
        // Clicking New Game ends the demo and puts the game back into its Ready phase.
        g.button("newgame")->click();
        QVERIFY(!g.game().solutionPlaying());
        QCOMPARE(g.game().phase(), Phase::Ready);
    }
};

QTEST_MAIN(TestKeyboardAndHints)
#include "test_keyboard_and_hints.moc"
