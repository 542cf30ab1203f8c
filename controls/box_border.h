#pragma once

#include <QPainter>

// The one-pixel edges of `r` (its last column and row included) as filled strips: exact window
// pixels at any scale, where a line of pen width one is stroked as an outline once the painter
// is scaled.
inline void fillEdges(QPainter& p, const QRect& r, const QColor& topLeft, const QColor& bottomRight)
{
    p.fillRect(QRect(r.left(), r.top(), r.width(), 1), topLeft);
    p.fillRect(QRect(r.left(), r.top(), 1, r.height()), topLeft);
    p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), bottomRight);
    p.fillRect(QRect(r.right(), r.top(), 1, r.height()), bottomRight);
}

// The border of a box: style 0 none, 1 single line; appearance 0 flat, 1 sunken.
inline void paintBoxBorder(QPainter& p, const QRect& area, int borderStyle, int appearance)
{
    if (borderStyle != 1)
        return;
    if (appearance == 1) {
        // Grey above and left, white below and right, one pixel in from the box's own last
        // column and row; the black inside covers the white but for two corner pixels.
        fillEdges(p, area.adjusted(0, 0, -1, -1), QColor(128, 128, 128), Qt::white);
        fillEdges(p, area.adjusted(1, 1, -1, -1), Qt::black, Qt::black);
    } else {
        fillEdges(p, area, Qt::black, Qt::black);
    }
}
