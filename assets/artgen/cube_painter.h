#pragma once

#include "cube_geometry.h"

#include <QColor>
#include <QImage>
#include <QRect>

#include <vector>

namespace artgen {

// The colour one face shows in a picture.
struct FacePaint {
    tessaro::Face kind;
    int index;
    QColor color;
};

// Draws the part of a cube drawing that falls in `area` (window pixels) on the paper as
// the window shows it there. Faces without a FacePaint belong to cubes the picture does not
// show; only slivers of them reach into a box, along the edges, and they are drawn as edge.
QImage paintCubes(const QImage& paper, const QRect& area, const std::vector<FaceShape>& shapes,
                  const std::vector<FacePaint>& paints);

// Draws marks over a picture, each where its frame puts it in the picture (window pixels).
void paintMarks(QImage& picture, const std::vector<tessaro::PlacedMark>& marks);

} // namespace artgen
