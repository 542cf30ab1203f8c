// The main window: made, wired to its game, and showing what the game says.
#include "shell/main_window.h"

#include "controls/command_button.h"
#include "controls/picture_box.h"
#include "controls/switching.h"
#include "controls/text_box.h"
#include "controls/twips.h"
#include "game/clock_text.h"
#include "game/shuffle_moves.h"
#include "game/ticks.h"
#include "scores/best_times_file.h"
#include "scores/best_times_windows.h"
#include "shell/game_speech.h"
#include "shell/help_corner.h"
#include "shell/marks_switch.h"
#include "sound/sound_effects.h"
#include "view/arrow_pad.h"
#include "view/block_cursor.h"
#include "view/block_view.h"
#include "view/cube_inspector.h"
#include "view/fonts.h"
#include "view/picture_folder.h"
#include "view/stored_picture.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QPainter>

using namespace tessaro;

MainWindow::MainWindow(QWidget* parent)
    : MainWindow(realTicks(), {}, parent)
{
}

MainWindow::MainWindow(TickSource& ticks, Game::Draw draw, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_ticks(ticks)
    , m_game(std::make_unique<Game>(ticks, std::move(draw)))
{
    setObjectName(QStringLiteral("Thegame"));
    setWindowTitle(QStringLiteral("Tessaro"));
    setFixedSize(toPixels(MainWindowArea).width, toPixels(MainWindowArea).height);
    setFont(fonts::named(QStringLiteral("MS Sans Serif"), 8.25, true));
    // The keyboard plays the arrows wherever the pointer is; a click on the window leaves the
    // focus with the block, where a screen reader hears the game.
    setFocusPolicy(Qt::StrongFocus);
    m_pictures = new PictureFolder(this);
    buildControls();
    nameControls();
    // The sound's own timer runs on the game's clock.
    m_sounds = new SoundEffects(ticks, this);
    m_bestTimes = new BestTimesWindows(this);
    connect(m_bestTimes, &BestTimesWindows::bestTimesLoaded, this, &MainWindow::passMarksKeyOn);
    connect(m_helpCorner, &HelpCorner::keysWindowLoaded, this, &MainWindow::passMarksKeyOn);
    connectGame();
    // After the window's own connections, so that what is said follows what is shown; a solve is
    // said with its phase, before the name entry opens and takes the focus.
    m_speech = new GameSpeech(*m_game, *m_blockCursor, this);
    connectInput();
    connectHistory();
    setFocusProxy(m_blockCursor);
    m_blockCursor->setFocus();
}

MainWindow::~MainWindow() = default;

void MainWindow::load()
{
    EnsureBestTimesFile();
    ReadTenthBestTime();
}

void MainWindow::connectGame()
{
    Game* g = m_game.get();
    connect(g, &Game::boardReset, this, [this] {
        m_block->showStartPose();
        m_sounds->gameBegins();
    });
    connect(g, &Game::phaseChanged, this, &MainWindow::showPhase);
    connect(g, &Game::clockChanged, this, &MainWindow::showClock);
    connect(g, &Game::shuffled, this, &MainWindow::showShuffleMove);
    connect(g, &Game::turned, this, &MainWindow::showTurn);
    connect(g, &Game::solutionStep, this, &MainWindow::showSolutionStep);
    connect(g, &Game::solutionPlayingChanged, this, &MainWindow::watchForInterruptions);
    connect(g, &Game::solved, this, [this](int seconds, int, bool qualifies) {
        if (qualifies)
            m_bestTimes->openNameEntry(std::int16_t(seconds));
    });
    connect(g, &Game::hintShown, this, &MainWindow::showHint);
    connect(g, &Game::pausedChanged, this, &MainWindow::showPaused);
    // After the phase's own showing, so the line follows it.
    connect(g, &Game::phaseChanged, this, &MainWindow::showMoves);
    connect(g, &Game::turned, this, &MainWindow::showMoves);
    connect(g, &Game::hintShown, this, &MainWindow::showMoves);
    connect(g, &Game::hintCleared, this, &MainWindow::showMoves);
    connect(g, &Game::shortestSolutionKnown, this, &MainWindow::showMoves);
    connect(g, &Game::phaseChanged, this, &MainWindow::showScramble);
    connect(g, &Game::hintCleared, m_arrows, &ArrowPad::unmarkHint);
}

void MainWindow::connectInput()
{
    // Pointer over the background, a front face, the corner or the right strip clears the
    // arrows' hover borders; the top strip and the inspector do not.
    std::vector<PictureBox*> clearing = {m_paper};
    for (const CubePlace& place : Board::Places)
        clearing.push_back(m_block->front(place));
    for (BlockBox b : {BlockBox::xc14, BlockBox::xc24, BlockBox::xc34, BlockBox::xc44})
        clearing.push_back(m_block->box(b));
    for (PictureBox* b : clearing)
        connect(b, &PictureBox::mouseMoved, this, [this] {
            m_arrows->clearBorders();
            m_game->clearHint();
        });

    for (const CubePlace& place : Board::Places)
        connect(m_block->front(place), &PictureBox::clicked, this,
                [this, place] { m_inspector->inspect(m_game->board().at(place)); });
    connect(m_blockCursor, &BlockCursor::cursorMoved, m_speech, &GameSpeech::sayCube);
    m_pausedWord->installEventFilter(this);
    // A player who turns to another program leaves the clock standing, as in any desktop game;
    // the game's own windows are part of the game. Coming back, P or a click goes on.
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state != Qt::ApplicationActive)
            m_game->pause();
    });

    connect(m_arrows, &ArrowPad::released, m_sounds, &SoundEffects::rewindTurn);
    connect(m_arrows, &ArrowPad::clicked, m_game.get(), &Game::turn);

    connect(m_newGameButton, &QPushButton::clicked, m_game.get(), &Game::newGame);
    connect(m_practiceButton, &QPushButton::clicked, m_game.get(), &Game::practice);
    connect(m_startButton, &QPushButton::clicked, m_game.get(), &Game::start);
    // Ends the program at once: no unload step runs, and the best-times file is always whole.
    connect(m_quitButton, &QPushButton::clicked, this, [] { QCoreApplication::exit(0); });
    connect(m_muteButton, &QPushButton::clicked, this, &MainWindow::toggleMute);
    connect(m_bestTimesButton, &QPushButton::clicked, m_bestTimes, &BestTimesWindows::showBestTimes);
}

