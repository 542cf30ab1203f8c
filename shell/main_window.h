#pragma once

#include "game/game.h"

#include <QPointer>
#include <QWidget>

#include <memory>
#include <vector>

class ArrowPad;
class BestTimesWindows;
class BlockCursor;
class BlockView;
class CodeEntryWindow;
class CommandButton;
class CubeInspector;
class GameSpeech;
class HelpCorner;
class HistoryStore;
class StatisticsWindow;
class PictureBox;
class PictureFolder;
class QLabel;
class ReplayWindow;
class SoundEffects;
class TextBox;
class TickSource;

// The game's one working window: the block, the arrows, the inspector, the clock, the
// buttons and the help corner. It shows what its Game says and passes the player's input on;
// it owns the two sounds and plays them on the Game's signals.
class MainWindow : public QWidget {
    Q_OBJECT
public:
    // A game on real timers, each shuffle from a fresh seed.
    explicit MainWindow(QWidget* parent = nullptr);
    // A game, and the window's own timers, on `ticks`, which must outlive the window; Start's
    // shuffles draw from `draw` where one is given (Game).
    MainWindow(TickSource& ticks, tessaro::Game::Draw draw, QWidget* parent = nullptr);
    ~MainWindow() override;

    tessaro::Game& game() const { return *m_game; }

    // The load step: the best-times file and the tenth best time. The sounds open when the
    // first game begins.
    void load();

    // The statistics of every game recorded, on top; made on first use.
    void showStatistics();
    // Where a code is typed to play its scramble, or the day's is played (Ctrl+K).
    void showCodeEntry();
    // A timed game of a known scramble, from any phase, as New Game and Start would begin it.
    void playScramble(tessaro::ScrambleSeed seed, tessaro::ScrambleKind kind);
    // The day's scramble (Ctrl+D).
    void playToday();
    // A recorded game played back in a window of its own; one at a time.
    void watchAgain(const tessaro::SolveRecord& game);

    // Marks on the faces (M): shown or hidden on every face of the block and the inspector.
    // Nothing of the game changes with them.
    void toggleMarks();
    // Without keeping the choice: the program starts the main window with the welcome window's.
    void showMarks(bool shown);
    bool marksShown() const { return m_marksShown; }

signals:
    // The window was closed with its close box and has released its sounds.
    void unloaded();

protected:
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls(); // main_window_layout.cpp
    void nameControls();  // main_window_accessibility.cpp
    void connectGame();
    void connectInput();
    // Every finished timed game goes into the history (main_window_history.cpp).
    void connectHistory();
    // Under the moves once a game ends: its scramble's code, to be played again or shared.
    void showScramble();

    // What the game says, shown.
    void showPhase(tessaro::Phase phase);
    void showClock(int seconds);
    void showShuffleMove(tessaro::TurnCommand command, int count);
    void showTurn(tessaro::TurnCommand command);
    void showSolutionStep(tessaro::TurnCommand command);
    void showHint(tessaro::TurnCommand move, int movesToSolved);
    void showResult(const QString& text, int appearance, const QColor& back, int borderStyle);
    // Paused, the block is hidden under a word, and its arrows and inspector are off.
    void showPaused(bool paused);
    // Beside the result: after a solve the moves against a shortest solution's; in practice the
    // moves made and, after a hint, how many are left. Hidden otherwise.
    void showMoves();
    void setShuffleBarWidth(int twips);
    // Any click or key of the player's stops the demonstration of a solution (M aside).
    void watchForInterruptions(bool watching);

    // Ctrl+N, Ctrl+P, Ctrl+S, Ctrl+M, Ctrl+Q, Ctrl+H, Ctrl+K, Ctrl+D and F1 (main_window_keys.cpp);
    // false for any other key.
    bool desktopKey(const QKeyEvent* event);
    // The keys a player who cannot see the block plays with: Return and Space on the block,
    // I, B, T, and Escape in the read-me text; false for any other key.
    bool keyByEar(const QKeyEvent* event);
    void inspectCursorCube();
    // The block takes the focus back from a button that is about to go.
    void focusBlock();
    // M in the Keys and Best Times windows too, so it works whichever window is in front (the
    // name entry keeps it: there it is a letter of the name).
    void passMarksKeyOn(QWidget* window);
    bool marksKeyPassedOn(QObject* watched, QEvent* event);

    void toggleMute();

    TickSource& m_ticks;
    std::unique_ptr<tessaro::Game> m_game;

    // Where the block's and the inspector's pictures are read.
    PictureFolder* m_pictures = nullptr;
    PictureBox* m_paper = nullptr;
    std::unique_ptr<BlockView> m_block;
    BlockCursor* m_blockCursor = nullptr;
    std::unique_ptr<CubeInspector> m_inspector;
    ArrowPad* m_arrows = nullptr;
    QLabel* m_clockCaption = nullptr;
    QLabel* m_pausedWord = nullptr;
    QLabel* m_moves = nullptr;
    QLabel* m_scramble = nullptr;
    TextBox* m_clock = nullptr;
    TextBox* m_result = nullptr;
    PictureBox* m_shuffleBar = nullptr;
    CommandButton *m_newGameButton = nullptr, *m_practiceButton = nullptr, *m_startButton = nullptr;
    CommandButton *m_quitButton = nullptr, *m_muteButton = nullptr, *m_bestTimesButton = nullptr;
    CommandButton *m_helpButton = nullptr, *m_readmeButton = nullptr, *m_keysButton = nullptr;
    CommandButton* m_closeReadButton = nullptr;
    HelpCorner* m_helpCorner = nullptr;
    BestTimesWindows* m_bestTimes = nullptr;
    SoundEffects* m_sounds = nullptr;
    GameSpeech* m_speech = nullptr;
    HistoryStore* m_history = nullptr;
    QPointer<StatisticsWindow> m_statistics;
    QPointer<CodeEntryWindow> m_codeEntry;
    QPointer<ReplayWindow> m_replay;
    std::vector<QPointer<QWidget>> m_windowsPassingMarks;
    bool m_marksShown = false;
};
