// Every control of the main window in its place, with its start state and stacking.
#include "window_fixture.h"

#include "controls/command_button.h"
#include "controls/text_box.h"

#include <QLabel>
#include <QPlainTextEdit>

using namespace tessaro;

class TestMainWindowLayout : public QObject {
    Q_OBJECT
private slots:

    void controls_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("pixels");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("visible");
        auto row = [](const char* name, QRect r, bool enabled, bool visible) {
            QTest::newRow(name) << QString(name) << r << enabled << visible;
        };
        row("backgame", {0, 0, 792, 573}, true, true);
        row("c11", {264, 156, 75, 72}, true, true);
        row("c33", {411, 298, 75, 72}, true, true);
        row("xc11", {264, 117, 75, 40}, true, true);
        row("xc14", {485, 117, 41, 40}, true, true);
        row("xc44", {485, 298, 41, 72}, true, true);
        row("shadvertical", {255, 168, 9, 211}, true, true);
        row("shadhorizon", {255, 370, 216, 9}, true, true);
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
        row("Start", {672, 488, 81, 41}, false, false);
        row("quit", {624, 536, 134, 17}, true, true);
        row("mutebuton", {528, 539, 79, 15}, true, true);
        row("bestt", {160, 543, 81, 15}, true, true);
        row("help", {34, 536, 105, 22}, true, true);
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
        Thegame g;
        showWindow(g);
        g.readBox(); // made when first asked for, hidden
        auto* w = g.findChild<QWidget*>(name);
        QVERIFY2(w, qPrintable(name));
        QCOMPARE(w->geometry(), pixels);
        QCOMPARE(w->isEnabled(), enabled);
        QCOMPARE(w->isVisible(), visible);
    }

    void theWindowAndItsStartState()
    {
        Thegame g;
        showWindow(g);
        QCOMPARE(g.windowTitle(), QString("Tessaro"));
        QCOMPARE(g.size(), QSize(792, 573));
        QCOMPARE(g.minimumSize(), g.maximumSize());
        QVERIFY(!(g.windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(g.windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(g.windowFlags() & Qt::WindowCloseButtonHint);
        QCOMPARE(g.time->text(), QString(" 00: 00"));
        QVERIFY(g.state() == GameState{});
        // The fronts show their plain pattern until a game begins.
        QVERIFY(g.c11->picture().isNull());
        QCOMPARE(g.c11->backColor(), QColor(0, 0, 0));
        QCOMPARE(g.c12->backColor(), QColor(255, 255, 255));
        QCOMPARE(g.c21->backColor(), QColor(128, 128, 128));
        QCOMPARE(g.mutebuton->text(), QString("Mute"));
        QCOMPARE(g.result->backColor(), QColor(255, 0, 0));
        QVERIFY(g.result->isReadOnly());
        QVERIFY(g.readBox()->isReadOnly());
        // Stored start pictures are in place.
        QCOMPARE(g.xc11->picture().size(), QSize(74, 40));
        QCOMPARE(g.up1->picture().size(), QSize(73, 39));
        QCOMPARE(g.lft1->picture().size(), QSize(39, 73));
        QCOMPARE(g.demobkarrow->picture().size(), QSize(60, 60));
    }

    void stacking()
    {
        Thegame g;
        showWindow(g);
        g.Start->setEnabled(true);
        g.Start->show();
        QCOMPARE(g.childAt(centreOf(g.practice)), g.Start);
        // The strips lie over the fronts where they touch them.
        QCOMPARE(g.childAt(QPoint(300, 156)), g.xc11);
        QCOMPARE(g.childAt(QPoint(485, 200)), g.xc24);
        QCOMPARE(g.childAt(QPoint(780, 10)), g.backgame);
        QPlainTextEdit* read = g.readBox();
        read->setEnabled(true);
        read->show();
        g.closeread->setEnabled(true);
        g.closeread->show();
        QCOMPARE(g.childAt(centreOf(g.closeread)), g.closeread);
        // The read-me covers the inspector completely.
        for (PictureBox* b : {g.demo11, g.demo12, g.demo21, g.demo2, g.demortarrow, g.demuparrow, g.demobkarrow}) {
            const QRect r = b->geometry();
            for (QPoint p : {r.topLeft(), r.bottomRight(), r.center()})
                QVERIFY(g.childAt(p) == read || read->isAncestorOf(g.childAt(p)));
        }
        QVERIFY(g.read->isAncestorOf(g.childAt(QPoint(5, 5))));
    }
};

QTEST_MAIN(TestMainWindowLayout)
#include "test_main_window_layout.moc"
