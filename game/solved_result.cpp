// A player's turn left all nine cubes alike.
#include "shell/thegame.h"

#include "controls/text_box.h"
#include "scores/program_wide.h"

#include <QTimer>

using namespace tessaro;

void Thegame::ShowSolvedResult()
{
    m_state.solved = true;
    counter->stop();
    result->show();
    result->setAppearance(0);
    result->setBackColor(QColor(255, 100, 180));
    result->setBorderStyle(1);
    result->setText(tr("Well done"));
    // The accessible name takes the text just set, so assistive tools read out the result.
    result->setAccessibleName(result->text());
    // A time equal to TenthBestTime does not open name entry; only a strictly lower one does.
    if (m_state.elapsedSeconds < TenthBestTime)
        OpenNameEntry();
}
