/*
 * Turns a mark's outline into a painter path placed by its frame and fills it in its ink.
 */
#include "view/mark_painter.h"

#include <QPainter>
#include <QPolygonF>

using namespace tessaro;

QPainterPath markPath(MarkShape shape, const MarkFrame& frame)
{
    QPainterPath path;
    // Odd-even fill leaves the frame's inner square and the crescent's hollow unfilled.
    path.setFillRule(Qt::OddEvenFill);
    for (const Contour& contour : markOutline(shape)) {
        QPolygonF polygon;
        for (const Point& p : contour) {
            const Point at = frame.at(p);
            polygon << QPointF(at.x, at.y);
        }
        path.addPolygon(polygon);
        path.closeSubpath();
    }
    return path;
}

void paintMark(QPainter& painter, MarkShape shape, const MarkFrame& frame, Ink ink)
{
    const Rgb c = inkRgb(ink);
    // Save and restore give the caller back its pen, brush and render hints.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(c.red, c.green, c.blue));
    painter.drawPath(markPath(shape, frame));
    painter.restore();
}
