// The main window's part in scrambles: the code of a finished game below its result, a code
// played (Ctrl+K, or Play a Code in the statistics) and the day's scramble (Ctrl+D).
#include "shell/main_window.h"

#include "controls/secondary_window.h"
#include "history/statistics_window.h"
#include "scramble/code_entry.h"
#include "shell/scramble_line.h"

#include <QLabel>

using namespace tessaro;

void MainWindow::showScramble()
{
    const Phase phase = m_game->phase();
    const QString line = phase == Phase::Solved || phase == Phase::OutOfTime ? scrambleLine(*m_game) : QString();
    m_scramble->setText(line);
    m_scramble->setAccessibleName(line);
    m_scramble->setVisible(!line.isEmpty());
}

void MainWindow::showCodeEntry()
{
    bringUp(loadOnce(m_codeEntry, this, [this] {
        auto* window = new CodeEntryWindow;
        connect(window, &CodeEntryWindow::scrambleChosen, this, &MainWindow::playScramble);
        return window;
    }));
}

void MainWindow::playScramble(ScrambleSeed seed, ScrambleKind kind)
{
    activateWindow();
    m_game->playScramble(seed, kind);
}

void MainWindow::playToday()
{
    playScramble(todaysSeed(), ScrambleKind::daily);
}
