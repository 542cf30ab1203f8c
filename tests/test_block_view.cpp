// The block pictures, the arrow pad and the cube inspector in the real main window.
#include "window_fixture.h"

#include "controls/command_button.h"

#include <QTest>

using namespace tessaro;

namespace {
const QStringList BlankLoads = {"demuparrow=dd0.bmp", "demobkarrow=drr0.bmp", "demortarrow=dl0.bmp", "demo11=du0.bmp",
                                "demo12=dur0.bmp",    "demo21=df0.bmp",       "demo2=dr0.bmp"};
const QStringList StartPoseInspect = {"demo21=df1.bmp", "demobkarrow=drr3.bmp", "demo2=dr6.bmp", "demortarrow=dl2.bmp",
                                      "demo11=du5.bmp", "demuparrow=dd4.bmp",   "demo12=dur56.bmp"};

void enableArrows(Thegame& g)
{
    for (TurnCommand c : AllTurnCommands)
        g.arrow(c)->setEnabled(true);
}
} // namespace

class TestBlockView : public QObject {
    Q_OBJECT
private slots:

    void startPoseLoadsSixteenBoxesInOrder()
    {
        Thegame g;
        LoadLog log;
        g.ShowStartPose();
        QCOMPARE(log.take(), (QStringList{"c11=f1.bmp", "c12=f1.bmp", "c13=f1.bmp", "c21=f1.bmp", "c22=f1.bmp",
                                          "c23=f1.bmp", "c31=f1.bmp", "c32=f1.bmp", "c33=f1.bmp", "xc11=u5.bmp",
                                          "xc12=u55.bmp", "xc13=u55.bmp", "xc14=ur56.bmp", "xc24=r66.bmp",
                                          "xc34=r66.bmp", "xc44=r6.bmp"}));
        QCOMPARE(g.xc44->pictureName(), QString("r6.bmp"));
    }

    void aClickBlanksTurnsAndReloadsOnlyItsBoxes_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QStringList>("reloads");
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
        Thegame g;
        showWindow(g);
        g.stateForTest().board.reset();
        g.ShowStartPose();
        g.stateForTest().practice = true;
        enableArrows(g);
        LoadLog log;
        clickOn(g.arrow(*turnCommandNamed(command.toStdString())));
        QCOMPARE(log.take(), BlankLoads + reloads);
        QCOMPARE(g.xc34->pictureName(), command == "lft3" ? QString("r33.bmp") : QString("r66.bmp"));
    }

    void turningBackShowsTheStartPoseAgain()
    {
        Thegame g;
        g.stateForTest().board.reset();
        g.ShowStartPose();
        g.stateForTest().practice = true;
        g.arrowClick(TurnCommand::up1);
        g.arrowClick(TurnCommand::dn1);
        const QStringList start = {"u5.bmp", "u55.bmp", "u55.bmp", "ur56.bmp", "f1.bmp", "f1.bmp", "f1.bmp"};
        QCOMPARE((QStringList{g.xc11->pictureName(), g.xc12->pictureName(), g.xc13->pictureName(),
                              g.xc14->pictureName(), g.c11->pictureName(), g.c12->pictureName(),
                              g.c13->pictureName()}),
                 start);
    }

    void hoverBordersFollowThePointer()
    {
        Thegame g;
        showWindow(g);
        enableArrows(g);
        moveOver(g.up1);
        moveOver(g.lft2);
        QCOMPARE(g.up1->borderStyle(), 1);
        QCOMPARE(g.lft2->borderStyle(), 1);
        QCOMPARE(g.dn1->borderStyle(), 0);
        // The top strip, the inspector and the buttons leave the borders alone.
        for (QWidget* w : std::initializer_list<QWidget*>{g.xc11, g.xc13, g.demo21, g.demo11, g.quit}) {
            moveOver(w);
            QVERIFY2(g.up1->borderStyle() == 1 && g.lft2->borderStyle() == 1, qPrintable(w->objectName()));
        }
        // The background, a front face, the corner and the right strip clear them all.
        for (QWidget* w : std::initializer_list<QWidget*>{g.backgame, g.c22, g.xc14, g.xc24, g.xc34, g.xc44}) {
            moveOver(g.rt3);
            QCOMPARE(g.rt3->borderStyle(), 1);
            if (w == g.backgame)
                QTest::mouseMove(g.windowHandle(), QPoint(700, 60)); // open background
            else
                moveOver(w);
            QVERIFY2(g.rt3->borderStyle() == 0, qPrintable(w->objectName()));
        }
    }

    void pressLooksThreeDimensionalUntilRelease()
    {
        Thegame g;
        showWindow(g);
        g.stateForTest().board.reset();
        g.stateForTest().practice = true;
        enableArrows(g);
        pressOn(g.dn2);
        QCOMPARE(g.dn2->appearance(), 1);
        releaseAt(&g, centreOf(g.dn2));
        QCOMPARE(g.dn2->appearance(), 0);
        QCOMPARE(g.state().board.at(2, 1), CubeOrientation(13));
    }

    void aPressReleasedElsewhereTurnsNothing()
    {
        Thegame g;
        showWindow(g);
        g.stateForTest().board.reset();
        enableArrows(g);
        LoadLog log;
        pressOn(g.up3);
        releaseAt(&g, QPoint(700, 60));
        QCOMPARE(g.up3->appearance(), 0);
        QCOMPARE(g.state().board.at(3, 1), CubeOrientation(1));
        QVERIFY(log.take().isEmpty());
    }

    void aDisabledArrowIgnoresEverything()
    {
        Thegame g;
        showWindow(g);
        g.stateForTest().board.reset();
        QVERIFY(!g.up1->isEnabled()); // arrows start disabled
        LoadLog log;
        moveOver(g.up1);
        pressOn(g.up1);
        QCOMPARE(g.up1->appearance(), 0);
        releaseAt(&g, centreOf(g.up1));
        QCOMPARE(g.up1->borderStyle(), 0);
        QCOMPARE(g.state().board.at(1, 1), CubeOrientation(1));
        QVERIFY(log.take().isEmpty());
    }

    void inspectorShowsTheClickedCube()
    {
        Thegame g;
        showWindow(g);
        LoadLog log;
        clickOn(g.c23); // no game yet: nothing
        QVERIFY(log.take().isEmpty());
        g.stateForTest().board.reset();
        clickOn(g.c23);
        QCOMPARE(log.take(), StartPoseInspect);
        clickOn(g.c23);
        QCOMPARE(log.take(), StartPoseInspect);
        g.stateForTest().board.set({1, 1}, 8);
        clickOn(g.c11);
        QCOMPARE(log.take(), (QStringList{"demo21=df4.bmp", "demobkarrow=drr5.bmp", "demo2=dr1.bmp",
                                          "demortarrow=dl3.bmp", "demo11=du2.bmp", "demuparrow=dd6.bmp",
                                          "demo12=dur21.bmp"}));
        // Every turn blanks it, whichever line turns; the arrow boxes fit their pictures.
        g.stateForTest().practice = true;
        enableArrows(g);
        clickOn(g.rt3);
        QCOMPARE(log.take().mid(0, 7), BlankLoads);
        for (PictureBox* a : {g.demortarrow, g.demuparrow, g.demobkarrow})
            if (!a->picture().isNull())
                QCOMPARE(a->size(), a->picture().size());
    }
};

QTEST_MAIN(TestBlockView)
#include "test_block_view.moc"
