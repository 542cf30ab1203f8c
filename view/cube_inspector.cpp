#include "view/cube_inspector.h"

#include "controls/picture_box.h"
#include "view/picture_names.h"
#include "view/spoken.h"

using namespace tessaro;

CubeInspector::CubeInspector(const std::array<PictureBox*, InspectorBoxCount>& boxes)
    : m_boxes(boxes)
{
}

void CubeInspector::inspect(CubeOrientation pose)
{
    if (pose == 0)
        return;
    for (InspectorBox b : InspectLoadOrder) {
        box(b)->loadPicture(QString::fromStdString(inspectorPictureName(pose, b)));
        describe(box(b), spokenText(inspectorDescription(b, pose)));
    }
}

void CubeInspector::blank()
{
    for (InspectorBox b : BlankLoadOrder) {
        box(b)->loadPicture(QString::fromStdString(inspectorBlankName(b)));
        describe(box(b), QString());
    }
}
