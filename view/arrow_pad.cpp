// The twelve arrows: hover border, pressed look, and the turn a click makes.
#include "shell/thegame.h"

#include "controls/picture_box.h"

using namespace tessaro;

void Thegame::arrowMouseMove(TurnCommand command)
{
    arrow(command)->setBorderStyle(1);
}

void Thegame::ClearArrowBorders()
{
    for (TurnCommand c : AllTurnCommands)
        arrow(c)->setBorderStyle(0);
    ClearHint();
}

void Thegame::arrowMouseDown(TurnCommand command)
{
    arrow(command)->setAppearance(1);
}

void Thegame::arrowMouseUp(TurnCommand command)
{
    arrow(command)->setAppearance(0);
    RewindTurnSound();
}

void Thegame::arrowClick(TurnCommand command)
{
    if (m_hintedArrow) {
        arrow(*m_hintedArrow)->setBorderStyle(0);
        ClearHint();
    }
    BlankInspector();
    m_state.board.apply(command);
    RefreshBlockPictures(command);
    PlayTurnSound();
    if (m_state.practice || m_state.solved)
        return;
    if (m_state.board.isSolved())
        ShowSolvedResult();
}
