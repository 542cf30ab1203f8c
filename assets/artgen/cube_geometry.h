#pragma once

#include "view/box_places.h"
#include "view/picture_layout.h"

#include <QPolygonF>
#include <QRect>

#include <vector>

namespace artgen {

QRect windowRect(tessaro::BlockBox box);
QRect windowRect(tessaro::InspectorBox box);
QRect toRect(const tessaro::PixelRect& r);

// A face of the drawing and its outline in window pixels. Edge lines run through pixel
// centres, so a box whose first or last row or column carries an edge shows it crisply.
struct FaceShape {
    tessaro::Face kind; // Front, Top or Right
    int index;          // as tessaro::FaceQuad numbers them
    QPolygonF outline;
};

// The block's fifteen visible faces and the inspector's three (view/picture_layout.h).
std::vector<FaceShape> blockFaces();
std::vector<FaceShape> inspectorFaces();

} // namespace artgen
