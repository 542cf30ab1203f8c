/*
 * Holds the fixed client sizes of the game's windows and the twips rectangles of the controls a
 * test reaches on them; pixels() turns such a rectangle into a QRect by way of tessaro::toPixels.
 */
#pragma once

// Where a player finds things on the game's windows, in twips as the layout gives them.
#include "controls/twips.h"

#include <QRect>
#include <QSize>

// Sizes in pixels, compared exactly with a window's client size, as XDisplay::waitForWindow does.
constexpr QSize WelcomeSize(800, 600);
constexpr QSize MainSize(792, 573);
constexpr QSize CongratSize(272, 157);
constexpr QSize BestTimesSize(325, 347);
constexpr QSize StatisticsSize(600, 513);
constexpr QSize ReplaySize(640, 386);

constexpr tessaro::TwipsRect LoadTheGame{7560, 7560, 1935, 255};
constexpr tessaro::TwipsRect NewGame{9835, 7680, 1530, 255};
constexpr tessaro::TwipsRect Practice{10320, 7320, 1045, 255};
constexpr tessaro::TwipsRect Quit{9360, 8040, 2015, 255};
constexpr tessaro::TwipsRect Mute{7920, 8079, 1188, 229};
constexpr tessaro::TwipsRect BestTimesButton{2400, 8146, 1215, 228};
constexpr tessaro::TwipsRect Indicate{6930, 1129, 3960, 255};
constexpr tessaro::TwipsRect Result{5019, 1200, 1935, 495};
constexpr tessaro::TwipsRect NameBox{840, 1080, 2655, 375};
constexpr tessaro::TwipsRect NameOk{2400, 1800, 1095, 255};

// Any rounding is done by toPixels; this only copies its four fields into a QRect.
inline QRect pixels(tessaro::TwipsRect t)
{
    const tessaro::PixelRect p = tessaro::toPixels(t);
    return {p.x, p.y, p.width, p.height};
}
