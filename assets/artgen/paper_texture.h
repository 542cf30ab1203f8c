#pragma once

#include <QImage>
#include <QRect>

#include <vector>

namespace artgen {

constexpr int PaperWidth = 720;
constexpr int PaperHeight = 540;

// The light-blue paper of the window background. It tiles without a seam, because the
// window repeats it from its top-left corner over a client area larger than the texture.
// Within each group of window rectangles the paper is the same, so that one picture drawn
// on the paper of the first fits seamlessly at all of them.
// Drawn with `scale` pixels to each window pixel either way (1 or 2), as an image of that
// pixel ratio, so that painting on it is in window pixels; the size in window pixels is
// PaperWidth by PaperHeight at every scale.
QImage makePaperTexture(const std::vector<std::vector<QRect>>& samePaper, int scale = 1);

// What the window background shows over a window rectangle: the texture repeated from (0,0),
// at the paper's pixel ratio.
QImage paperAt(const QImage& paper, const QRect& windowRect);

} // namespace artgen
