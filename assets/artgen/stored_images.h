#pragma once

#include "game_pictures.h"

#include <QImage>

#include <vector>

namespace artgen {

// The images the program keeps inside itself, each named by its file in the resource folder
// ("start_top.bmp", "paper.bmp", ...): start pictures of the block and of the inspector, the
// arrow pad, the shading strips, the key, the window's background strip, the paper and the icon.
// They are drawn at the paper's pixel ratio.
std::vector<NamedPicture> makeStoredImages(const QImage& paper);

} // namespace artgen
