// The two pose tables are typed in by hand; these tests rebuild them from the rules of how
// colours move between faces, so a mistyped entry cannot survive.
#include "model/cube_orientation.h"

#include <QTest>
#include <algorithm>
#include <set>
#include <vector>

using namespace tessaro;

namespace {

using Colors = std::array<int, 6>; // front, back, top, bottom, left, right

// Flattens the face colours into the Colors order, so they can be compared and kept in sets.
Colors toArray(const FaceColors& c) { return {c.front, c.back, c.top, c.bottom, c.left, c.right}; }

// Indices into Colors, in the same order as its faces.
enum { F, B, T, D, L, R };

// Where each face's colour goes: result[to] = old[from].
Colors move(const Colors& old, TurnDirection d)
{
    // Starts from a copy, so the two faces a turn leaves alone keep their colours; for example, Up
    // keeps Left and Right.
    Colors n = old;
    switch (d) {
    case TurnDirection::Up: // Front->Top, Top->Back, Back->Bottom, Bottom->Front
        n[T] = old[F]; n[B] = old[T]; n[D] = old[B]; n[F] = old[D];
        break;
    case TurnDirection::Down: // Front->Bottom, Bottom->Back, Back->Top, Top->Front
        n[D] = old[F]; n[B] = old[D]; n[T] = old[B]; n[F] = old[T];
        break;
    case TurnDirection::Left: // Front->Left, Left->Back, Back->Right, Right->Front
        n[L] = old[F]; n[B] = old[L]; n[R] = old[B]; n[F] = old[R];
        break;
    case TurnDirection::Right: // Front->Right, Right->Back, Back->Left, Left->Front
        n[R] = old[F]; n[B] = old[R]; n[L] = old[B]; n[F] = old[L];
        break;
    }
    return n;
}

// Quarter-turn about the front-to-back axis: Top->Left, Right->Top, Bottom->Right, Left->Bottom.
Colors spin(const Colors& old)
{
    // Starts from a copy, so front and back keep their colours.
    Colors n = old;
    n[L] = old[T]; n[T] = old[R]; n[R] = old[D]; n[D] = old[L];
    return n;
}

// Finds the pose whose table row has exactly these colours. It returns 0 when none does, a value
// that no pose takes.
int poseWith(const Colors& c)
{
    for (int p = 1; p <= PoseCount; ++p)
        if (toArray(colorsOf(p)) == c)
            return p;
    return 0;
}

// The four turn directions, used by every loop over directions.
constexpr TurnDirection Directions[] = {TurnDirection::Up, TurnDirection::Down, TurnDirection::Left,
                                        TurnDirection::Right};

} // namespace

class TestCubeOrientation : public QObject {
    Q_OBJECT
private slots:
    void rowsAreExactlyTheRotationsOfTheStartPose()
    {
        // Every rotation of pose 1, reached by the face motions alone.
        std::set<Colors> reached{toArray(colorsOf(1))};
        std::vector<Colors> frontier(reached.begin(), reached.end());
        // A depth-first walk from pose 1's colours over the four face motions. A cube has 24
        // rotations, so the walk must stop at 24 colourings.
        while (!frontier.empty()) {
            Colors c = frontier.back();
            frontier.pop_back();
            for (TurnDirection d : Directions)
                if (reached.insert(move(c, d)).second)
                    frontier.push_back(move(c, d));
        }
        QCOMPARE(reached.size(), size_t(24));
        std::set<Colors> rows;
        for (int p = 1; p <= PoseCount; ++p)
            rows.insert(toArray(colorsOf(p)));
        QCOMPARE(rows.size(), size_t(24));
        // The table rows must be exactly those 24 colourings, with none repeated and none outside
        // them.
        QVERIFY(rows == reached);
    }

    void numberingFollowsTheGroupPattern()
    {
        // Poses come in groups of four that share a front colour; for example, poses 5 to 8 all
        // have front colour 4.
        const int groupFront[] = {1, 4, 3, 5, 6, 2};
        for (int p = 1; p <= PoseCount; ++p) {
            QCOMPARE(colorOf(p, Face::Front), groupFront[(p - 1) / 4]);
            // Within a group, a spin about the front axis steps to the next pose and wraps from
            // the fourth back to the first; for example, 6 spins to 7 and 8 spins to 5.
            const int next = (p % 4 == 0) ? p - 3 : p + 1;
            QCOMPARE(poseWith(spin(toArray(colorsOf(p)))), next);
        }
    }

    void quarterTurnsMatchTheFaceMotion()
    {
        for (int p = 1; p <= PoseCount; ++p)
            for (TurnDirection d : Directions) {
                // The expected pose comes from moving colours, not from the turn table, so a
                // mistyped table entry fails here.
                const int expected = poseWith(move(toArray(colorsOf(p)), d));
                QVERIFY2(turn(d, p) == expected,
                         qPrintable(QString("pose %1 direction %2").arg(p).arg(int(d))));
            }
    }

