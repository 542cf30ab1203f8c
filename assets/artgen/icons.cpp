/*
 * Draws the program icon on a transparent square: three by three front faces in the game's oblique
 * view, a row of top faces above them and a column of right faces beside them, each face lit for
 * its side and outlined in the edge colour.
 */
#include "icons.h"

#include "palette.h"

#include <QPainter>
#include <QPolygonF>

#include <algorithm>

namespace artgen {

QImage paintIcon(int size, int scale)
{
    QImage image(size * scale, size * scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    image.setDevicePixelRatio(scale);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    // Three by three cubes in the game's oblique view, depth half a cube.
    const double margin = std::max(1.0, size / 24.0);
    const double cube = (size - 2 * margin) / 3.5;
    const QPointF depth(cube * 0.5, -cube * 0.5);
    // The fronts start half a cube down, so the top faces, which rise by that depth, stay inside
    // the square.
    const QPointF origin(margin, margin + cube * 0.5);
    const int fronts[3][3] = {{1, 2, 3}, {4, 5, 6}, {6, 3, 2}};
    const int tops[3] = {5, 4, 1};
    const int rights[3] = {6, 1, 5};

    const double edge = std::max(1.0, size / 64.0);
    p.setPen(QPen(edgeColor(), edge, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    auto face = [&](const QPolygonF& shape, QColor color) {
        p.setBrush(color);
        p.drawPolygon(shape);
    };
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            const QPointF tl = origin + QPointF(c * cube, r * cube);
            face(QPolygonF(QRectF(tl, QSizeF(cube, cube))), faceColor(fronts[r][c]));
        }
    for (int c = 0; c < 3; ++c) {
        const QPointF a = origin + QPointF(c * cube, 0), b = origin + QPointF((c + 1) * cube, 0);
        face(QPolygonF({a, b, b + depth, a + depth}), faceColor(tops[c], Lighting::Top));
    }
    for (int r = 0; r < 3; ++r) {
        const QPointF a = origin + QPointF(3 * cube, r * cube), b = origin + QPointF(3 * cube, (r + 1) * cube);
        face(QPolygonF({a, b, b + depth, a + depth}), faceColor(rights[r], Lighting::Right));
    }
    return image;
}

} // namespace artgen
