#include "view/face_marks.h"

#include <array>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace tessaro {

namespace {

constexpr double Pi = std::numbers::pi;

Contour circle(Point centre, double radius, int points = 72)
{
    Contour c;
    for (int i = 0; i < points; ++i) {
        const double a = 2 * Pi * i / points;
        c.push_back({centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)});
    }
    return c;
}

Contour square(double half)
{
    return {{-half, -half}, {half, -half}, {half, half}, {-half, half}};
}

// A moon two days old: a disc with a smaller disc taken out of its upper right, as one outline.
Contour crescent()
{
    const Point cut{0.45, -0.2};
    const double r0 = 0.95, r1 = 0.8;
    const double d = std::hypot(cut.x, cut.y);
    const double along = (r0 * r0 - r1 * r1 + d * d) / (2 * d);
    const double towards = std::atan2(cut.y, cut.x);
    const double horn = std::acos(along / r0); // from `towards` to each horn, on the outer circle
    // The horns seen from the cut's centre.
    const Point h1{r0 * std::cos(towards + horn), r0 * std::sin(towards + horn)};
    const Point h2{r0 * std::cos(towards - horn), r0 * std::sin(towards - horn)};
    const double a1 = std::atan2(h1.y - cut.y, h1.x - cut.x);
    double a2 = std::atan2(h2.y - cut.y, h2.x - cut.x);
    // The inner edge runs through the side of the cut that faces the disc's centre.
    if (a2 < a1)
        a2 += 2 * Pi;

    Contour c;
    const int steps = 48;
    // The outer edge, the long way round from one horn to the other.
    for (int i = 0; i <= steps; ++i) {
        const double a = towards + horn + (2 * Pi - 2 * horn) * i / steps;
        c.push_back({r0 * std::cos(a), r0 * std::sin(a)});
    }
    // Back along the cut, from the second horn to the first.
    for (int i = steps - 1; i > 0; --i) {
        const double a = a1 + (a2 - a1) * i / steps;
        c.push_back({cut.x + r1 * std::cos(a), cut.y + r1 * std::sin(a)});
    }
    return c;
}

Contour star()
{
    // Five points; the inner corners at 0.4 of the outer ones; moved down so that it stands
    // in the middle of its square.
    const double outer = 1.02, inner = 0.41, drop = outer * (1 - std::cos(Pi / 5)) / 2;
    Contour c;
    for (int i = 0; i < 10; ++i) {
        const double r = i % 2 == 0 ? outer : inner;
        const double a = Pi * i / 5;
        c.push_back({r * std::sin(a), -r * std::cos(a) + drop});
    }
    return c;
}

Contour cross()
{
    const double w = 0.23, l = 0.95;
    return {{-w, -l}, {w, -l}, {w, -w}, {l, -w}, {l, w},   {w, w},
            {w, l},   {-w, l}, {-w, w}, {-l, w}, {-l, -w}, {-w, -w}};
}

bool insideContour(const Contour& c, Point p)
{
    bool inside = false;
    for (std::size_t i = 0, j = c.size() - 1; i < c.size(); j = i++) {
        const Point a = c[i], b = c[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y))
            inside = !inside;
    }
    return inside;
}

// Relative luminance of an sRGB colour.
double luminance(Rgb c)
{
    auto linear = [](int v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.red) + 0.7152 * linear(c.green) + 0.0722 * linear(c.blue);
}

} // namespace

MarkShape markShapeOf(FaceColor color)
{
    static constexpr std::array<MarkShape, 6> shapes = {MarkShape::Disc,  MarkShape::Frame, MarkShape::Triangle,
                                                        MarkShape::Cross, MarkShape::Star,  MarkShape::Crescent};
    if (color < 1 || color > 6)
        throw std::out_of_range("face colour");
    return shapes[std::size_t(color - 1)];
}

const std::vector<Contour>& markOutline(MarkShape shape)
{
    static const std::array<std::vector<Contour>, MarkShapeCount> outlines = {{
        {circle({0, 0}, 0.95)},
        {square(0.86), square(0.5)},
        {{{0, -0.92}, {1.0, 0.88}, {-1.0, 0.88}}},
        {cross()},
        {star()},
        {crescent()},
    }};
    return outlines[std::size_t(shape)];
}

bool markContains(MarkShape shape, Point p)
{
    bool inside = false;
    for (const Contour& c : markOutline(shape))
        inside ^= insideContour(c, p);
    return inside;
}

double contrastRatio(Rgb a, Rgb b)
{
    const double la = luminance(a) + 0.05, lb = luminance(b) + 0.05;
    return la > lb ? la / lb : lb / la;
}

Ink markInk(Rgb face)
{
    return contrastRatio(face, inkRgb(Ink::White)) > contrastRatio(face, inkRgb(Ink::Black)) ? Ink::White
                                                                                               : Ink::Black;
}

Rgb inkRgb(Ink ink)
{
    return ink == Ink::White ? Rgb{255, 255, 255} : Rgb{0, 0, 0};
}

} // namespace tessaro
