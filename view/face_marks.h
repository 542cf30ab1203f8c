#pragma once

#include "model/cube_orientation.h"
#include "view/face_colors.h"

#include <vector>

namespace tessaro {

// A mark for each face colour, so that a face can be told by its shape as well as its colour:
// six outlines that no quarter-turn makes alike.
enum class MarkShape { Disc, Frame, Triangle, Cross, Star, Crescent };
constexpr int MarkShapeCount = 6;

// 1 magenta a disc, 2 blue a square frame, 3 red a triangle, 4 light green a cross,
// 5 yellow a star, 6 light cyan a crescent.
MarkShape markShapeOf(FaceColor color);

struct Point {
    double x, y;
    bool operator==(const Point&) const = default;
};

// A mark's outline in its own square, -1 to 1 either way, y downward: closed contours, filled
// by the even-odd rule (the frame's hole and the crescent's hollow are not filled).
using Contour = std::vector<Point>;
const std::vector<Contour>& markOutline(MarkShape shape);
// Whether a point of the mark's square lies inside the mark.
bool markContains(MarkShape shape, Point p);

// Where a mark stands in a picture: the point (x, y) of its square is at
// centre + x * across + y * down, so on a slanted face the mark slants with it.
struct MarkFrame {
    Point centre, across, down;
    Point at(Point p) const
    {
        return {centre.x + p.x * across.x + p.y * down.x, centre.y + p.x * across.y + p.y * down.y};
    }
};

// A mark spans this share of its face either way.
constexpr double MarkShare = 0.4;

// Marks are black or white, whichever stands out more from the face as it is lit.
enum class Ink { Black, White };
Ink markInk(Rgb face);
Rgb inkRgb(Ink ink);
// How much a colour stands out from another, from 1 (not at all) to 21 (black on white):
// the ratio of their relative luminances, each plus 0.05.
double contrastRatio(Rgb a, Rgb b);

} // namespace tessaro
