#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// Decodes a Windows bitmap only when its headers promise no more than the file holds, so a
// truncated or hostile file never yields a partial picture or a huge allocation.
namespace bitmap_file {

constexpr int MaxSide = 4096;

// Empty image and a reason when the bytes are not a whole, sane bitmap; one drawn at `scale`
// times the size may be that many times larger either way.
QImage decode(const QByteArray& bytes, QString* whyNot = nullptr, int scale = 1);

// The picture read in place, without a copy, when the bitmap is laid out as an image is held
// in memory: 32 bits a pixel, top row first, either with an unused fourth byte of 0xff or with
// bit fields saying the fourth byte is alpha. Otherwise empty. The bytes must outlive the image
// and every copy of it.
QImage inPlace(const uchar* bytes, qsizetype size);

} // namespace bitmap_file
