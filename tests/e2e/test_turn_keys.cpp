// The twelve turn keys go by where they sit on the keyboard. Offscreen: what a keyboard prints on
// those keys, read from US, French and German keymaps, and the characters as the only guide where
// no place is given. With "x11" or "wayland": the real key events of an X server and of a Wayland
// compositor, on each of those layouts, turn the same arrows as on a US keyboard, and the Keys
// slide names the keys as that keyboard prints them.
#include "tests/window_fixture.h"

#include "controls/key_places.h"
#include "tests/e2e/weston_desk.h"
#include "tests/e2e/x_display.h"
#include "view/arrow_keys.h"
#include "view/arrow_pad.h"

#include <QKeyEvent>
#include <QProcess>
#include <QStandardPaths>

#include <xcb/xcb.h>
#include <xcb/xtest.h>
#include <xkbcommon/xkbcommon.h>

#include <functional>

using namespace tessaro;

namespace {

struct Layout {
    const char* name;
    QString caps;       // the twelve as the keyboard prints them, in TurnCommand order
    QString characters; // what the twelve keys type, unshifted
};

const std::vector<Layout>& layouts()
{
    static const std::vector<Layout> all = {
        {"us", "Q W E A S D 1 2 3 Z X C", "qweasd123zxc"},
        {"fr", "A Z E Q S D 1 2 3 W X C", "azeqsd&é\"wxc"},
        {"de", "Q W E A S D 1 2 3 Y X C", "qweasd123yxc"},
    };
    return all;
}

void addLayoutRows()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QString>("caps");
    QTest::addColumn<QString>("characters");
    for (const Layout& l : layouts())
        QTest::newRow(l.name) << QString::fromLatin1(l.name) << l.caps << l.characters;
}

// Records the characters of the key presses that reach the window.
class TypedKeys : public QObject {
public:
    QString typed;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress)
            typed += static_cast<QKeyEvent*>(event)->text();
        return false;
    }
};

} // namespace

// Offscreen: the keymap rules and the fallback to characters.
class TestKeyCaps : public QObject {
    Q_OBJECT
private slots:
    void capsOfEachLayout_data() { addLayoutRows(); }
    void capsOfEachLayout()
    {
        QFETCH(QString, layout);
        QFETCH(QString, caps);
        xkb_context* context = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
        const QByteArray name = layout.toLatin1();
        const xkb_rule_names names = {"evdev", "pc105", name.constData(), "", ""};
        xkb_keymap* keymap = xkb_keymap_new_from_names(context, &names, XKB_KEYMAP_COMPILE_NO_FLAGS);
        QVERIFY2(keymap, "no keymap: is xkb-data installed?");
        QStringList named;
        for (TurnCommand c : AllTurnCommands)
            named << keyCap(keymap, 0, keyPlaceForCommand(c));
        xkb_keymap_unref(keymap);
        xkb_context_unref(context);
        QCOMPARE(named.join(' '), caps);
    }

    // Without a platform that gives places, the slide names the US keys and the characters count.
    void withoutPlacesTheCharactersCount()
    {
        QCOMPARE(turnKeyCaps().join(' '), layouts().front().caps);
        GameWindow g;
        showWindow(g.window);
        g.game().practice();
        Board expected = g.game().board();
        for (TurnCommand c : AllTurnCommands) {
            QTest::keyClick(&g.window, Qt::Key(keyForCommand(c)));
            expected.apply(c);
        }
        QVERIFY(g.game().board() == expected);
        // A key event that names a place (as on X11 a French A does) is still taken by its
        // character here: offscreen, scan codes mean nothing.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, keyPlaceForCommand(TurnCommand::up1), 0, 0, "a");
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, keyPlaceForCommand(TurnCommand::up1), 0, 0,
                          "a");
        QApplication::sendEvent(&g.window, &press);
        QApplication::sendEvent(&g.window, &release);
        expected.apply(TurnCommand::dn1);
        QVERIFY(g.game().board() == expected);
    }
};

// On a real window system, whose key events carry the key's place.
class TestTurnKeysLive : public QObject {
    Q_OBJECT
public:
    // Presses and releases the key at an XKB key code; switches the keyboard's layout; gives
    // the shown window the keyboard.
    std::function<void(quint32)> typeKey;
    std::function<void(const QString&)> setLayout;
    std::function<void(QWidget&)> focus;

private slots:
    void sameTurnsOnEveryLayout_data() { addLayoutRows(); }
    void sameTurnsOnEveryLayout()
    {
        QFETCH(QString, layout);
        QFETCH(QString, caps);
        QFETCH(QString, characters);
        setLayout(layout);
        // The window system tells its clients of a new layout in a moment.
        QTRY_COMPARE_WITH_TIMEOUT(turnKeyCaps().join(' '), caps, 10000);

        GameWindow g;
        showWindow(g.window);
        focus(g.window);
        g.game().practice();
        TypedKeys typed;
        g.window.installEventFilter(&typed);
        Board expected = g.game().board();
        for (TurnCommand c : AllTurnCommands) {
            typeKey(keyPlaceForCommand(c));
            expected.apply(c);
            QTRY_VERIFY2(g.game().board() == expected, nameOf(c).data());
        }
        QCOMPARE(g.game().moves(), TurnCommandCount);
        // The keys typed that layout's characters, so the places did the work.
        QCOMPARE(typed.typed, characters);
    }
};

