#pragma once

#include <QFont>

namespace fonts {

// Maps the game's font names to the free fonts Debian ships; run once at start-up.
void installSubstitutions();

// A font by the game's own name, size in points (8.25, 14.25, ...).
QFont named(const QString& family, double points, bool bold = false);

} // namespace fonts
