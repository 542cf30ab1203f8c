// What a screen reader says: names and colour descriptions agree with the pictures on screen.
#include "view/picture_names.h"
#include "view/spoken_text.h"

#include <QTest>

using namespace tessaro;

namespace {

// The std::string from spoken() is converted with fromStdString, so it is read as UTF-8.
QString say(const Phrase& p) { return QString::fromStdString(spoken(p)); }

// Turns a colour digit character taken from a picture name into its colour word: '4' becomes
// colorName(4), which is "light green".
QString word(char digit) { return QString::fromLatin1(colorName(digit - '0').data()); }

// A board with a different pose in every place, varied by `seed`.
Board mixedBoard(int seed)
{
    // The 1 + ... % PoseCount keeps every pose in 1..PoseCount and never 0, which the inspector
    // check below treats as no pose; raising seed by one shifts every place's sum by 5.
    Board b;
    for (const CubePlace& p : Board::Places)
        b.set(p, CubeOrientation(1 + (seed * 5 + p.row * 7 + p.column * 3) % PoseCount));
    return b;
}

} // namespace

// Only builds strings from boards and poses, so the test runs without a QApplication.
class TestSpokenText : public QObject {
    Q_OBJECT
private slots:
    void colourWords()
    {
        // Colour numbers 1 to 6 map to these words in this order, so words[c - 1] is the name for
        // c.
        const QStringList words{"magenta", "blue", "red", "light green", "yellow", "light cyan"};
        for (int c = 1; c <= 6; ++c)
            QCOMPARE(QString::fromLatin1(colorName(c).data()), words[c - 1]);
        // Numbers outside 1..6 give an empty name rather than failing.
        QVERIFY(colorName(0).empty());
        QVERIFY(colorName(7).empty());
    }

    void placesAreFilledInAnyOrder_data()
    {
        // %N is filled with the Nth value: %1 takes the number and %2 the colour.
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("expected");
        QTest::newRow("in order") << "row %1, %2" << "row 2, light green";
        QTest::newRow("reordered") << "%2 in row %1" << "light green in row 2";
        // A place may appear more than once and is filled each time.
        QTest::newRow("repeated") << "%1%1" << "22";
        // A place with no value, such as %3 or %0, is left as written, as is a % with no digit
        // after it.
        QTest::newRow("no such place") << "%3 and %0" << "%3 and %0";
        QTest::newRow("percent at the end") << "100%" << "100%";
    }
    void placesAreFilledInAnyOrder()
    {
        QFETCH(QString, pattern);
        QFETCH(QString, expected);
        // Filled with the number 2 and colour 4.
        const std::string p = pattern.toStdString();
        // Number 2 is written as "2" and colour 4 as its word, "light green".
        const Phrase phrase{p, {{PhraseValue::Kind::Number, 2}, {PhraseValue::Kind::Color, 4}}};
        QCOMPARE(say(phrase), expected);
    }

    void arrowNames()
    {
        QStringList names;
        for (TurnCommand c : AllTurnCommands)
            names << say(arrowName(c));
        // AllTurnCommands runs up for rows 1 to 3, then down, then left for columns 1 to 3, then
        // right, and the names follow that order.
        QCOMPARE(names, (QStringList{"Row 1 up", "Row 2 up", "Row 3 up", "Row 1 down", "Row 2 down", "Row 3 down",
                                     "Column 1 left", "Column 2 left", "Column 3 left", "Column 1 right",
                                     "Column 2 right", "Column 3 right"}));
    }

    void blockNames()
    {
        QStringList names;
        for (int i = 0; i < BlockBoxCount; ++i)
            names << say(blockBoxName(BlockBox(i)));
        // The list has sixteen names: boxes 0 to 8 are the fronts row by row, 9 to 11 the tops, 12
        // the top right edge and 13 to 15 the right sides.
        QCOMPARE(names, (QStringList{"Cube in row 1, column 1", "Cube in row 1, column 2", "Cube in row 1, column 3",
                                     "Cube in row 2, column 1", "Cube in row 2, column 2", "Cube in row 2, column 3",
                                     "Cube in row 3, column 1", "Cube in row 3, column 2", "Cube in row 3, column 3",
                                     "Top of the block", "Top of the block", "Top of the block",
                                     "Top right edge of the block", "Right side of the block",
                                     "Right side of the block", "Right side of the block"}));
    }

