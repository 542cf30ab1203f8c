#include "arrows.h"

#include "palette.h"

#include "view/box_places.h"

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

QImage paintStraightArrow(StraightArrow arrow, QColor color, QImage background)
{
    // Tail and tip of the arrow, in its picture.
    QPointF tail, tip;
    const double w = background.deviceIndependentSize().width(), h = background.deviceIndependentSize().height();
    switch (arrow) {
    case StraightArrow::PointingRight: tail = {3, h / 2}; tip = {w - 3, h / 2}; break;
    case StraightArrow::PointingUp: tail = {w / 2, h - 3}; tip = {w / 2, 3}; break;
    case StraightArrow::PointingDownLeft: tail = {w - 6, 6}; tip = {6, h - 6}; break;
    }
    const QPointF along = unit(tip - tail);
    const QPointF across(-along.y(), along.x());
    const double length = std::hypot(tip.x() - tail.x(), tip.y() - tail.y());
    const double headLength = std::min(22.0, length * 0.4);
    const double headHalf = arrow == StraightArrow::PointingDownLeft ? 14 : 12;
    const double shaftHalf = arrow == StraightArrow::PointingDownLeft ? 6 : 5.5;
    const QPointF neck = tip - along * headLength;
    const QPolygonF shape({tail + across * shaftHalf, neck + across * shaftHalf, neck + across * headHalf, tip,
                           neck - across * headHalf, neck - across * shaftHalf, tail - across * shaftHalf});
    QPainterPath path;
    path.addPolygon(shape);
    path.closeSubpath();

    QPainter p(&background);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 40, 70, 45));
    p.drawPath(path.translated(1.5, 1.5));
    p.setBrush(color);
    p.setPen(QPen(edgeColor(), 1.1, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
    p.drawPath(path);
    return background;
}

} // namespace artgen
