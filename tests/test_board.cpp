/*
 * Checks the block model: a Board holds nine cube poses, and TurnCommand values turn them one line
 * at a time. Fixed rows pin what commands do from the start pose and when the block counts as
 * solved. Boards drawn from a fixed seed check that each command's partner undoes it, that four
 * repeats restore the board, and that no cube off the line moves. Each command's line is checked
 * against its name, and poses outside 1 to 24 against the solved test and the turns.
 */
#include "model/board.h"

#include <QTest>
#include <random>

using namespace tessaro;

// Lets TurnCommand be held in a QVariant, as Qt's test data and comparisons need.
Q_DECLARE_METATYPE(tessaro::TurnCommand)

namespace {

// A board after reset. Each expected list below starts from its nine 1s.
Board startBoard()
{
    Board b;
    b.reset();
    return b;
}

// Gives every place a pose drawn uniformly from 1 to 24, so the properties are tested away from
// the start pose. The caller's generator keeps the draws repeatable.
Board randomBoard(std::mt19937& rng)
{
    Board b;
    std::uniform_int_distribution<int> pose(1, 24);
    for (const CubePlace& p : Board::Places)
        b.set(p, CubeOrientation(pose(rng)));
    return b;
}

// Copies the nine poses into a QList so QCOMPARE can print both sides when they differ.
QList<int> poses(const Board& b)
{
    return QList<int>(b.poses().begin(), b.poses().end());
}

} // namespace

class TestBoard : public QObject {
    Q_OBJECT
private slots:
    void commandsFromTheStartPose_data()
    {
        QTest::addColumn<QStringList>("commands");
        QTest::addColumn<QList<int>>("expected"); // c11..c33
        QTest::addColumn<bool>("solved");
        QTest::newRow("nothing") << QStringList{} << QList<int>{1, 1, 1, 1, 1, 1, 1, 1, 1} << true;
        // The lists read row by row. up1 changes entries 1 to 3, the first row, while lft1 changes
        // entries 1, 4 and 7, the first column. Turning all three rows, or all three columns, the
        // same way leaves nine equal poses, which counts as solved.
        QTest::newRow("up1") << QStringList{"up1"} << QList<int>{5, 5, 5, 1, 1, 1, 1, 1, 1} << false;
        QTest::newRow("whole block up")
            << QStringList{"up1", "up2", "up3"} << QList<int>{5, 5, 5, 5, 5, 5, 5, 5, 5} << true;
        QTest::newRow("lft1") << QStringList{"lft1"} << QList<int>{17, 1, 1, 17, 1, 1, 17, 1, 1} << false;
        QTest::newRow("lft3") << QStringList{"lft3"} << QList<int>{1, 1, 17, 1, 1, 17, 1, 1, 17} << false;
        QTest::newRow("dn2") << QStringList{"dn2"} << QList<int>{1, 1, 1, 13, 13, 13, 1, 1, 1} << false;
        QTest::newRow("rt2") << QStringList{"rt2"} << QList<int>{1, 21, 1, 1, 21, 1, 1, 21, 1} << false;
        QTest::newRow("whole block right")
            << QStringList{"rt1", "rt2", "rt3"} << QList<int>{21, 21, 21, 21, 21, 21, 21, 21, 21} << true;
    }
    void commandsFromTheStartPose()
    {
        QFETCH(QStringList, commands);
        QFETCH(QList<int>, expected);
        QFETCH(bool, solved);
        Board b = startBoard();
        // Commands apply in list order, each to the result of the one before.
        for (const QString& c : commands)
            b.apply(*turnCommandNamed(c.toStdString()));
        QCOMPARE(poses(b), expected);
        QCOMPARE(b.isSolved(), solved);
    }

