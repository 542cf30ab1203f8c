/*
 * Turns a QImage into the bytes of a BMP file. seeThrough decides whether any pixel is less than
 * fully opaque, and that choice sets both the pixel format and the header. With no such pixel, the
 * format is RGB32 with a 40-byte info header; otherwise it is ARGB32 with a 108-byte header that
 * carries colour masks. put32 and put16 write the little-endian header fields at fixed byte
 * offsets into a zero-filled buffer. The pixel words then follow, row by row.
 */
#include "stored_bitmap.h"

#include <QtEndian>

namespace artgen {

namespace {

void put32(QByteArray& b, int at, quint32 v) { qToLittleEndian<quint32>(v, b.data() + at); }
void put16(QByteArray& b, int at, quint16 v) { qToLittleEndian<quint16>(v, b.data() + at); }

bool seeThrough(const QImage& image)
{
    if (!image.hasAlphaChannel())
        return false;
    // Converting first lets every scanline be read as QRgb words, whatever alpha format the source
    // uses.
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(reinterpret_cast<const QRgb*>(argb.constScanLine(y))[x]) != 255)
                return true;
    return false;
}

} // namespace

QByteArray storedBitmap(const QImage& source)
{
    // Opaque pictures are drawn fastest without an alpha channel.
    const bool alpha = seeThrough(source);
    const QImage image = source.convertToFormat(alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    constexpr int FileHeader = 14;
    // The plain header, or the one that carries colour masks; pixels start on a four-byte boundary.
    const int infoSize = alpha ? 108 : 40;
    // Rounds up to a multiple of four: 14 + 40 = 54 becomes 56, and 14 + 108 = 122 becomes 124;
    // the gap stays zero.
    const int pixelOffset = (FileHeader + infoSize + 3) / 4 * 4;
    const int stride = image.width() * 4;
    const qsizetype pixelBytes = qsizetype(stride) * image.height();

    // Every byte not written below, including the padding and unused header fields, stays zero.
    QByteArray b(pixelOffset + pixelBytes, '\0');
    b[0] = 'B';
    b[1] = 'M';
    put32(b, 2, quint32(b.size()));
    put32(b, 10, quint32(pixelOffset));
    put32(b, 14, quint32(infoSize));
    put32(b, 18, quint32(image.width()));
    put32(b, 22, quint32(-image.height())); // top row first
    put16(b, 26, 1);
    put16(b, 28, 32);
    put32(b, 30, alpha ? 3 : 0); // bit fields, or plain
    put32(b, 34, quint32(pixelBytes));
    put32(b, 38, 3780); // 96 dots per inch
    put32(b, 42, 3780);
    if (alpha) {
        // The red, green, blue and alpha masks match a little-endian QRgb word, so each pixel is
        // copied without reordering.
        put32(b, 54, 0x00ff0000);
        put32(b, 58, 0x0000ff00);
        put32(b, 62, 0x000000ff);
        put32(b, 66, 0xff000000);
        put32(b, 70, 0x73524742); // 'sRGB'
    }
    // Each QRgb is stored little-endian, so the bytes go blue, green, red, then alpha (0xff for
    // RGB32).
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            qToLittleEndian<quint32>(reinterpret_cast<const QRgb*>(image.constScanLine(y))[x],
                                     b.data() + pixelOffset + qsizetype(y) * stride + x * 4);
    return b;
}

} // namespace artgen
