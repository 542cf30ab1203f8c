// The sixteen boxes that draw the block, reloaded from disk after every change.
#include "shell/thegame.h"

#include "controls/picture_box.h"
#include "view/picture_names.h"

using namespace tessaro;

void Thegame::ShowStartPose()
{
    Board start;
    start.reset();
    for (BlockBox box : StartPoseLoadOrder)
        blockBox(box)->loadPicture(QString::fromStdString(blockPictureName(start, box)));
}

void Thegame::RefreshBlockPictures(TurnCommand command)
{
    for (BlockBox box : boxesChangedBy(command))
        blockBox(box)->loadPicture(QString::fromStdString(blockPictureName(m_state.board, box)));
}
