#pragma once

#include <QColor>

// The desktop colours a few controls take: the window, menu and inactive-title colours of a
// classic desktop scheme, fixed so the game looks the same on every desktop.
namespace system_colors {

inline QColor window() { return QColor(255, 255, 255); }
inline QColor menu() { return QColor(212, 208, 200); }
inline QColor inactiveTitle() { return QColor(128, 128, 128); }

} // namespace system_colors
