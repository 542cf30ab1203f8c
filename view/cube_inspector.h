#pragma once

#include "model/cube_orientation.h"
#include "view/box_places.h"

#include <array>

class PictureBox;
class PictureFolder;

// The unfolded view of one cube at the upper left: all six faces of the cube last clicked,
// blank again after every turn.
class CubeInspector {
public:
    // The boxes in InspectorBox order, which the window that places them owns; their pictures
    // come from `pictures`.
    CubeInspector(const std::array<PictureBox*, tessaro::InspectorBoxCount>& boxes, PictureFolder& pictures);

    PictureBox* box(tessaro::InspectorBox box) const { return m_boxes[static_cast<int>(box)]; }
    const std::array<PictureBox*, tessaro::InspectorBoxCount>& boxes() const { return m_boxes; }

    // A cube with no pose yet (before any game) leaves what is shown.
    void inspect(tessaro::CubeOrientation pose);
    void blank();

private:
    std::array<PictureBox*, tessaro::InspectorBoxCount> m_boxes;
    PictureFolder& m_pictures;
};
