#pragma once

#include "view/box_places.h"

#include <QPointF>
#include <QPolygonF>
#include <QRect>

#include <vector>

namespace artgen {

QRect windowRect(tessaro::BlockBox box);
QRect windowRect(tessaro::InspectorBox box);

// A face of the drawing and its place in window pixels. Edge lines run through pixel
// centres, so a box whose first or last row or column carries an edge shows it crisply.
struct FaceShape {
    enum Kind { Front, Top, Right } kind;
    int index; // cube number of its kind, see below
    QPolygonF outline;
};

// The nine cubes of the block in the oblique view: each face recedes toward the upper right
// along the diagonal of the corner box. Boxes overlap their neighbours by a pixel or two; the
// edges are placed where the boxes that show them overlap, so every box agrees with its neighbours.
class BlockGeometry {
public:
    BlockGeometry();

    // Front of the cube in row r, column c (1..3).
    QPolygonF front(int row, int column) const;
    // Top face of the first-row cube in column c.
    QPolygonF top(int column) const;
    // Right face of the third-column cube in row r.
    QPolygonF right(int row) const;

    // Every face: fronts index row * 3 + column - 4 (0..8), tops and rights their column/row.
    std::vector<FaceShape> faces() const;

    QPointF depth() const { return m_depth; }

private:
    double m_columns[4]; // the vertical front edges
    double m_rows[4];    // the horizontal front edges
    QPointF m_depth;     // from a front corner to the corner behind it
};

// The one cube of the inspector, in the same view at its own size.
class InspectorGeometry {
public:
    InspectorGeometry();

    QPolygonF front() const;
    QPolygonF top() const;
    QPolygonF right() const;
    std::vector<FaceShape> faces() const;

private:
    double m_left, m_right, m_top, m_bottom;
    QPointF m_depth;
};

} // namespace artgen
