#pragma once

#include "model/cube_orientation.h"
#include "view/box_places.h"
#include "view/face_colors.h"
#include "view/face_marks.h"

#include <array>
#include <string>
#include <vector>

namespace tessaro {

// The drawing behind the game's pictures, in window pixels: the block and the inspector's cube
// in the oblique view, and the inspector's arrows. Every picture shows part of it.

// One face of a cube drawing: its four corners in drawing order. Fronts are numbered row * 3 +
// column - 4 (0..8), the block's tops by column and its rights by row (1..3), the inspector's 0.
struct FaceQuad {
    Face face; // Front, Top or Right
    int index;
    std::array<Point, 4> corners;
};

// The block's fifteen visible faces: each recedes toward the upper right along the diagonal of
// the corner box. Boxes overlap their neighbours by a pixel or two; edges lie on pixel centres
// where the boxes that show them overlap, so that every box agrees with its neighbours.
std::vector<FaceQuad> blockFaceQuads();
// The inspector's cube: its front, top and right faces, at its own size.
std::vector<FaceQuad> inspectorFaceQuads();

Lighting lightingOf(Face face);

// The mark of a face: centred on it, spanning MarkShare of it along both of its edges.
MarkFrame markFrameOn(const FaceQuad& quad);

// The inspector's arrows that point at the hidden faces: from the left, from below and from
// behind (down and to the left).
enum class StraightArrow { PointingRight, PointingUp, PointingDownLeft };
// Its outline in a picture of that size: the tail's two corners first, the tip in the middle.
std::vector<Point> straightArrowOutline(StraightArrow arrow, double width, double height);
// An arrow carries its mark upright in its head.
MarkFrame markFrameOnArrow(StraightArrow arrow, double width, double height);

// A face a picture shows in its colour.
struct PaintedFace {
    Face face;
    int index;
    FaceColor color;
};

// What one picture file shows, by its name: where in the window it is drawn, and either cube
// faces, or an arrow in the colour of the face it points at, or (a blank) the paper alone.
struct PictureLayout {
    enum class Drawing { Block, Inspector, Arrow, Paper };
    Drawing drawing;
    PixelRect area;
    std::vector<PaintedFace> faces; // Block and Inspector
    StraightArrow arrow = StraightArrow::PointingRight;
    FaceColor arrowColor = 0;
};
// For any of the game's 181 picture names; anything else is refused (std::invalid_argument).
PictureLayout layoutOf(const std::string& name);

// A mark as a picture shows it, in the picture's pixels at the window's size.
struct PlacedMark {
    FaceColor color;
    MarkShape shape;
    Ink ink;
    MarkFrame frame;
};
// The marks of every face the picture shows, each where its face lies: a face that lies mostly
// in the neighbouring box may reach into this one with part of its mark.
std::vector<PlacedMark> marksOf(const PictureLayout& layout);

} // namespace tessaro
