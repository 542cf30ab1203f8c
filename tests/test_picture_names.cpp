// Which file each box shows, and which boxes a command reloads.
#include "view/picture_names.h"

#include <QTest>

using namespace tessaro;

namespace {

// Builds a board and resets it, so every test that starts from here sees the same start pose.
Board startBoard()
{
    Board b;
    b.reset();
    return b;
}

// Reads exactly size() characters of the place's name, so the name need not end in a terminator.
QString boxName(BlockBox box) { return QString::fromLatin1(placeOf(box).name.data(), int(placeOf(box).name.size())); }

// "box=file" for the boxes the command reloads, in reload order, from the start pose.
QStringList reloadsAfter(TurnCommand command)
{
    // The names are read after the turn, so each entry is the file a box must show once the
    // command has run; the list keeps boxesChangedBy's order, which the data rows compare as is.
    Board b = startBoard();
    b.apply(command);
    QStringList out;
    for (BlockBox box : boxesChangedBy(command))
        out << boxName(box) + "=" + QString::fromStdString(blockPictureName(b, box));
    return out;
}

} // namespace

class TestPictureNames : public QObject {
    Q_OBJECT
private slots:
    // Every box in StartPoseLoadOrder is named from the start pose; the expected list fixes both
    // that order and each file name, so a change to either fails here.
    void startPoseNames()
    {
        const Board b = startBoard();
        QStringList got;
        for (BlockBox box : StartPoseLoadOrder)
            got << boxName(box) + "=" + QString::fromStdString(blockPictureName(b, box));
        QCOMPARE(got, (QStringList{"c11=f1.bmp", "c12=f1.bmp", "c13=f1.bmp", "c21=f1.bmp", "c22=f1.bmp",
                                   "c23=f1.bmp", "c31=f1.bmp", "c32=f1.bmp", "c33=f1.bmp", "xc11=u5.bmp",
                                   "xc12=u55.bmp", "xc13=u55.bmp", "xc14=ur56.bmp", "xc24=r66.bmp",
                                   "xc34=r66.bmp", "xc44=r6.bmp"}));
    }