void MainWindow::showPhase(Phase phase)
{
    switch (phase) {
    case Phase::Idle:
        break;
    case Phase::Ready:
        focusBlock();
        switchOn(m_startButton);
        m_newGameButton->setEnabled(false);
        m_practiceButton->setEnabled(false);
        m_newGameButton->hide();
        m_practiceButton->hide();
        m_arrows->setEnabled(false, PhaseArrowOrder);
        m_result->hide();
        break;
    case Phase::Practice:
        focusBlock();
        m_arrows->setEnabled(true, PhaseArrowOrder);
        m_result->hide();
        break;
    case Phase::Shuffling:
        focusBlock();
        m_shuffleBar->show();
        m_sounds->startShuffleSound();
        break;
    case Phase::Playing:
        switchOn(m_newGameButton);
        switchOn(m_practiceButton);
        m_arrows->setEnabled(true, HandOverArrowOrder);
        m_shuffleBar->hide();
        setShuffleBarWidth(shuffleBarWidth(0));
        m_sounds->endShuffleSounds();
        break;
    case Phase::Solved:
        showResult(tr("Well done"), 0, QColor(255, 100, 180), 1);
        break;
    case Phase::OutOfTime:
        showResult(tr("Game over"), 1, QColor(200, 10, 10), 0);
        m_arrows->setEnabled(false, PhaseArrowOrder);
        break;
    }
}

void MainWindow::showPaused(bool paused)
{
    m_inspector->blank();
    for (PictureBox* box : m_block->boxes())
        box->setVisible(!paused);
    m_pausedWord->setVisible(paused);
    m_pausedWord->raise();
    // Only a running game pauses, so its arrows were on.
    m_arrows->setEnabled(!paused, HandOverArrowOrder);
}

