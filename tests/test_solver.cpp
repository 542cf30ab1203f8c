/*
 * Checks the solver against a plain breadth-first search over whole boards and against properties
 * any true distance must keep. Helpers build boards from nine poses, from named commands, from
 * uniform random turns or in the game's own shuffle pattern. The first slot checks that the
 * solver's tables are built on first use and serve several threads, so it relies on Qt running
 * slots in declaration order and on nothing earlier touching the tables. Later slots compare
 * distances, solutions and hints, and check that boards no turns can reach are rejected with
 * std::invalid_argument.
 */
#include "model/board.h"
#include "model/solver.h"
#include "model/solver_tables.h"

#include <QTest>

#include <cstdint>
#include <random>
#include <stdexcept>
#include <thread>
#include <unordered_set>

using namespace tessaro;

namespace {

// Fills places in Board::Places order from the list's first nine entries, so the list must hold at
// least nine; values are cast to poses unchecked, which lets rows build out-of-range boards.
Board boardOf(const QList<int>& poses)
{
    Board b;
    for (int i = 0; i < 9; ++i)
        b.set(Board::Places[i], CubeOrientation(poses[i]));
    return b;
}

// reset gives the start board of nine cubes in pose 1, the start the known-distance rows assume.
Board startBoard()
{
    Board b;
    b.reset();
    return b;
}

// Names are looked up and dereferenced unchecked, so every name passed must be a known command.
Board afterCommands(const QStringList& commands)
{
    Board b = startBoard();
    for (const QString& c : commands)
        b.apply(*turnCommandNamed(c.toStdString()));
    return b;
}

// Each turn is drawn uniformly from all commands, so a turn may undo the one before it.
Board randomTurns(std::mt19937& rng, int turns)
{
    std::uniform_int_distribution<int> pick(0, TurnCommandCount - 1);
    Board b = startBoard();
    for (int i = 0; i < turns; ++i)
        b.apply(AllTurnCommands[pick(rng)]);
    return b;
}

// As the game shuffles: a row move and a column move, twenty times.
Board gameShuffle(std::mt19937& rng)
{
    // One draw picks from the first six commands and the other from the next six, so
    // AllTurnCommands must hold at least twelve.
    std::uniform_int_distribution<int> pick(0, 5);
    Board b = startBoard();
    for (int i = 0; i < 20; ++i) {
        b.apply(AllTurnCommands[pick(rng)]);
        b.apply(AllTurnCommands[6 + pick(rng)]);
    }
    return b;
}

// Each pose takes five bits: key = key * 32 + pose, so nine poses fill 45 bits and keys match only
// when all poses match, provided each pose is below 32. Poses 1 then 2 give 1 * 32 + 2 = 34 so
// far.
std::uint64_t packed(const Board& b)
{
    std::uint64_t key = 0;
    for (CubeOrientation p : b.poses())
        key = key * 32 + std::uint64_t(p);
    return key;
}

// Plain breadth-first search over whole boards with nothing but Board::apply and isSolved;
// -1 when no solution is within the limit.
int breadthFirstDistance(const Board& start, int limit)
{
    // Boards are deduplicated before entering the next level, so each is expanded at most once and
    // the first depth holding a solved board is the shortest distance.
    std::unordered_set<std::uint64_t> seen{packed(start)};
    std::vector<Board> level{start};
    for (int depth = 0; depth <= limit; ++depth) {
        std::vector<Board> next;
        for (const Board& b : level) {
            if (b.isSolved())
                return depth;
            // Boards at the limit are only tested for solved, never expanded.
            if (depth == limit)
                continue;
            for (TurnCommand c : AllTurnCommands) {
                Board n = b;
                n.apply(c);
                if (seen.insert(packed(n)).second)
                    next.push_back(n);
            }
        }
        level.swap(next);
    }
    return -1;
}

bool solves(Board b, const std::vector<TurnCommand>& moves)
{
    for (TurnCommand c : moves)
        b.apply(c);
    return b.isSolved();
}

// Board poses count from 1 and the solver's internal poses from 0, so each is shifted down by one.
solver_detail::BoardState stateOf(const Board& b)
{
    solver_detail::BoardState s;
    for (int i = 0; i < 9; ++i)
        s[i] = solver_detail::Pose(b.poses()[i] - 1);
    return s;
}

} // namespace

