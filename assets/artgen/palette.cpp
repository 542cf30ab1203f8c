/*
 * Wraps the shared colour rules in QColor: face digits and any base colour are lit through
 * tessaro::lit, and the edge colour is one fixed dark blue-grey.
 */
#include "palette.h"

namespace artgen {

QColor toColor(tessaro::Rgb rgb)
{
    return QColor(rgb.red, rgb.green, rgb.blue);
}

QColor faceColor(int digit, Lighting lighting)
{
    return toColor(tessaro::lit(tessaro::faceRgb(digit), lighting));
}

QColor lit(QColor base, Lighting lighting)
{
    return toColor(tessaro::lit({base.red(), base.green(), base.blue()}, lighting));
}

QColor edgeColor()
{
    return QColor(24, 24, 36);
}

} // namespace artgen
