#pragma once

#include <QIcon>
#include <QImage>
#include <QString>

// A picture kept inside the program (":/art/<name>"), read on first use and shared after.
// For a device with more than one pixel to a window pixel, the same picture drawn at twice the
// size (":/art/<name>@2x.bmp"), marked as such; on any other device that one is never touched.
QImage storedPicture(const QString& name, qreal devicePixelRatio = 1);

// The program's icon, the small block of cubes every window carries.
QIcon programIcon();
