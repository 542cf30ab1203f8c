// The main window's part in the history: every finished timed game recorded, and the
// statistics window, opened by Ctrl+H or from Best Times.
#include "shell/main_window.h"

#include "controls/secondary_window.h"
#include "history/history_store.h"
#include "history/solve_recorder.h"
#include "history/statistics_window.h"
#include "scores/best_times_windows.h"

using namespace tessaro;

void MainWindow::connectHistory()
{
    // Nothing is opened or read until a game ends or the statistics are asked for.
    m_history = new HistoryStore(HistoryDatabase::defaultFile(), this);
    m_history->setObjectName(QStringLiteral("history"));
    new SolveRecorder(*m_game, *m_history, [this] { return m_marksShown; }, this);
    connect(m_bestTimes, &BestTimesWindows::statisticsAsked, this, &MainWindow::showStatistics);
}

void MainWindow::showStatistics()
{
    bringUp(loadOnce(m_statistics, this, [this] {
        auto* window = new StatisticsWindow(*m_history);
        connect(window, &StatisticsWindow::watchAsked, this, &MainWindow::watchAgain);
        connect(window, &StatisticsWindow::codeAsked, this, &MainWindow::showCodeEntry);
        passMarksKeyOn(window);
        return window;
    }));
}