void MainWindow::showMoves()
{
    const int moves = m_game->moves();
    QString line;
    if (m_game->phase() == Phase::Solved) {
        const std::optional<int> shortest = m_game->shortestSolution();
        if (!shortest)
            line = moves == 1 ? tr("1 move") : tr("%1 moves").arg(moves);
        else
            //: After a solve: the player's moves, then those of a shortest solution of the block.
            line = (moves == 1 ? tr("1 move, shortest %1") : tr("%1 moves, shortest %2").arg(moves)).arg(*shortest);
    } else if (m_game->phase() == Phase::Practice) {
        const QString made = moves == 1 ? tr("1 move") : tr("%1 moves").arg(moves);
        if (const std::optional<SolverHint> hint = m_game->hint())
            //: In practice after a hint: the moves made, then those left to solved.
            line = tr("%1, %2 left").arg(made).arg(hint->movesToSolved);
        else
            line = made;
    }
    m_moves->setText(line);
    m_moves->setVisible(!line.isEmpty());
}

void MainWindow::focusBlock()
{
    // Within this window only: another window in front keeps its focus.
    if (focusWidget() != m_blockCursor)
        m_blockCursor->setFocus();
}

void MainWindow::showResult(const QString& text, int appearance, const QColor& back, int borderStyle)
{
    m_result->show();
    m_result->setAppearance(appearance);
    m_result->setBackColor(back);
    m_result->setBorderStyle(borderStyle);
    m_result->setText(text);
    m_result->setAccessibleName(text);
}

void MainWindow::showClock(int seconds)
{
    m_clock->setText(QString::fromStdString(clockText(std::min(seconds, ClockLimit))));
}

void MainWindow::setShuffleBarWidth(int twips)
{
    m_shuffleBar->resize(twipsToPixels(twips), m_shuffleBar->height());
}

void MainWindow::showShuffleMove(TurnCommand command, int count)
{
    // Unlike a player's move: no inspector blank and no turn sound.
    m_block->refresh(m_game->board(), command);
    setShuffleBarWidth(shuffleBarWidth(count));
    if (count == 1)
        switchOff(m_startButton);
}

void MainWindow::showTurn(TurnCommand command)
{
    m_inspector->blank();
    m_block->refresh(m_game->board(), command);
    m_sounds->playTurn();
}

void MainWindow::showSolutionStep(TurnCommand command)
{
    // As a press and release on its arrow would.
    m_arrows->showPressed(command);
    m_arrows->showReleased(command);
    m_sounds->rewindTurn();
}

void MainWindow::showHint(TurnCommand move, int movesToSolved)
{
    m_arrows->markHint(move, movesToSolved == 1 ? tr("1 move to solved") : tr("%1 moves to solved").arg(movesToSolved));
}

void MainWindow::watchForInterruptions(bool watching)
{
    if (watching)
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    // A click on the hidden block goes on.
    if (watched == m_pausedWord && event->type() == QEvent::MouseButtonPress) {
        m_game->resume();
        return true;
    }
    if (marksKeyPassedOn(watched, event))
        return true;
    // M only shows or hides the marks, which a player may want while watching.
    const bool stops = event->type() == QEvent::MouseButtonPress
                       || (event->type() == QEvent::KeyPress && !marks_switch::isKey(static_cast<QKeyEvent*>(event)));
    if (m_game->solutionPlaying() && stops)
        m_game->stopSolution();
    return QWidget::eventFilter(watched, event);
}

void MainWindow::toggleMute()
{
    m_sounds->toggleMute();
    if (m_sounds->muted())
        //: The sounds are off; the button switches them on again.
        m_muteButton->setText(tr("Sound"));
    else
        m_muteButton->setText(tr("Mute"));
    m_speech->sayMuted(m_sounds->muted());
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    m_sounds->release();
    event->accept();
    emit unloaded();
}

void MainWindow::paintEvent(QPaintEvent*)
{
    // Lies under the background texture, so it shows only if the texture is missing.
    QPainter p(this);
    p.fillRect(rect(), QColor(0, 128, 128));
    p.drawImage(0, 0, storedPicture(QStringLiteral("background_strip.bmp"), devicePixelRatioF()));
}
