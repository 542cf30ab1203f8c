#pragma once

#include <QImage>

namespace artgen {

// The program's icon: a small block of cubes in the game's colours, square, on transparency.
QImage paintIcon(int size);

} // namespace artgen