    void startPoseDescriptions()
    {
        Board b;
        // After reset every front is magenta, every top yellow and every right side light cyan.
        b.reset();
        QCOMPARE(say(cubeDescription(b, {1, 1})), QString("front magenta, top yellow"));
        // Only row 1 has a top and only column 3 a right side, so (1, 3) names three faces and (3,
        // 2) names only its front.
        QCOMPARE(say(cubeDescription(b, {1, 3})), QString("front magenta, top yellow, right light cyan"));
        QCOMPARE(say(cubeDescription(b, {2, 3})), QString("front magenta, right light cyan"));
        QCOMPARE(say(cubeDescription(b, {3, 2})), QString("front magenta"));
        // A board that was never reset has no game, and its description is empty.
        QVERIFY(spoken(cubeDescription(Board(), {2, 2})).empty()); // no game yet
    }

    // Each cube is described by exactly the colours its pictures show: the front box's
    // colour, the top strip's for row 1 (its cube's digit comes last) and the right strip's
    // for column 3 (its cube's digit comes first).
    void descriptionsSayWhatThePicturesShow()
    {
        // tops[c - 1] is the strip above column c of row 1, and rights[r - 1] is the strip beside
        // row r of column 3.
        const BlockBox tops[3] = {BlockBox::xc11, BlockBox::xc12, BlockBox::xc13};
        const BlockBox rights[3] = {BlockBox::xc24, BlockBox::xc34, BlockBox::xc44};
        for (int seed = 0; seed < 48; ++seed) {
            const Board b = mixedBoard(seed);
            for (const CubePlace& p : Board::Places) {
                // The front box index is (row - 1) * 3 + column - 1, so place (2, 3) uses box 5.
                const BlockBox front = BlockBox((p.row - 1) * 3 + p.column - 1);
                // A front picture name carries its colour digit as its second character.
                QStringList parts{"front " + word(blockPictureName(b, front)[1])};
                if (p.row == 1) {
                    const std::string top = blockPictureName(b, tops[p.column - 1]);
                    // The top strip's cube digit comes last: size() - 5 is the character just
                    // before a four-character ending such as ".bmp".
                    parts << "top " + word(top[top.size() - 5]);
                }
                if (p.column == 3)
                    parts << "right " + word(blockPictureName(b, rights[p.row - 1])[1]);
                QCOMPARE(say(cubeDescription(b, p)), parts.join(", "));
            }
        }
    }

    void startPoseLineAndBlock()
    {
        Board b;
        // Before reset the block and the lines say nothing.
        QVERIFY(blockDescription(b).empty()); // no game yet
        QVERIFY(spoken(lineDescription(b, TurnCommand::up1)).empty());
        b.reset();
        // The line of up1 holds all of row 1, so it has three tops and one right side (its column
        // 3 cube).
        QCOMPARE(say(lineDescription(b, TurnCommand::up1)),
                 QString("Front magenta, magenta, magenta; top yellow, yellow, yellow; right light cyan."));
        // The line of lft2 holds column 2, so it has one top (its row 1 cube) and no right side.
        QCOMPARE(say(lineDescription(b, TurnCommand::lft2)), QString("Front magenta, magenta, magenta; top yellow."));
        QStringList block;
        for (const Phrase& p : blockDescription(b))
            block << say(p);
        QCOMPARE(block.join(' '), QString("Fronts: row 1 magenta, magenta, magenta; row 2 magenta, magenta, magenta; "
                                          "row 3 magenta, magenta, magenta. Tops: yellow, yellow, yellow. "
                                          "Right sides: light cyan, light cyan, light cyan."));
    }

