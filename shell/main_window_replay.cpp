// A recorded game, chosen in the statistics, watched again in a window of its own.
#include "shell/main_window.h"

#include "controls/secondary_window.h"
#include "replay/replay_window.h"

using namespace tessaro;

void MainWindow::watchAgain(const SolveRecord& game)
{
    if (m_replay)
        m_replay->close();
    auto* window = new ReplayWindow(game, m_ticks);
    connect(this, &QObject::destroyed, window, [window] { delete window; });
    m_replay = window;
    window->setMarksShown(m_marksShown);
    passMarksKeyOn(window);
    bringUp(window);
}
