/*
 * Checks a BMP's file and info headers against the number of bytes it actually has before any
 * pixel is read. readLayout fills a Layout and returns either a reason string or null. decode
 * sends plain 24- and 32-bit bitmaps to decodeTrueColour and every other kind to QImageReader,
 * whose result must match the header's size. inPlace wraps the bytes as a QImage without copying
 * them when their layout already matches a 32-bit QImage format.
 */
#include "view/bitmap_file.h"

#include "view/box_places.h"

#include <QBuffer>
#include <QImageReader>
#include <QtEndian>

namespace bitmap_file {

namespace {

// Little-endian reads at a byte offset; readLayout reads a field only after checking that the size
// covers it.
quint32 u32(const uchar* b, int at) { return qFromLittleEndian<quint32>(b + at); }
qint32 s32(const uchar* b, int at) { return qFromLittleEndian<qint32>(b + at); }
quint16 u16(const uchar* b, int at) { return qFromLittleEndian<quint16>(b + at); }

constexpr quint32 Uncompressed = 0;
constexpr quint32 BitFields = 3;
constexpr int FileHeader = 14;
constexpr int LargestInfoHeader = 124;

// What the headers say, once they have been found to fit the file.
struct Layout {
    int width = 0, height = 0, bitsPerPixel = 0;
    bool topDown = false;
    quint32 compression = 0;
    qint64 infoSize = 0, pixelOffset = 0, stride = 0;
};

const char* readLayout(const uchar* bytes, qsizetype size, QSize largest, Layout& l)
{
    // 26 bytes is the file header plus the smallest, 12-byte core header.
    if (size < FileHeader + 12 || bytes[0] != 'B' || bytes[1] != 'M')
        return "not a bitmap";
    const qint64 declaredSize = u32(bytes, 2);
    l.pixelOffset = u32(bytes, 10);
    l.infoSize = u32(bytes, 14);
    if (l.infoSize != 12 && (l.infoSize < 40 || l.infoSize > LargestInfoHeader))
        return "unknown bitmap header";
    if (size < FileHeader + l.infoSize)
        return "truncated header";

    qint64 width, height;
    // The 12-byte core header stores 16-bit unsigned sizes and has no compression field, so
    // compression stays 0.
    if (l.infoSize == 12) {
        width = u16(bytes, 18);
        height = u16(bytes, 20);
        l.bitsPerPixel = u16(bytes, 24);
    } else {
        width = s32(bytes, 18);
        height = s32(bytes, 22);
        l.bitsPerPixel = u16(bytes, 28);
        l.compression = u32(bytes, 30);
    }
    // A negative height means the rows are stored top row first.
    l.topDown = height < 0;
    height = l.topDown ? -height : height;
    if (width <= 0 || height <= 0)
        return "implausible size";
    if (width > largest.width() || height > largest.height())
        return "larger than the game's window";
    const int bpp = l.bitsPerPixel;
    if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 16 && bpp != 24 && bpp != 32)
        return "unknown pixel depth";

    // Uncompressed rows are padded to four bytes; compressed data must at least fit the file.
    const bool uncompressed = l.compression == Uncompressed || l.compression == BitFields;
    // Example: 3 pixels at 24 bits is 72 bits; (72 + 31) / 32 = 3 words, so the stride is 12
    // bytes, 3 of them padding.
    l.stride = ((width * bpp + 31) / 32) * 4;
    // The headers do not give the length of compressed data, so only one byte past the offset is
    // required.
    const qint64 pixelBytes = uncompressed ? l.stride * height : 1;
    // The pixel data must start after both headers.
    if (l.pixelOffset < FileHeader + l.infoSize || l.pixelOffset + pixelBytes > size)
        return "truncated pixel data";
    // A declared size of 0 is not checked.
    if (declaredSize != 0 && declaredSize > size)
        return "shorter than its header says";
    l.width = int(width);
    l.height = int(height);
    return nullptr;
}

QImage decodeTrueColour(const uchar* bytes, const Layout& l)
{
    QImage image(l.width, l.height, QImage::Format_RGB32);
    if (image.isNull())
        return image;
    // For 32-bit pixels the fourth byte is skipped, and qRgb makes every pixel opaque; each pixel
    // is stored blue, green, red.
    const int step = l.bitsPerPixel / 8;
    const uchar* data = bytes + l.pixelOffset;
    for (int y = 0; y < l.height; ++y) {
        // A bottom-up file stores the last row first, so output row y comes from stored row height
        // - 1 - y.
        const uchar* src = data + qsizetype(l.topDown ? y : l.height - 1 - y) * l.stride;
        auto* dst = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < l.width; ++x, src += step)
            dst[x] = qRgb(src[2], src[1], src[0]);
    }
    return image;
}

QImage fail(QString* whyNot, const char* reason)
{
    if (whyNot)
        *whyNot = QString::fromLatin1(reason);
    return {};
}

} // namespace

QSize largestPicture(int scale)
{
    const tessaro::PixelRect window = tessaro::toPixels(tessaro::MainWindowArea);
    return QSize(window.width, window.height) * scale;
}

qsizetype largestFile(QSize picture)
{
    // Example: a 100x100 picture gives 14 + 124 + 1024 + 40000 = 41162 bytes.
    return FileHeader + LargestInfoHeader + 256 * 4 + qsizetype(picture.width()) * picture.height() * 4;
}

QImage decode(const QByteArray& bytes, QSize largest, QString* whyNot)
{
    const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
    Layout l;
    if (const char* reason = readLayout(data, bytes.size(), largest, l))
        return fail(whyNot, reason);

    // The game's own pictures are plain 24- or 32-bit bitmaps: convert those directly, which
    // is several times cheaper than going through the general image reader on every turn.
    if (l.compression == Uncompressed && (l.bitsPerPixel == 24 || l.bitsPerPixel == 32))
        return decodeTrueColour(data, l);

    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "bmp");
    QImage image = reader.read();
    // A reader result whose size differs from the checked headers is refused.
    if (image.isNull() || image.width() != l.width || image.height() != l.height)
        return fail(whyNot, "undecodable");
    return image;
}

QImage inPlace(const uchar* bytes, qsizetype size)
{
    Layout l;
    // Only 32-bit, top-down rows match a QImage's memory layout; LargestStored bounds the size
    // instead of the window.
    if (readLayout(bytes, size, LargestStored, l) || l.bitsPerPixel != 32 || !l.topDown)
        return {};
    QImage::Format format = QImage::Format_Invalid;
    if (l.compression == Uncompressed) {
        format = QImage::Format_RGB32;
    } else if (l.compression == BitFields && l.infoSize >= 56) {
        // Red, green, blue and alpha masks follow the 40-byte header.
        if (u32(bytes, 54) == 0x00ff0000 && u32(bytes, 58) == 0x0000ff00 && u32(bytes, 62) == 0x000000ff
            && u32(bytes, 66) == 0xff000000)
            format = QImage::Format_ARGB32;
    }
    // A picture shown in place needs its rows on four-byte boundaries.
    if (format == QImage::Format_Invalid || reinterpret_cast<quintptr>(bytes + l.pixelOffset) % 4 != 0)
        return {};
    return QImage(bytes + l.pixelOffset, l.width, l.height, qsizetype(l.stride), format);
}

} // namespace bitmap_file
