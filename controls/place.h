#pragma once

#include "controls/twips.h"

#include <QWidget>

// A control at its place and size given in twips.
inline void place(QWidget* control, tessaro::TwipsRect where)
{
    const tessaro::PixelRect p = tessaro::toPixels(where);
    control->setGeometry(p.x, p.y, p.width, p.height);
}
