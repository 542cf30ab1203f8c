// The sixteen boxes that draw the block, reloaded from disk after every change.
#include "shell/thegame.h"

#include "controls/picture_box.h"
#include "view/picture_names.h"
#include "view/spoken.h"

using namespace tessaro;

namespace {

// A front face tells a screen reader the colours its cube shows.
void describeCube(PictureBox* picture, const Board& board, BlockBox box)
{
    const int n = static_cast<int>(box);
    if (n < 9)
        describe(picture, spokenText(cubeDescription(board, Board::Places[size_t(n)])));
}

} // namespace

void Thegame::ShowStartPose()
{
    Board start;
    start.reset();
    for (BlockBox box : StartPoseLoadOrder) {
        blockBox(box)->loadPicture(QString::fromStdString(blockPictureName(start, box)));
        describeCube(blockBox(box), start, box);
    }
}

void Thegame::RefreshBlockPictures(TurnCommand command)
{
    for (BlockBox box : boxesChangedBy(command)) {
        blockBox(box)->loadPicture(QString::fromStdString(blockPictureName(m_state.board, box)));
        describeCube(blockBox(box), m_state.board, box);
    }
}
