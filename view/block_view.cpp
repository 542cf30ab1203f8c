/*
 * Loads the block's sixteen boxes from picture files, all of them for a whole board or only those
 * a turn's command can change.
 */
#include "view/block_view.h"

#include "controls/picture_box.h"
#include "view/picture_folder.h"
#include "view/picture_names.h"
#include "view/spoken.h"

using namespace tessaro;

BlockView::BlockView(const std::array<PictureBox*, BlockBoxCount>& boxes, PictureFolder& pictures)
    : m_boxes(boxes)
    , m_pictures(pictures)
{
}

PictureBox* BlockView::front(CubePlace place) const
{
    // Row 2, column 3 gives index 3 + 2 = 5, which is c23.
    return box(static_cast<BlockBox>((place.row - 1) * 3 + place.column - 1));
}

void BlockView::showStartPose()
{
    Board start;
    start.reset();
    showBoard(start);
}

void BlockView::showBoard(const Board& board)
{
    for (BlockBox b : StartPoseLoadOrder)
        show(board, b);
}

void BlockView::refresh(const Board& board, TurnCommand command)
{
    for (BlockBox b : boxesChangedBy(command))
        show(board, b);
}

void BlockView::show(const Board& board, BlockBox b)
{
    m_pictures.load(box(b), QString::fromStdString(blockPictureName(board, b)));
    const int n = static_cast<int>(b);
    // Values below 9 are the front boxes, c11 to c33; only they describe a cube.
    if (n < 9)
        describe(box(b), spokenText(cubeDescription(board, Board::Places[size_t(n)])));
}
