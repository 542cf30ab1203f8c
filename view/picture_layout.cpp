/*
 * Works out, in window pixels, where each face of the block and the inspector lies and where a
 * mark goes on it. layoutOf reads a picture name into the box it is drawn in and the faces it
 * paints, with their colours. marksOf then takes the faces' quads from blockFaceQuads or
 * inspectorFaceQuads, sets a MarkFrame on each through markFrameOn, and moves it into the
 * picture's own coordinates. Arrow pictures get one frame inside their head instead, and blank
 * pictures none.
 */
#include "view/picture_layout.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace tessaro {

namespace {

Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
Point operator*(Point a, double k) { return {a.x * k, a.y * k}; }
double length(Point a) { return std::hypot(a.x, a.y); }

// A box's place in pixels, from its entry in the box tables.
PixelRect pixels(BlockBox box) { return toPixels(placeOf(box).twips); }
PixelRect pixels(InspectorBox box) { return toPixels(placeOf(box).twips); }
// Last pixel inside, not one past: x 10 and width 5 give 14.
int right(const PixelRect& r) { return r.x + r.width - 1; }
int bottom(const PixelRect& r) { return r.y + r.height - 1; }

// Corners run top-left, top-right, bottom-right, bottom-left, the order markFrameOn's front case
// reads.
std::array<Point, 4> rectangle(Point topLeft, Point bottomRight)
{
    return {topLeft, {bottomRight.x, topLeft.y}, bottomRight, {topLeft.x, bottomRight.y}};
}

// Edge a to b, then that edge moved by shift, back toward a.
std::array<Point, 4> parallelogram(Point a, Point b, Point shift)
{
    return {a, b, b + shift, a + shift};
}

struct ParsedName {
    std::string prefix;
    std::vector<int> digits;
};

// A lowercase prefix, one or two digits from 0 to 6, then exactly ".bmp": "ur23.bmp" gives "ur"
// and {2, 3}, while "f7.bmp", "f123.bmp" and "F4.bmp" throw.
ParsedName parse(const std::string& name)
{
    ParsedName parsed;
    std::size_t i = 0;
    while (i < name.size() && name[i] >= 'a' && name[i] <= 'z')
        parsed.prefix += name[i++];
    while (i < name.size() && name[i] >= '0' && name[i] <= '9')
        parsed.digits.push_back(name[i++] - '0');
    if (name.substr(i) != ".bmp" || parsed.digits.empty() || parsed.digits.size() > 2)
        throw std::invalid_argument("not a picture name: " + name);
    for (int d : parsed.digits)
        if (d > 6)
            throw std::invalid_argument("not a picture name: " + name);
    return parsed;
}

// The first quad with that face and index; none throws.
FaceQuad quadOf(const std::vector<FaceQuad>& quads, Face face, int index)
{
    for (const FaceQuad& q : quads)
        if (q.face == face && q.index == index)
            return q;
    throw std::invalid_argument("no such face");
}

} // namespace

std::vector<FaceQuad> blockFaceQuads()
{
    // The edge between two front boxes lies on the first column of the later one, which is
    // also where the top-strip box above it starts its slanted line.
    double columns[4], rows[4];
    const BlockBox firstRow[] = {BlockBox::c11, BlockBox::c12, BlockBox::c13};
    for (int i = 0; i < 3; ++i)
        columns[i] = pixels(firstRow[i]).x + 0.5;
    // The front's right edge is where the right strip begins.
    columns[3] = pixels(BlockBox::xc24).x + 0.5;
    const BlockBox firstColumn[] = {BlockBox::c11, BlockBox::c21, BlockBox::c31};
    for (int i = 0; i < 3; ++i)
        rows[i] = pixels(firstColumn[i]).y + 0.5;
    // The bottom edge goes through the last pixel row of c31.
    rows[3] = bottom(pixels(BlockBox::c31)) + 0.5;
    // The corner box spans exactly one depth step from its lower-left to its upper-right pixel.
    const PixelRect corner = pixels(BlockBox::xc14);
    // Up and to the right, so its y is negative.
    const Point depth{double(corner.width - 1), -double(corner.height - 1)};

    std::vector<FaceQuad> quads;
    // Front quads are indexed 0 to 8 by rows, so row 2, column 3 is 5; top quads take their
    // column, 1 to 3, and right quads their row.
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 3; ++c)
            quads.push_back({Face::Front, (r - 1) * 3 + (c - 1),
                             rectangle({columns[c - 1], rows[r - 1]}, {columns[c], rows[r]})});
    for (int c = 1; c <= 3; ++c)
        quads.push_back({Face::Top, c, parallelogram({columns[c], rows[0]}, {columns[c - 1], rows[0]}, depth)});
    for (int r = 1; r <= 3; ++r)
        quads.push_back({Face::Right, r, parallelogram({columns[3], rows[r - 1]}, {columns[3], rows[r]}, depth)});
    return quads;
}

