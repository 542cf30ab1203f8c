#pragma once

#include <QRect>
#include <QRectF>
#include <QSize>
#include <QStringList>

class QPainter;

// The title slide, drawn from its texts at the given size (4:3); `exposed` is the part that
// needs painting. Returns the part its paragraph takes (none when it was not painted): its
// texts end above 62 % of the height, where a repaint of the paper alone begins.
QRectF paintWelcomeSlide(QPainter& p, QSize size, const QRect& exposed);

// Its texts in the player's language: the label that opens the paragraph, and the paragraph's
// lines, the first of them continuing the label's.
QString welcomeSlideLabel();
QStringList welcomeSlideLines();
