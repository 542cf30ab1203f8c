#include "model/solver.h"

#include "model/solver_tables.h"

#include <atomic>
#include <mutex>
#include <optional>
#include <stdexcept>

namespace tessaro {

namespace solver_detail {

namespace {

using State = BoardState;

// Per line: the first quarter turn (Up or Left), its partner (Down or Right) and the half turn.
constexpr int Kinds = 3;
constexpr int HalfTurn = 2;

// Two rows, c11..c23: read in every placement it covers each pair of rows and, transposed,
// each pair of columns.
constexpr Shape LinePairShape = {0, 1, 2, 3, 4, 5};
// All but c11, c12 and c23. Up to permutations of rows and of columns and a transposition there
// are four kinds of six-cube shapes; measured on game shuffles, this one leaves the search the
// fewest positions, about a tenth of what the pairs of lines alone leave, so both bound it.
constexpr Shape BoundingShape = {2, 3, 4, 6, 7, 8};

struct BoundingTable {
    PatternTable pattern;
    std::vector<ShapeImage> images;
    explicit BoundingTable(const Shape& shape)
        : pattern(shape)
        , images(imagesOf(shape))
    {
    }
};

struct Tables {
    std::array<BoundingTable, 2> bounds;
    // [line][kind]: the pose each cube of that line takes.
    std::array<std::array<const std::array<Pose, Poses>*, Kinds>, Lines> turn;
    // [transposed][p][r]: pose p relative to pose r, coded as rank + 16 * parity.
    std::array<std::array<std::array<std::uint8_t, Poses>, Poses>, 2> code;

    Tables()
        : bounds{BoundingTable(BoundingShape), BoundingTable(LinePairShape)}
    {
        const PoseAlgebra& a = poseAlgebra();
        for (int line = 0; line < Lines; ++line) {
            const int first = isRow(line) ? static_cast<int>(TurnDirection::Up)
                                          : static_cast<int>(TurnDirection::Left);
            turn[line] = {&a.quarter[first], &a.quarter[first + 1], &a.half[isRow(line) ? 0 : 1]};
        }
        for (int p = 0; p < Poses; ++p)
            for (int r = 0; r < Poses; ++r)
                for (int t = 0; t < 2; ++t) {
                    const Pose q = t ? a.transpose[a.relative[p][r]] : a.relative[p][r];
                    code[t][p][r] = static_cast<std::uint8_t>(a.rankInParity[q] | (a.odd[q] << 4));
                }
    }

    int distance(const State& s, const PatternTable& pattern, const ShapeImage& image) const
    {
        const auto& c = code[image.transposed];
        const auto& at = image.places;
        const int r = s[at[0]];
        return pattern.distance(pattern.indexOfCodes(
            {c[s[at[1]]][r], c[s[at[2]]][r], c[s[at[3]]][r], c[s[at[4]]][r], c[s[at[5]]][r]}));
    }

    // Every reading of the shape bounds the distance; the largest, or the first over the budget.
    int lowerBound(const State& s, int budget) const
    {
        int h = 0;
        for (const BoundingTable& table : bounds)
            for (const ShapeImage& image : table.images) {
                const int d = distance(s, table.pattern, image);
                if (d > h) {
                    h = d;
                    if (h > budget)
                        return h;
                }
            }
        return h;
    }

    std::size_t bytes() const { return bounds[0].pattern.bytes() + bounds[1].pattern.bytes(); }
};

std::atomic<bool> g_ready{false};

const Tables& tables()
{
    static std::once_flag once;
    static std::optional<Tables> built;
    std::call_once(once, [] {
        built.emplace();
        g_ready.store(true, std::memory_order_release);
    });
    return *built;
}

struct Step {
    int line;
    int kind;
};

bool allAlike(const State& s)
{
    for (Pose p : s)
        if (p != s[0])
            return false;
    return true;
}

class Search {
public:
    explicit Search(std::uint64_t& positions)
        : m_t(tables())
        , m_positions(positions)
    {
    }

    std::vector<Step> run(const State& start)
    {
        const int h = m_t.lowerBound(start, 1 << 20);
        for (int bound = h;; ++bound) {
            m_path.clear();
            if (descend(start, 0, h, bound, -1))
                return m_path;
        }
    }

private:
    State apply(State s, int line, int kind) const
    {
        const auto& turn = *m_t.turn[line][kind];
        for (int c : LineCubes[line])
            s[c] = turn[s[c]];
        return s;
    }

