#pragma once

#include "game/game_state.h"
#include "view/box_places.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <functional>
#include <optional>
#include <vector>

class PictureBox;
class CommandButton;
class TextBox;
class SoundDevice;
class QLabel;
class QPlainTextEdit;
class QTimer;
class congrat;
class besttime;
class stepyshow;

// The game's one working window: the block, the arrows, the inspector, the clock, the
// buttons, the read-me text, the timers and the two sound devices.
// Its handlers are spread over the folders of the areas they serve.
//
// Where things live: the game in progress is the one GameState below, private, changed only
// by the handlers; the practice hint's marked arrow and the demo's remaining moves are private
// too. The tenth best time belongs to the best-times file (scores/program_wide.h). Everything
// else here is a control, a timer, a sound device or a secondary window.
class Thegame : public QWidget {
    Q_OBJECT
public:
    explicit Thegame(QWidget* parent = nullptr);
    ~Thegame() override;

    // The load step: the best-times file and the tenth best time; the sounds just after the
    // window's first paint.
    void load();

    // ---- The game in progress.
    const tessaro::GameState& state() const { return m_state; }
    // For tests to set up a position or a clock reading; no control is redrawn.
    tessaro::GameState& stateForTest() { return m_state; }

    // ---- Controls, named as the player-facing layout names them (also their objectName).
    PictureBox* backgame = nullptr;
    PictureBox *c11 = nullptr, *c12 = nullptr, *c13 = nullptr;
    PictureBox *c21 = nullptr, *c22 = nullptr, *c23 = nullptr;
    PictureBox *c31 = nullptr, *c32 = nullptr, *c33 = nullptr;
    PictureBox *xc11 = nullptr, *xc12 = nullptr, *xc13 = nullptr, *xc14 = nullptr;
    PictureBox *xc24 = nullptr, *xc34 = nullptr, *xc44 = nullptr;
    PictureBox *shadvertical = nullptr, *shadhorizon = nullptr;
    PictureBox *up1 = nullptr, *up2 = nullptr, *up3 = nullptr;
    PictureBox *dn1 = nullptr, *dn2 = nullptr, *dn3 = nullptr;
    PictureBox *lft1 = nullptr, *lft2 = nullptr, *lft3 = nullptr;
    PictureBox *rt1 = nullptr, *rt2 = nullptr, *rt3 = nullptr;
    PictureBox *demo11 = nullptr, *demo12 = nullptr, *demo21 = nullptr, *demo2 = nullptr;
    PictureBox *demortarrow = nullptr, *demuparrow = nullptr, *demobkarrow = nullptr;
    QLabel* tim = nullptr;
    TextBox* time = nullptr;
    TextBox* result = nullptr;
    PictureBox* indicate = nullptr;
    CommandButton *newgame = nullptr, *practice = nullptr, *Start = nullptr, *quit = nullptr;
    CommandButton *mutebuton = nullptr, *bestt = nullptr, *help = nullptr, *readme = nullptr;
    CommandButton *step = nullptr, *closeread = nullptr;
    // The read-me text, made hidden the first time it is asked for (readBox): with its scroll
    // area and document it is the costliest control, and many games never open it.
    QPlainTextEdit* read = nullptr;
    QTimer *Shufle1 = nullptr, *shufle2 = nullptr, *repeatshuflsound = nullptr, *counter = nullptr;
    SoundDevice *effectsturn = nullptr, *effectsshufll = nullptr;

    // Secondary windows, loaded on first use.
    QPointer<congrat> congratWindow;
    QPointer<besttime> besttimeWindow;
    QPointer<stepyshow> keysWindow;

    // ---- Lookups.
    PictureBox* blockBox(tessaro::BlockBox box) const;
    PictureBox* inspectorBox(tessaro::InspectorBox box) const;
    PictureBox* arrow(tessaro::TurnCommand command) const;
    PictureBox* frontFace(tessaro::CubePlace place) const;
    // The twelve arrows switched together, in the given command order (enable: then shown).
    void setArrowsEnabled(bool enabled, const std::array<tessaro::TurnCommand, tessaro::TurnCommandCount>& order);

