#include "palette.h"

#include <array>
#include <stdexcept>

namespace artgen {

namespace {

QColor mix(QColor a, QColor b, double t)
{
    auto ch = [t](int x, int y) { return int(x + (y - x) * t + 0.5); };
    return QColor(ch(a.red(), b.red()), ch(a.green(), b.green()), ch(a.blue(), b.blue()));
}

} // namespace

QColor faceColor(int digit, Lighting lighting)
{
    static const std::array<QColor, 6> colors = {
        QColor(255, 0, 255), QColor(0, 0, 255), QColor(255, 0, 0),
        QColor(128, 255, 128), QColor(255, 255, 0), QColor(128, 255, 255)};
    if (digit < 1 || digit > 6)
        throw std::out_of_range("face colour digit");
    return lit(colors[digit - 1], lighting);
}

QColor lit(QColor base, Lighting lighting)
{
    // Mixing with white or black keeps the hue; the light falls from the upper left.
    switch (lighting) {
    case Lighting::Front: return base;
    case Lighting::Top: return mix(base, Qt::white, 0.42);
    case Lighting::Right: return mix(base, Qt::black, 0.3);
    }
    return base;
}

QColor edgeColor()
{
    return QColor(24, 24, 36);
}

} // namespace artgen