    void tableInvariants()
    {
        for (TurnDirection d : Directions) {
            std::set<int> column;
            for (int p = 1; p <= PoseCount; ++p) {
                column.insert(turn(d, p));
                QCOMPARE(turn(d, turn(d, turn(d, turn(d, p)))), CubeOrientation(p));
            }
            // Each direction's column must reach all 24 poses, so it is a permutation, and four
            // turns in one direction return every pose to itself.
            QCOMPARE(column.size(), size_t(24));
        }
        for (int p = 1; p <= PoseCount; ++p) {
            // Up and Down undo each other, as do Left and Right.
            QCOMPARE(turn(TurnDirection::Down, turn(TurnDirection::Up, p)), CubeOrientation(p));
            QCOMPARE(turn(TurnDirection::Right, turn(TurnDirection::Left, p)), CubeOrientation(p));
            // A row turn keeps Left and Right; a column turn keeps Top and Bottom.
            for (TurnDirection d : {TurnDirection::Up, TurnDirection::Down}) {
                QCOMPARE(colorOf(turn(d, p), Face::Left), colorOf(p, Face::Left));
                QCOMPARE(colorOf(turn(d, p), Face::Right), colorOf(p, Face::Right));
            }
            for (TurnDirection d : {TurnDirection::Left, TurnDirection::Right}) {
                QCOMPARE(colorOf(turn(d, p), Face::Top), colorOf(p, Face::Top));
                QCOMPARE(colorOf(turn(d, p), Face::Bottom), colorOf(p, Face::Bottom));
            }
        }
        // Every pose reaches every other.
        std::set<int> reached{1};
        std::vector<int> frontier{1};
        // A walk over the turn table alone, from pose 1. All 24 poses must be reachable.
        while (!frontier.empty()) {
            int p = frontier.back();
            frontier.pop_back();
            for (TurnDirection d : Directions)
                if (reached.insert(turn(d, p)).second)
                    frontier.push_back(turn(d, p));
        }
        QCOMPARE(reached.size(), size_t(24));
    }

    void topAndRightFormEveryAdjacentPairOnce()
    {
        std::set<std::pair<int, int>> pairs;
        for (int p = 1; p <= PoseCount; ++p) {
            const int t = colorOf(p, Face::Top), r = colorOf(p, Face::Right);
            QVERIFY(t != r);
            const std::set<std::pair<int, int>> opposite{{1, 3}, {3, 1}, {2, 6}, {6, 2}, {4, 5}, {5, 4}};
            QVERIFY(!opposite.count({t, r}));
            pairs.insert({t, r});
        }
        // Top and right are adjacent faces, so they can never share a colour or be an opposite
        // pair. With 24 poses and 24 distinct ordered pairs, each pair marks exactly one pose.
        QCOMPARE(pairs.size(), size_t(24));
    }

    void walksFromTheStartPose_data()
    {
        QTest::addColumn<int>("direction");
        QTest::addColumn<QList<int>>("walk");
        // Four Ups from 1 pass 5, 9 and 13 and close the cycle. Down from 1 gives 13, the last
        // step of that cycle taken backwards.
        QTest::newRow("up") << int(TurnDirection::Up) << QList<int>{1, 5, 9, 13, 1};
        QTest::newRow("left") << int(TurnDirection::Left) << QList<int>{1, 17, 11, 21, 1};
        QTest::newRow("down once") << int(TurnDirection::Down) << QList<int>{1, 13};
        QTest::newRow("right once") << int(TurnDirection::Right) << QList<int>{1, 21};
    }
    void walksFromTheStartPose()
    {
        QFETCH(int, direction);
        QFETCH(QList<int>, walk);
        for (int i = 0; i + 1 < walk.size(); ++i)
            QCOMPARE(int(turn(TurnDirection(direction), walk[i])), walk[i + 1]);
        // Pose 5 is one Up from the start, where the front colour is 1: that colour has moved to
        // the top, and colour 4 now faces front.
        QCOMPARE(colorOf(5, Face::Front), 4);
        QCOMPARE(colorOf(5, Face::Top), 1);
    }

    void valuesOutsideThePosesComeBackUnchanged()
    {
        // Values outside 1 to 24, including 0 and negatives, come back unchanged from every
        // direction.
        for (CubeOrientation v : {CubeOrientation(0), CubeOrientation(25), CubeOrientation(-1)})
            for (TurnDirection d : Directions)
                QCOMPARE(turn(d, v), v);
    }
};

QTEST_APPLESS_MAIN(TestCubeOrientation)
#include "test_cube_orientation.moc"