class TestSolver : public QObject {
    Q_OBJECT
private slots:
    // Runs first: nothing may have built the tables yet.
    void tablesWaitForFirstUseAndServeSeveralThreads()
    {
        // Had any slot before this one solved a board, the tables would already be built and this
        // would fail.
        QVERIFY(!Solver::tablesReady());
        std::mt19937 rng(3);
        const Board a = gameShuffle(rng);
        const Board b = gameShuffle(rng);
        std::vector<TurnCommand> fromA, fromB;
        // The solves may start before prepareTables finishes, so they exercise waiting on a build
        // already under way.
        std::thread prepare([] { Solver::prepareTables(); });
        std::thread first([&] { fromA = Solver::solveOptimally(a); });
        std::thread second([&] { fromB = Solver::solveOptimally(b); });
        prepare.join();
        first.join();
        second.join();
        QVERIFY(Solver::tablesReady());
        QVERIFY(solves(a, fromA));
        QVERIFY(solves(b, fromB));
        // A later single-threaded solve must give the same length as the one made during the
        // build.
        QCOMPARE(fromA.size(), Solver::solveOptimally(a).size());
    }

    void knownDistances_data()
    {
        QTest::addColumn<QList<int>>("poses"); // c11..c33; empty: the commands from nine 1s
        QTest::addColumn<QStringList>("commands");
        QTest::addColumn<int>("distance");
        const QList<int> fromStart;
        // Nine 24s and whole-block turns count as solved, so solved means all nine cubes alike,
        // not all in pose 1.
        QTest::newRow("nine 1s") << fromStart << QStringList{} << 0;
        QTest::newRow("nine 24s") << QList<int>(9, 24) << QStringList{} << 0;
        QTest::newRow("whole block up") << fromStart << QStringList{"up1", "up2", "up3"} << 0;
        QTest::newRow("whole block right") << fromStart << QStringList{"rt1", "rt2", "rt3"} << 0;
        QTest::newRow("one column") << fromStart << QStringList{"lft2"} << 1;
        QTest::newRow("two rows up is one row down") << fromStart << QStringList{"up1", "up2"} << 1;
        QTest::newRow("half turn") << fromStart << QStringList{"dn3", "dn3"} << 2;
        QTest::newRow("row then column") << fromStart << QStringList{"up1", "lft1"} << 2;
        QTest::newRow("three crossing lines")
            << fromStart << QStringList{"up2", "rt2", "dn2", "lft2"} << 4;
        QTest::newRow("deepest") << QList<int>{1, 20, 18, 18, 8, 6, 6, 1, 1} << QStringList{} << 15;
    }
    void knownDistances()
    {
        QFETCH(QList<int>, poses);
        QFETCH(QStringList, commands);
        QFETCH(int, distance);
        Board b = poses.isEmpty() ? startBoard() : boardOf(poses);
        for (const QString& c : commands)
            b.apply(*turnCommandNamed(c.toStdString()));
        // Breadth-first search runs only to depth 5 to keep it cheap; deeper rows rest on the
        // solver's own figures.
        if (distance <= 5)
            QCOMPARE(breadthFirstDistance(b, 5), distance); // the table's own figure
        QCOMPARE(Solver::distanceToSolved(b), distance);
        const std::vector<TurnCommand> moves = Solver::solveOptimally(b);
        QCOMPARE(int(moves.size()), distance);
        QVERIFY(solves(b, moves));
    }

    void shortScramblesMatchBreadthFirstSearch_data()
    {
        QTest::addColumn<unsigned>("seed");
        QTest::addColumn<int>("turns");
        // turns = 3 + seed / 3 in integer division: seeds 1 and 2 give 3 turns, 3 to 5 give 4, 6
        // to 8 give 5.
        for (unsigned seed = 1; seed <= 8; ++seed)
            QTest::addRow("%d turns, seed %u", 3 + int(seed) / 3, seed) << seed << 3 + int(seed) / 3;
    }
    void shortScramblesMatchBreadthFirstSearch()
    {
        QFETCH(unsigned, seed);
        QFETCH(int, turns);
        std::mt19937 rng(seed);
        const Board b = randomTurns(rng, turns);
        const std::vector<TurnCommand> moves = Solver::solveOptimally(b);
        // The search limit is the number of random turns; a result of -1 would fail the
        // comparison.
        QCOMPARE(int(moves.size()), breadthFirstDistance(b, turns));
        QVERIFY(solves(b, moves));
    }

