// A timed game and a practice played by keys alone, as a player who cannot see the block plays
// them: where the focus goes, and what a screen reader is told at each step.
#include "spoken_words.h"
#include "window_fixture.h"

#include "controls/spoken_notice.h"
#include "scores/program_wide.h"
#include "view/arrow_keys.h"
#include "view/spoken.h"

#include <QLabel>
#include <QPlainTextEdit>

using namespace tessaro;

namespace {

// Every message a screen reader is told, in order, and whether the name entry was open by then.
class Heard : public SpokenWords {
public:
    Heard()
        : SpokenWords([this](const QString& words) {
            const QWidget* entry = loadedWindow("congrat");
            m_nameEntryOpenWhen.insert(words, entry && entry->isVisible());
        })
    {
    }
    // Whether the name entry had opened when these words were last said.
    bool nameEntryOpenWhen(const QString& words) const { return m_nameEntryOpenWhen.value(words); }

private:
    QHash<QString, bool> m_nameEntryOpenWhen;
};

// A key as the window system gives it: to whatever holds the focus.
void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus);
    QTest::keyClick(focus, key, modifiers);
}

void turnByKey(TurnCommand c) { press(Qt::Key(keyForCommand(c))); }

QString focusName() { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(); }

QString turnWords(const Board& b, TurnCommand c) { return spokenText(arrowName(c)) + ". " + spokenText(lineDescription(b, c)); }

void showActive(GameWindow& g)
{
    showWindow(g.window);
    g.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&g.window));
}

} // namespace

