#pragma once

// Small bitmaps that tests write into a game folder of their own.
#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QFile>
#include <QImage>
#include <QTest>
#include <QtEndian>

inline QByteArray bitmapBytes(QSize size, QColor color)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

inline void write(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// An 8-bit run-length bitmap of red and blue stripes: any size in a few bytes a row.
inline QByteArray runLengthBitmap(int width, int height)
{
    QByteArray pixels;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; x += 255)
            pixels.append(char(qMin(255, width - x))).append(char((x / 255 + y) % 2));
        pixels.append(2, '\0'); // end of row
    }
    pixels.append('\0').append('\1'); // end of bitmap
    constexpr int Headers = 14 + 40, Palette = 2 * 4;
    QByteArray b(Headers, '\0');
    b[0] = 'B';
    b[1] = 'M';
    qToLittleEndian<quint32>(Headers + Palette + pixels.size(), b.data() + 2);
    qToLittleEndian<quint32>(Headers + Palette, b.data() + 10);
    qToLittleEndian<quint32>(40, b.data() + 14);
    qToLittleEndian<qint32>(width, b.data() + 18);
    qToLittleEndian<qint32>(height, b.data() + 22);
    qToLittleEndian<quint16>(1, b.data() + 26);
    qToLittleEndian<quint16>(8, b.data() + 28);
    qToLittleEndian<quint32>(1, b.data() + 30); // run-length, 8 bits
    qToLittleEndian<quint32>(pixels.size(), b.data() + 34);
    qToLittleEndian<quint32>(2, b.data() + 46);
    b.append("\x00\x00\xff\x00" "\xff\x00\x00\x00", Palette); // red, blue
    return b + pixels;
}