    // On deep boards no outside figure exists, but a true distance changes by exactly one
    // along a shortest solution and by at most one for any turn; so does every lower bound.
    void gameShufflesSolveShortestAndConsistently()
    {
        std::mt19937 rng(2024);
        for (int game = 0; game < 12; ++game) {
            const Board b = gameShuffle(rng);
            const std::vector<TurnCommand> moves = Solver::solveOptimally(b);
            const int d = int(moves.size());
            QVERIFY(solves(b, moves));
            // 15 is the deepest known row's distance, so no game shuffle may need more.
            QVERIFY(d <= 15);
            // Each shape distance is a lower bound, so none may exceed the optimal length.
            const auto bounds = solver_detail::shapeDistances(stateOf(b));
            for (int bound : bounds)
                QVERIFY(bound <= d);

            const std::optional<SolverHint> hint = Solver::nextHint(b);
            QVERIFY(hint);
            QCOMPARE(hint->movesToSolved, d);
            for (TurnCommand c : AllTurnCommands) {
                Board after = b;
                after.apply(c);
                const int e = Solver::distanceToSolved(after);
                // The command's name is the failure message, so a failing check names its turn.
                QVERIFY2(std::abs(e - d) <= 1, nameOf(c).data());
                if (c == hint->move)
                    QCOMPARE(e, d - 1);
                const auto next = solver_detail::shapeDistances(stateOf(after));
                for (std::size_t i = 0; i < bounds.size(); ++i)
                    QVERIFY2(std::abs(next[i] - bounds[i]) <= 1, nameOf(c).data());
            }
        }
    }

    void hintOnASolvedBoardIsNothing()
    {
        // Turning all three columns leaves the block solved, so no hint is given, and solving the
        // start board takes no moves.
        QVERIFY(!Solver::nextHint(afterCommands({"lft1", "lft2", "lft3"})));
        QVERIFY(Solver::solveOptimally(startBoard()).empty());
    }

    void boardsThatTurnsCannotReach_data()
    {
        QTest::addColumn<QList<int>>("poses");
        QTest::addColumn<bool>("solvable");
        // Pose 0 marks an unset cube and pose 25 lies outside the poses the other rows use; both
        // must be rejected.
        QTest::newRow("fresh board") << QList<int>(9, 0) << false;
        QTest::newRow("one cube unset") << QList<int>{1, 1, 1, 1, 0, 1, 1, 1, 1} << false;
        QTest::newRow("pose 25") << QList<int>{1, 1, 1, 1, 1, 1, 1, 1, 25} << false;
        // A quarter turn changes a pose's parity, and a line always turns three cubes at once.
        QTest::newRow("one cube a quarter turned") << QList<int>{1, 1, 1, 1, 5, 1, 1, 1, 1} << false;
        QTest::newRow("two cubes a quarter turned") << QList<int>{5, 1, 1, 1, 1, 1, 1, 1, 17} << false;
        // A half turn is two quarter turns, so parity is kept and the board is reachable.
        QTest::newRow("one cube half turned") << QList<int>{1, 1, 1, 1, 9, 1, 1, 1, 1} << true;
        // Four quarter-turned cubes keep an even count, yet the row is unreachable, so parity
        // alone does not decide.
        QTest::newRow("a square of four quarter turned") << QList<int>{5, 5, 1, 5, 5, 1, 1, 1, 1} << false;
        QTest::newRow("a row and a column turned, not where they cross")
            << QList<int>{1, 5, 5, 17, 1, 1, 17, 1, 1} << true;
    }
    void boardsThatTurnsCannotReach()
    {
        QFETCH(QList<int>, poses);
        QFETCH(bool, solvable);
        const Board b = boardOf(poses);
        if (solvable) {
            QVERIFY(solves(b, Solver::solveOptimally(b)));
            return;
        }
        // Each of the three entry points must throw rather than return a result.
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, Solver::solveOptimally(b));
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, Solver::distanceToSolved(b));
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, Solver::nextHint(b));
    }
};

QTEST_APPLESS_MAIN(TestSolver)
#include "test_solver.moc"
