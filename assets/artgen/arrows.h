#pragma once

#include "view/picture_layout.h"

#include <QColor>
#include <QImage>
#include <QRect>

#include <array>
#include <optional>

namespace artgen {

// The arrows of the arrow pad: a curved arrow that bends toward the way its row or column turns.
enum class CurvedArrow { Up, Down, Left, Right };
// Drawn over `background`, which gives the picture its size (73 by 39 or 39 by 73 window
// pixels) and its pixel ratio.
QImage paintCurvedArrow(CurvedArrow arrow, QImage background);

// The three places in the window, in pixels, of the arrows that show one picture.
std::array<QRect, 3> curvedArrowPlaces(CurvedArrow arrow);

// The inspector's arrows that point at the hidden faces (view/picture_layout.h), drawn over
// `background`, which gives the picture its size and pixel ratio; with a mark in its head.
using tessaro::StraightArrow;
QImage paintStraightArrow(StraightArrow arrow, QColor color, QImage background,
                          const std::optional<tessaro::PlacedMark>& mark = std::nullopt);

} // namespace artgen
