// The unfolded view of one cube at the upper left.
#include "shell/thegame.h"

#include "controls/picture_box.h"
#include "view/picture_names.h"
#include "view/spoken.h"

using namespace tessaro;

void Thegame::InspectCube(CubePlace place)
{
    const CubeOrientation pose = m_state.board.at(place);
    if (pose == 0)
        return; // no game yet: keep what is shown
    for (InspectorBox box : InspectLoadOrder) {
        inspectorBox(box)->loadPicture(QString::fromStdString(inspectorPictureName(pose, box)));
        describe(inspectorBox(box), spokenText(inspectorDescription(box, pose)));
    }
}

void Thegame::BlankInspector()
{
    for (InspectorBox box : BlankLoadOrder) {
        inspectorBox(box)->loadPicture(QString::fromStdString(inspectorBlankName(box)));
        describe(inspectorBox(box), QString());
    }
}
