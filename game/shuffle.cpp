// Forty random moves, rows and columns in turn, while the red bar shrinks.
#include "shell/thegame.h"

#include "controls/command_button.h"
#include "controls/picture_box.h"
#include "game/arrow_orders.h"
#include "game/shuffle_moves.h"
#include "view/twips.h"

#include <QTimer>

using namespace tessaro;

namespace {
// Converts the width from twips and keeps the current pixel height; 1500 twips gives 100 px.
void setBarWidth(PictureBox* bar, int widthTwips)
{
    bar->resize(twipsToPixels(widthTwips), bar->height());
}
} // namespace

void Thegame::Shufle1Tick()
{
    shuffleStep(Shufle1, shufle2, rowShuffleMove);
}

void Thegame::shufle2Tick()
{
    shuffleStep(shufle2, Shufle1, columnShuffleMove);
}

void Thegame::shuffleStep(QTimer* self, QTimer* other, TurnCommand (*moveFor)(int))
{
    // The count rises first, so the first move sees 1 and the move that reaches ShuffleLength
    // calls endShuffle.
    ++m_state.shuffleCount;
    // A set shuffleDraw replaces the reseeded uniform draw.
    const float r = shuffleDraw ? shuffleDraw() : reseededUniformDraw();
    const TurnCommand move = moveFor(shuffleChoice(r));
    // Unlike a player's move: no inspector blank, no turn sound, no solved test.
    m_state.board.apply(move);
    RefreshBlockPictures(move);
    setBarWidth(indicate, shuffleBarWidth(m_state.shuffleCount));
    self->stop();
    other->start();
    // Start disappears with the first move, so it cannot be pressed mid-shuffle.
    if (m_state.shuffleCount == 1) {
        Start->setEnabled(false);
        Start->hide();
    }
    if (m_state.shuffleCount == ShuffleLength)
        endShuffle();
}

void Thegame::endShuffle()
{
    // The count returns to 0 before anything else, ready for the next Start.
    m_state.shuffleCount = 0;
    Shufle1->stop();
    shufle2->stop();
    newgame->setEnabled(true);
    newgame->show();
    practice->setEnabled(true);
    practice->show();
    counter->start();
    setArrowsEnabled(true, HandOverArrowOrder);
    indicate->hide();
    setBarWidth(indicate, shuffleBarWidth(0));
    // The repeating shuffle sound stops before the closing sounds play.
    repeatshuflsound->stop();
    EndShuffleSounds();
    m_state.shuffling = false;
}

void Thegame::repeatshuflsoundTick()
{
    RestartShuffleSound();
}