std::vector<FaceQuad> inspectorFaceQuads()
{
    // The inspector's boxes meet without overlapping: the front box carries the edges it
    // shares with the top and right boxes.
    const PixelRect front = pixels(InspectorBox::demo21);
    const PixelRect corner = pixels(InspectorBox::demo12);
    const double left = front.x + 0.5, rightEdge = right(front) + 0.5;
    const double top = front.y + 0.5, bottomEdge = bottom(front) + 0.5;
    // Here the depth is the corner box's whole size, not one pixel less as on the block.
    const Point depth{double(corner.width), -double(corner.height)};
    return {
        {Face::Front, 0, rectangle({left, top}, {rightEdge, bottomEdge})},
        {Face::Top, 0, parallelogram({rightEdge, top}, {left, top}, depth)},
        {Face::Right, 0, parallelogram({rightEdge, top}, {rightEdge, bottomEdge}, depth)},
    };
}

Lighting lightingOf(Face face)
{
    return face == Face::Top ? Lighting::Top : face == Face::Right ? Lighting::Right : Lighting::Front;
}

MarkFrame markFrameOn(const FaceQuad& quad)
{
    const auto& c = quad.corners;
    const Point centre = (c[0] + c[1] + c[2] + c[3]) * 0.25;
    // Half of each edge, the mark's x running left to right and its y toward the viewer or down.
    Point across, down;
    switch (quad.face) {
    case Face::Top: // front-right, front-left, back-left, back-right
        // From front-left to front-right, so the mark's x runs to the right.
        across = (c[0] - c[1]) * 0.5;
        // From back-right to front-right: the mark's y runs toward the viewer.
        down = (c[0] - c[3]) * 0.5;
        break;
    case Face::Right: // front-top, front-bottom, back-bottom, back-top
        // From front to back along the right face's top edge.
        across = (c[3] - c[0]) * 0.5;
        down = (c[1] - c[0]) * 0.5;
        break;
    default: // top-left, top-right, bottom-right, bottom-left
        across = (c[1] - c[0]) * 0.5;
        down = (c[3] - c[0]) * 0.5;
        break;
    }
    // The mark's square, -1 to 1, spans MarkShare of each edge: on a front quad 100 pixels wide,
    // across is 50 * 0.4 = 20, so the mark covers 40 pixels about the centre.
    return {centre, across * MarkShare, down * MarkShare};
}

namespace {

// An arrow's ends in picture pixels, its unit direction, the unit vector across it, and the head's
// length and half widths.
struct ArrowParts {
    Point tail, tip, along, side;
    double headLength, headHalf, shaftHalf;
    Point neck() const { return tip - along * headLength; }
};

// In a 60 by 30 area a right arrow runs from (3, 15) to (57, 15): length 54, head min(22, 21.6) =
// 21.6, neck at (35.4, 15).
ArrowParts arrowParts(StraightArrow arrow, double w, double h)
{
    ArrowParts a;
    switch (arrow) {
    case StraightArrow::PointingRight: a.tail = {3, h / 2}; a.tip = {w - 3, h / 2}; break;
    case StraightArrow::PointingUp: a.tail = {w / 2, h - 3}; a.tip = {w / 2, 3}; break;
    case StraightArrow::PointingDownLeft: a.tail = {w - 6, 6}; a.tip = {6, h - 6}; break;
    }
    const double len = length(a.tip - a.tail);
    a.along = {(a.tip.x - a.tail.x) / len, (a.tip.y - a.tail.y) / len};
    a.side = {-a.along.y, a.along.x};
    a.headLength = std::min(22.0, len * 0.4);
    a.headHalf = arrow == StraightArrow::PointingDownLeft ? 14 : 12;
    a.shaftHalf = arrow == StraightArrow::PointingDownLeft ? 6 : 5.5;
    return a;
}

} // namespace

