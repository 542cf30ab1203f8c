/*
 * Holds two tables and the lookups on them. One table gives the face colours of each of the 24
 * poses, and the other gives the pose reached by each quarter-turn direction. Both are indexed by
 * pose - 1, and both store poses in their 1-based numbering. turn and colorOf read them for a
 * single pose. The solver turns the quarter-turn table into its own 0-based tables.
 */
#include "model/cube_orientation.h"

namespace tessaro {

// Typed in, never computed: the tests check them against the face-motion rules.
const std::array<FaceColors, PoseCount> OrientationColors = {{
    //  F  B  T  Bo L  R
    {1, 3, 5, 4, 2, 6}, // 1
    {1, 3, 6, 2, 5, 4}, // 2
    {1, 3, 4, 5, 6, 2}, // 3
    {1, 3, 2, 6, 4, 5}, // 4
    {4, 5, 1, 3, 2, 6}, // 5
    {4, 5, 6, 2, 1, 3}, // 6
    {4, 5, 3, 1, 6, 2}, // 7
    {4, 5, 2, 6, 3, 1}, // 8
    {3, 1, 4, 5, 2, 6}, // 9
    {3, 1, 6, 2, 4, 5}, // 10
    {3, 1, 5, 4, 6, 2}, // 11
    {3, 1, 2, 6, 5, 4}, // 12
    {5, 4, 3, 1, 2, 6}, // 13
    {5, 4, 6, 2, 3, 1}, // 14
    {5, 4, 1, 3, 6, 2}, // 15
    {5, 4, 2, 6, 1, 3}, // 16
    {6, 2, 5, 4, 1, 3}, // 17
    {6, 2, 3, 1, 5, 4}, // 18
    {6, 2, 4, 5, 3, 1}, // 19
    {6, 2, 1, 3, 4, 5}, // 20
    {2, 6, 5, 4, 3, 1}, // 21
    {2, 6, 1, 3, 5, 4}, // 22
    {2, 6, 4, 5, 1, 3}, // 23
    {2, 6, 3, 1, 4, 5}, // 24
}};

// Entries are 1-based poses, so turn returns them with no adjustment. The column is the numeric
// value of TurnDirection: Up 0, Down 1, Left 2, Right 3.
const std::array<std::array<CubeOrientation, 4>, PoseCount> QuarterTurns = {{
    // Up Down Left Right
    {5, 13, 17, 21},  // 1
    {22, 18, 6, 14},  // 2
    {15, 7, 23, 19},  // 3
    {20, 24, 16, 8},  // 4
    {9, 1, 20, 22},   // 5
    {23, 17, 10, 2},  // 6
    {3, 11, 24, 18},  // 7
    {19, 21, 4, 12},  // 8
    {13, 5, 19, 23},  // 9
    {24, 20, 14, 6},  // 10
    {7, 15, 21, 17},  // 11
    {18, 22, 8, 16},  // 12
    {1, 9, 18, 24},   // 13
    {21, 19, 2, 10},  // 14
    {11, 3, 22, 20},  // 15
    {17, 23, 12, 4},  // 16
    {6, 16, 11, 1},   // 17
    {2, 12, 7, 13},   // 18
    {14, 8, 3, 9},    // 19
    {10, 4, 15, 5},   // 20
    {8, 14, 1, 11},   // 21
    {12, 2, 5, 15},   // 22
    {16, 6, 9, 3},    // 23
    {4, 10, 13, 7},   // 24
}};

// This is the guard that turn uses. The solver also checks every cube with it before it searches.
bool isPose(int value)
{
    return value >= 1 && value <= PoseCount;
}

// Reads row pose - 1 with no check of its own, so the caller must keep pose within 1..24.
const FaceColors& colorsOf(CubeOrientation pose)
{
    return OrientationColors[pose - 1];
}

// Every Face value has its own case. The final 0 is reached only for a value outside the
// enumeration, and it lies outside the colour range 1..6.
FaceColor colorOf(CubeOrientation pose, Face face)
{
    const FaceColors& c = colorsOf(pose);
    switch (face) {
    case Face::Front: return c.front;
    case Face::Back: return c.back;
    case Face::Top: return c.top;
    case Face::Bottom: return c.bottom;
    case Face::Left: return c.left;
    case Face::Right: return c.right;
    }
    return 0;
}

// Values outside 1..24 come back untouched, so an unset cube stays 0 through any number of turns.
CubeOrientation turn(TurnDirection direction, CubeOrientation pose)
{
    if (!isPose(pose))
        return pose;
    return QuarterTurns[pose - 1][static_cast<int>(direction)];
}

} // namespace tessaro
