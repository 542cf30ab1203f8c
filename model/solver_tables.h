#pragma once

// Internals of the solver, shared with its tests and benchmark.

#include "model/board.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace tessaro::solver_detail {

// Poses here are 0..23 (pose number minus one), so pose 1 is 0.
using Pose = std::uint8_t;
constexpr int Poses = 24;

// The 24 poses as rotations. A turn rotates a cube in the window's frame, so it multiplies a
// pose from the left; multiplying every cube from the right only repaints the cubes alike,
// which changes neither the moves nor the solved test, so distances ignore it.
struct PoseAlgebra {
    // Indexed by TurnDirection: Up, Down, Left, Right.
    std::array<std::array<Pose, Poses>, 4> quarter;
    // Half turns about the left-to-right axis (0) and the vertical axis (1).
    std::array<std::array<Pose, Poses>, 2> half;
    // product[a][b]: rotation a after rotation b, both read as rotations away from pose 1.
    std::array<std::array<Pose, Poses>, Poses> product;
    std::array<Pose, Poses> inverse;
    // relative[p][r] = p * inverse(r): pose p seen from a cube that stands in pose r.
    std::array<std::array<Pose, Poses>, Poses> relative;
    // A quarter turn swaps pairs of the cube's four long diagonals, an odd permutation, so every
    // pose is either an even or an odd number of quarter turns away from pose 1.
    std::array<std::uint8_t, Poses> odd;
    // Each pose's place among the twelve poses of its parity, and back.
    std::array<std::uint8_t, Poses> rankInParity;
    std::array<std::array<Pose, Poses / 2>, 2> byParity;
    // A rotation by a quarter about the front-to-back axis, applied by conjugation: it turns the
    // left-to-right axis into the vertical one and back, so rows and columns trade places.
    std::array<Pose, Poses> transpose;
};

const PoseAlgebra& poseAlgebra();

// The nine cubes c11..c33; place = (row - 1) * 3 + (column - 1).
using BoardState = std::array<Pose, 9>;
// Lines 0..2 are rows 1..3, lines 3..5 columns 1..3.
constexpr int Lines = 6;
constexpr std::array<std::array<int, 3>, Lines> LineCubes = {{
    {0, 1, 2}, {3, 4, 5}, {6, 7, 8}, {0, 3, 6}, {1, 4, 7}, {2, 5, 8}}};
constexpr bool isRow(int line) { return line < 3; }

// Six places of the board, the first one the cube that the others are measured against.
using Shape = std::array<int, 6>;

// Exact quarter-turn distance to "all six alike" for every reachable state of the cubes of a
// shape, moved by every line through them (a line moves only its cubes inside the shape).
//
// A state is the pose of cubes 1..5 relative to cube 0. Every quarter turn changes the parity
// of each cube it moves, so the parities that can occur together form a small subspace: the
// index keeps each relative pose's rank among its parity, 12^5 ways, times the parity patterns
// that can occur. Within a parity the poses reach each other freely: turning a row and a column
// and back again moves only the cube where they cross.
class PatternTable {
public:
    explicit PatternTable(const Shape& shape);

    // Six raw poses in shape order.
    std::size_t index(const std::array<Pose, 6>& cubes) const;
    // The same from the five relative poses, each coded as rank + 16 * parity.
    std::size_t indexOfCodes(const std::array<std::uint8_t, 5>& codes) const
    {
        std::size_t rank = 0;
        unsigned parity = 0;
        for (int k = 4; k >= 0; --k) {
            rank = rank * 12 + (codes[k] & 0xF);
            parity = parity * 2 + (codes[k] >> 4);
        }
        return rank + RankStates * static_cast<std::size_t>(m_patternPlace[parity]);
    }
    int distance(std::size_t index) const
    {
        return (m_nibbles[index >> 1] >> ((index & 1) * 4)) & 0xF;
    }
    std::size_t bytes() const { return m_nibbles.size(); }

    static constexpr std::size_t RankStates = 12u * 12u * 12u * 12u * 12u;

private:
    std::array<Pose, 6> decode(std::size_t index) const;
    void set(std::size_t index, int value)
    {
        std::uint8_t& b = m_nibbles[index >> 1];
        const int shift = (index & 1) * 4;
        b = static_cast<std::uint8_t>((b & ~(0xF << shift)) | (value << shift));
    }

    // Five parity bits, cube k at bit k - 1, to their place among the patterns that occur.
    std::array<std::uint8_t, 32> m_patternPlace{};
    std::vector<unsigned> m_patterns;
    std::size_t m_states = 0;
    std::vector<std::uint8_t> m_nibbles;
};

// Where a table reads the board: the shape's places after a permutation of the rows and one of
// the columns (which map turns to turns), and possibly transposed, with every pose conjugated.
struct ShapeImage {
    std::array<int, 6> places;
    bool transposed;
};
std::vector<ShapeImage> imagesOf(const Shape& shape);

// The search behind Solver, also counting the positions it looks at. The board must be solvable.
std::vector<TurnCommand> searchShortest(const Board& board, std::uint64_t& positions);

// Bytes held by the tables, once built.
std::size_t tableBytes();
// The distance of each reading of the shapes that bound the search; the bound is the largest.
std::vector<int> shapeDistances(const BoardState& s);

} // namespace tessaro::solver_detail
