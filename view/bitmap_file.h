#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// Decodes a Windows bitmap only when its headers promise no more than the file holds, so a
// truncated or hostile file never yields a partial picture or a huge allocation.
namespace bitmap_file {

constexpr int MaxSide = 4096;

// Empty image and a reason when the bytes are not a whole, sane bitmap.
QImage decode(const QByteArray& bytes, QString* whyNot = nullptr);

} // namespace bitmap_file
