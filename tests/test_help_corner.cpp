// The help corner of the main window: its states, the read-me text, and the game going on
// behind the text.
#include "controls/command_button.h"
#include "controls/picture_box.h"
#include "controls/text_box.h"
#include "shell/keys_window.h"
#include "shell/readme_text.h"
#include "shell/thegame.h"

#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>
#include <QTimer>

using namespace tessaro;

namespace {

// Clicks where the player would, so a control covered by another never sees the click.
void clickAt(Thegame& game, QWidget* control)
{
    const QPoint centre = control->mapTo(&game, control->rect().center());
    QTest::mouseClick(game.windowHandle(), Qt::LeftButton, {}, centre);
}

void unloadKeys(Thegame& game)
{
    game.keysWindow->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class TestHelpCorner : public QObject {
    Q_OBJECT
private slots:

    void corner_data();
    void corner();
    void readMeTextIsTheGamesOwn();
    void boxShowsTheTextLineForLine();
    void gameGoesOnWhileReading();
};

void TestHelpCorner::corner_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<bool>("keysOpen");

    const QStringList closed{"help"}, offered{"readme", "step"}, reading{"read", "closeread"};
    QTest::newRow("closed at start") << QStringList{} << closed << false;
    QTest::newRow("help offers both") << QStringList{"help"} << offered << false;
    QTest::newRow("read me opens the text") << QStringList{"help", "readme"} << reading << false;
    QTest::newRow("close brings back help") << QStringList{"help", "readme", "closeread"} << closed << false;
    QTest::newRow("offered again after reading")
        << QStringList{"help", "readme", "closeread", "help"} << offered << false;
    QTest::newRow("keys from offered") << QStringList{"help", "step"} << QStringList{} << true;
    QTest::newRow("keys closed brings back help") << QStringList{"help", "step", "*keys"} << closed << false;
    QTest::newRow("keys again after close")
        << QStringList{"help", "step", "*keys", "help", "step"} << QStringList{} << true;
}

void TestHelpCorner::corner()
{
    QFETCH(QStringList, clicks);
    QFETCH(QStringList, shown);
    QFETCH(bool, keysOpen);

    Thegame game;
    game.show();
    QVERIFY(QTest::qWaitForWindowExposed(&game));
    for (const QString& name : clicks) {
        if (name == QLatin1String("*keys")) {
            unloadKeys(game);
            continue;
        }
        auto* control = game.findChild<QWidget*>(name);
        QVERIFY2(control && control->isVisible(), qPrintable(name));
        clickAt(game, control);
    }

    const QWidget* corner[] = {game.help, game.readme, game.step, game.readBox(), game.closeread};
    for (const QWidget* w : corner) {
        const bool expected = shown.contains(w->objectName());
        QVERIFY2(w->isVisible() == expected, qPrintable(w->objectName()));
        QVERIFY2(w->isEnabled() == expected, qPrintable(w->objectName()));
    }
    QCOMPARE(!game.keysWindow.isNull(), keysOpen);
    if (keysOpen) {
        QVERIFY(game.keysWindow->isVisible());
        QVERIFY(game.keysWindow->isEnabled());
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
    QByteArray expected;
    for (const Line& line : lines) {
        if (!expected.isEmpty())
            expected += "\r\n";
        if (line.bullet)
            expected += "\xB7\t";
        expected += line.text;
    }

    const QString text = readMeText();
    // Every character fits the 8-bit code page, and the bytes are the table's.
    QCOMPARE(QString::fromLatin1(text.toLatin1()), text);
    QCOMPARE(text.toLatin1(), expected);
}

void TestHelpCorner::boxShowsTheTextLineForLine()
{
    Thegame game;
    game.show();
    QVERIFY(QTest::qWaitForWindowExposed(&game));
    clickAt(game, game.help);
    clickAt(game, game.readme);

    QPlainTextEdit* read = game.read;
    QCOMPARE(read->toPlainText().split(QLatin1Char('\n')), readMeText().split(QStringLiteral("\r\n")));

    // Each hard line fits the box on one line: nothing is cut off or broken differently.
    for (QTextBlock b = read->document()->firstBlock(); b.isValid(); b = b.next())
        QVERIFY2(b.layout()->lineCount() == 1, qPrintable(b.text()));

    QVERIFY(read->isReadOnly());
    read->setFocus();
    QTest::keyClicks(read, QStringLiteral("typed"));
    QTest::keyClick(read, Qt::Key_Delete);
    QTest::keyClick(read, Qt::Key_Backspace);
    QCOMPARE(read->toPlainText().split(QLatin1Char('\n')), readMeText().split(QStringLiteral("\r\n")));
}

void TestHelpCorner::gameGoesOnWhileReading()
{
    Thegame game;
    game.show();
    QVERIFY(QTest::qWaitForWindowExposed(&game));
    clickAt(game, game.practice);
    QVERIFY(game.up1->isEnabled());
    // The clock as the end of a shuffle leaves it.
    game.counter->start();

    clickAt(game, game.help);
    clickAt(game, game.readme);
    QVERIFY(game.read->isVisible());

    // The text covers the inspector and the left of the block; a click there reaches the text.
    for (QWidget* covered : {static_cast<QWidget*>(game.demo21), static_cast<QWidget*>(game.demobkarrow),
                             static_cast<QWidget*>(game.c11), static_cast<QWidget*>(game.lft1)}) {
        const QPoint at = covered->mapTo(&game, covered->rect().center());
        QWidget* top = game.childAt(at);
        QVERIFY2(top && (top == game.read || game.read->isAncestorOf(top)), qPrintable(covered->objectName()));
    }

    QVERIFY(game.counter->isActive());
    game.counterTick();
    game.counterTick();
    QCOMPARE(game.time->text(), QStringLiteral(" 00: 02"));

    const Board before = game.state().board;
    clickAt(game, game.up1);
    QVERIFY(game.state().board != before);

    clickAt(game, game.newgame);
    QVERIFY(game.Start->isVisible());
    QVERIFY(game.read->isVisible());
    QVERIFY(game.closeread->isVisible());
    game.counter->stop();
}

QTEST_MAIN(TestHelpCorner)
#include "test_help_corner.moc"
