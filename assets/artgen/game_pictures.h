#pragma once

#include <QImage>

#include <string>
#include <vector>

namespace artgen {

struct NamedPicture {
    std::string name;
    QImage image;
};

// Every bitmap the game loads from its folder, each at the size of the box that shows it:
// the block pictures first, then the inspector pictures, in the order the game lists them.
std::vector<NamedPicture> makeBlockPictures(const QImage& paper);
std::vector<NamedPicture> makeInspectorPictures(const QImage& paper);
// The marked twins of those that show a face colour, under the same names.
std::vector<NamedPicture> makeMarkedPictures(const QImage& paper);

// One picture by its file name, e.g. "u52.bmp" or "dur0.bmp"; marked, with a mark on each face.
QImage makeGamePicture(const std::string& name, const QImage& paper, bool marked = false);

} // namespace artgen