    // g + h <= bound on entry. Rows commute with rows and columns with columns, so a run of
    // either kind is searched in increasing line order only, and a line is never turned twice
    // in a row since a half turn covers that.
    bool descend(const State& s, int g, int h, int bound, int lastLine)
    {
        ++m_positions;
        if (h == 0 && allAlike(s))
            return true;
        const int remaining = bound - g;
        for (int line = 0; line < Lines; ++line) {
            if (line == lastLine)
                continue;
            if (lastLine >= 0 && isRow(line) == isRow(lastLine) && line < lastLine)
                continue;
            for (int kind = 0; kind < Kinds; ++kind) {
                const int cost = kind == HalfTurn ? 2 : 1;
                const int budget = remaining - cost;
                const State t = apply(s, line, kind);
                const int th = m_t.lowerBound(t, budget);
                if (th > budget)
                    continue;
                m_path.push_back({line, kind});
                if (descend(t, g + cost, th, bound, line))
                    return true;
                m_path.pop_back();
            }
        }
        return false;
    }

    const Tables& m_t;
    std::uint64_t& m_positions;
    std::vector<Step> m_path;
};

TurnCommand commandFor(int line, int kind)
{
    // up1..up3, dn1..dn3, lft1..lft3, rt1..rt3; a half turn goes the first way twice.
    const int index = isRow(line) ? line : line - 3;
    const int group = (isRow(line) ? 0 : 2) + (kind == 1 ? 1 : 0);
    return static_cast<TurnCommand>(group * 3 + index);
}

} // namespace

std::vector<TurnCommand> searchShortest(const Board& board, std::uint64_t& positions)
{
    State start;
    for (int i = 0; i < 9; ++i)
        start[i] = static_cast<Pose>(board.poses()[i] - 1);
    std::vector<TurnCommand> moves;
    for (const Step& step : Search(positions).run(start)) {
        const TurnCommand c = commandFor(step.line, step.kind);
        moves.push_back(c);
        if (step.kind == HalfTurn)
            moves.push_back(c);
    }
    return moves;
}

std::size_t tableBytes()
{
    return tables().bytes();
}

std::vector<int> shapeDistances(const BoardState& s)
{
    const Tables& t = tables();
    std::vector<int> distances;
    for (const BoundingTable& table : t.bounds)
        for (const ShapeImage& image : table.images)
            distances.push_back(t.distance(s, table.pattern, image));
    return distances;
}

} // namespace solver_detail

namespace {

void requireSolvable(const Board& board)
{
    for (CubeOrientation pose : board.poses())
        if (!isPose(pose))
            throw std::invalid_argument("every cube needs a pose 1..24 before solving");
    // Each turn changes the parity of every cube on its line, so around any rectangle of four
    // cubes the parities change an even number of times: boards that break this are unsolvable.
    const auto& odd = solver_detail::poseAlgebra().odd;
    auto parity = [&](int row, int column) { return odd[board.at(row, column) - 1]; };
    for (int row = 2; row <= 3; ++row)
        for (int column = 2; column <= 3; ++column)
            if (parity(1, 1) ^ parity(1, column) ^ parity(row, 1) ^ parity(row, column))
                throw std::invalid_argument("no sequence of turns reaches this board");
}

} // namespace

void Solver::prepareTables()
{
    solver_detail::tables();
}

bool Solver::tablesReady()
{
    return solver_detail::g_ready.load(std::memory_order_acquire);
}

std::vector<TurnCommand> Solver::solveOptimally(const Board& board)
{
    requireSolvable(board);
    std::uint64_t positions = 0;
    return solver_detail::searchShortest(board, positions);
}

int Solver::distanceToSolved(const Board& board)
{
    return static_cast<int>(solveOptimally(board).size());
}

std::optional<SolverHint> Solver::nextHint(const Board& board)
{
    const std::vector<TurnCommand> moves = solveOptimally(board);
    if (moves.empty())
        return std::nullopt;
    return SolverHint{moves.front(), static_cast<int>(moves.size())};
}

} // namespace tessaro
