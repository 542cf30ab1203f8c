#include "view/bitmap_file.h"

#include <QBuffer>
#include <QImageReader>
#include <QtEndian>

namespace bitmap_file {

namespace {

quint32 u32(const QByteArray& b, int at) { return qFromLittleEndian<quint32>(b.constData() + at); }
qint32 s32(const QByteArray& b, int at) { return qFromLittleEndian<qint32>(b.constData() + at); }
quint16 u16(const QByteArray& b, int at) { return qFromLittleEndian<quint16>(b.constData() + at); }

QImage decodeTrueColour(const QByteArray& bytes, int offset, int width, int height, int bitsPerPixel, bool topDown,
                        int stride)
{
    QImage image(width, height, QImage::Format_RGB32);
    if (image.isNull())
        return image;
    const int step = bitsPerPixel / 8;
    const auto* data = reinterpret_cast<const uchar*>(bytes.constData()) + offset;
    for (int y = 0; y < height; ++y) {
        const uchar* src = data + qsizetype(topDown ? y : height - 1 - y) * stride;
        auto* dst = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x, src += step)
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

QImage decode(const QByteArray& bytes, QString* whyNot)
{
    constexpr int FileHeader = 14;
    if (bytes.size() < FileHeader + 12 || bytes[0] != 'B' || bytes[1] != 'M')
        return fail(whyNot, "not a bitmap");
    const qint64 declaredSize = u32(bytes, 2);
    const qint64 pixelOffset = u32(bytes, 10);
    const qint64 infoSize = u32(bytes, 14);
    if (infoSize != 12 && (infoSize < 40 || infoSize > 124))
        return fail(whyNot, "unknown bitmap header");
    if (bytes.size() < FileHeader + infoSize)
        return fail(whyNot, "truncated header");

    qint64 width, height;
    int bitsPerPixel;
    quint32 compression = 0;
    if (infoSize == 12) {
        width = u16(bytes, 18);
        height = u16(bytes, 20);
        bitsPerPixel = u16(bytes, 24);
    } else {
        width = s32(bytes, 18);
        height = s32(bytes, 22);
        bitsPerPixel = u16(bytes, 28);
        compression = u32(bytes, 30);
    }
    const bool topDown = height < 0;
    height = topDown ? -height : height;
    if (width <= 0 || height <= 0 || width > MaxSide || height > MaxSide)
        return fail(whyNot, "implausible size");
    if (bitsPerPixel != 1 && bitsPerPixel != 4 && bitsPerPixel != 8 && bitsPerPixel != 16
        && bitsPerPixel != 24 && bitsPerPixel != 32)
        return fail(whyNot, "unknown pixel depth");

    // Uncompressed rows are padded to four bytes; compressed data must at least fit the file.
    const bool uncompressed = compression == 0 || compression == 3;
    const qint64 stride = ((width * bitsPerPixel + 31) / 32) * 4;
    const qint64 pixelBytes = uncompressed ? stride * height : 1;
    if (pixelOffset < FileHeader + infoSize || pixelOffset + pixelBytes > bytes.size())
        return fail(whyNot, "truncated pixel data");
    if (declaredSize != 0 && declaredSize > bytes.size())
        return fail(whyNot, "shorter than its header says");

    // The game's own pictures are plain 24- or 32-bit bitmaps: convert those directly, which
    // is several times cheaper than going through the general image reader on every turn.
    if (compression == 0 && (bitsPerPixel == 24 || bitsPerPixel == 32))
        return decodeTrueColour(bytes, int(pixelOffset), int(width), int(height), bitsPerPixel,
                                topDown, int(stride));

    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "bmp");
    QImage image = reader.read();
    if (image.isNull() || image.width() != width || image.height() != height)
        return fail(whyNot, "undecodable");
    return image;
}

} // namespace bitmap_file
