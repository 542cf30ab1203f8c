#pragma once

#include "game_pictures.h"

#include <QString>

#include <vector>

namespace artgen {

struct ArtSet {
    std::vector<NamedPicture> block, inspector, stored;
    std::vector<NamedPicture> marked; // the twins of block and inspector pictures with marks
};

// One sheet with every picture enlarged beside its name, for a person to review at a glance.
bool writeContactSheet(const QString& path, const ArtSet& art);

// The main window's picture boxes as the game lays them out, in the middle of a game plain and
// with marks, and before the first game, at twice the window's size (the pictures of the window's own
// pixel size enlarged), to check that the boxes meet without seams.
bool writeAssembledPreview(const QString& path, const ArtSet& art);

} // namespace artgen
