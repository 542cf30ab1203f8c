// The main window's part in the best times: the file at load, the name entry after a fast
// solve and the "Best Times" button.
#include "scores/best_times_file.h"
#include "scores/best_times_windows.h"
#include "scores/program_wide.h"
#include "shell/text_box.h"
#include "shell/thegame.h"

#include <QLabel>

using namespace tessaro;

void Thegame::LoadBestTimes()
{
    EnsureBestTimesFile();
    ReadTenthBestTime();
}

void Thegame::OpenNameEntry()
{
    if (!congratWindow) {
        auto* window = new congrat(this);
        congratWindow = window;
        connect(this, &QObject::destroyed, window, [window] { delete window; });
        connect(window, &congrat::unloaded, this, [this, window] {
            if (congratWindow == window)
                congratWindow = nullptr;
            window->hide();
            window->deleteLater();
        });
    }
    congratWindow->qualifyingSeconds = ElapsedSeconds;
    // What a failed save said belongs to the game before.
    congratWindow->notsaved->hide();
    congratWindow->setEnabled(true);
    congratWindow->show();
    congratWindow->raise();
    congratWindow->activateWindow();
    congratWindow->bestrecord->setFocus();
}

void Thegame::besttClick()
{
    best_times_windows::showBestTimes(*this);
}
