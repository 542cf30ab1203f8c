#pragma once

#include "view/face_marks.h"

#include <QPainterPath>

class QPainter;

// A mark's outline where its frame puts it, in the painter's coordinates.
QPainterPath markPath(tessaro::MarkShape shape, const tessaro::MarkFrame& frame);
// Fills it in its ink, smoothed.
void paintMark(QPainter& painter, tessaro::MarkShape shape, const tessaro::MarkFrame& frame, tessaro::Ink ink);
