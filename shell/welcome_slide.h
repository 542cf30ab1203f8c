#pragma once

#include <QRect>
#include <QSize>

class QPainter;

// The title slide, drawn from its texts at the given size (4:3); `exposed` is the part that
// needs painting.
void paintWelcomeSlide(QPainter& p, QSize size, const QRect& exposed);
