#pragma once

#include <QObject>

#include <functional>

class HistoryStore;
namespace tessaro {
class Game;
}

// Hands every finished timed game to the history: solved, or stopped by the clock's limit.
// Practice and games left unfinished are not kept.
class SolveRecorder : public QObject {
    Q_OBJECT
public:
    // `marksShown` says whether the faces carry their marks.
    SolveRecorder(tessaro::Game& game, HistoryStore& store, std::function<bool()> marksShown, QObject* parent = nullptr);

private:
    void gameEnded(bool solved);

    tessaro::Game& m_game;
    HistoryStore& m_store;
    std::function<bool()> m_marksShown;
};
