#pragma once

#include "history/history_database.h"
#include "history/solve_record.h"

#include <QWidget>

#include <vector>

class CommandButton;
class HistoryStore;
class QFileDialog;
class QLabel;
class QTableWidget;
class SolvePlot;
class SpokenNotice;

// The history of the timed games: the figures a speed-solver looks for, every game's time on a
// plot and in a table, and the whole history written out as CSV. Read afresh each time it shows,
// and again after each game recorded while it is open.
class StatisticsWindow : public QWidget {
    Q_OBJECT
public:
    explicit StatisticsWindow(HistoryStore& store);

    QLabel* bestTime = nullptr;
    QLabel* meanOf5 = nullptr;
    QLabel* meanOf12 = nullptr;
    QLabel* meanOfAll = nullptr;
    QLabel* solves = nullptr;
    QLabel* fewestMoves = nullptr;
    QLabel* meanMoves = nullptr;
    SolvePlot* plot = nullptr;
    QTableWidget* table = nullptr;
    // What is wrong with the history or with the last export; hidden while nothing is.
    QLabel* historyProblem = nullptr;
    // Where the last export went.
    QLabel* exported = nullptr;
    CommandButton* watch = nullptr;
    CommandButton* playcode = nullptr;
    CommandButton* exportcsv = nullptr;
    CommandButton* okstatistics = nullptr;

    // The game chosen in the table, watched again; one that cannot be is refused with the reason.
    void watchClick();
    void exportcsvClick();

signals:
    void watchAsked(const tessaro::SolveRecord& game);
    // Play a Code: the player wants to type one in.
    void codeAsked();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    // Escape: as OK.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void fill(const std::vector<tessaro::SolveRecord>& games);
    void fillFigures();
    void fillTable();
    void writeCsv(const QString& file);
    // Shows what is wrong, if anything, and has a screen reader speak it once.
    void sayProblems();
    void speak(const QString& words);

    HistoryStore& m_store;
    std::vector<tessaro::SolveRecord> m_games;
    QString m_exportProblem;
    QString m_watchProblem;
    QString m_saidProblem;
    SpokenNotice* m_notice = nullptr;
};

// One plain sentence saying what is wrong with the history at `file`, and what becomes of the
// games; empty when nothing is.
QString historyProblemText(const HistoryDatabase::Status& status, const QString& file);
