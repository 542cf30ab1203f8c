#pragma once

#include "history/history_database.h"

#include <QObject>
#include <QThread>

#include <deque>
#include <memory>
#include <vector>

// The history as the windows reach it: every write and read happens on a thread of its own, so
// a busy or slow disk never holds up the window. The file is opened with the first call.
class HistoryStore : public QObject {
    Q_OBJECT
public:
    explicit HistoryStore(QString file = HistoryDatabase::defaultFile(), QObject* parent = nullptr);
    // Waits for the games already handed over to be written (or found unwritable).
    ~HistoryStore() override;

    // A game the history did not take (busy, full, read-only) is kept and offered again with
    // the next one, as long as the program runs.
    void record(tessaro::SolveRecord game);
    // gamesRead follows, with every game recorded so far by any game on this machine.
    void read();
    // Returns once everything asked so far is done and its signals are sent.
    void finish();

    // What is wrong, if anything, in the history's own terms: a game that could not be written
    // stays the news until it is, whatever a read says meanwhile.
    const HistoryDatabase::Status& status() const;
    QString file() const { return m_file; }

signals:
    void gamesRead(const std::vector<tessaro::SolveRecord>& games);
    // After each record(): the game is in the history, or waits for the next chance.
    void recorded();
    void statusChanged();

private:
    class Worker;
    void startThread();
    void setStatus(HistoryDatabase::Status& kept, const HistoryDatabase::Status& status);

    QString m_file;
    QThread m_thread;
    Worker* m_worker = nullptr; // lives on m_thread
    HistoryDatabase::Status m_recordStatus, m_readStatus;
};
