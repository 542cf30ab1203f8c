// The desktop's keys in the main window and Return and Escape in the small windows: each key
// does exactly what a click on its control does, from the same start, and nothing where the
// control is switched off.
#include "window_fixture.h"

#include "controls/command_button.h"
#include "controls/text_box.h"
#include "scores/best_times_windows.h"
#include "scores/program_wide.h"
#include "shell/help_corner.h"
#include "shell/keys_slide.h"
#include "shell/keys_window.h"

#include <QApplication>
#include <QDir>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace tessaro;

namespace {

// Where a row starts from, reached as a player reaches it.
enum class Scene { Idle, NewGame, Shuffling, Practice, HelpOpen, ReadMeOpen, KeysOpen, NameEntry, BestTimes };

NameEntryWindow* nameEntry(const GameWindow& g) { return named<BestTimesWindows>(&g.window, QString())->nameEntry(); }
BestTimesWindow* bestTimes(const GameWindow& g) { return named<BestTimesWindows>(&g.window, QString())->bestTimes(); }
KeysWindow* keysWindow(const GameWindow& g) { return named<HelpCorner>(&g.window, QString())->keysWindow(); }

void setUp(GameWindow& g, Scene scene)
{
    switch (scene) {
    case Scene::Idle: break;
    case Scene::NewGame: g.button("newgame")->click(); break;
    case Scene::Shuffling:
        g.button("newgame")->click();
        g.button("Start")->click();
        g.clock.advance(700); // one shuffle move
        QCOMPARE(g.game().phase(), Phase::Shuffling);
        break;
    case Scene::Practice: g.button("practice")->click(); break;
    case Scene::HelpOpen: g.button("help")->click(); break;
    case Scene::ReadMeOpen:
        g.button("help")->click();
        g.button("readme")->click();
        break;
    case Scene::KeysOpen:
        g.button("help")->click();
        g.button("step")->click();
        break;
    case Scene::NameEntry:
        // A timed game solved in 42 s, under the tenth best time.
        TenthBestTime = 100;
        solveIn(g, 42);
        QVERIFY(nameEntry(g));
        QCOMPARE(nameEntry(g)->qualifyingSeconds, std::int16_t(42));
        QTest::keyClicks(nameEntry(g)->bestrecord, "Ada");
        break;
    case Scene::BestTimes: g.button("bestt")->click(); break;
    }
    // A window that opens takes the keyboard.
    for (QWidget* w : {static_cast<QWidget*>(nameEntry(g)), static_cast<QWidget*>(bestTimes(g)),
                       static_cast<QWidget*>(keysWindow(g))})
        if (w)
            QVERIFY(QTest::qWaitForWindowActive(w));
}

// Everything a key or a click could change, as text: the game, the main window's buttons and
// read-me text, the small windows, the best-times file and which buttons were clicked.
// Each button watched for clicks, by its name.
using Clicks = std::vector<std::pair<QString, std::unique_ptr<QSignalSpy>>>;

void watch(Clicks& clicks, QPushButton* button)
{
    clicks.emplace_back(button->objectName(), std::make_unique<QSignalSpy>(button, &QPushButton::clicked));
}

QStringList snapshot(GameWindow& g, const Clicks& clicks)
{
    const Game& game = g.game();
    QStringList out;
    QString poses;
    for (CubeOrientation p : game.board().poses())
        poses += QString::number(p) + ' ';
    out << "board " + poses
        << QString("%1 clock %2 '%3' moves %4 solution %5")
               .arg(nameOf(game.phase()))
               .arg(game.seconds())
               .arg(g.clockText())
               .arg(game.moves())
               .arg(game.solutionPlaying());
    for (CommandButton* b : g.window.findChildren<CommandButton*>())
        out << QString("%1 %2 %3").arg(b->objectName()).arg(b->isEnabled()).arg(b->isVisibleTo(&g.window));
    auto* read = g.window.findChild<QPlainTextEdit*>("read");
    out << QString("read %1").arg(read && read->isVisibleTo(&g.window));
    auto window = [](const char* name, QWidget* w) {
        return QString("%1 %2").arg(name, !w ? "unloaded" : w->isVisible() ? "shown" : "hidden");
    };
    out << window("congrat", nameEntry(g)) << window("besttime", bestTimes(g)) << window("stepyshow", keysWindow(g));
    QFile file("bestscores");
    out << "bestscores " + (file.open(QIODevice::ReadOnly) ? file.readAll().toHex() : QByteArray("none"));
    for (const auto& [name, spy] : clicks)
        if (spy->count())
            out << "clicked " + name;
    return out;
}

// What a row does: the key, or the clicks it stands for.
using Act = std::function<void(GameWindow&)>;

QStringList outcome(Scene scene, const Act& act)
{
    QFile::remove("bestscores");
    GameWindow g;
    // Quit would end the test run: here its click is only counted.
    QObject::disconnect(g.button("quit"), &QPushButton::clicked, &g.window, nullptr);
    showWindow(g.window);
    setUp(g, scene);
    Clicks clicks;
    for (CommandButton* b : g.window.findChildren<CommandButton*>())
        watch(clicks, b);
    if (nameEntry(g))
        watch(clicks, nameEntry(g)->okrecord);
    if (bestTimes(g))
        watch(clicks, bestTimes(g)->okscores);
    act(g);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return snapshot(g, clicks);
}

Act key(int k, Qt::KeyboardModifiers modifiers = {})
{
    // To whichever control has the keyboard, as the window system sends it.
    return [=](GameWindow& g) {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &g.window;
        QTest::keyClick(target, Qt::Key(k), modifiers);
    };
}

void clickIfShown(QWidget* control)
{
    // A control that is not on the screen cannot be clicked.
    if (control && control->isVisible())
        clickOn(control);
}

} // namespace

