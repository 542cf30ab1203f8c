#pragma once

#include <QFont>

class QPainter;
class QRect;

namespace fonts {

// The installed font that stands in for one of the game's font names; other names as given.
QString standInFor(const QString& family);

// A font by the game's own name, as its stand-in, size in points (8.25, 14.25, ...).
QFont named(const QString& family, double points, bool bold = false);

// Draws `text` in `font` within `box`, placed by Qt::AlignmentFlag `flags`, as
// QPainter::drawText does. Where Qt scales the window itself (more screen pixels than window
// pixels, on X11 or offscreen) it draws letters unhinted, so one size of a face draws every
// other size of it, scaled, to the same outlines: there the text goes through the size the game's
// windows use most for that face, and fontconfig is not asked to match one more size.
void drawText(QPainter& painter, const QRect& box, int flags, const QString& text, const QFont& font);

} // namespace fonts