    // A turned line and the whole block say what the pictures show, in reading order: rows left
    // to right, columns top to bottom; tops only of row 1, right faces only of column 3.
    void lineAndBlockSayWhatThePicturesShow()
    {
        const BlockBox tops[3] = {BlockBox::xc11, BlockBox::xc12, BlockBox::xc13};
        const BlockBox rights[3] = {BlockBox::xc24, BlockBox::xc34, BlockBox::xc44};
        for (int seed = 0; seed < 24; ++seed) {
            const Board b = mixedBoard(seed);
            const auto front = [&](int row, int column) {
                return word(blockPictureName(b, BlockBox((row - 1) * 3 + column - 1))[1]);
            };
            const auto top = [&](int column) {
                const std::string name = blockPictureName(b, tops[column - 1]);
                return word(name[name.size() - 5]);
            };
            const auto right = [&](int row) { return word(blockPictureName(b, rights[row - 1])[1]); };
            for (TurnCommand c : AllTurnCommands) {
                // The expected words follow the order of line.cubes, so the spoken order must
                // match lineOf's order.
                const TurnLine line = lineOf(c);
                QStringList fronts, topsShown, rightsShown;
                for (const CubePlace& p : line.cubes) {
                    fronts << front(p.row, p.column);
                    // As in the single cube check, tops come only from row 1 and right sides only
                    // from column 3.
                    if (p.row == 1)
                        topsShown << top(p.column);
                    if (p.column == 3)
                        rightsShown << right(p.row);
                }
                QString expected = "Front " + fronts.join(", ");
                // A part with no colours is left out together with its "; top" or "; right" label,
                // as for lft2 above.
                if (!topsShown.isEmpty())
                    expected += "; top " + topsShown.join(", ");
                if (!rightsShown.isEmpty())
                    expected += "; right " + rightsShown.join(", ");
                QCOMPARE(say(lineDescription(b, c)), expected + ".");
            }
            QStringList block;
            for (const Phrase& p : blockDescription(b))
                block << say(p);
            // blockDescription returns several phrases, and joined with single spaces they form
            // the three sentences built here.
            QCOMPARE(block.join(' '),
                     QString("Fronts: row 1 %1, %2, %3; row 2 %4, %5, %6; row 3 %7, %8, %9.")
                             .arg(front(1, 1), front(1, 2), front(1, 3), front(2, 1), front(2, 2), front(2, 3),
                                  front(3, 1), front(3, 2), front(3, 3))
                         + QString(" Tops: %1, %2, %3.").arg(top(1), top(2), top(3))
                         + QString(" Right sides: %1, %2, %3.").arg(right(1), right(2), right(3)));
        }
    }

    void nextMoveNames()
    {
        QStringList names;
        for (TurnCommand c : {TurnCommand::up1, TurnCommand::dn3, TurnCommand::lft2, TurnCommand::rt3})
            names << say(nextMoveName(c));
        // These are the lower-case forms, unlike the capitalised arrow names.
        QCOMPARE(names, QStringList({"row 1 up", "row 3 down", "column 2 left", "column 3 right"}));
    }

    // The inspector says the colours its pictures show, for every pose; blank says nothing.
    void inspectorSaysWhatItsPicturesShow()
    {
        const char* const faces[] = {"front", "back", "top", "bottom", "left", "right"};
        // Each pose's six single-face boxes are read first, so the full description can be checked
        // against them.
        for (int pose = 1; pose <= PoseCount; ++pose) {
            const std::string front = inspectorPictureName(pose, InspectorBox::demo21);
            const std::string back = inspectorPictureName(pose, InspectorBox::demobkarrow);
            const std::string top = inspectorPictureName(pose, InspectorBox::demo11);
            const std::string bottom = inspectorPictureName(pose, InspectorBox::demuparrow);
            const std::string left = inspectorPictureName(pose, InspectorBox::demortarrow);
            const std::string right = inspectorPictureName(pose, InspectorBox::demo2);
            const std::string corner = inspectorPictureName(pose, InspectorBox::demo12);
            // The colour digit stands just before ".bmp".
            const std::string shown[] = {front, back, top, bottom, left, right};
            QStringList all;
            for (int f = 0; f < 6; ++f)
                all << QString(faces[f]) + " " + word(shown[f][shown[f].size() - 5]);
            // The front box demo21 says all six faces, in the order of faces[], joined by commas.
            QCOMPARE(say(inspectorDescription(InspectorBox::demo21, pose)), all.join(", "));
            QCOMPARE(say(inspectorDescription(InspectorBox::demobkarrow, pose)), word(back[back.size() - 5]));
            QCOMPARE(say(inspectorDescription(InspectorBox::demo11, pose)), word(top[top.size() - 5]));
            QCOMPARE(say(inspectorDescription(InspectorBox::demuparrow, pose)), word(bottom[bottom.size() - 5]));
            QCOMPARE(say(inspectorDescription(InspectorBox::demortarrow, pose)), word(left[left.size() - 5]));
            QCOMPARE(say(inspectorDescription(InspectorBox::demo2, pose)), word(right[right.size() - 5]));
            // The corner picture holds two digits: the top's at index 3 and the right's at index
            // 4.
            QCOMPARE(say(inspectorDescription(InspectorBox::demo12, pose)),
                     "top " + word(corner[3]) + ", right " + word(corner[4]));
        }
        for (int i = 0; i < InspectorBoxCount; ++i) {
            // Every inspector box has a name, even when it shows no pose.
            QVERIFY(!say(inspectorName(InspectorBox(i))).isEmpty());
            // Pose 0 gives an empty description for every box.
            QVERIFY(spoken(inspectorDescription(InspectorBox(i), 0)).empty());
        }
    }
};

// QTEST_APPLESS_MAIN runs the tests without creating a QApplication.
QTEST_APPLESS_MAIN(TestSpokenText)
#include "test_spoken_text.moc"