class TestDesktopAndDialogKeys : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    QString m_gameDir;

private slots:
    void initTestCase()
    {
        // A folder of its own for the best-times file, with the game's pictures to show.
        m_gameDir = QDir::currentPath();
        QVERIFY(m_dir.isValid());
        for (const QString& f : QDir(m_gameDir).entryList({"*.bmp"}, QDir::Files))
            QVERIFY(QFile::link(QDir(m_gameDir).filePath(f), m_dir.filePath(f)));
        QVERIFY(QDir::setCurrent(m_dir.path()));
    }
    void cleanupTestCase() { QDir::setCurrent(m_gameDir); }

    void keyDoesWhatTheClickDoes_data()
    {
        QTest::addColumn<Scene>("scene");
        QTest::addColumn<Act>("byKey");
        QTest::addColumn<Act>("byClick");
        QTest::addColumn<bool>("changes");

        const Act escapeFromFocus = key(Qt::Key_Escape);
        auto row = [](const char* name, Scene scene, Act byKey, Act byClick, bool changes) {
            QTest::newRow(name) << scene << byKey << byClick << changes;
        };
        row("Ctrl+N New Game", Scene::Idle, key(Qt::Key_N, Qt::ControlModifier),
            [](GameWindow& g) { clickIfShown(g.button("newgame")); }, true);
        row("Ctrl+N while the shuffle runs", Scene::Shuffling, key(Qt::Key_N, Qt::ControlModifier),
            [](GameWindow& g) { clickIfShown(g.button("newgame")); }, false);
        row("Ctrl+P Practice", Scene::Idle, key(Qt::Key_P, Qt::ControlModifier),
            [](GameWindow& g) { clickIfShown(g.button("practice")); }, true);
        row("Ctrl+P before Start", Scene::NewGame, key(Qt::Key_P, Qt::ControlModifier),
            [](GameWindow& g) { clickIfShown(g.button("practice")); }, false);
        // Q is also row 1's key; with Ctrl it only quits.
        row("Ctrl+Q Quit in practice", Scene::Practice, key(Qt::Key_Q, Qt::ControlModifier),
            [](GameWindow& g) { clickIfShown(g.button("quit")); }, true);
        row("F1 from Help", Scene::Idle, key(Qt::Key_F1), [](GameWindow& g) {
            clickIfShown(g.button("help"));
            clickIfShown(g.button("readme"));
        }, true);
        row("F1 with Read me offered", Scene::HelpOpen, key(Qt::Key_F1), [](GameWindow& g) {
            clickIfShown(g.button("help"));
            clickIfShown(g.button("readme"));
        }, true);
        // Open, the text closes with the key that opened it, or with Escape.
        row("F1 with the read-me text open", Scene::ReadMeOpen, key(Qt::Key_F1),
            [](GameWindow& g) { clickIfShown(g.button("closeread")); }, true);
        row("Escape with the read-me text open", Scene::ReadMeOpen, key(Qt::Key_Escape),
            [](GameWindow& g) { clickIfShown(g.button("closeread")); }, true);
        row("Escape with no read-me text", Scene::HelpOpen, key(Qt::Key_Escape),
            [](GameWindow& g) { clickIfShown(g.button("closeread")); }, false);
        row("Ctrl+S Start", Scene::NewGame, key(Qt::Key_S, Qt::ControlModifier),
            [](GameWindow& g) { clickIfShown(g.button("Start")); }, true);
        // S is also row 2's key; with Ctrl and no Start shown it does nothing.
        row("Ctrl+S in practice", Scene::Practice, key(Qt::Key_S, Qt::ControlModifier),
            [](GameWindow& g) { clickIfShown(g.button("Start")); }, false);
        row("Ctrl+M Mute", Scene::Idle, key(Qt::Key_M, Qt::ControlModifier),
            [](GameWindow& g) { clickIfShown(g.button("mutebuton")); }, true);
        row("F1 with the Keys window open", Scene::KeysOpen, key(Qt::Key_F1), [](GameWindow& g) {
            clickIfShown(g.button("help"));
            clickIfShown(g.button("readme"));
        }, false);
        row("Return in the name box", Scene::NameEntry, key(Qt::Key_Return),
            [](GameWindow& g) { clickIfShown(nameEntry(g)->okrecord); }, true);
        row("Escape in the name entry", Scene::NameEntry, escapeFromFocus,
            [](GameWindow& g) { nameEntry(g)->close(); }, true);
        row("Escape in Best Times", Scene::BestTimes, escapeFromFocus,
            [](GameWindow& g) { clickIfShown(bestTimes(g)->okscores); }, true);
        row("Escape in the Keys window", Scene::KeysOpen, escapeFromFocus,
            [](GameWindow& g) { keysWindow(g)->close(); }, true);
    }
    void keyDoesWhatTheClickDoes()
    {
        QFETCH(Scene, scene);
        QFETCH(Act, byKey);
        QFETCH(Act, byClick);
        QFETCH(bool, changes);
        const QStringList untouched = outcome(scene, [](GameWindow&) {});
        const QStringList clicked = outcome(scene, byClick);
        QCOMPARE(outcome(scene, byKey), clicked);
        QCOMPARE(clicked != untouched, changes);
    }

    // The small windows' keys reach them from the control that has the keyboard.
    void dialogKeysComeFromTheFocusedControl()
    {
        GameWindow g;
        setUp(g, Scene::NameEntry);
        QVERIFY(QTest::qWaitForWindowExposed(nameEntry(g)));
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(nameEntry(g)->bestrecord));
        g.button("help")->click();
        g.button("step")->click();
        QVERIFY(keysWindow(g));
        QVERIFY(QTest::qWaitForWindowExposed(keysWindow(g)));
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(keysWindow(g)->keyyshow));
    }
};

QTEST_MAIN(TestDesktopAndDialogKeys)
#include "test_desktop_and_dialog_keys.moc"
