#pragma once

#include "history/solve_record.h"
#include "replay/replay_steps.h"

#include <QWidget>

#include <memory>
#include <optional>
#include <vector>

class BlockView;
class CommandButton;
class DistancePlot;
class PictureFolder;
class QLabel;
class SpokenNotice;
class Ticker;
class TickSource;

// A recorded game watched again, move by move or played at the pace it was played: the block as
// the shuffle left it, then after each move, with how far it stood from solved. Step 0 is the
// shuffled block, step k the block after the game's k-th move. Deletes itself when closed.
class ReplayWindow : public QWidget {
    Q_OBJECT
public:
    // `game` must be one that can be watched (replayProblem() says none).
    ReplayWindow(const tessaro::SolveRecord& game, TickSource& ticks, QWidget* parent = nullptr);
    ~ReplayWindow() override;

    int step() const { return m_step; }
    // The last step: the game's number of moves.
    int moveCount() const { return int(m_replay.moves.size()); }
    const tessaro::Board& shownBlock() const { return m_replay.blocks[size_t(m_step)]; }
    bool isPlaying() const { return m_playing; }
    // 1, 2 or 4 times the pace the game was played at.
    int speed() const { return m_speed; }
    // Quarter turns to solved at every step; none until they are worked out.
    const std::optional<std::vector<int>>& distances() const;

    // Shows the marked pictures of the faces, or the plain ones.
    void setMarksShown(bool shown);

signals:
    void distancesKnown();

protected:
    // Left, Right, Home, End, Space, 1, 2, 4 and Escape.
    void keyPressEvent(QKeyEvent* event) override;
    // The same keys on a focused button, which would otherwise move the focus with the arrows.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void buildControls(const tessaro::SolveRecord& game);
    void findDistances();

    // Each stops a playback.
    void stepBack();
    void stepForward();
    void jumpTo(int step);

    void playOrPause();
    void play();
    void stopPlaying();
    void waitForNextMove();
    void nextSpeed();
    void setSpeed(int speed);

    // `step` on show, the block redrawn whole or, one step from the last, where it changed.
    void showStep(int step);
    void showStepWords();
    void say();
    QString spokenWords() const;
    // "9 to solved" for the line, "9 moves to solved." for a screen reader; empty until known.
    QString distanceText(int step, bool spoken) const;

    tessaro::Replay m_replay;
    TickSource& m_ticks;
    int m_step = 0;
    bool m_playing = false;
    int m_speed = 1;
    // Where the playback began or last changed speed: its waits count from that move's time.
    int m_playedFrom = 0;
    std::unique_ptr<Ticker> m_ticker;
    // The last wait's ticker, kept until the next: it may still be running the tick that ended it.
    std::unique_ptr<Ticker> m_spentTicker;
    bool m_saidOnShow = false;

    PictureFolder* m_pictures = nullptr;
    std::unique_ptr<BlockView> m_block;
    DistancePlot* m_plot = nullptr;
    QLabel* m_title = nullptr;
    QLabel* m_stepLine = nullptr;
    CommandButton* m_back = nullptr;
    CommandButton* m_play = nullptr;
    CommandButton* m_forward = nullptr;
    CommandButton* m_speedButton = nullptr;
    CommandButton* m_close = nullptr;
    SpokenNotice* m_notice = nullptr;
};
