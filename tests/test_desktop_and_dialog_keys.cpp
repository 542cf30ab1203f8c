// The desktop's keys in the main window and Return and Escape in the small windows: each key
// does exactly what a click on its control does, from the same start, and nothing where the
// control is switched off.
#include "window_fixture.h"

#include "controls/command_button.h"
#include "controls/text_box.h"
#include "scores/best_times_windows.h"
#include "shell/keys_slide.h"
#include "shell/keys_window.h"

#include <QDir>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace tessaro;

namespace {

// Where a row starts from, reached through the handlers of a player's clicks.
enum class Scene { Idle, NewGame, Shuffling, Practice, HelpOpen, ReadMeOpen, KeysOpen, NameEntry, BestTimes };

void setUp(Thegame& g, Scene scene)
{
    switch (scene) {
    case Scene::Idle: break;
    case Scene::NewGame: g.newgameClick(); break;
    case Scene::Shuffling:
        g.shuffleDraw = [] { return 0.3f; };
        g.newgameClick();
        g.StartClick();
        fireShuffleTick(g);
        break;
    case Scene::Practice: g.practiceClick(); break;
    case Scene::HelpOpen: g.helpClick(); break;
    case Scene::ReadMeOpen:
        g.helpClick();
        g.readmeClick();
        break;
    case Scene::KeysOpen:
        g.helpClick();
        g.stepClick();
        break;
    case Scene::NameEntry:
        g.stateForTest().elapsedSeconds = 42;
        g.OpenNameEntry();
        QTest::keyClicks(g.congratWindow->bestrecord, "Ada");
        break;
    case Scene::BestTimes: g.besttClick(); break;
    }
    // A window that opens takes the keyboard.
    for (QWidget* w : {static_cast<QWidget*>(g.congratWindow), static_cast<QWidget*>(g.besttimeWindow),
                       static_cast<QWidget*>(g.keysWindow)})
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

QStringList snapshot(Thegame& g, const Clicks& clicks)
{
    const GameState& s = g.state();
    QStringList out;
    QString poses;
    for (CubeOrientation p : s.board.poses())
        poses += QString::number(p) + ' ';
    out << "board " + poses << QString("practice %1 solved %2 shuffling %3 clock %4")
                                   .arg(s.practice).arg(s.solved).arg(s.shuffling).arg(s.elapsedSeconds);
    for (CommandButton* b : g.findChildren<CommandButton*>())
        out << QString("%1 %2 %3").arg(b->objectName()).arg(b->isEnabled()).arg(b->isVisibleTo(&g));
    out << QString("read %1").arg(g.read && g.read->isVisibleTo(&g));
    auto window = [](const char* name, QWidget* w) {
        return QString("%1 %2").arg(name, !w ? "unloaded" : w->isVisible() ? "shown" : "hidden");
    };
    out << window("congrat", g.congratWindow) << window("besttime", g.besttimeWindow)
        << window("stepyshow", g.keysWindow);
    QFile file("bestscores");
    out << "bestscores " + (file.open(QIODevice::ReadOnly) ? file.readAll().toHex() : QByteArray("none"));
    for (const auto& [name, spy] : clicks)
        if (spy->count())
            out << "clicked " + name;
    return out;
}

// What a row does: the key, or the clicks it stands for.
using Act = std::function<void(Thegame&)>;

QStringList outcome(Scene scene, const Act& act)
{
    QFile::remove("bestscores");
    Thegame g;
    // Quit would end the test run: here its click is only counted.
    QObject::disconnect(g.quit, &QPushButton::clicked, &g, &Thegame::quitClick);
    showWindow(g);
    setUp(g, scene);
    Clicks clicks;
    for (CommandButton* b : g.findChildren<CommandButton*>())
        watch(clicks, b);
    if (g.congratWindow)
        watch(clicks, g.congratWindow->okrecord);
    if (g.besttimeWindow)
        watch(clicks, g.besttimeWindow->okscores);
    act(g);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return snapshot(g, clicks);
}

Act key(int k, Qt::KeyboardModifiers modifiers = {})
{
    // To whichever control has the keyboard, as the window system sends it.
    return [=](Thegame& g) {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &g;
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
            [](Thegame& g) { clickIfShown(g.newgame); }, true);
        row("Ctrl+N while the shuffle runs", Scene::Shuffling, key(Qt::Key_N, Qt::ControlModifier),
            [](Thegame& g) { clickIfShown(g.newgame); }, false);
        row("Ctrl+P Practice", Scene::Idle, key(Qt::Key_P, Qt::ControlModifier),
            [](Thegame& g) { clickIfShown(g.practice); }, true);
        row("Ctrl+P before Start", Scene::NewGame, key(Qt::Key_P, Qt::ControlModifier),
            [](Thegame& g) { clickIfShown(g.practice); }, false);
        // Q is also row 1's key; with Ctrl it only quits.
        row("Ctrl+Q Quit in practice", Scene::Practice, key(Qt::Key_Q, Qt::ControlModifier),
            [](Thegame& g) { clickIfShown(g.quit); }, true);
        row("F1 from Help", Scene::Idle, key(Qt::Key_F1), [](Thegame& g) {
            clickIfShown(g.help);
            clickIfShown(g.readme);
        }, true);
        row("F1 with Read me offered", Scene::HelpOpen, key(Qt::Key_F1), [](Thegame& g) {
            clickIfShown(g.help);
            clickIfShown(g.readme);
        }, true);
        row("F1 with the read-me text open", Scene::ReadMeOpen, key(Qt::Key_F1), [](Thegame& g) {
            clickIfShown(g.help);
            clickIfShown(g.readme);
        }, false);
        row("F1 with the Keys window open", Scene::KeysOpen, key(Qt::Key_F1), [](Thegame& g) {
            clickIfShown(g.help);
            clickIfShown(g.readme);
        }, false);
        row("Return in the name box", Scene::NameEntry, key(Qt::Key_Return),
            [](Thegame& g) { clickIfShown(g.congratWindow->okrecord); }, true);
        row("Escape in the name entry", Scene::NameEntry, escapeFromFocus,
            [](Thegame& g) { g.congratWindow->close(); }, true);
        row("Escape in Best Times", Scene::BestTimes, escapeFromFocus,
            [](Thegame& g) { clickIfShown(g.besttimeWindow->okscores); }, true);
        row("Escape in the Keys window", Scene::KeysOpen, escapeFromFocus,
            [](Thegame& g) { g.keysWindow->close(); }, true);
    }
    void keyDoesWhatTheClickDoes()
    {
        QFETCH(Scene, scene);
        QFETCH(Act, byKey);
        QFETCH(Act, byClick);
        QFETCH(bool, changes);
        const QStringList untouched = outcome(scene, [](Thegame&) {});
        const QStringList clicked = outcome(scene, byClick);
        QCOMPARE(outcome(scene, byKey), clicked);
        QCOMPARE(clicked != untouched, changes);
    }

    // The small windows' keys reach them from the control that has the keyboard.
    void dialogKeysComeFromTheFocusedControl()
    {
        Thegame g;
        setUp(g, Scene::NameEntry);
        QVERIFY(QTest::qWaitForWindowExposed(g.congratWindow));
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(g.congratWindow->bestrecord));
        g.stepClick();
        QVERIFY(QTest::qWaitForWindowExposed(g.keysWindow));
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(g.keysWindow->keyyshow));
    }
};

QTEST_MAIN(TestDesktopAndDialogKeys)
#include "test_desktop_and_dialog_keys.moc"
