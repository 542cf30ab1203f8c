// New Game, Practice and Start.
#include "shell/thegame.h"

#include "controls/command_button.h"
#include "controls/picture_box.h"
#include "controls/text_box.h"
#include "game/arrow_orders.h"
#include "game/clock_text.h"

#include <QTimer>

using namespace tessaro;

void Thegame::newgameClick()
{
    StopDemoSolve();
    ShowStartPose();
    m_state.board.reset();
    Start->setEnabled(true);
    Start->show();
    newgame->setEnabled(false);
    practice->setEnabled(false);
    newgame->hide();
    practice->hide();
    setArrowsEnabled(false, PhaseArrowOrder);
    counter->stop();
    time->setText(QString::fromStdString(clockText(0)));
    m_state.elapsedSeconds = 0;
    result->hide();
    m_state.practice = false;
    m_state.solved = false;
}

void Thegame::practiceClick()
{
    StopDemoSolve();
    ShowStartPose();
    m_state.board.reset();
    setArrowsEnabled(true, PhaseArrowOrder);
    counter->stop();
    time->setText(QString::fromStdString(clockText(0)));
    m_state.elapsedSeconds = 0;
    result->hide();
    m_state.practice = true;
    m_state.solved = false;
    // Hints need the solver's tables; building them now keeps the first hint instant.
    prepareSolverInBackground([] {});
}

void Thegame::StartClick()
{
    // Only switches things on, so a second click before the first tick changes nothing.
    if (!Shufle1->isActive())
        Shufle1->start();
    indicate->show();
    if (!repeatshuflsound->isActive())
        repeatshuflsound->start();
    m_state.shuffling = true;
}
