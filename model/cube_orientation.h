#pragma once

#include <array>
#include <cstdint>

namespace tessaro {

// The six faces as the player sees them; fixed with respect to the window.
enum class Face { Front, Back, Top, Bottom, Left, Right };

// A face colour, 1..6. Opposite faces carry 1 and 3, 2 and 6, 4 and 5.
using FaceColor = int;

// One of the 24 poses of a cube, 1..24; 0 while no pose has been set.
using CubeOrientation = std::int16_t;

constexpr CubeOrientation StartPose = 1;
constexpr int PoseCount = 24;

// Up carries the Front colour to the Top, Left carries it to the Left face.
enum class TurnDirection { Up, Down, Left, Right };

struct FaceColors {
    FaceColor front, back, top, bottom, left, right;
};

// Colours of every pose, indexed by pose - 1.
extern const std::array<FaceColors, PoseCount> OrientationColors;

// Pose after a quarter-turn, indexed by pose - 1; columns Up, Down, Left, Right.
extern const std::array<std::array<CubeOrientation, 4>, PoseCount> QuarterTurns;

bool isPose(int value);

// The colour on one face of a pose; pose must be 1..24.
FaceColor colorOf(CubeOrientation pose, Face face);
const FaceColors& colorsOf(CubeOrientation pose);

// The pose after a quarter-turn; anything outside 1..24, 0 included, comes back unchanged.
CubeOrientation turn(TurnDirection direction, CubeOrientation pose);

} // namespace tessaro
