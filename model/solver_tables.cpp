/*
 * Derives the rotation algebra of the 24 poses from the quarter-turn table, then builds distance
 * tables for six-cube shapes on it. makePoseAlgebra renumbers poses from 0 and finds, for each
 * pose, a word of turns, its parity, the group product, inverses, relative poses and a rotation
 * that swaps the row and column axes. PatternTable codes each cube by its pose relative to the
 * shape's first cube. It then fills a 4-bit distance for every such state by breadth-first search
 * over quarter turns. imagesOf lists each distinct placement of a shape under row and column
 * permutations and transposition.
 */
#include "model/solver_tables.h"

#include "model/cube_orientation.h"

#include <algorithm>
#include <stdexcept>

namespace tessaro::solver_detail {

namespace {

// Down is Up + 1 and Right is Left + 1. The code below counts on this when it writes first + 1 for
// the opposite quarter turn.
constexpr int Up = static_cast<int>(TurnDirection::Up);
constexpr int Down = static_cast<int>(TurnDirection::Down);
constexpr int Left = static_cast<int>(TurnDirection::Left);
constexpr int Right = static_cast<int>(TurnDirection::Right);

PoseAlgebra makePoseAlgebra()
{
    PoseAlgebra a{};
    // Converts to 0-based numbering, so pose 1 becomes 0.
    for (int p = 0; p < Poses; ++p)
        for (int d = 0; d < 4; ++d)
            a.quarter[d][p] = static_cast<Pose>(QuarterTurns[p][d] - 1);
    // Builds each half turn as two quarter turns in the first direction of its axis. Index 0 holds
    // the Up axis and index 1 the Left axis.
    for (int p = 0; p < Poses; ++p) {
        a.half[0][p] = a.quarter[Up][a.quarter[Up][p]];
        a.half[1][p] = a.quarter[Left][a.quarter[Left][p]];
    }

    // A word of turns reaching each pose from pose 1; the same word applied to pose b gives a*b.
    std::array<std::vector<int>, Poses> word;
    std::array<bool, Poses> seen{};
    std::array<int, 2> count{};
    // Breadth first from pose 0, with the queue growing as it is read, so each word is a shortest
    // one.
    std::vector<int> queue{0};
    seen[0] = true;
    for (std::size_t i = 0; i < queue.size(); ++i) {
        const int p = queue[i];
        for (int d = 0; d < 4; ++d) {
            const int q = a.quarter[d][p];
            if (!seen[q]) {
                seen[q] = true;
                word[q] = word[p];
                word[q].push_back(d);
                queue.push_back(q);
            }
        }
    }
    // Stops here unless every pose was reached, since an unreached pose would have no word and no
    // parity.
    if (queue.size() != Poses)
        throw std::logic_error("quarter turns do not reach every pose");
    // Parity is the word length mod 2. Each pose is also ranked within its parity class, and
    // byParity maps that rank back to the pose. Worked example: pose 0 has an empty word, so it is
    // even, has rank 0, and byParity[0][0] is 0.
    for (int p = 0; p < Poses; ++p) {
        const int parity = word[p].size() % 2;
        a.odd[p] = static_cast<std::uint8_t>(parity);
        a.rankInParity[p] = static_cast<std::uint8_t>(count[parity]);
        a.byParity[parity][count[parity]++] = static_cast<Pose>(p);
    }
    // decode reads each rank as a base-12 digit, so each class must hold exactly 12 poses.
    // Checking the even class is enough, because the two classes together hold 24.
    if (count[0] != Poses / 2)
        throw std::logic_error("poses do not split evenly by parity");
    // product[x][b] runs x's word on b. Because x's word is empty when x is 0, product[0][b] is b.
    for (int x = 0; x < Poses; ++x)
        for (int b = 0; b < Poses; ++b) {
            int p = b;
            for (int d : word[x])
                p = a.quarter[d][p];
            a.product[x][b] = static_cast<Pose>(p);
        }
    // The inverse of x is the b that x's word carries to pose 0.
    for (int x = 0; x < Poses; ++x)
        for (int b = 0; b < Poses; ++b)
            if (a.product[x][b] == 0)
                a.inverse[x] = static_cast<Pose>(b);
    // relative[r][r] is always 0, because product[r][inverse[r]] is 0 by the definition of the
    // inverse.
    for (int p = 0; p < Poses; ++p)
        for (int r = 0; r < Poses; ++r)
            a.relative[p][r] = a.product[p][a.inverse[r]];

    // Any rotation that swaps the two turning axes will do; take the first.
    for (int c = 0; c < Poses; ++c) {
        // Conjugation by c: x maps to c * x * c⁻¹.
        std::array<Pose, Poses> conj;
        for (int x = 0; x < Poses; ++x)
            conj[x] = a.product[a.product[c][x]][a.inverse[c]];
        // Checks that conj maps a turn in direction from to a turn in direction to for every one
        // of the 24 poses.
        auto carries = [&](int from, int to) {
            for (int x = 0; x < Poses; ++x)
                if (conj[a.quarter[from][x]] != a.quarter[to][conj[x]])
                    return false;
            return true;
        };
        // Either sense of each turn is accepted, so the two axes only need to swap, whatever
        // direction each turn ends up taking.
        if ((carries(Left, Up) || carries(Left, Down)) && (carries(Up, Left) || carries(Up, Right))) {
            a.transpose = conj;
            return a;
        }
    }
    throw std::logic_error("no rotation swaps the turning axes");
}

// Marks a state that has no distance yet. Filling bytes with 0xFF sets both nibbles of each byte
// to this value.
constexpr int Unknown = 0xF;

} // namespace

// Built on the first call. The language runs the initializer of a local static only once, even
// when threads race for it.
const PoseAlgebra& poseAlgebra()
{
    static const PoseAlgebra algebra = makePoseAlgebra();
    return algebra;
}

// PatternTable constructor.
PatternTable::PatternTable(const Shape& shape)
{
    const PoseAlgebra& a = poseAlgebra();

    struct Move {
        int direction;
        std::vector<int> cubes; // positions within the shape
    };
    std::vector<Move> moves;
    // Each line that crosses the shape adds one quarter turn each way, acting on the shape
    // positions it covers. A line that misses the shape would leave every state unchanged, so it
    // is skipped. Half turns are not added as moves, so each distance is counted in quarter turns.
    for (int line = 0; line < Lines; ++line) {
        std::vector<int> cubes;
        for (int k = 0; k < 6; ++k)
            for (int place : LineCubes[line])
                if (shape[k] == place)
                    cubes.push_back(k);
        if (cubes.empty())
            continue;
        const int first = isRow(line) ? Up : Left;
        moves.push_back({first, cubes});
        moves.push_back({first + 1, cubes});
    }

    // The parity patterns that turns reach from six alike, as bits of cubes 1..5 relative to 0.
    std::vector<unsigned> raw{0};
    for (std::size_t i = 0; i < raw.size(); ++i)
        for (const Move& m : moves) {
            unsigned next = raw[i];
            for (int k : m.cubes)
                next ^= 1u << k;
            if (std::find(raw.begin(), raw.end(), next) == raw.end())
                raw.push_back(next);
        }
    // The value 0xFF marks a 5-bit pattern that turns never reach. For a reached pattern, the
    // entry holds its slot in m_patterns.
    m_patternPlace.fill(0xFF);
    for (unsigned bits : raw) {
        // Worked example: with bits 000011, cube 0 is odd, so the bits are complemented to 111100.
        // Shifting and masking then gives 11110: cubes 2 to 5 differ in parity from cube 0, and
        // cube 1 matches it.
        const unsigned relative = (bits & 1) ? ~bits : bits;
        const unsigned pattern = (relative >> 1) & 0x1F;
        if (m_patternPlace[pattern] == 0xFF) {
            m_patternPlace[pattern] = static_cast<std::uint8_t>(m_patterns.size());
            m_patterns.push_back(pattern);
        }
    }
    // Every reached pattern gets RankStates slots. Two 4-bit distances share a byte, so the byte
    // count is rounded up.
    m_states = RankStates * m_patterns.size();
    m_nibbles.assign((m_states + 1) / 2, 0xFF);

    // Takes the cubes by value, so the caller's array is not changed.
    auto neighbour = [&](std::array<Pose, 6> cubes, const Move& m) {
        for (int k : m.cubes)
            cubes[k] = a.quarter[m.direction][cubes[k]];
        return index(cubes);
    };

    // Breadth first, one level per sweep. Once the unknown states are fewer than the newest
    // level, it is cheaper to ask each unknown state whether a neighbour sits on that level.
    set(0, 0);
    // State 0 is pattern slot 0 with all ranks 0. Every cube is then pose 0 relative to cube 0, so
    // this is the state with all six cubes alike.
    std::size_t unknown = m_states - 1;
    std::size_t level = 1;
    for (int depth = 0; unknown > 0; ++depth) {
        // The next distance must stay below Unknown, or a stored value could not be told apart
        // from the marker.
        if (depth + 1 >= Unknown)
            throw std::logic_error("shape distances do not fit in four bits");
        std::size_t next = 0;
        // A forward sweep expands the states at the current depth. A backward sweep instead asks
        // each unknown state whether any neighbour sits at that depth.
        if (unknown > level) {
            for (std::size_t i = 0; i < m_states; ++i) {
                if (distance(i) != depth)
                    continue;
                const auto cubes = decode(i);
                for (const Move& m : moves) {
                    const std::size_t j = neighbour(cubes, m);
                    if (distance(j) == Unknown) {
                        set(j, depth + 1);
                        ++next;
                    }
                }
            }
        } else {
            for (std::size_t i = 0; i < m_states; ++i) {
                if (distance(i) != Unknown)
                    continue;
                const auto cubes = decode(i);
                for (const Move& m : moves) {
                    if (distance(neighbour(cubes, m)) == depth) {
                        set(i, depth + 1);
                        ++next;
                        break;
                    }
                }
            }
        }
        // If a level adds nothing while states remain unknown, the search would loop forever, so
        // it throws instead.
        if (next == 0)
            throw std::logic_error("some shape states cannot be reached");
        unknown -= next;
        level = next;
    }
}

// Codes each of cubes 1..5 by its pose relative to cube 0. The rank (0..11) goes in the low four
// bits and the parity in bit 4.
std::size_t PatternTable::index(const std::array<Pose, 6>& cubes) const
{
    const PoseAlgebra& a = poseAlgebra();
    std::array<std::uint8_t, 5> codes;
    for (int k = 1; k < 6; ++k) {
        const Pose q = a.relative[cubes[k]][cubes[0]];
        codes[k - 1] = static_cast<std::uint8_t>(a.rankInParity[q] | (a.odd[q] << 4));
    }
    return indexOfCodes(codes);
}

// Rebuilds one representative from the index, with cube 0 fixed at pose 0. Cube k takes the parity
// from bit k - 1 and the next base-12 digit as its rank, lowest digit first. Worked example: a
// rank of 13 gives cubes 1 and 2 rank 1, and the rest rank 0.
std::array<Pose, 6> PatternTable::decode(std::size_t index) const
{
    const PoseAlgebra& a = poseAlgebra();
    const unsigned pattern = m_patterns[index / RankStates];
    std::size_t rank = index % RankStates;
    std::array<Pose, 6> cubes{};
    for (int k = 1; k < 6; ++k) {
        cubes[k] = a.byParity[(pattern >> (k - 1)) & 1][rank % 12];
        rank /= 12;
    }
    return cubes;
}

// Goes through 2 × 6 × 6 = 72 placements of the shape. A placement is kept only when it covers a
// set of the nine cells that no earlier placement covered.
std::vector<ShapeImage> imagesOf(const Shape& shape)
{
    constexpr int orders[6][3] = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};
    std::vector<ShapeImage> images;
    std::vector<unsigned> covered;
    for (bool transposed : {false, true})
        for (const auto& rows : orders)
            for (const auto& columns : orders) {
                ShapeImage image{{}, transposed};
                unsigned set = 0;
                for (int k = 0; k < 6; ++k) {
                    // shape[k] / 3 and shape[k] % 3 give the 0-based row and column. Those are
                    // permuted first, and the result is then transposed.
                    int row = rows[shape[k] / 3];
                    int column = columns[shape[k] % 3];
                    if (transposed)
                        std::swap(row, column);
                    image.places[k] = row * 3 + column;
                    set |= 1u << image.places[k];
                }
                // The same cubes read another way give the same distance.
                if (std::find(covered.begin(), covered.end(), set) == covered.end()) {
                    covered.push_back(set);
                    images.push_back(image);
                }
            }
    return images;
}

} // namespace tessaro::solver_detail
