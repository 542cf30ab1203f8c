#pragma once

#include <QImage>
#include <QString>

// A picture kept inside the program (":/art/<name>"), decoded on first use and shared after.
QImage storedPicture(const QString& name);
