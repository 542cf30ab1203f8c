/*
 * Shows one cube's faces in the inspector's seven boxes, each with its spoken description, or
 * blanks them all with no description.
 */
#include "view/cube_inspector.h"

#include "controls/picture_box.h"
#include "view/picture_folder.h"
#include "view/picture_names.h"
#include "view/spoken.h"

using namespace tessaro;

CubeInspector::CubeInspector(const std::array<PictureBox*, InspectorBoxCount>& boxes, PictureFolder& pictures)
    : m_boxes(boxes)
    , m_pictures(pictures)
{
}

void CubeInspector::inspect(CubeOrientation pose)
{
    // Pose 0 is a cube with no pose yet; the boxes keep what they show.
    if (pose == 0)
        return;
    for (InspectorBox b : InspectLoadOrder) {
        m_pictures.load(box(b), QString::fromStdString(inspectorPictureName(pose, b)));
        describe(box(b), spokenText(inspectorDescription(b, pose)));
    }
}

void CubeInspector::blank()
{
    for (InspectorBox b : BlankLoadOrder) {
        m_pictures.load(box(b), QString::fromStdString(inspectorBlankName(b)));
        describe(box(b), QString());
    }
}