// Seven corners: along one side of the shaft, out to the head, the tip, and back along the other
// side.
std::vector<Point> straightArrowOutline(StraightArrow arrow, double width, double height)
{
    const ArrowParts a = arrowParts(arrow, width, height);
    const Point neck = a.neck();
    return {a.tail + a.side * a.shaftHalf, neck + a.side * a.shaftHalf, neck + a.side * a.headHalf, a.tip,
            neck - a.side * a.headHalf,    neck - a.side * a.shaftHalf, a.tail - a.side * a.shaftHalf};
}

MarkFrame markFrameOnArrow(StraightArrow arrow, double width, double height)
{
    // Centred on the circle that the head's three sides touch, and about as wide as it.
    const ArrowParts a = arrowParts(arrow, width, height);
    const Point p = a.neck() + a.side * a.headHalf, q = a.tip, r = a.neck() - a.side * a.headHalf;
    const double sp = length(q - r), sq = length(r - p), sr = length(p - q);
    const double perimeter = sp + sq + sr;
    // Each corner weighted by the side opposite it gives the centre; twice the area over the
    // perimeter gives the radius. For the 60 by 30 right arrow the head is (35.4, 27), (57, 15),
    // (35.4, 3), with sides about 24.7, 24 and 24.7 and area 259.2, so the radius is about 7.06
    // and the centre about (42.5, 15).
    const Point centre = (p * sp + q * sq + r * sr) * (1 / perimeter);
    const double area = std::abs((q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y)) / 2;
    const double radius = 2 * area / perimeter;
    const double half = 0.92 * radius;
    // The frame is never slanted, whatever way the arrow points.
    return {centre, {half, 0}, {0, half}};
}

PictureLayout layoutOf(const std::string& name)
{
    const ParsedName n = parse(name);
    const std::vector<int>& d = n.digits;
    const bool pair = d.size() == 2;
    // Only a lone 0 is blank; "00" is not.
    const bool blank = d.size() == 1 && d[0] == 0;
    using D = PictureLayout::Drawing;
    auto block = [](BlockBox box, std::vector<PaintedFace> faces) {
        return PictureLayout{D::Block, pixels(box), std::move(faces)};
    };
    auto inspector = [blank](InspectorBox box, std::vector<PaintedFace> faces) {
        return blank ? PictureLayout{D::Paper, pixels(box), {}} : PictureLayout{D::Inspector, pixels(box), std::move(faces)};
    };
    auto arrow = [&](InspectorBox box, StraightArrow kind) {
        PictureLayout layout{blank ? D::Paper : D::Arrow, pixels(box), {}};
        layout.arrow = kind;
        layout.arrowColor = blank ? 0 : d[0];
        return layout;
    };
    // Block pictures and faced inspector pictures take colours 1 to 6 only.
    const bool noZero = std::find(d.begin(), d.end(), 0) == d.end();

    // Every picture of a kind looks the same in each box of its kind; it is drawn in one of them.
    if (noZero) {
        // "f3.bmp" is the centre front face, index 4, in colour 3; a single "u" or "r" draws the
        // first top or last right face, a pair the strip's other two, and "ur" the corner's top
        // and right.
        if (n.prefix == "f" && !pair)
            return block(BlockBox::c22, {{Face::Front, 4, d[0]}});
        if (n.prefix == "u" && !pair)
            return block(BlockBox::xc11, {{Face::Top, 1, d[0]}});
        if (n.prefix == "u")
            return block(BlockBox::xc13, {{Face::Top, 2, d[0]}, {Face::Top, 3, d[1]}});
        if (n.prefix == "ur" && pair)
            return block(BlockBox::xc14, {{Face::Top, 3, d[0]}, {Face::Right, 1, d[1]}});
        if (n.prefix == "r" && !pair)
            return block(BlockBox::xc44, {{Face::Right, 3, d[0]}});
        if (n.prefix == "r")
            return block(BlockBox::xc24, {{Face::Right, 1, d[0]}, {Face::Right, 2, d[1]}});
    }
    // Single-digit inspector names, where 0 gives plain paper: "df3.bmp" is the front in colour 3,
    // "df0.bmp" a blank sheet; for the three arrows the digit is the arrow's colour.
    if (!pair && (noZero || blank)) {
        if (n.prefix == "df")
            return inspector(InspectorBox::demo21, {{Face::Front, 0, d[0]}});
        if (n.prefix == "du")
            return inspector(InspectorBox::demo11, {{Face::Top, 0, d[0]}});
        if (n.prefix == "dr")
            return inspector(InspectorBox::demo2, {{Face::Right, 0, d[0]}});
        // "dur" takes a single digit only when it is 0.
        if (n.prefix == "dur" && blank)
            return inspector(InspectorBox::demo12, {});
        if (n.prefix == "dl")
            return arrow(InspectorBox::demortarrow, StraightArrow::PointingRight);
        if (n.prefix == "dd")
            return arrow(InspectorBox::demuparrow, StraightArrow::PointingUp);
        if (n.prefix == "drr")
            return arrow(InspectorBox::demobkarrow, StraightArrow::PointingDownLeft);
    }
    if (n.prefix == "dur" && pair && noZero)
        return inspector(InspectorBox::demo12, {{Face::Top, 0, d[0]}, {Face::Right, 0, d[1]}});
    // Anything else, "f0.bmp" or "dur5.bmp" among them, is no picture name.
    throw std::invalid_argument("not a picture name: " + name);
}

