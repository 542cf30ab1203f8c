// What assistive technology finds in the game's windows: every control named, the block's
// colours following every turn and shuffle move, and the press action as a click.
#include "window_fixture.h"

#include "controls/command_button.h"
#include "controls/text_box.h"
#include "game/clock_text.h"
#include "scores/best_times_windows.h"
#include "scores/program_wide.h"
#include "shell/keys_slide.h"
#include "shell/keys_window.h"
#include "view/arrow_keys.h"
#include "view/spoken_text.h"

#include <QAccessible>
#include <QDir>
#include <QPlainTextEdit>
#include <QTemporaryDir>

using namespace tessaro;

namespace {

QAccessibleInterface* accessible(QObject* o) { return QAccessible::queryAccessibleInterface(o); }
QString nameOf(QWidget* w) { return accessible(w)->text(QAccessible::Name); }
QString descriptionOf(QWidget* w) { return accessible(w)->text(QAccessible::Description); }

// The objectName of every control under `root` that a screen reader could not name, looking
// into frames too; the parts of a standard control (a text box's scroll bars) are its
// own. Fillers are what a reader passes over, such as the paper and the shading.
QStringList unnamed(QAccessibleInterface* root, QStringList* fillers)
{
    QStringList problems;
    for (int i = 0; i < root->childCount(); ++i) {
        QAccessibleInterface* child = root->child(i);
        const QString who = child->object()->objectName();
        // A label is named by its text: a hidden one may have nothing to say yet.
        const bool silentLabel = child->role() == QAccessible::StaticText && child->state().invisible;
        if (child->role() == QAccessible::Client)
            *fillers << who;
        else if (child->text(QAccessible::Name).trimmed().isEmpty() && !silentLabel)
            problems << who;
        if (child->role() == QAccessible::Grouping)
            problems << unnamed(child, fillers);
    }
    return problems;
}

QStringList cubeDescriptions(Thegame& g)
{
    QStringList out;
    for (const CubePlace& p : Board::Places)
        out << descriptionOf(g.frontFace(p));
    return out;
}

QStringList expectedDescriptions(const Board& b)
{
    QStringList out;
    for (const CubePlace& p : Board::Places)
        out << QString::fromStdString(spoken(cubeDescription(b, p)));
    return out;
}

void press(QWidget* w)
{
    QAccessibleActionInterface* actions = accessible(w)->actionInterface();
    QVERIFY(actions);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    actions->doAction(QAccessibleActionInterface::pressAction());
}

} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT
private slots:
    void everyControlOfTheMainWindowIsNamed()
    {
        Thegame g;
        showWindow(g);
        g.readBox(); // made on first use; named as well
        QStringList fillers;
        QCOMPARE(unnamed(accessible(&g), &fillers).join(' '), QString());
        fillers.sort();
        QCOMPARE(fillers, (QStringList{"backgame", "shadhorizon", "shadvertical"}));
        QCOMPARE(accessible(&g)->role(), QAccessible::Window);

        // In a player's words: buttons their captions, the key picture its window's title.
        const std::pair<QWidget*, QString> names[] = {
            {g.newgame, "New Game"}, {g.mutebuton, "Mute"}, {g.step, "Keys"},     {g.read, "Read me"},
            {g.time, "Time"},        {g.up1, "Row 1 up"},   {g.rt3, "Column 3 right"},
            {g.c23, "Cube in row 2, column 3"},              {g.demo21, "Inspected cube"}};
        for (const auto& [control, name] : names)
            QCOMPARE(nameOf(control), name);
        for (TurnCommand c : AllTurnCommands)
            QCOMPARE(accessible(g.arrow(c))->role(), QAccessible::Button);
        for (const CubePlace& p : Board::Places)
            QCOMPARE(accessible(g.frontFace(p))->role(), QAccessible::Button);
        QCOMPARE(accessible(g.xc14)->role(), QAccessible::Graphic);
        QCOMPARE(accessible(g.demobkarrow)->role(), QAccessible::Graphic);
    }

    void everyControlOfTheSmallWindowsIsNamed()
    {
        // The best-times file is made in a folder of the test's own.
        const struct InTemporaryFolder {
            QString gameDir = QDir::currentPath();
            QTemporaryDir dir;
            InTemporaryFolder() { QDir::setCurrent(dir.path()); }
            ~InTemporaryFolder() { QDir::setCurrent(gameDir); }
        } folder;
        Thegame g;
        g.OpenNameEntry();
        g.besttClick();
        g.stepClick();
        for (QWidget* w : std::initializer_list<QWidget*>{g.congratWindow, g.besttimeWindow, g.keysWindow}) {
            QStringList fillers;
            QCOMPARE(unnamed(accessible(w), &fillers).join(' '), QString());
            QCOMPARE(fillers.join(' '), QString());
            QCOMPARE(accessible(w)->role(), QAccessible::Window);
        }
        QCOMPARE(nameOf(g.congratWindow->bestrecord), QString("Your name"));
        QCOMPARE(nameOf(g.besttimeWindow->Text[0]), QString("Place 1, name"));
        QCOMPARE(nameOf(g.besttimeWindow->Text[19]), QString("Place 10, time"));
    }

    // The nine front faces say what they show after New Game, every shuffle move and every
    // turn, whether by key, click or a screen reader's press.
    void cubesFollowEveryTurnAndShuffleMove()
    {
        Thegame g;
        showWindow(g);
        QCOMPARE(cubeDescriptions(g), QStringList(9, QString())); // no colours before a game
        g.newgameClick();
        QCOMPARE(cubeDescriptions(g), expectedDescriptions(g.state().board));
        QCOMPARE(descriptionOf(g.c13), QString("front magenta, top yellow, right light cyan"));
        g.StartClick();
        for (int i = 0; i < ShuffleLength; ++i) {
            fireShuffleTick(g);
            QCOMPARE(cubeDescriptions(g), expectedDescriptions(g.state().board));
        }
        QTest::keyClick(&g, Qt::Key(keyForCommand(TurnCommand::up1)));
        QCOMPARE(cubeDescriptions(g), expectedDescriptions(g.state().board));
        clickOn(g.lft3);
        QCOMPARE(cubeDescriptions(g), expectedDescriptions(g.state().board));
        press(g.dn2);
        QCOMPARE(cubeDescriptions(g), expectedDescriptions(g.state().board));
        g.practiceClick();
        QCOMPARE(cubeDescriptions(g), expectedDescriptions(g.state().board));
    }

    // The inspector says the colours it shows: the cube as it was when clicked, until a turn.
    void inspectorSaysWhatItShows()
    {
        Thegame g;
        showWindow(g);
        g.practiceClick();
        press(g.up1);
        press(g.c12); // a screen reader's press on a cube inspects it
        const CubeOrientation pose = g.state().board.at(1, 2);
        for (int i = 0; i < InspectorBoxCount; ++i)
            QCOMPARE(descriptionOf(g.inspectorBox(InspectorBox(i))),
                     QString::fromStdString(spoken(inspectorDescription(InspectorBox(i), pose))));
        QCOMPARE(descriptionOf(g.demo21),
                 QString("front light green, back yellow, top magenta, bottom red, left blue, right light cyan"));
        press(g.rt1);
        for (int i = 0; i < InspectorBoxCount; ++i)
            QCOMPARE(descriptionOf(g.inspectorBox(InspectorBox(i))), QString());
    }

    // A screen reader's press on an arrow is a click: the same loads and board; nothing while
    // the arrow is disabled.
    void pressingAnArrowIsAClick_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::newRow("enabled") << true;
        QTest::newRow("disabled") << false;
    }
    void pressingAnArrowIsAClick()
    {
        QFETCH(bool, enabled);
        QStringList loads[2];
        Board boards[2];
        for (int byReader = 0; byReader < 2; ++byReader) {
            Thegame g;
            showWindow(g);
            enabled ? g.practiceClick() : g.newgameClick();
            LoadLog log;
            if (byReader)
                press(g.lft2);
            else
                clickOn(g.lft2);
            loads[byReader] = log.take();
            boards[byReader] = g.state().board;
            QCOMPARE(g.lft2->appearance(), 0);
        }
        QCOMPARE(loads[1], loads[0]);
        QVERIFY(boards[1] == boards[0]);
        QCOMPARE(loads[1].isEmpty(), !enabled);
    }

    // Like any click of the player's, a press stops the demonstration solve.
    void aPressStopsTheDemo()
    {
        Thegame g;
        showWindow(g);
        g.practiceClick();
        press(g.up1);
        press(g.lft3);
        QTest::keyClick(&g, Qt::Key_H, Qt::ShiftModifier);
        QTRY_VERIFY(g.demoSolveRunning());
        press(g.c22);
        QVERIFY(!g.demoSolveRunning());
    }

    void clockAndResultReadAsShown()
    {
        const int tenth = TenthBestTime;
        TenthBestTime = 0; // no name entry
        Thegame g;
        playUntilShuffled(g);
        g.counterTick();
        QCOMPARE(nameOf(g.time), QString("Time"));
        QCOMPARE(accessible(g.time)->text(QAccessible::Value), QString::fromStdString(clockText(1)));
        QCOMPARE(nameOf(g.result), QString("Result"));
        for (const CubePlace& p : Board::Places)
            g.stateForTest().board.set(p, p.row == 2 ? 13 : 1);
        press(g.up2);
        QCOMPARE(nameOf(g.result), QString("Well done"));
        QCOMPARE(accessible(g.result)->text(QAccessible::Value), QString("Well done"));
        TenthBestTime = tenth;
    }

    void theKeysSlideReadsAsItsShownTexts()
    {
        stepyshow w;
        QCOMPARE(nameOf(w.keyyshow), QString("Keys"));
        QCOMPARE(descriptionOf(w.keyyshow), QString());
        w.keyyshow->advance();
        QCOMPARE(descriptionOf(w.keyyshow), keysBuilds()[0].heading + ". " + keysBuilds()[0].text);
        while (w.keyyshow->shownBuilds() < keysBuilds().size())
            w.keyyshow->advance();
        QVERIFY(descriptionOf(w.keyyshow).contains("Ctrl+Q Quit"));
    }
};

QTEST_MAIN(TestAccessibility)
#include "test_accessibility.moc"
