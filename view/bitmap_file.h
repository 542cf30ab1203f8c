#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

// Decodes a Windows bitmap only when its headers promise no more than the file holds, so a
// truncated or hostile file never yields a partial picture or a huge allocation.
namespace bitmap_file {

// No picture of the game is wider or higher than its main window; one drawn for a screen of
// `scale` times the pixels may be that many times larger.
QSize largestPicture(int scale = 1);
// The most bytes a bitmap of that size takes: headers, a full palette, 32 bits a pixel.
qsizetype largestFile(QSize picture);

// Pictures kept with the program come from its own build and are trusted that far.
constexpr QSize LargestStored(4096, 4096);

// Empty image and a reason when the bytes are not a whole, sane bitmap no larger than
// `largest` either way.
QImage decode(const QByteArray& bytes, QSize largest, QString* whyNot = nullptr);

// The picture read in place, without a copy, when the bitmap is laid out as an image is held
// in memory: 32 bits a pixel, top row first, either with an unused fourth byte of 0xff or with
// bit fields saying the fourth byte is alpha. Otherwise empty. The bytes must outlive the image
// and every copy of it.
QImage inPlace(const uchar* bytes, qsizetype size);

} // namespace bitmap_file
