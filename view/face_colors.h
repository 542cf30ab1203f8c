#pragma once

#include "model/cube_orientation.h"

namespace tessaro {

struct Rgb {
    int red, green, blue;
    bool operator==(const Rgb&) const = default;
};

// The six face colours: 1 magenta, 2 blue, 3 red, 4 light green, 5 yellow, 6 light cyan.
Rgb faceRgb(FaceColor color);

// The game's fixed light: front faces in their colour, top faces lighter, right faces darker.
enum class Lighting { Front, Top, Right };
// Any colour under that light; only its lightness changes, never its hue.
Rgb lit(Rgb base, Lighting lighting);

} // namespace tessaro
