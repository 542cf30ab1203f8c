#pragma once

// Under Wayland the title bar is the toolkit's own (its "bradient" decoration), and it draws
// minimise, maximise and close on every window and offers the window menu, whatever the
// window's flags ask for. What the game can still keep of the frames its flags promise there.
#include <Qt>

class QCoreApplication;

// True when the windows are Wayland surfaces.
bool onWayland();

// `flags`, made frameless under Wayland when they offer no button and no window menu at all:
// a title bar there would bring all three buttons.
Qt::WindowFlags keepButtonless(Qt::WindowFlags flags);

// From now on a window whose flags offer no maximise button, or whose size is fixed, goes back to
// its own size whenever the title bar maximises it (once: a compositor that maximises it again at
// once has its way).
void refuseUnofferedMaximise(QCoreApplication& app);
