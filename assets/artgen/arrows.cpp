#include "arrows.h"

#include "palette.h"

#include "view/box_places.h"
#include "view/mark_painter.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>

#include <cmath>

namespace artgen {

namespace {

QPointF bezier(QPointF p0, QPointF p1, QPointF p2, QPointF p3, double t)
{
    const double u = 1 - t;
    return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

QPointF unit(QPointF v)
{
    const double len = std::hypot(v.x(), v.y());
    return len > 0 ? v / len : v;
}

// The arrow that turns upward, in a 73 by 39 frame: a tail that starts flat at the left,
// thickens as it bends up, and a broad head at the upper right.
QPainterPath curvedUpArrow()
{
    const QPointF p0(6, 30), p1(34, 32), p2(55, 29), p3(56, 17);
    const int steps = 40;
    QPolygonF left, right; // sides of the tail, seen from the tail toward the head
    for (int i = 0; i <= steps; ++i) {
        const double t = double(i) / steps;
        const QPointF at = bezier(p0, p1, p2, p3, t);
        const QPointF tangent =
            unit(bezier(p0, p1, p2, p3, std::min(1.0, t + 0.01)) - bezier(p0, p1, p2, p3, std::max(0.0, t - 0.01)));
        const QPointF normal(tangent.y(), -tangent.x());
        const double half = 2.6 + 2.2 * t;
        left << at + normal * half;
        right << at - normal * half;
    }
    // The head: a broad triangle whose back corners sweep a little behind its neck.
    const QPointF tip(p3.x(), 2.5);
    const double halfWidth = 11.5;
    QPainterPath path(left.first());
    for (const QPointF& q : left)
        path.lineTo(q);
    path.lineTo(p3.x() - halfWidth, p3.y() + 1.5);
    path.lineTo(tip);
    path.lineTo(p3.x() + halfWidth, p3.y() + 1.5);
    for (int i = int(right.size()) - 1; i >= 0; --i)
        path.lineTo(right[i]);
    path.closeSubpath();
    return path;
}

void fillArrow(QPainter& p, const QPainterPath& path, const QColor& light, const QColor& dark, QPointF from, QPointF to)
{
    QLinearGradient g(from, to);
    g.setColorAt(0, light);
    g.setColorAt(1, dark);
    p.setBrush(g);
    p.setPen(QPen(edgeColor(), 1.1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
}

} // namespace

std::array<QRect, 3> curvedArrowPlaces(CurvedArrow arrow)
{
    // The arrow pad lists each way's three arrows together, in the order of CurvedArrow.
    std::array<QRect, 3> places;
    for (int i = 0; i < 3; ++i) {
        const tessaro::PixelRect p = tessaro::toPixels(tessaro::ArrowBoxPlaces[std::size_t(int(arrow) * 3 + i)].twips);
        places[std::size_t(i)] = QRect(p.x, p.y, p.width, p.height);
    }
    return places;
}

QImage paintCurvedArrow(CurvedArrow arrow, QImage background)
{
    QTransform t;
    switch (arrow) {
    case CurvedArrow::Up: break;
    case CurvedArrow::Down: t = QTransform(1, 0, 0, -1, 0, 39); break;
    // Turned a quarter left: the tail rises from the bottom and the head points left.
    case CurvedArrow::Left: t = QTransform(0, -1, 1, 0, 0, 73); break;
    case CurvedArrow::Right: t = QTransform(0, -1, -1, 0, 39, 73); break;
    }
    const QPainterPath path = t.map(curvedUpArrow());
    QPainter p(&background);
    p.setRenderHint(QPainter::Antialiasing);
    // A soft shadow first, then the body lit from the upper left.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 40, 70, 45));
    p.drawPath(path.translated(1.5, 1.5));
    const QRectF box = path.boundingRect();
    fillArrow(p, path, QColor(40, 190, 190), QColor(0, 96, 112), box.topLeft(), box.bottomRight());
    return background;
}

QImage paintStraightArrow(StraightArrow arrow, QColor color, QImage background,
                          const std::optional<tessaro::PlacedMark>& mark)
{
    const QSizeF size = background.deviceIndependentSize();
    QPolygonF shape;
    for (const tessaro::Point& p : tessaro::straightArrowOutline(arrow, size.width(), size.height()))
        shape << QPointF(p.x, p.y);
    QPainterPath path;
    path.addPolygon(shape);
    path.closeSubpath();

    QPainter p(&background);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 40, 70, 45));
    p.drawPath(path.translated(1.5, 1.5));
    p.setBrush(color);
    p.drawPath(path);
    // The mark goes under the outline, which hides whatever of it reaches the arrow's edge.
    if (mark) {
        p.save();
        p.setClipPath(path);
        paintMark(p, mark->shape, mark->frame, mark->ink);
        p.restore();
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(edgeColor(), 1.1, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
    p.drawPath(path);
    return background;
}

} // namespace artgen
