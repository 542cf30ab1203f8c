// The help corner of the main window: its states, the read-me text, and the game going on
// behind the text.
#include "window_fixture.h"

#include "shell/keys_window.h"
#include "shell/readme_text.h"

#include <QPlainTextEdit>
#include <QTextBlock>

using namespace tessaro;

namespace {

// Clicks where the player would, so a control covered by another never sees the click.
void clickAt(QWidget& window, const QString& name)
{
    // QVERIFY2 in this void helper returns from it when the control is missing or hidden, naming
    // it in the failure; the test is marked failed, but the caller carries on with its next step.
    auto* control = window.findChild<QWidget*>(name);
    QVERIFY2(control && control->isVisible(), qPrintable(name));
    clickOn(control);
}

void unloadKeys()
{
    // KeysWindow sets WA_DeleteOnClose, so close() queues its deletion; sending the pending
    // DeferredDelete events at once destroys it here, and the next lookup of "stepyshow" finds no
    // window without waiting for an event loop.
    loadedWindow<KeysWindow>("stepyshow")->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

// Each private slot is one QtTest case; corner runs once for every row that corner_data adds.
class TestHelpCorner : public QObject {
    Q_OBJECT
private slots:

    void corner_data();
    void corner();
    void readMeTextIsTheGamesOwn();
    void boxShowsTheTextLineForLine();
    void gameGoesOnWhileReading();
};

// A row gives the names clicked in order, the corner controls expected to be both visible and
// enabled afterwards, and whether a Keys window should be loaded; the name "*keys" stands for
// closing the Keys window instead of clicking.
void TestHelpCorner::corner_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<bool>("keysOpen");

    // The corner shows one of three sets: only help, the two offers, or the text with its close
    // button.
    const QStringList closed{"help"}, offered{"readme", "step"}, reading{"read", "closeread"};
    QTest::newRow("closed at start") << QStringList{} << closed << false;
    QTest::newRow("help offers both") << QStringList{"help"} << offered << false;
    QTest::newRow("read me opens the text") << QStringList{"help", "readme"} << reading << false;
    QTest::newRow("close brings back help") << QStringList{"help", "readme", "closeread"} << closed << false;
    QTest::newRow("offered again after reading")
        << QStringList{"help", "readme", "closeread", "help"} << offered << false;
    // While the Keys window is open the shown list is empty: none of the corner's controls is
    // visible or enabled.
    QTest::newRow("keys from offered") << QStringList{"help", "step"} << QStringList{} << true;
    // Trace: help offers readme and step, step opens Keys and empties the corner, then closing
    // Keys leaves help alone, the same as at start.
    QTest::newRow("keys closed brings back help") << QStringList{"help", "step", "*keys"} << closed << false;
    QTest::newRow("keys again after close")
        << QStringList{"help", "step", "*keys", "help", "step"} << QStringList{} << true;
}

void TestHelpCorner::corner()
{
    QFETCH(QStringList, clicks);
    QFETCH(QStringList, shown);
    QFETCH(bool, keysOpen);

    MainWindow game;
    showWindow(game);
    for (const QString& name : clicks) {
        if (name == QLatin1String("*keys"))
            unloadKeys();
        else
            clickAt(game, name);
    }

    // Visibility and enabled state must both match membership in shown, so a hidden control that
    // is still enabled also fails.
    for (const char* name : {"help", "readme", "step", "closeread"}) {
        const QWidget* w = named(&game, name);
        const bool expected = shown.contains(name);
        QVERIFY2(w->isVisible() == expected, name);
        QVERIFY2(w->isEnabled() == expected, name);
    }
    // The text is made the first time Read me is clicked.
    const QWidget* read = game.findChild<QWidget*>("read");
    // No text box may exist only when none is expected; once made, it must follow shown like the
    // other controls.
    QVERIFY(read || !shown.contains("read"));
    if (read) {
        QCOMPARE(read->isVisible(), shown.contains("read"));
        QCOMPARE(read->isEnabled(), shown.contains("read"));
    }
    // keysOpen is checked against whether a Keys window is loaded at all, not only whether one is
    // visible.
    KeysWindow* keys = loadedWindow<KeysWindow>("stepyshow");
    QCOMPARE(keys != nullptr, keysOpen);
    if (keys) {
        QVERIFY(keys->isVisible());
        QVERIFY(keys->isEnabled());
    }
}

void TestHelpCorner::readMeTextIsTheGamesOwn()
{
    struct Line {
        bool bullet;
        const char* text;
    };
    const Line lines[] = {
        {false, "Games component"},
        {true, "Cubes block: it is located at the middle of the "},
        {false, "screen; it consists of 9 cubes arranged in 3 rows and 3 "},
        {false, "columns. If you click on the front face of any cube, you "},
        {false, "can see the colors of the 6 faces of this cube illustrated at "},
        {false, "the upper lift side of the screen."},
        {true, "New game button: it is located at the lower "},
        {false, "right part of the screen. When you click on this button a "},
        {false, "new game starts. If you are already playing a game, this "},
        {false, "game will be terminated and a new one will start. For the "},
        {false, "first minute the cube rows and columns will rotate "},
        {false, "randomly to reach the position from which you will start "},
        {false, "playing. During this period all buttons are disabled.  "},
        {true, " Practice button: It is located at the lower right "},
        {false, "part of the screen. When click on this button the practice "},
        {false, "mode starts. It helps you being quickly familiarized with "},
        {false, "the cube colors and positions."},
        {true, "Quit button: It is located at the lower right part "},
        {false, "of the screen. When you click on this button the game "},
        {false, "quits."},
        {true, "Arrow buttons: You have twelve arrow buttons. "},
        {false, "Six of them are at the right of the cubes block and the "},
        {false, "other six are under the cubes block. When you click on "},
        {false, "one of these buttons, the relevant cube column or row "},
        {false, "rotates in the direction of the arrow."},
        {true, "Timer: It is in the upper middle of the screen."},
        {true, " Help button: It is in the lower left of the "},
        {false, "screen. When you click on this button it disappears and "},
        {false, "the following two buttons appear in the same part of the "},
        {false, "screen."},
    };
    // The expected bytes join the lines with CR LF, start each bullet line with byte 0xB7 and a
    // tab, and keep every trailing space.
    QByteArray expected;
    for (const Line& line : lines) {
        if (!expected.isEmpty())
            expected += "\r\n";
        if (line.bullet)
            expected += "\xB7\t";
        expected += line.text;
    }

    // The round trip through Latin-1 gives back the same string only when no character lies above
    // U+00FF; the second comparison then checks the exact bytes.
    const QString text = readMeText();
    // Every character fits the 8-bit code page, and the bytes are the table's.
    QCOMPARE(QString::fromLatin1(text.toLatin1()), text);
    QCOMPARE(text.toLatin1(), expected);
}

void TestHelpCorner::boxShowsTheTextLineForLine()
{
    MainWindow game;
    showWindow(game);
    clickAt(game, "help");
    clickAt(game, "readme");

    auto* read = named<QPlainTextEdit>(&game, "read");
    // The box keeps its lines as blocks, read back joined by \n, while the text uses CR LF, so
    // both are split into lines before they are compared.
    QCOMPARE(read->toPlainText().split(QLatin1Char('\n')), readMeText().split(QStringLiteral("\r\n")));

    // Each hard line fits the box on one line: nothing is cut off or broken differently.
    for (QTextBlock b = read->document()->firstBlock(); b.isValid(); b = b.next())
        QVERIFY2(b.layout()->lineCount() == 1, qPrintable(b.text()));

    // Typing, Delete and Backspace into the focused box must leave its lines exactly as before.
    QVERIFY(read->isReadOnly());
    read->setFocus();
    QTest::keyClicks(read, QStringLiteral("typed"));
    QTest::keyClick(read, Qt::Key_Delete);
    QTest::keyClick(read, Qt::Key_Backspace);
    QCOMPARE(read->toPlainText().split(QLatin1Char('\n')), readMeText().split(QStringLiteral("\r\n")));
}

void TestHelpCorner::gameGoesOnWhileReading()
{
    GameWindow g;
    MainWindow& game = g.window;
    showWindow(game);
    // A timed game, its clock running, as the player starts it.
    clickAt(game, "newgame");
    clickAt(game, "Start");
    // The clock is moved on by 700 ms for each shuffle tick, and the game is then expected to be
    // Playing with its arrows enabled.
    g.clock.advance(700 * ShuffleLength);
    QCOMPARE(g.game().phase(), Phase::Playing);
    QVERIFY(g.arrow(TurnCommand::up1)->isEnabled());

    clickAt(game, "help");
    clickAt(game, "readme");
    auto* read = named<QPlainTextEdit>(&game, "read");
    QVERIFY(read->isVisible());

    // The text covers the inspector and the left of the block; a click there reaches the text.
    for (const char* covered : {"demo21", "demobkarrow", "c11", "lft1"}) {
        QWidget* box = named(&game, covered);
        const QPoint at = box->mapTo(&game, box->rect().center());
        QWidget* top = game.childAt(at);
        QVERIFY2(top && (top == read || read->isAncestorOf(top)), covered);
    }

    // Two steps of 967 ms are expected to show two seconds on the clock while the text is open.
    g.clock.advance(2 * 967);
    QCOMPARE(g.clockText(), QStringLiteral(" 00: 02"));

    const Board before = g.game().board();
    // An arrow outside the covered area still turns the block while the text is shown: the board
    // changes and one move is counted.
    clickAt(game, "up1");
    QVERIFY(g.game().board() != before);
    QCOMPARE(g.game().moves(), 1);

    // New Game goes back to Ready with Start shown, while the text box and its close button stay
    // open.
    clickAt(game, "newgame");
    QCOMPARE(g.game().phase(), Phase::Ready);
    QVERIFY(g.button("Start")->isVisible());
    QVERIFY(read->isVisible());
    QVERIFY(named(&game, "closeread")->isVisible());
}

// QTEST_MAIN supplies main, which makes the application and runs every slot in turn.
QTEST_MAIN(TestHelpCorner)
#include "test_help_corner.moc"
