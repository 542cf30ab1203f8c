#pragma once

#include "view/face_colors.h"

#include <QColor>

namespace artgen {

using tessaro::Lighting;

QColor toColor(tessaro::Rgb rgb);

// The colour of FaceColor 1..6 as it shows on a face under the game's fixed light.
QColor faceColor(int digit, Lighting lighting = Lighting::Front);
// Any base colour under the same light; only lightness changes, never hue.
QColor lit(QColor base, Lighting lighting);

// Thin lines along the cube edges.
QColor edgeColor();

} // namespace artgen