    // ---- Block pictures (view/block_pictures.cpp).
    void ShowStartPose();
    void RefreshBlockPictures(tessaro::TurnCommand command);

    // ---- Cube inspector (view/cube_inspector.cpp).
    void InspectCube(tessaro::CubePlace place);
    void BlankInspector();

    // ---- Arrow pad (view/arrow_pad.cpp).
    void arrowMouseMove(tessaro::TurnCommand command);
    void arrowMouseDown(tessaro::TurnCommand command);
    void arrowMouseUp(tessaro::TurnCommand command);
    void arrowClick(tessaro::TurnCommand command);
    // The pointer over the background, a front face or the corner and right strip.
    void ClearArrowBorders();

    // ---- Game phases, shuffle, clock, solved result (game/).
    void newgameClick();
    void practiceClick();
    void StartClick();
    void Shufle1Tick();
    void shufle2Tick();
    void repeatshuflsoundTick();
    void counterTick();
    void ShowSolvedResult();
    // Draws r uniform in [0, 1) for a shuffle tick; tests replace it with a known sequence.
    std::function<float()> shuffleDraw;

    // ---- Sound (sound/sound_effects.cpp).
    void SetUpSounds();
    void PlayTurnSound();
    void RewindTurnSound();
    void RestartShuffleSound();
    void EndShuffleSounds();
    void ToggleMute();
    void ReleaseSounds();

    // ---- Best times (scores/best_times_hooks.cpp).
    void LoadBestTimes();  // the file made if missing, then the tenth best time read
    void OpenNameEntry();  // a solved game beat the tenth best time
    void besttClick();

    // ---- Help corner (shell/help_corner.cpp).
    void helpClick();
    QPlainTextEdit* readBox();
    void readmeClick();
    void closereadClick();
    void stepClick();

    // ---- Practice hints (game/practice_hints.cpp): H marks the next move of a shortest
    // solution, Shift+H plays the whole solution. Never outside practice.
    void ShowHint();
    void ClearHint();
    void StartDemoSolve();
    void StopDemoSolve();
    void demoSolveTick();
    bool demoSolveRunning() const;
    std::optional<tessaro::TurnCommand> hintedArrow() const { return m_hintedArrow; }
    QTimer* demoSolve = nullptr;

    // ---- Marks on the faces (view/marks_on_faces.cpp): M shows or hides a mark on every
    // face colour of the block and the inspector, and the choice is kept for the next run.
    // Nothing of the game changes with them.
    void ToggleMarks();
    // Shows or hides them without keeping the choice: the program starts the main window with
    // the welcome window's.
    void showMarks(bool shown);
    bool marksShown() const { return m_marksShown; }
    // The boxes that show cube faces: the block's sixteen and the inspector's seven.
    std::vector<PictureBox*> faceBoxes() const;
    // The Keys and Best Times windows pass M on, so it works whichever window is in front (the
    // name entry keeps it: there it is a letter of the name).
    void passMarksKeyOn(QWidget* window);
    bool marksKeyPassedOn(QObject* watched, QEvent* event);

    // ---- Leaving (shell/thegame_lifetime.cpp).
    void quitClick();

signals:
    // The window was closed with its close box and has released its sounds.
    void unloaded();

protected:
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    // Keyboard play (view/keyboard_play.cpp): a key is a press, a release and a click.
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Ctrl+N, Ctrl+P, Ctrl+Q and F1 (shell/desktop_keys.cpp); false for any other key.
    bool desktopKey(const QKeyEvent* event);
    void buildControls();
    void connectEvents();
    void nameControls(); // shell/thegame_accessibility.cpp
    void shuffleStep(QTimer* self, QTimer* other, tessaro::TurnCommand (*moveFor)(int));
    void endShuffle();
    void prepareSolverInBackground(std::function<void()> then);

    tessaro::GameState m_state;
    bool m_marksShown = false;
    std::optional<tessaro::TurnCommand> m_hintedArrow;
    std::vector<tessaro::TurnCommand> m_demoMoves;
};
