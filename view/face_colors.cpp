#include "view/face_colors.h"

#include <array>
#include <stdexcept>

namespace tessaro {

namespace {

Rgb mix(Rgb a, Rgb b, double t)
{
    auto ch = [t](int x, int y) { return int(x + (y - x) * t + 0.5); };
    return {ch(a.red, b.red), ch(a.green, b.green), ch(a.blue, b.blue)};
}

} // namespace

Rgb faceRgb(FaceColor color)
{
    static constexpr std::array<Rgb, 6> colors = {
        {{255, 0, 255}, {0, 0, 255}, {255, 0, 0}, {128, 255, 128}, {255, 255, 0}, {128, 255, 255}}};
    if (color < 1 || color > 6)
        throw std::out_of_range("face colour");
    return colors[std::size_t(color - 1)];
}

Rgb lit(Rgb base, Lighting lighting)
{
    // Mixing with white or black keeps the hue; the light falls from the upper left.
    switch (lighting) {
    case Lighting::Front: return base;
    case Lighting::Top: return mix(base, {255, 255, 255}, 0.42);
    case Lighting::Right: return mix(base, {0, 0, 0}, 0.3);
    }
    return base;
}

} // namespace tessaro