class TestPlayByEar : public QObject {
    Q_OBJECT
private slots:
    void aTimedGameIsHeardFromNewGameToTheSolve()
    {
        TenthBestTime = 100; // the solve qualifies; OK is never pressed, so no file is written
        GameWindow g;
        showActive(g);
        Heard heard;
        QCOMPARE(focusName(), QString("block"));
        // What a screen reader meets: a bar of notifications, which it reads without their role.
        const auto* bar = named<QWidget>(&g.window, "block")->findChild<SpokenNotice*>();
        QVERIFY(bar);
        QCOMPARE(QAccessible::queryAccessibleInterface(const_cast<SpokenNotice*>(bar))->role(), QAccessible::StatusBar);

        press(Qt::Key_B);
        QCOMPARE(heard.take(), QStringList{"No game yet"});
        press(Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(heard.take(), QStringList{"New game. Return starts the shuffle."});
        QCOMPARE(focusName(), QString("block"));
        press(Qt::Key_Return);
        QCOMPARE(g.game().phase(), Phase::Shuffling);
        QCOMPARE(heard.take(), QStringList{"Shuffling"});
        g.clock.advance(700 * ShuffleLength);
        QCOMPARE(heard.take(), QStringList{"Shuffled. Clock running"});

        g.clock.advance(967 * 5);
        press(Qt::Key_T);
        QCOMPARE(heard.take(), QStringList{"5 seconds"});

        // The cursor starts at row 1, column 1 and stops at the edges.
        const Board& b = g.game().board();
        press(Qt::Key_Up);
        press(Qt::Key_Right);
        press(Qt::Key_Down);
        const QStringList cursor = heard.take();
        QCOMPARE(cursor.size(), 3);
        QCOMPARE(cursor[0], spokenText(cubeName({1, 1})) + ": " + spokenText(cubeDescription(b, {1, 1})));
        QCOMPARE(cursor[2], spokenText(cubeName({2, 2})) + ": " + spokenText(cubeDescription(b, {2, 2})));
        press(Qt::Key_I);
        QCOMPARE(heard.take(), QStringList{spokenText(cubeName({2, 2})) + ": " + spokenText(cubeFaces(b, {2, 2}))});
        QCOMPARE(g.box("demo21")->accessibleDescription(), spokenText(cubeFaces(b, {2, 2})));
        press(Qt::Key_B);
        QVERIFY(heard.take().value(0).startsWith("Fronts: row 1 "));

        const std::vector<TurnCommand> solution = Solver::solveOptimally(b);
        QVERIFY(!solution.empty());
        for (TurnCommand c : solution) {
            turnByKey(c);
            const QStringList words = heard.take();
            QCOMPARE(words.value(0), turnWords(b, c));
            if (c != solution.back())
                QCOMPARE(words.size(), 1);
            else
                QCOMPARE(words.mid(1), QStringList{QString("Well done, 5 seconds, %1 moves").arg(solution.size())});
        }
        QCOMPARE(g.game().phase(), Phase::Solved);
        // Said before the name entry took the focus.
        QVERIFY(!heard.nameEntryOpenWhen(QString("Well done, 5 seconds, %1 moves").arg(solution.size())));
        QVERIFY(loadedWindow("congrat") && loadedWindow("congrat")->isVisible());
    }

    // The buttons take Tab in the order they stand; a turn key works with a button in focus,
    // and Return or Space presses that button; the read-me text takes the focus and gives it
    // back to the block.
    void theFocusGoesWhereAPlayerSendsIt()
    {
        GameWindow g;
        showActive(g);
        Heard heard;
        QStringList order;
        for (int i = 0; i < 7; ++i) {
            press(Qt::Key_Tab);
            order << focusName();
        }
        QCOMPARE(order, QStringList({"newgame", "practice", "quit", "mutebuton", "bestt", "help", "block"}));
        press(Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(focusName(), QString("help"));

        press(Qt::Key_Tab, Qt::ShiftModifier);
        press(Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(focusName(), QString("mutebuton"));
        press(Qt::Key_Return);
        QCOMPARE(g.button("mutebuton")->text(), QString("Sound"));
        press(Qt::Key_Space);
        QCOMPARE(g.button("mutebuton")->text(), QString("Mute"));
        QCOMPARE(heard.take(), QStringList({"Sound off", "Sound on"}));

        // Practice by its button: the focus goes back to the block, and turn keys turn from a
        // button too.
        press(Qt::Key_Tab, Qt::ShiftModifier);
        press(Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(focusName(), QString("practice"));
        press(Qt::Key_Space);
        QCOMPARE(g.game().phase(), Phase::Practice);
        QCOMPARE(focusName(), QString("block"));
        press(Qt::Key_Tab);
        QCOMPARE(focusName(), QString("newgame"));
        press(Qt::Key_Q);
        QCOMPARE(g.game().moves(), 1);
        QCOMPARE(heard.take().mid(1), QStringList{turnWords(g.game().board(), TurnCommand::up1)});

        // F1 opens the read-me text with the focus in it; Escape closes it, and F1 again too.
        press(Qt::Key_F1);
        QCOMPARE(focusName(), QString("read"));
        press(Qt::Key_Escape);
        QVERIFY(!named<QPlainTextEdit>(&g.window, "read")->isVisible());
        QCOMPARE(focusName(), QString("block"));
        press(Qt::Key_F1);
        QCOMPARE(focusName(), QString("read"));
        press(Qt::Key_F1);
        QVERIFY(!named<QPlainTextEdit>(&g.window, "read")->isVisible());
        QCOMPARE(focusName(), QString("block"));
        QVERIFY(g.button("help")->isVisible());
    }

    // P pauses a running game: the block is hidden (the paper shows where its faces were), turns
    // and arrows take nothing; P or a click on the hidden block goes on.
    void aPausedGameHidesTheBlock()
    {
        GameWindow g;
        showActive(g);
        Heard heard;
        g.playUntilShuffled();
        heard.take();
        press(Qt::Key_P);
        QVERIFY(g.game().paused());
        QCOMPARE(heard.take(), QStringList{"Paused. P goes on"});
        const QImage window = g.window.grab().toImage();
        const QImage paper = g.box("backgame")->grab().toImage();
        for (const CubePlace& place : Board::Places) {
            // A quarter into the face, clear of the word over the block's middle.
            const QRect face = g.box(QString("c%1%2").arg(place.row).arg(place.column))->geometry();
            const QPoint at = face.topLeft() + QPoint(face.width() / 4, face.height() / 4);
            QCOMPARE(window.pixel(at * window.devicePixelRatio()), paper.pixel(at * paper.devicePixelRatio()));
        }
        press(Qt::Key_Q);
        clickOn(g.arrow(TurnCommand::up1));
        QCOMPARE(g.game().moves(), 0);
        QVERIFY(heard.take().isEmpty());

        press(Qt::Key_P);
        QVERIFY(!g.game().paused());
        QCOMPARE(heard.take(), QStringList{"Clock running"});
        QVERIFY(g.box("xc11")->isVisible());
        press(Qt::Key_P);
        clickOn(named<QWidget>(&g.window, "paused"));
        QVERIFY(!g.game().paused());
        press(Qt::Key_Q);
        QCOMPARE(g.game().moves(), 1);

        // Practice has no clock to stand.
        press(Qt::Key_P, Qt::ControlModifier);
        press(Qt::Key_P);
        QVERIFY(!g.game().paused());
    }

    // Turning to another program stands a running clock and nothing else; coming back leaves
    // going on to the player. The game's own windows taking the focus are no such turn.
    void turningAwayPausesOnlyARunningClock()
    {
        GameWindow g;
        showActive(g);
        const auto awayAndBack = [] {
            emit qApp->applicationStateChanged(Qt::ApplicationInactive);
            emit qApp->applicationStateChanged(Qt::ApplicationActive);
        };
        g.game().newGame();
        awayAndBack();
        g.game().start();
        awayAndBack();
        QVERIFY(!g.game().paused());
        g.clock.advance(700 * ShuffleLength);
        clickOn(g.button("bestt"));
        QWidget* bestTimes = loadedWindow("besttime");
        QVERIFY(bestTimes && bestTimes->isVisible());
        QVERIFY(!g.game().paused());
        bestTimes->close();
        showActive(g);
        awayAndBack();
        QVERIFY(g.game().paused());
        QVERIFY(!g.box("xc11")->isVisible());
        press(Qt::Key_P);
        QVERIFY(!g.game().paused());
        g.game().practice();
        awayAndBack();
        QVERIFY(!g.game().paused());
    }

    // Beside the result: after a solve the moves against a shortest solution's; in practice the
    // moves made, and after a hint how many are left.
    void theMovesLine()
    {
        TenthBestTime = 0; // no name entry
        GameWindow g;
        showActive(g);
        const auto line = [&] {
            const auto* moves = named<QLabel>(&g.window, "moves");
            return moves->isVisible() ? moves->text() : QString();
        };
        g.playUntilShuffled();
        const int shortest = int(Solver::solveOptimally(g.game().board()).size());
        QCOMPARE(line(), QString());
        // Two moves that undo each other, then the shortest way.
        g.game().turn(TurnCommand::up1);
        g.game().turn(TurnCommand::dn1);
        QCOMPARE(line(), QString());
        g.game().turn(g.turnToOneMoveFromSolved());
        QCOMPARE(g.game().phase(), Phase::Solved);
        QCOMPARE(line(), QString("%1 moves, shortest %2").arg(shortest + 2).arg(shortest));

        g.game().practice();
        QCOMPARE(line(), QString("0 moves"));
        g.game().turn(TurnCommand::up2);
        QCOMPARE(line(), QString("1 move"));
        g.game().showHint();
        QTRY_COMPARE(line(), QString("1 move, 1 left"));
        g.game().turn(TurnCommand::up2);
        QCOMPARE(line(), QString("2 moves"));
        g.game().newGame();
        QCOMPARE(line(), QString());
    }

    // Ctrl+Z takes a practice turn back as a turn of its own, heard and drawn as one; Ctrl+Y and
    // Ctrl+Shift+Z take it again.
    void undoAndRedoByKey()
    {
        GameWindow g;
        showActive(g);
        Heard heard;
        press(Qt::Key_P, Qt::ControlModifier);
        press(Qt::Key_W);
        const Board turned = g.game().board();
        LoadLog log(g.window);
        press(Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(g.game().board().isSolved());
        QVERIFY(!log.take().isEmpty()); // the turned row drawn again
        press(Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(g.game().board(), turned);
        press(Qt::Key_Z, Qt::ControlModifier);
        press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(g.game().board(), turned);
        Board start;
        start.reset();
        const QString up = turnWords(turned, TurnCommand::up2), back = turnWords(start, TurnCommand::dn2);
        QCOMPARE(heard.take(), QStringList({"Practice", up, back, up, back, up}));
    }

    void practiceHintsTheClockAndTheSwitchesAreHeard()
    {
        GameWindow g;
        showActive(g);
        Heard heard;
        press(Qt::Key_P, Qt::ControlModifier);
        press(Qt::Key_W); // row 2 up
        press(Qt::Key_T);
        press(Qt::Key_H);
        QTRY_VERIFY(g.game().hint().has_value());
        press(Qt::Key_M);
        press(Qt::Key_M);
        press(Qt::Key_M, Qt::ControlModifier);
        QCOMPARE(heard.take(), QStringList({"Practice", turnWords(g.game().board(), TurnCommand::up2),
                                            "Practice has no clock", "Next: row 2 down, 1 move to solved",
                                            "Marks on", "Marks off", "Sound off"}));
        // Return on the block with no Start to press inspects the cube under the cursor.
        press(Qt::Key_Return);
        QCOMPARE(heard.take(), QStringList{spokenText(cubeName({1, 1})) + ": " + spokenText(cubeFaces(g.game().board(), {1, 1}))});
    }
};

QTEST_MAIN(TestPlayByEar)
#include "test_play_by_ear.moc"
