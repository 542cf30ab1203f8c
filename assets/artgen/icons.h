#pragma once

#include <QImage>

namespace artgen {

// The program's icon: a small block of cubes in the game's colours, square, on transparency;
// `size` pixels across, drawn at `scale` pixels to each of them.
QImage paintIcon(int size, int scale = 1);

} // namespace artgen