    void linesMatchTheirNames()
    {
        for (TurnCommand c : AllTurnCommands) {
            const std::string name(nameOf(c));
            const TurnLine line = lineOf(c);
            // The line number is the name's last digit; for example, lft3 gives 3.
            QCOMPARE(line.index, name.back() - '0');
            // Only up and dn commands turn rows; lft and rt commands turn columns.
            QCOMPARE(line.isRow, name.rfind("up", 0) == 0 || name.rfind("dn", 0) == 0);
            for (int i = 0; i < 3; ++i) {
                const CubePlace p = line.cubes[i];
                QCOMPARE(line.isRow ? p.row : p.column, line.index);
                // Each of the three cubes lies on the line's own row or column, ordered by its
                // other coordinate from 1 to 3.
                QCOMPARE(line.isRow ? p.column : p.row, i + 1);
            }
            QCOMPARE(turnCommandNamed(name), std::optional<TurnCommand>(c));
        }
        // A digit past 3 names no command.
        QVERIFY(!turnCommandNamed("up4"));
    }

    void partnersAndFourfoldRepeatsRestoreAnyBoard()
    {
        // The fixed seed gives the same fifty boards on every run.
        std::mt19937 rng(12345);
        for (int trial = 0; trial < 50; ++trial) {
            const Board before = randomBoard(rng);
            for (TurnCommand c : AllTurnCommands) {
                Board b = before;
                b.apply(c);
                // partnerOf gives the command that undoes c; for example, dn1 undoes up1.
                b.apply(partnerOf(c));
                QVERIFY(b == before);
                Board four = before;
                for (int i = 0; i < 4; ++i)
                    four.apply(c);
                QVERIFY(four == before);
                // A command never touches a cube off its line.
                Board once = before;
                once.apply(c);
                const TurnLine line = lineOf(c);
                for (const CubePlace& p : Board::Places) {
                    const bool onLine = std::find(line.cubes.begin(), line.cubes.end(), p) != line.cubes.end();
                    if (!onLine)
                        QCOMPARE(once.at(p), before.at(p));
                }
            }
        }
    }

    void solvedTest_data()
    {
        QTest::addColumn<QList<int>>("board");
        QTest::addColumn<bool>("solved");
        QTest::newRow("nine 24s") << QList<int>{24, 24, 24, 24, 24, 24, 24, 24, 24} << true;
        QTest::newRow("nine 7s") << QList<int>{7, 7, 7, 7, 7, 7, 7, 7, 7} << true;
        QTest::newRow("one differs last") << QList<int>{3, 3, 3, 3, 3, 3, 3, 3, 4} << false;
        QTest::newRow("one differs first") << QList<int>{4, 3, 3, 3, 3, 3, 3, 3, 3} << false;
        // Values outside 1 to 24 are never solved, even when all nine are equal.
        QTest::newRow("nine 0s") << QList<int>{0, 0, 0, 0, 0, 0, 0, 0, 0} << false;
        QTest::newRow("nine 25s") << QList<int>{25, 25, 25, 25, 25, 25, 25, 25, 25} << false;
    }
    void solvedTest()
    {
        QFETCH(QList<int>, board);
        QFETCH(bool, solved);
        Board b;
        for (int i = 0; i < 9; ++i)
            b.set(Board::Places[i], CubeOrientation(board[i]));
        QCOMPARE(b.isSolved(), solved);
    }

    void aCubeAtZeroStaysAtZero()
    {
        Board b; // a fresh board holds nine 0s
        QCOMPARE(poses(b), QList<int>(9, 0));
        b.set({1, 2}, 1);
        // Pose 0 has no table entry and comes back from a turn unchanged, so only the cube at 1,2
        // moves, from 1 to 5 as in the up1 row.
        b.apply(TurnCommand::up1);
        QCOMPARE(b.at(1, 1), CubeOrientation(0));
        QCOMPARE(b.at(1, 2), CubeOrientation(5));
        QCOMPARE(b.at(1, 3), CubeOrientation(0));
    }
};

QTEST_APPLESS_MAIN(TestBoard)
#include "test_board.moc"
