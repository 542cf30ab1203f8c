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

PictureBox* front(const GameWindow& g, const CubePlace& p) { return g.box(QStringLiteral("c%1%2").arg(p.row).arg(p.column)); }
PictureBox* inspectorBox(const GameWindow& g, InspectorBox b)
{
    return g.box(QString::fromLatin1(placeOf(b).name.data(), qsizetype(placeOf(b).name.size())));
}

QStringList cubeDescriptions(const GameWindow& g)
{
    QStringList out;
    for (const CubePlace& p : Board::Places)
        out << descriptionOf(front(g, p));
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
        GameWindow g;
        showWindow(g.window);
        // The read-me text is made on first use: opened, it is named as well.
        g.button("help")->click();
        g.button("readme")->click();
        QStringList fillers;
        QCOMPARE(unnamed(accessible(&g.window), &fillers).join(' '), QString());
        fillers.sort();
        QCOMPARE(fillers, (QStringList{"backgame", "shadhorizon", "shadvertical"}));
        QCOMPARE(accessible(&g.window)->role(), QAccessible::Window);

        // In a player's words: buttons their captions, the key picture its window's title.
        const std::pair<const char*, QString> names[] = {
            {"newgame", "New Game"}, {"mutebuton", "Mute"}, {"step", "Keys"},     {"read", "Read me"},
            {"time", "Time"},        {"up1", "Row 1 up"},   {"rt3", "Column 3 right"},
            {"c23", "Cube in row 2, column 3"},              {"demo21", "Inspected cube"}};
        for (const auto& [control, name] : names)
            QCOMPARE(nameOf(named(&g.window, control)), name);
        for (TurnCommand c : AllTurnCommands)
            QCOMPARE(accessible(g.arrow(c))->role(), QAccessible::Button);
        for (const CubePlace& p : Board::Places)
            QCOMPARE(accessible(front(g, p))->role(), QAccessible::Button);
        QCOMPARE(accessible(g.box("xc14"))->role(), QAccessible::Graphic);
        QCOMPARE(accessible(g.box("demobkarrow"))->role(), QAccessible::Graphic);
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
        const std::int16_t tenth = TenthBestTime;
        TenthBestTime = 999; // the solve opens the name entry
        GameWindow g;
        solveIn(g, 1);
        TenthBestTime = tenth;
        g.button("bestt")->click();
        g.button("help")->click();
        g.button("step")->click();
        auto* nameEntry = loadedWindow<NameEntryWindow>("congrat");
        auto* bestTimes = loadedWindow<BestTimesWindow>("besttime");
        auto* keys = loadedWindow<KeysWindow>("stepyshow");
        QVERIFY(nameEntry && bestTimes && keys);
        for (QWidget* w : std::initializer_list<QWidget*>{nameEntry, bestTimes, keys}) {
            QStringList fillers;
            QCOMPARE(unnamed(accessible(w), &fillers).join(' '), QString());
            QCOMPARE(fillers.join(' '), QString());
            QCOMPARE(accessible(w)->role(), QAccessible::Window);
        }
        QCOMPARE(nameOf(nameEntry->bestrecord), QString("Your name"));
        QCOMPARE(accessible(nameEntry->bestrecord)->text(QAccessible::Description),
                 QString("You have one of the fastest times. Please record your name."));
        QCOMPARE(nameOf(bestTimes->Text[0]), QString("Place 1, name"));
        QCOMPARE(nameOf(bestTimes->Text[19]), QString("Place 10, time"));
    }

    // The nine front faces say what they show after New Game, every shuffle move and every
    // turn, whether by key, click or a screen reader's press.
    void cubesFollowEveryTurnAndShuffleMove()
    {
        GameWindow g;
        showWindow(g.window);
        QCOMPARE(cubeDescriptions(g), QStringList(9, QString())); // no colours before a game
        g.button("newgame")->click();
        QCOMPARE(cubeDescriptions(g), expectedDescriptions(g.game().board()));
        QCOMPARE(descriptionOf(g.box("c13")), QString("front magenta, top yellow, right light cyan"));
        g.button("Start")->click();
        for (int i = 0; i < ShuffleLength; ++i) {
            g.clock.advance(700);
            QCOMPARE(g.game().shuffleCount(), i + 1 < ShuffleLength ? i + 1 : 0);
            QCOMPARE(cubeDescriptions(g), expectedDescriptions(g.game().board()));
        }
        QCOMPARE(g.game().phase(), Phase::Playing);
        QTest::keyClick(&g.window, Qt::Key(keyForCommand(TurnCommand::up1)));
        QCOMPARE(cubeDescriptions(g), expectedDescriptions(g.game().board()));
        clickOn(g.arrow(TurnCommand::lft3));
        QCOMPARE(cubeDescriptions(g), expectedDescriptions(g.game().board()));
        press(g.arrow(TurnCommand::dn2));
        QCOMPARE(g.game().moves(), 3);
        QCOMPARE(cubeDescriptions(g), expectedDescriptions(g.game().board()));
        g.button("practice")->click();
        QCOMPARE(cubeDescriptions(g), expectedDescriptions(g.game().board()));
    }

    // The inspector says the colours it shows: the cube as it was when clicked, until a turn.
    void inspectorSaysWhatItShows()
    {
        GameWindow g;
        showWindow(g.window);
        g.button("practice")->click();
        press(g.arrow(TurnCommand::up1));
        press(g.box("c12")); // a screen reader's press on a cube inspects it
        const CubeOrientation pose = g.game().board().at(1, 2);
        for (int i = 0; i < InspectorBoxCount; ++i)
            QCOMPARE(descriptionOf(inspectorBox(g, InspectorBox(i))),
                     QString::fromStdString(spoken(inspectorDescription(InspectorBox(i), pose))));
        QCOMPARE(descriptionOf(g.box("demo21")),
                 QString("front light green, back yellow, top magenta, bottom red, left blue, right light cyan"));
        press(g.arrow(TurnCommand::rt1));
        for (int i = 0; i < InspectorBoxCount; ++i)
            QCOMPARE(descriptionOf(inspectorBox(g, InspectorBox(i))), QString());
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
            GameWindow g;
            showWindow(g.window);
            g.button(enabled ? "practice" : "newgame")->click();
            PictureBox* lft2 = g.arrow(TurnCommand::lft2);
            LoadLog log(g.window);
            if (byReader)
                press(lft2);
            else
                clickOn(lft2);
            loads[byReader] = log.take();
            boards[byReader] = g.game().board();
            QCOMPARE(g.game().moves(), enabled ? 1 : 0);
            QCOMPARE(lft2->appearance(), 0);
        }
        QCOMPARE(loads[1], loads[0]);
        QVERIFY(boards[1] == boards[0]);
        QCOMPARE(loads[1].isEmpty(), !enabled);
    }

    // Like any click of the player's, a press stops the demonstration solve.
    void aPressStopsTheDemo()
    {
        GameWindow g;
        showWindow(g.window);
        g.button("practice")->click();
        press(g.arrow(TurnCommand::up1));
        press(g.arrow(TurnCommand::lft3));
        QTest::keyClick(&g.window, Qt::Key_H, Qt::ShiftModifier);
        QTRY_VERIFY(g.game().solutionPlaying());
        press(g.box("c22"));
        QVERIFY(!g.game().solutionPlaying());
    }

    void clockAndResultReadAsShown()
    {
        const std::int16_t tenth = TenthBestTime;
        TenthBestTime = 0; // no name entry
        GameWindow g;
        showWindow(g.window);
        g.playUntilShuffled();
        g.clock.advance(967);
        TextBox* time = g.textBox("time");
        TextBox* result = g.textBox("result");
        QCOMPARE(nameOf(time), QString("Time"));
        QCOMPARE(accessible(time)->text(QAccessible::Value), QString::fromStdString(clockText(1)));
        QCOMPARE(nameOf(result), QString("Result"));
        press(g.arrow(g.turnToOneMoveFromSolved()));
        QCOMPARE(g.game().phase(), Phase::Solved);
        QCOMPARE(nameOf(result), QString("Well done"));
        QCOMPARE(accessible(result)->text(QAccessible::Value), QString("Well done"));
        TenthBestTime = tenth;
    }

    void theKeysSlideReadsAsItsShownTexts()
    {
        KeysWindow w;
        QCOMPARE(nameOf(w.keyyshow), QString("Keys"));
        QCOMPARE(descriptionOf(w.keyyshow), QString());
        w.keyyshow->advance();
        QCOMPARE(descriptionOf(w.keyyshow), keysBuilds()[0].heading + ". " + keysBuilds()[0].text);
        w.keyyshow->advance();
        w.keyyshow->advance();
        QVERIFY(descriptionOf(w.keyyshow).startsWith(keysBuilds()[0].heading));
        QVERIFY(descriptionOf(w.keyyshow).contains("Ctrl+Q Quit"));
        // The next build clears the slide: what it cleared is no longer read.
        while (w.keyyshow->shownBuilds() < keysBuilds().size())
            w.keyyshow->advance();
        QVERIFY(descriptionOf(w.keyyshow).contains("Orca"));
        QVERIFY(!descriptionOf(w.keyyshow).contains("Ctrl+Q Quit"));
        QVERIFY(!descriptionOf(w.keyyshow).contains(keysBuilds()[0].heading));
    }
};

QTEST_MAIN(TestAccessibility)
#include "test_accessibility.moc"
