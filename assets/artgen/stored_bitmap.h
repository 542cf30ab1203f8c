#pragma once

#include <QByteArray>
#include <QImage>

namespace artgen {

// A picture to be compiled into the program, as a bitmap laid out the way the program holds an
// image in memory: 32 bits a pixel, top row first, rows on four-byte boundaries. Opaque
// pictures carry 0xff in the unused fourth byte; pictures with transparency say by bit fields
// that the fourth byte is alpha. The program then shows them without converting a byte.
QByteArray storedBitmap(const QImage& image);

} // namespace artgen