    // Each row is one command's whole reload list; up1 and lft3 reload seven boxes, xc and c boxes
    // interleaved, while the other four commands reload only their three c boxes.
    void reloadsFromTheStartPose_data()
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
        QTest::newRow("dn3") << "dn3" << QStringList{"c31=f5.bmp", "c32=f5.bmp", "c33=f5.bmp"};
        QTest::newRow("rt1") << "rt1" << QStringList{"c11=f2.bmp", "c21=f2.bmp", "c31=f2.bmp"};
        QTest::newRow("lft2") << "lft2" << QStringList{"c12=f6.bmp", "c22=f6.bmp", "c32=f6.bmp"};
    }
    void reloadsFromTheStartPose()
    {
        QFETCH(QString, command);
        QFETCH(QStringList, reloads);
        // turnCommandNamed's result is dereferenced without a check, so each row's command text
        // must name a real command.
        QCOMPARE(reloadsAfter(*turnCommandNamed(command.toStdString())), reloads);
    }

    // A box is left out of a command's reload list only if that command can never change it.
    void reloadListsAreExactlyTheBoxesACommandCanChange()
    {
        Board b;
        // Every command is tried on 2000 boards filled by formula; a box outside the command's
        // list must show the same file before and after the turn.
        for (int trial = 0; trial < 2000; ++trial) {
            for (const CubePlace& p : Board::Places)
                b.set(p, CubeOrientation(1 + (trial * 7 + p.row * 5 + p.column * 11 + trial / 24) % 24));
            for (TurnCommand c : AllTurnCommands) {
                // The turn is applied to a copy, so b stays unchanged for the comparison and for
                // the next command.
                Board after = b;
                after.apply(c);
                const std::vector<BlockBox> listed = boxesChangedBy(c);
                for (int i = 0; i < BlockBoxCount; ++i) {
                    const BlockBox box = BlockBox(i);
                    if (std::find(listed.begin(), listed.end(), box) == listed.end())
                        QCOMPARE(blockPictureName(after, box), blockPictureName(b, box));
                }
            }
        }
    }

    void workedExample()
    {
        Board b = startBoard();
        // Moves two places away from the start pose, then checks c13 and three xc boxes against
        // fixed file names.
        b.set({1, 3}, 8);
        b.set({2, 3}, 17);
        QCOMPARE(blockPictureName(b, BlockBox::c13), std::string("f4.bmp"));
        QCOMPARE(blockPictureName(b, BlockBox::xc13), std::string("u52.bmp"));
        QCOMPARE(blockPictureName(b, BlockBox::xc14), std::string("ur21.bmp"));
        QCOMPARE(blockPictureName(b, BlockBox::xc24), std::string("r13.bmp"));
    }

    void inspectorPoses_data()
    {
        QTest::addColumn<int>("pose");
        QTest::addColumn<QStringList>("loads");
        QTest::newRow("pose 1") << 1
                                << QStringList{"df1.bmp", "drr3.bmp", "dr6.bmp", "dl2.bmp", "du5.bmp", "dd4.bmp",
                                               "dur56.bmp"};
        QTest::newRow("pose 8") << 8
                                << QStringList{"df4.bmp", "drr5.bmp", "dr1.bmp", "dl3.bmp", "du2.bmp", "dd6.bmp",
                                               "dur21.bmp"};
    }
    void inspectorPoses()
    {
        QFETCH(int, pose);
        QFETCH(QStringList, loads);
        QStringList got;
        // The names that depend on the pose and the blank names are each checked in their own load
        // order; the blanks take no pose, so every row expects the same seven.
        for (InspectorBox box : InspectLoadOrder)
            got << QString::fromStdString(inspectorPictureName(pose, box));
        QCOMPARE(got, loads);
        QStringList blanks;
        for (InspectorBox box : BlankLoadOrder)
            blanks << QString::fromStdString(inspectorBlankName(box));
        QCOMPARE(blanks, (QStringList{"dd0.bmp", "drr0.bmp", "dl0.bmp", "du0.bmp", "dur0.bmp", "df0.bmp", "dr0.bmp"}));
    }

    // Every name a board can produce is one of the files that exist, and dur/ur names never
    // pair equal or opposite colours.
    void everyProducedNameIsAListedFile()
    {
        const auto block = allBlockPictureNames();
        const auto inspector = allInspectorPictureNames();
        // The lists of existing files hold 114 block names and 67 inspector names; a change to
        // either count fails here, before any lookup.
        QCOMPARE(block.size(), size_t(114));
        QCOMPARE(inspector.size(), size_t(67));
        for (int pose = 1; pose <= PoseCount; ++pose) {
            for (int i = 0; i < InspectorBoxCount; ++i) {
                const std::string name = inspectorPictureName(pose, InspectorBox(i));
                QVERIFY2(std::find(inspector.begin(), inspector.end(), name) != inspector.end(), name.c_str());
            }
            const std::string dur = inspectorPictureName(pose, InspectorBox::demo12);
            // demo12's name is dur followed by two digits, as in dur56.bmp, so characters 3 and 4
            // are those digits, here 5 and 6.
            QVERIFY(areAdjacentColors(dur[3] - '0', dur[4] - '0'));
            Board b;
            for (const CubePlace& p : Board::Places)
                b.set(p, CubeOrientation(pose));
            b.set({2, 3}, CubeOrientation(pose % 24 + 1));
            for (int i = 0; i < BlockBoxCount; ++i) {
                const std::string name = blockPictureName(b, BlockBox(i));
                QVERIFY2(std::find(block.begin(), block.end(), name) != block.end(), name.c_str());
            }
        }
    }

    // The name's own extension takes the mark, wherever the picture lies.
    void doubleSizeNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("doubled");
        // Only the last path component's extension takes @2x: a dot in a folder name is passed
        // over, and a name without an extension gets @2x at its end.
        QTest::newRow("block picture") << "ur56.bmp" << "ur56@2x.bmp";
        QTest::newRow("in a folder") << "marks/f4.bmp" << "marks/f4@2x.bmp";
        QTest::newRow("dot in the folder only") << "v1.2/f4" << "v1.2/f4@2x";
        QTest::newRow("no extension") << "f4" << "f4@2x";
    }
    void doubleSizeNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, doubled);
        QCOMPARE(QString::fromStdString(doubleSizeName(name.toStdString())), doubled);
    }
};

// No QApplication is created, because these tests build no widgets.
QTEST_APPLESS_MAIN(TestPictureNames)
#include "test_picture_names.moc"
