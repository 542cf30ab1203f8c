#pragma once

#include <QIcon>
#include <QImage>
#include <QString>

// A picture kept inside the program (":/art/<name>"), read on first use and shared after.
QImage storedPicture(const QString& name);

// The program's icon, the small block of cubes every window carries.
QIcon programIcon();
