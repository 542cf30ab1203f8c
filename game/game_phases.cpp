// New Game, Practice and Start.
#include "shell/thegame.h"

#include "controls/command_button.h"
#include "controls/picture_box.h"
#include "controls/text_box.h"
#include "game/arrow_orders.h"
#include "scores/program_wide.h"

#include <QTimer>

using namespace tessaro;

void Thegame::newgameClick()
{
    StopDemoSolve();
    ShowStartPose();
    board.reset();
    Start->setEnabled(true);
    Start->show();
    newgame->setEnabled(false);
    practice->setEnabled(false);
    newgame->hide();
    practice->hide();
    setArrowsEnabled(false, PhaseArrowOrder);
    counter->stop();
    time->setText(QStringLiteral(" 00: 00"));
    ElapsedSeconds = 0;
    result->hide();
    PracticeFlag = 0;
    SolvedFlag = 0;
}

void Thegame::practiceClick()
{
    StopDemoSolve();
    ShowStartPose();
    board.reset();
    setArrowsEnabled(true, PhaseArrowOrder);
    counter->stop();
    time->setText(QStringLiteral(" 00: 00"));
    ElapsedSeconds = 0;
    result->hide();
    PracticeFlag = 1;
    SolvedFlag = 0;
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
    ShufflingFlag = 1;
}
