// The main window's part in the best times: the file at load, the name entry after a fast
// solve and the "Best Times" button.
#include "controls/secondary_window.h"
#include "controls/text_box.h"
#include "scores/best_times_file.h"
#include "scores/best_times_windows.h"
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
    congrat* window = loadOnce(congratWindow, this, [this] { return new congrat(this); }, &congrat::unloaded);
    window->qualifyingSeconds = m_state.elapsedSeconds;
    // What a failed save said belongs to the game before.
    window->notsaved->hide();
    bringUp(window);
    window->bestrecord->setFocus();
}

void Thegame::besttClick()
{
    best_times_windows::showBestTimes(*this);
}
