// Every control of the main window in its place, with its start state and stacking.
#include "window_fixture.h"

#include "controls/command_button.h"
#include "controls/text_box.h"
#include "shell/help_corner.h"

#include <QLabel>
#include <QPlainTextEdit>

using namespace tessaro;

namespace {
// The read-me text, made hidden the first time it is asked for.
QPlainTextEdit* readBox(GameWindow& g) { return named<HelpCorner>(&g.window, QString())->readBox(); }
} // namespace

class TestMainWindowLayout : public QObject {
    Q_OBJECT
private slots:

    // Each row gives a control's object name, its geometry relative to the window, and whether it
    // is enabled and visible right after the window is shown.
    void controls_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("pixels");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("visible");
        auto row = [](const char* name, QRect r, bool enabled, bool visible) {
            QTest::newRow(name) << QString(name) << r << enabled << visible;
        };
        // The background fills the whole 792 by 573 window, the same fixed size checked in
        // theWindowAndItsStartState.
        row("backgame", {0, 0, 792, 573}, true, true);
        row("c11", {264, 156, 75, 72}, true, true);
        row("c33", {411, 298, 75, 72}, true, true);
        row("xc11", {264, 117, 75, 40}, true, true);
        row("xc14", {485, 117, 41, 40}, true, true);
        row("xc44", {485, 298, 41, 72}, true, true);
        row("shadvertical", {255, 168, 9, 211}, true, true);
        row("shadhorizon", {255, 370, 216, 9}, true, true);
        // The arrows start disabled, since no game is under way in the Idle phase.
        row("up1", {547, 157, 73, 39}, false, true);
        row("dn3", {653, 301, 73, 39}, false, true);
        row("lft2", {356, 395, 39, 73}, false, true);
        row("rt3", {428, 494, 39, 73}, false, true);
        row("demo11", {96, 79, 59, 32}, true, true);
        row("demo21", {96, 111, 59, 57}, true, true);
        row("demortarrow", {24, 120, 60, 30}, true, true);
        row("demuparrow", {128, 176, 30, 60}, true, true);
        row("demobkarrow", {199, 10, 60, 60}, true, true);
        row("tim", {288, 18, 65, 33}, true, true);
        row("time", {360, 14, 73, 30}, true, true);
        row("result", {335, 80, 129, 33}, true, false);
        row("indicate", {462, 75, 264, 17}, true, false);
        row("newgame", {656, 512, 102, 17}, true, true);
        row("practice", {688, 488, 70, 17}, true, true);
        // Start sits hidden on the spot Practice holds: Practice's centre (723, 496) lies inside
        // Start's rectangle, which stacking relies on.
        row("Start", {672, 488, 81, 41}, false, false);
        row("quit", {624, 536, 134, 17}, true, true);
        row("mutebuton", {528, 539, 79, 15}, true, true);
        row("bestt", {160, 543, 81, 15}, true, true);
        row("help", {34, 536, 105, 22}, true, true);
        // The help-corner controls exist from the start but stay hidden and disabled until Help
        // and Read me are clicked.
        row("readme", {34, 448, 105, 20}, false, false);
        row("step", {34, 512, 101, 22}, false, false);
        row("closeread", {2, 509, 396, 25}, false, false);
        row("read", {0, 3, 416, 533}, false, false);
    }
    void controls()
    {
        QFETCH(QString, name);
        QFETCH(QRect, pixels);
        QFETCH(bool, enabled);
        QFETCH(bool, visible);
        GameWindow g;
        showWindow(g.window);
        // Asking for the read-me box creates it, so the "read" row can find it by name below.
        readBox(g);
        auto* w = g.window.findChild<QWidget*>(name);
        QVERIFY2(w, qPrintable(name));
        QCOMPARE(w->geometry(), pixels);
        QCOMPARE(w->isEnabled(), enabled);
        QCOMPARE(w->isVisible(), visible);
    }

    void theWindowAndItsStartState()
    {
        GameWindow g;
        MainWindow& w = g.window;
        showWindow(w);
        QCOMPARE(w.objectName(), QString("Thegame"));
        QCOMPARE(w.windowTitle(), QString("Tessaro"));
        QCOMPARE(w.size(), QSize(792, 573));
        // Equal minimum and maximum sizes keep the window from being resized.
        QCOMPARE(w.minimumSize(), w.maximumSize());
        QVERIFY(!(w.windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(w.windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(w.windowFlags() & Qt::WindowCloseButtonHint);
        QCOMPARE(g.clockText(), QString(" 00: 00"));
        // No game yet: no block, no clock, no moves.
        QCOMPARE(g.game().phase(), Phase::Idle);
        QVERIFY(g.game().board() == Board{});
        QCOMPARE(g.game().seconds(), 0);
        QCOMPARE(g.game().moves(), 0);
        QCOMPARE(g.game().shuffleCount(), 0);
        QVERIFY(!g.game().hint());
        // None of the named timers is running before a game starts.
        for (const char* ticker : {"Shufle1", "shufle2", "counter", "demoSolve", "repeatshuflsound"})
            QVERIFY2(!g.clock.isActive(ticker), ticker);
        // The fronts show their plain pattern until a game begins.
        QVERIFY(g.box("c11")->picture().isNull());
        QCOMPARE(g.box("c11")->backColor(), QColor(0, 0, 0));
        QCOMPARE(g.box("c12")->backColor(), QColor(255, 255, 255));
        QCOMPARE(g.box("c21")->backColor(), QColor(128, 128, 128));
        QCOMPARE(g.button("mutebuton")->text(), QString("Mute"));
        QCOMPARE(g.textBox("result")->backColor(), QColor(255, 0, 0));
        QVERIFY(g.textBox("result")->isReadOnly());
        QVERIFY(readBox(g)->isReadOnly());
        // Stored start pictures are in place.
        QCOMPARE(g.box("xc11")->picture().size(), QSize(74, 40));
        QCOMPARE(g.arrow(TurnCommand::up1)->picture().size(), QSize(73, 39));
        QCOMPARE(g.arrow(TurnCommand::lft1)->picture().size(), QSize(39, 73));
        QCOMPARE(g.box("demobkarrow")->picture().size(), QSize(60, 60));
    }

    void stacking()
    {
        GameWindow g;
        MainWindow& w = g.window;
        showWindow(w);
        // Start shown over Practice, which stays where it is.
        CommandButton* start = g.button("Start");
        // Start is shown by hand here so the order in which it stacks over Practice can be seen.
        start->setEnabled(true);
        start->show();
        QVERIFY(g.button("practice")->isVisible());
        QCOMPARE(w.childAt(centreOf(g.button("practice"))), start);
        // The strips lie over the fronts where they touch them.
        QCOMPARE(w.childAt(QPoint(300, 156)), g.box("xc11"));
        QCOMPARE(w.childAt(QPoint(485, 200)), g.box("xc24"));
        // This corner is outside every front and strip, so only the background is hit.
        QCOMPARE(w.childAt(QPoint(780, 10)), g.box("backgame"));
        // Help, then Read me: the text with its Close button over it.
        g.button("help")->click();
        g.button("readme")->click();
        QPlainTextEdit* read = readBox(g);
        QVERIFY(read->isVisible());
        CommandButton* closeread = g.button("closeread");
        QVERIFY(closeread->isVisible());
        QCOMPARE(w.childAt(centreOf(closeread)), closeread);
        // The read-me covers the inspector completely.
        for (const char* name : {"demo11", "demo12", "demo21", "demo2", "demortarrow", "demuparrow", "demobkarrow"}) {
            const QRect r = g.box(name)->geometry();
            for (QPoint p : {r.topLeft(), r.bottomRight(), r.center()})
                QVERIFY2(w.childAt(p) == read || read->isAncestorOf(w.childAt(p)), name);
        }
        // (5, 5) lies inside the read-me's rectangle at (0, 3), 416 by 533, so the top left of the
        // window is covered as well.
        QVERIFY(read->isAncestorOf(w.childAt(QPoint(5, 5))));
    }
};

QTEST_MAIN(TestMainWindowLayout)
#include "test_main_window_layout.moc"
