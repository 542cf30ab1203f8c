#include "cube_geometry.h"

namespace artgen {

using tessaro::BlockBox;
using tessaro::InspectorBox;

namespace {

QRect toRect(const tessaro::BoxPlace& place)
{
    const tessaro::PixelRect r = tessaro::toPixels(place.twips);
    return QRect(r.x, r.y, r.width, r.height);
}

QPolygonF parallelogram(QPointF a, QPointF b, QPointF shift)
{
    return QPolygonF({a, b, b + shift, a + shift});
}

} // namespace

QRect windowRect(BlockBox box) { return toRect(tessaro::placeOf(box)); }
QRect windowRect(InspectorBox box) { return toRect(tessaro::placeOf(box)); }

BlockGeometry::BlockGeometry()
{
    // The edge between two front boxes lies on the first column of the later one, which is
    // also where the top-strip box above it starts its slanted line.
    const BlockBox columns[] = {BlockBox::c11, BlockBox::c12, BlockBox::c13};
    for (int i = 0; i < 3; ++i)
        m_columns[i] = windowRect(columns[i]).left() + 0.5;
    m_columns[3] = windowRect(BlockBox::xc24).left() + 0.5;

    const BlockBox rows[] = {BlockBox::c11, BlockBox::c21, BlockBox::c31};
    for (int i = 0; i < 3; ++i)
        m_rows[i] = windowRect(rows[i]).top() + 0.5;
    m_rows[3] = windowRect(BlockBox::c31).bottom() + 0.5;

    // The corner box spans exactly one depth step from its lower-left to its upper-right pixel.
    const QRect corner = windowRect(BlockBox::xc14);
    m_depth = QPointF(corner.width() - 1, -(corner.height() - 1));
}

QPolygonF BlockGeometry::front(int row, int column) const
{
    return QPolygonF(QRectF(QPointF(m_columns[column - 1], m_rows[row - 1]),
                            QPointF(m_columns[column], m_rows[row])));
}

QPolygonF BlockGeometry::top(int column) const
{
    return parallelogram({m_columns[column], m_rows[0]}, {m_columns[column - 1], m_rows[0]}, m_depth);
}

QPolygonF BlockGeometry::right(int row) const
{
    return parallelogram({m_columns[3], m_rows[row - 1]}, {m_columns[3], m_rows[row]}, m_depth);
}

std::vector<FaceShape> BlockGeometry::faces() const
{
    std::vector<FaceShape> all;
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 3; ++c)
            all.push_back({FaceShape::Front, (r - 1) * 3 + (c - 1), front(r, c)});
    for (int i = 1; i <= 3; ++i)
        all.push_back({FaceShape::Top, i, top(i)});
    for (int i = 1; i <= 3; ++i)
        all.push_back({FaceShape::Right, i, right(i)});
    return all;
}

InspectorGeometry::InspectorGeometry()
{
    // The inspector's boxes meet without overlapping: the front box carries the edges it
    // shares with the top and right boxes.
    const QRect front = windowRect(InspectorBox::demo21);
    const QRect corner = windowRect(InspectorBox::demo12);
    m_left = front.left() + 0.5;
    m_right = front.right() + 0.5;
    m_top = front.top() + 0.5;
    m_bottom = front.bottom() + 0.5;
    m_depth = QPointF(corner.width(), -corner.height());
}

QPolygonF InspectorGeometry::front() const
{
    return QPolygonF(QRectF(QPointF(m_left, m_top), QPointF(m_right, m_bottom)));
}

QPolygonF InspectorGeometry::top() const
{
    return parallelogram({m_right, m_top}, {m_left, m_top}, m_depth);
}

QPolygonF InspectorGeometry::right() const
{
    return parallelogram({m_right, m_top}, {m_right, m_bottom}, m_depth);
}

std::vector<FaceShape> InspectorGeometry::faces() const
{
    return {{FaceShape::Front, 0, front()}, {FaceShape::Top, 0, top()}, {FaceShape::Right, 0, right()}};
}

} // namespace artgen
