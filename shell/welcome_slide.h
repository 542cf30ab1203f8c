#pragma once

#include <QSize>

class QPainter;

// The title slide, drawn from its texts at the given size (4:3).
void paintWelcomeSlide(QPainter& p, QSize size);
