#pragma once

#include <QFont>

namespace fonts {

// The installed font that stands in for one of the game's font names; other names as given.
QString standInFor(const QString& family);

// A font by the game's own name, as its stand-in, size in points (8.25, 14.25, ...).
QFont named(const QString& family, double points, bool bold = false);

} // namespace fonts