std::vector<PlacedMark> marksOf(const PictureLayout& layout)
{
    std::vector<PlacedMark> marks;
    auto place = [&](FaceColor color, Lighting lighting, MarkFrame frame) {
        // Ink is picked against the colour as lit: blue (0, 0, 255) on a front takes white,
        // contrast 8.6 against 2.4, but lit as a top, (107, 107, 255), it takes black, 5.2 against
        // 4.1.
        marks.push_back({color, markShapeOf(color), markInk(lit(faceRgb(color), lighting)), frame});
    };
    switch (layout.drawing) {
    case PictureLayout::Drawing::Block:
    case PictureLayout::Drawing::Inspector: {
        const std::vector<FaceQuad> quads =
            layout.drawing == PictureLayout::Drawing::Block ? blockFaceQuads() : inspectorFaceQuads();
        // Quads are in window pixels, and the picture's own coordinates start at its box's
        // top-left.
        const Point origin{double(layout.area.x), double(layout.area.y)};
        for (const PaintedFace& f : layout.faces) {
            MarkFrame frame = markFrameOn(quadOf(quads, f.face, f.index));
            if (layout.drawing == PictureLayout::Drawing::Block && f.face == Face::Top && f.index == 1) {
                // xc12 shows the first column's top from a picture drawn for xc13, a pixel wider
                // than it is; its mark stands where that picture puts it, so that the mark meets
                // itself where xc11 and xc12 meet.
                frame = markFrameOn(quadOf(quads, Face::Top, 2));
                const PixelRect from = pixels(BlockBox::xc13), to = pixels(BlockBox::xc12);
                frame.centre = frame.centre + Point{double(to.x - from.x), double(to.y - from.y)};
            }
            frame.centre = frame.centre - origin;
            place(f.color, lightingOf(f.face), frame);
        }
        break;
    }
    case PictureLayout::Drawing::Arrow:
        // The arrow is flat, in its face's colour as a front shows it.
        place(layout.arrowColor, Lighting::Front,
              markFrameOnArrow(layout.arrow, layout.area.width, layout.area.height));
        break;
    // Blank paper carries no mark.
    case PictureLayout::Drawing::Paper: break;
    }
    return marks;
}

} // namespace tessaro