namespace {

int offscreen(int argc, char** argv)
{
    QApplication app(argc, argv);
    TestKeyCaps test;
    return QTest::qExec(&test, argc, argv);
}

int onX11(const QByteArray& display, int argc, char** argv)
{
    qputenv("DISPLAY", display);
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    auto* x11 = app.nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        qFatal("no X connection on %s", display.constData());
    TestTurnKeysLive test;
    test.typeKey = [connection](quint32 keycode) {
        for (const uint8_t type : {XCB_KEY_PRESS, XCB_KEY_RELEASE})
            xcb_test_fake_input(connection, type, uint8_t(keycode), XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_flush(connection);
    };
    // No window manager: the window takes the keyboard when it asks.
    test.focus = [](QWidget& window) {
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
    };
    test.setLayout = [display](const QString& layout) {
        QProcess setxkbmap;
        setxkbmap.start("setxkbmap", {"-display", QString::fromLatin1(display), "-layout", layout});
        if (!setxkbmap.waitForFinished(5000) || setxkbmap.exitCode() != 0)
            qFatal("setxkbmap %s failed", qPrintable(layout));
    };
    return QTest::qExec(&test, argc, argv);
}

// The compositor's child: its keys go in through the test's weston module.
int onWayland(const QString& input, int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "wayland");
    QApplication app(argc, argv);
    TestTurnKeysLive test;
    const auto tell = [input](const QString& line) { WestonDesk::tell(input, line); };
    // The module takes Linux input codes.
    test.typeKey = [tell](quint32 keycode) { tell(QStringLiteral("key %1").arg(keycode - 8)); };
    test.setLayout = [tell](const QString& layout) { tell(QStringLiteral("layout ") + layout); };
    // A new window may not have the keyboard here until it is clicked, as a player would: on
    // the paper in its corner, where a click does nothing.
    test.focus = [tell](QWidget&) {
        for (int tries = 0; tries < 100; ++tries) {
            for (const WaylandWindow& w : WestonDesk::windowsOf(QProcessEnvironment::systemEnvironment()))
                if (w.title == QLatin1String("Tessaro") && w.client.size() == QSize(792, 573)) {
                    const QPoint paper = w.client.topLeft() + QPoint(6, 6);
                    tell(QStringLiteral("%1 %2").arg(paper.x()).arg(paper.y()));
                    return;
                }
            QTest::qWait(50);
        }
        qFatal("the window never showed on the compositor");
    };
    return QTest::qExec(&test, argc, argv);
}

// Starts a weston of its own and runs this program again as its client.
int underOwnWeston(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
#ifndef TESSARO_WESTON_CLICKS
    qInfo("SKIP: built without libweston-10-dev (scripts/setup.sh installs it)");
    return 0;
#else
    if (QStandardPaths::findExecutable("weston").isEmpty()) {
        qInfo("SKIP: weston is not installed (scripts/setup.sh)");
        return 0;
    }
    WestonDesk desk;
    const QString error = desk.start(QStringLiteral(TESSARO_WESTON_CLICKS));
    if (!error.isEmpty())
        qFatal("weston: %s", qPrintable(error));
    QProcess client;
    QProcessEnvironment env = desk.environment();
    env.insert("TESSARO_WESTON_INPUT", desk.inputPipe());
    client.setProcessEnvironment(env);
    client.setProcessChannelMode(QProcess::ForwardedChannels);
    client.setChildProcessModifier(dieWithTheTest);
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    client.start(QCoreApplication::applicationFilePath(), args);
    if (!client.waitForFinished(120000)) {
        client.kill();
        client.waitForFinished();
        qCritical("the Wayland client did not finish; weston said:\n%s", qPrintable(desk.logTail()));
        return 1;
    }
    if (client.exitStatus() != QProcess::NormalExit || client.exitCode() != 0)
        qCritical("weston said:\n%s", qPrintable(desk.logTail()));
    return client.exitStatus() == QProcess::NormalExit ? client.exitCode() : 1;
#endif
}

} // namespace

// No argument: offscreen. "x11": on the X display in TESSARO_E2E_DISPLAY (own_display.sh gives
// one; without it, a skip). "wayland": on a weston of its own.
int main(int argc, char** argv)
{
    const QByteArray where = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    if (where != "x11" && where != "wayland")
        return offscreen(argc, argv);
    // QtTest's own arguments follow the window system's name.
    std::vector<char*> rest = {argv[0]};
    rest.insert(rest.end(), argv + 2, argv + argc);
    const int restCount = int(rest.size());
    if (where == "x11") {
        const QByteArray display = qgetenv("TESSARO_E2E_DISPLAY");
        if (display.isEmpty()) {
            qInfo("SKIP: no X display for the test (TESSARO_E2E_DISPLAY, see scripts/test.sh)");
            return 0;
        }
        return onX11(display, restCount, rest.data());
    }
    const QString input = qEnvironmentVariable("TESSARO_WESTON_INPUT");
    return input.isEmpty() ? underOwnWeston(argc, argv) : onWayland(input, restCount, rest.data());
}

#include "test_turn_keys.moc"
