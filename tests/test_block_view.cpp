// The block pictures, the arrow pad and the cube inspector in the real main window.
#include "window_fixture.h"

#include "controls/command_button.h"

#include <QTest>

using namespace tessaro;

namespace {
// The seven inspector boxes, each given its blank picture, in the exact order a turn must load
// them before the boxes of the turned line.
const QStringList BlankLoads = {"demuparrow=dd0.bmp", "demobkarrow=drr0.bmp", "demortarrow=dl0.bmp", "demo11=du0.bmp",
                                "demo12=dur0.bmp",    "demo21=df0.bmp",       "demo2=dr0.bmp"};
// What a click on any cube in the start pose loads into the same seven inspector boxes; the order
// differs from BlankLoads, and each comparison checks the order as well as the names.
const QStringList StartPoseInspect = {"demo21=df1.bmp", "demobkarrow=drr3.bmp", "demo2=dr6.bmp", "demortarrow=dl2.bmp",
                                      "demo11=du5.bmp", "demuparrow=dd4.bmp",   "demo12=dur56.bmp"};

// Reads the picture each named box holds now, in the order the boxes are given, so several boxes
// can be checked against one list.
QStringList pictureNames(const GameWindow& g, const QStringList& boxes)
{
    QStringList names;
    for (const QString& b : boxes)
        names << g.box(b)->pictureName();
    return names;
}
} // namespace

class TestBlockView : public QObject {
    Q_OBJECT
private slots:

    // New Game and Practice both put the block back in its start pose.
    void startPoseLoadsSixteenBoxesInOrder_data()
    {
        QTest::addColumn<bool>("practice");
        QTest::newRow("new game") << false;
        QTest::newRow("practice") << true;
    }
    // Both start paths must load all sixteen boxes in this exact order: the nine front faces c11
    // to c33, then the top strip xc11 to xc14, then the right strip xc24 to xc44. The last check
    // shows that the box keeps the picture it loaded last.
    void startPoseLoadsSixteenBoxesInOrder()
    {
        QFETCH(bool, practice);
        GameWindow g;
        // Made before the start call, so every load that call causes is recorded.
        LoadLog log(g.window);
        practice ? g.game().practice() : g.game().newGame();
        QCOMPARE(log.take(), (QStringList{"c11=f1.bmp", "c12=f1.bmp", "c13=f1.bmp", "c21=f1.bmp", "c22=f1.bmp",
                                          "c23=f1.bmp", "c31=f1.bmp", "c32=f1.bmp", "c33=f1.bmp", "xc11=u5.bmp",
                                          "xc12=u55.bmp", "xc13=u55.bmp", "xc14=ur56.bmp", "xc24=r66.bmp",
                                          "xc34=r66.bmp", "xc44=r6.bmp"}));
        QCOMPARE(g.box("xc44")->pictureName(), QString("r6.bmp"));
    }

