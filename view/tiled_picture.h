#pragma once

#include <QImage>
#include <QPainter>
#include <QRect>
#include <QSize>

// Fills the rectangle of `size` at the painter's origin with `picture` repeated from there, as
// a brush of it does, drawing what meets `exposed`.
//
// A window keeps what it showed in its own screen image, so a picture kept inside the program
// need not stay in memory once drawn: where its pixels meet the screen's one to one it is drawn
// a band of rows at a time, each band let go as soon as it is drawn, and at other ratios let
// go after the fill. The next paint reads it again from the program file.
void paintTiled(QPainter& p, QSize size, const QImage& picture, const QRect& exposed);
