#pragma once

#include <QImage>
#include <QSize>

// The title slide, drawn from its texts at the given size (4:3).
QImage drawWelcomeSlide(QSize size);