    void aClickBlanksTurnsAndReloadsOnlyItsBoxes_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QStringList>("reloads");
        // Each row lists the loads that follow the blank inspector loads. up1 and lft3 run along a
        // strip, so the strip boxes on their line reload together with the faces. up2, a middle
        // row, reloads only its three faces.
        QTest::newRow("up1") << "up1"
                             << QStringList{"xc11=u1.bmp", "c11=f4.bmp", "xc12=u11.bmp", "c12=f4.bmp",
                                            "xc13=u11.bmp", "c13=f4.bmp", "xc14=ur16.bmp"};
        QTest::newRow("lft3") << "lft3"
                              << QStringList{"xc44=r3.bmp", "c33=f6.bmp", "xc34=r33.bmp", "c23=f6.bmp",
                                             "xc24=r33.bmp", "c13=f6.bmp", "xc14=ur53.bmp"};
        QTest::newRow("up2") << "up2" << QStringList{"c21=f4.bmp", "c22=f4.bmp", "c23=f4.bmp"};
    }
    void aClickBlanksTurnsAndReloadsOnlyItsBoxes()
    {
        QFETCH(QString, command);
        QFETCH(QStringList, reloads);
        GameWindow g;
        showWindow(g.window);
        // Practice enables the arrows. The log is made after it, so the start-pose loads are left
        // out.
        g.game().practice();
        LoadLog log(g.window);
        // A full press and release over the arrow. The optional from turnCommandNamed is
        // dereferenced, so each row must hold a real command name.
        clickOn(g.arrow(*turnCommandNamed(command.toStdString())));
        QCOMPARE(log.take(), BlankLoads + reloads);
        // Of the three commands, only lft3's line reaches xc34. Under up1 and up2 it keeps the
        // start-pose picture.
        QCOMPARE(g.box("xc34")->pictureName(), command == "lft3" ? QString("r33.bmp") : QString("r66.bmp"));
        // One click counts as exactly one move.
        QCOMPARE(g.game().moves(), 1);
    }

    void turningBackShowsTheStartPoseAgain()
    {
        GameWindow g;
        g.game().practice();
        g.game().turn(TurnCommand::up1);
        // dn1 undoes up1, so the line's boxes must show the start-pose pictures again, not only
        // the start-pose orientations.
        g.game().turn(TurnCommand::dn1);
        QCOMPARE(pictureNames(g, {"xc11", "xc12", "xc13", "xc14", "c11", "c12", "c13"}),
                 (QStringList{"u5.bmp", "u55.bmp", "u55.bmp", "ur56.bmp", "f1.bmp", "f1.bmp", "f1.bmp"}));
    }

    void hoverBordersFollowThePointer()
    {
        GameWindow g;
        showWindow(g.window);
        g.game().practice(); // the arrows on
        PictureBox *up1 = g.arrow(TurnCommand::up1), *lft2 = g.arrow(TurnCommand::lft2);
        PictureBox* rt3 = g.arrow(TurnCommand::rt3);
        moveOver(up1);
        moveOver(lft2);
        QCOMPARE(up1->borderStyle(), 1);
        // Hovering lft2 after up1 leaves up1 bordered: hovering one arrow never clears another's
        // border. dn1 was never hovered and stays at 0.
        QCOMPARE(lft2->borderStyle(), 1);
        QCOMPARE(g.arrow(TurnCommand::dn1)->borderStyle(), 0);
        // The top strip, the inspector and the buttons leave the borders alone.
        for (QWidget* w : std::initializer_list<QWidget*>{g.box("xc11"), g.box("xc13"), g.box("demo21"),
                                                          g.box("demo11"), g.button("quit")}) {
            moveOver(w);
            // Each of these targets must leave both borders set. The object name tells which
            // target failed.
            QVERIFY2(up1->borderStyle() == 1 && lft2->borderStyle() == 1, qPrintable(w->objectName()));
        }
        // The background, a front face, the corner and the right strip clear them all.
        PictureBox* backgame = g.box("backgame");
        for (QWidget* w : std::initializer_list<QWidget*>{backgame, g.box("c22"), g.box("xc14"), g.box("xc24"),
                                                          g.box("xc34"), g.box("xc44")}) {
            // rt3 is bordered again before each target, so every target is checked against a
            // border that is set.
            moveOver(rt3);
            QCOMPARE(rt3->borderStyle(), 1);
            // The background is reached at a fixed window point, not at the centre of its box.
            if (w == backgame)
                QTest::mouseMove(g.window.windowHandle(), QPoint(700, 60)); // open background
            else
                moveOver(w);
            QVERIFY2(rt3->borderStyle() == 0, qPrintable(w->objectName()));
        }
    }

    void pressLooksThreeDimensionalUntilRelease()
    {
        GameWindow g;
        showWindow(g.window);
        g.game().practice();
        PictureBox* dn2 = g.arrow(TurnCommand::dn2);
        pressOn(dn2);
        QCOMPARE(dn2->appearance(), 1);
        // While the arrow is held it looks pressed, and the cube at row 2, column 1 still has pose
        // 1.
        QCOMPARE(g.game().board().at(2, 1), CubeOrientation(1)); // the turn waits for the release
        releaseAt(&g.window, centreOf(dn2));
        QCOMPARE(dn2->appearance(), 0);
        // The release over the same arrow ends the pressed look and applies dn2, which turns that
        // cube from pose 1 to 13.
        QCOMPARE(g.game().board().at(2, 1), CubeOrientation(13));
    }

    void aPressReleasedElsewhereTurnsNothing()
    {
        GameWindow g;
        showWindow(g.window);
        g.game().practice(); // a click would turn
        PictureBox* up3 = g.arrow(TurnCommand::up3);
        LoadLog log(g.window);
        pressOn(up3);
        // The release lands away from the arrow. The pressed look must end, and the board, the
        // move count and every picture must stay as they were.
        releaseAt(&g.window, QPoint(700, 60));
        QCOMPARE(up3->appearance(), 0);
        QCOMPARE(g.game().board().at(3, 1), CubeOrientation(1));
        QCOMPARE(g.game().moves(), 0);
        QVERIFY(log.take().isEmpty());
    }

    void aDisabledArrowIgnoresEverything()
    {
        GameWindow g;
        showWindow(g.window);
        PictureBox* up1 = g.arrow(TurnCommand::up1);
        QVERIFY(!up1->isEnabled()); // arrows start disabled
        g.game().newGame();
        // The arrows stay disabled before any game and through New Game's shuffle. Hover, press
        // and release on one must then change neither its look, its border, the board nor any
        // picture.
        QVERIFY(!up1->isEnabled()); // and stay so until the shuffle is over
        LoadLog log(g.window);
        moveOver(up1);
        pressOn(up1);
        QCOMPARE(up1->appearance(), 0);
        releaseAt(&g.window, centreOf(up1));
        QCOMPARE(up1->borderStyle(), 0);
        QCOMPARE(g.game().board().at(1, 1), CubeOrientation(1));
        QVERIFY(log.take().isEmpty());
    }

    void inspectorShowsTheClickedCube()
    {
        GameWindow g;
        showWindow(g.window);
        LoadLog log(g.window);
        // With no game started, a click on a cube loads nothing.
        clickOn(g.box("c23")); // no game yet: nothing
        QVERIFY(log.take().isEmpty());
        g.game().practice();
        // Drops the start-pose loads, so only the click's loads are compared.
        log.take();
        clickOn(g.box("c23"));
        QCOMPARE(log.take(), StartPoseInspect);
        clickOn(g.box("c23"));
        // A second click on the same cube loads all seven views again.
        QCOMPARE(log.take(), StartPoseInspect);
        g.game().turn(TurnCommand::rt1);
        g.game().turn(TurnCommand::up1);
        // rt1 takes the cube at 1,1 from pose 1 to 21, and up1 takes it on to 8. The inspector
        // views for c11 must then match pose 8.
        QCOMPARE(g.game().board().at(1, 1), CubeOrientation(8));
        log.take();
        clickOn(g.box("c11"));
        QCOMPARE(log.take(), (QStringList{"demo21=df4.bmp", "demobkarrow=drr5.bmp", "demo2=dr1.bmp",
                                          "demortarrow=dl3.bmp", "demo11=du2.bmp", "demuparrow=dd6.bmp",
                                          "demo12=dur21.bmp"}));
        // Every turn blanks it, whichever line turns; the arrow boxes fit their pictures.
        clickOn(g.arrow(TurnCommand::rt3));
        // The first seven loads must be the blanks even though c11, the cube on show, lies in
        // column 1, off rt3's line.
        QCOMPARE(log.take().mid(0, 7), BlankLoads);
        for (const char* name : {"demortarrow", "demuparrow", "demobkarrow"}) {
            PictureBox* a = g.box(name);
            // A box without a picture has no size to match and is skipped.
            if (!a->picture().isNull())
                QCOMPARE(a->size(), a->picture().size());
        }
    }
};

QTEST_MAIN(TestBlockView)
#include "test_block_view.moc"
