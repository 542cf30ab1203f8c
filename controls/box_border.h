#pragma once

#include <QPainter>

// The border of a box: style 0 none, 1 single line; appearance 0 flat, 1 sunken.
inline void paintBoxBorder(QPainter& p, const QRect& area, int borderStyle, int appearance)
{
    if (borderStyle != 1)
        return;
    const QRect r = area.adjusted(0, 0, -1, -1);
    if (appearance == 1) {
        p.setPen(QColor(128, 128, 128));
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.setPen(Qt::white);
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
        p.setPen(Qt::black);
        p.drawRect(r.adjusted(1, 1, -1, -1));
    } else {
        p.setPen(Qt::black);
        p.drawRect(r);
    }
}
