#pragma once

#include "model/board.h"
#include "view/box_places.h"

#include <array>

class PictureBox;
class PictureFolder;

// The sixteen boxes that draw the block, reloaded from disk after every change, each front
// face telling a screen reader the colours its cube shows.
class BlockView {
public:
    // The boxes in BlockBox order, which the window that places them owns; their pictures
    // come from `pictures`.
    BlockView(const std::array<PictureBox*, tessaro::BlockBoxCount>& boxes, PictureFolder& pictures);

    PictureBox* box(tessaro::BlockBox box) const { return m_boxes[static_cast<int>(box)]; }
    PictureBox* front(tessaro::CubePlace place) const;
    const std::array<PictureBox*, tessaro::BlockBoxCount>& boxes() const { return m_boxes; }

    void showStartPose();
    // All sixteen boxes for `board`, however far it lies from what they showed.
    void showBoard(const tessaro::Board& board);
    // The boxes that `command` can have changed, as `board` now stands.
    void refresh(const tessaro::Board& board, tessaro::TurnCommand command);

private:
    void show(const tessaro::Board& board, tessaro::BlockBox box);

    std::array<PictureBox*, tessaro::BlockBoxCount> m_boxes;
    PictureFolder& m_pictures;
};
