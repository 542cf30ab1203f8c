/*
 * Plays back a recorded game in its own window: the replay is built once, then the block's
 * pictures, a distance plot, two lines of text and five buttons are laid out in twips. showStep is
 * the one place that changes m_step, and it keeps the block, the plot, the buttons and the step
 * line in agreement. Buttons, keys, plot clicks and the playback ticker all go through it, and
 * say() reads the new step aloud. Playback chains one-shot tickers whose waits count from the step
 * where playing or the last change of speed began. Distances are worked out on a pool thread, and
 * the step's text gains them once they arrive.
 */
#include "replay/replay_window.h"

#include "controls/key_click.h"
#include "controls/picture_box.h"
#include "controls/place.h"
#include "controls/spoken_notice.h"
#include "controls/twips.h"
#include "game/ticks.h"
#include "replay/distance_plot.h"
#include "view/block_view.h"
#include "view/box_places.h"
#include "view/fonts.h"
#include "view/game_button.h"
#include "view/picture_folder.h"
#include "view/spoken.h"
#include "view/stored_picture.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QThreadPool>

#include <algorithm>

using namespace tessaro;

namespace {

constexpr int WindowWidth = 9600;
constexpr int Margin = 240;
// The block as the main window places it, moved by whole pixels, and the paper moved with it:
// the paper drawn into the block's pictures meets the window's as it does there.
constexpr int ShiftLeft = -3600, ShiftTop = -1155;
// Fifteen twips make one pixel at 96 dots per inch, so this keeps the shift whole pixels there.
static_assert(ShiftLeft % 15 == 0 && ShiftTop % 15 == 0);
// The shading strips sit where the main window has them, moved by the same shift as the block.
constexpr TwipsRect ShadeVertical{3831 + ShiftLeft, 2521 + ShiftTop, 140, 3161};
constexpr TwipsRect ShadeHorizontal{3831 + ShiftLeft, 5552 + ShiftTop, 3237, 135};
// Beside the block, from its top strip down to its shading.
constexpr int BlockRight = 7899 + ShiftLeft;
constexpr int BlockTop = 1751 + ShiftTop, BlockBottom = 5687 + ShiftTop;
// The plot begins two margins right of the block, less 15 twips.
constexpr int PlotLeft = BlockRight + 2 * Margin - 15;
constexpr int TitleTop = 120, LineHeight = 375;
// Laid out downward: the step line below the block, the buttons below that, and the window ending
// one margin under the buttons.
constexpr int StepTop = BlockBottom + 150;
constexpr int ButtonsTop = StepTop + LineHeight + 120, ButtonHeight = 375;
constexpr int ButtonWidth = 1350, ButtonGap = 120, SpeedWidth = 1500;
constexpr int WindowHeight = ButtonsTop + ButtonHeight + Margin;

// The order in which the speed button cycles; keys 1, 2 and 4 set these speeds directly.
constexpr int Speeds[] = {1, 2, 4};

const QString Dot = QStringLiteral(" \u00b7 ");

QString secondsText(int seconds)
{
    return seconds == 1 ? ReplayWindow::tr("1 second") : ReplayWindow::tr("%1 seconds").arg(seconds);
}

QString movesText(int moves)
{
    return moves == 1 ? ReplayWindow::tr("1 move") : ReplayWindow::tr("%1 moves").arg(moves);
}

// The game's code, time and moves, as its heading.
QString titleOf(const SolveRecord& game)
{
    QStringList parts;
    // A game recorded without a code shows no code.
    if (!game.code.empty())
        parts << QString::fromStdString(game.code);
    // A game that reached its limit shows that in place of a time.
    parts << (game.result == SolveResult::limitReached ? ReplayWindow::tr("limit reached") : secondsText(game.seconds));
    parts << movesText(int(game.turns.size()));
    // The shortest count is shown only when the record holds one.
    if (game.shortest)
        parts << ReplayWindow::tr("shortest %1").arg(*game.shortest);
    return parts.join(Dot);
}

QString speedCaption(int speed)
{
    //: The pace the game is played back at: 1, 2 or 4 times as fast as it was played.
    return ReplayWindow::tr("Speed %1\u00d7").arg(speed);
}

} // namespace

ReplayWindow::ReplayWindow(const SolveRecord& game, TickSource& ticks, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_replay(replayOf(game))
    , m_ticks(ticks)
{
    setObjectName(QStringLiteral("replay"));
    // Closing deletes the window, which is why findDistances guards its reply with a QPointer.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Watch Again"));
    setWindowIcon(programIcon());
    setFixedSize(twipsToPixels(WindowWidth), twipsToPixels(WindowHeight));
    buildControls(game);
    // Playback starts at step 0, the shuffled block.
    m_block->showBoard(m_replay.blocks.front());
    showStepWords();
    // Back is off at step 0; with no moves Forward and Play are off too.
    m_back->setEnabled(false);
    m_forward->setEnabled(moveCount() > 0);
    m_play->setEnabled(moveCount() > 0);
    // Started last, once m_plot exists, since the reply writes into it.
    findDistances();
}

ReplayWindow::~ReplayWindow() = default;

void ReplayWindow::buildControls(const SolveRecord& game)
{
    const qreal ratio = devicePixelRatioF();
    const QColor teal(0, 128, 128), grey(128, 128, 128);

    auto* paper = new PictureBox(QStringLiteral("backreplay"), this);
    // Placed at the shift's negative offsets and widened by them, so the tiles lie against the
    // block as they do in the main window.
    place(paper, {ShiftLeft, ShiftTop, WindowWidth - ShiftLeft, WindowHeight - ShiftTop});
    paper->setBackColor(teal);
    paper->setSizing(PictureBox::Sizing::Tile);
    paper->setPicture(storedPicture(QStringLiteral("paper.bmp"), ratio));

    const std::pair<const char*, TwipsRect> shades[] = {{"shade_vertical.bmp", ShadeVertical},
                                                        {"shade_horizontal.bmp", ShadeHorizontal}};
    for (const auto& [picture, where] : shades) {
        auto* shade = new PictureBox(QStringLiteral("replayshade"), this);
        place(shade, where);
        shade->setBackColor(grey);
        shade->setPicture(storedPicture(QLatin1String(picture), ratio));
    }

    m_pictures = new PictureFolder(this);
    m_pictures->setObjectName(QStringLiteral("pictures"));
    std::array<PictureBox*, BlockBoxCount> block{};
    for (int i = 0; i < BlockBoxCount; ++i) {
        const BoxPlace& bp = BlockBoxPlaces[size_t(i)];
        auto* box = new PictureBox(QLatin1String(bp.name.data(), qsizetype(bp.name.size())), this);
        place(box, {bp.twips.left + ShiftLeft, bp.twips.top + ShiftTop, bp.twips.width, bp.twips.height});
        box->setBackColor(grey);
        // Only the first nine boxes get a border.
        if (i < 9)
            box->setBorderStyle(1);
        // Only looked at here: nothing to press.
        box->setReading(PictureBox::Reading::Picture);
        box->setAccessibleName(spokenText(blockBoxName(BlockBox(i))));
        block[size_t(i)] = box;
    }
    // The BlockView draws boards into these boxes through the picture folder; the window owns it.
    m_block = std::make_unique<BlockView>(block, *m_pictures);

    m_plot = new DistancePlot(this);
    place(m_plot, {PlotLeft, BlockTop, WindowWidth - Margin - PlotLeft, BlockBottom - BlockTop});
    // A click on the plot jumps to that step, stopping playback.
    connect(m_plot, &DistancePlot::stepChosen, this, &ReplayWindow::jumpTo);

    // Dark blue letters straight on the paper, as the main window's.
    const QFont serif12 = fonts::named(QStringLiteral("Times New Roman"), 12, true);
    QPalette words = palette();
    words.setColor(QPalette::WindowText, QColor(0, 0, 128));
    // Each label gets the same font, colour and full-width line, at its own height.
    auto label = [&](const char* name, int top) {
        auto* l = new QLabel(this);
        l->setObjectName(QLatin1String(name));
        l->setFont(serif12);
        l->setPalette(words);
        l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        place(l, {Margin, top, WindowWidth - 2 * Margin, LineHeight});
        return l;
    };
    m_title = label("replayTitle", TitleTop);
    m_title->setText(titleOf(game));
    m_stepLine = label("replayStep", StepTop);

    auto button = [&](const char* name, const QString& caption, int left, int width) {
        auto* b = new GameButton(QLatin1String(name), caption, teal, this);
        place(b, {left, ButtonsTop, width, ButtonHeight});
        // Reached with Tab; a click leaves the focus where it was.
        b->setFocusPolicy(Qt::TabFocus);
        b->setFont(serif12);
        return b;
    };
    int left = Margin;
    //: Shows the block one move earlier.
    m_back = button("replayback", tr("Back"), left, ButtonWidth);
    // Each `left +=` moves along by a button and a gap, so Back, Play, Forward and Speed run left
    // to right; Close sits against the right margin.
    m_play = button("replayplay", tr("Play"), left += ButtonWidth + ButtonGap, ButtonWidth);
    //: Shows the block one move later.
    m_forward = button("replayforward", tr("Forward"), left += ButtonWidth + ButtonGap, ButtonWidth);
    m_speedButton = button("replayspeed", speedCaption(m_speed), left += ButtonWidth + ButtonGap, SpeedWidth);
    m_close = button("replayclose", tr("Close"), WindowWidth - Margin - ButtonWidth, ButtonWidth);
    connect(m_back, &QPushButton::clicked, this, &ReplayWindow::stepBack);
    connect(m_play, &QPushButton::clicked, this, &ReplayWindow::playOrPause);
    connect(m_forward, &QPushButton::clicked, this, &ReplayWindow::stepForward);
    connect(m_speedButton, &QPushButton::clicked, this, &ReplayWindow::nextSpeed);
    connect(m_close, &QPushButton::clicked, this, &QWidget::close);
    // Tab moves through the buttons in their left-to-right order.
    setTabOrder(m_back, m_play);
    setTabOrder(m_play, m_forward);
    setTabOrder(m_forward, m_speedButton);
    setTabOrder(m_speedButton, m_close);
    // The filter lets the window's keys work while a button has the focus.
    for (CommandButton* b : {m_back, m_play, m_forward, m_speedButton, m_close})
        b->installEventFilter(this);
    m_play->setFocus();

    m_notice = new SpokenNotice(tr("Moves"), this);
    m_notice->setObjectName(QStringLiteral("replayspoken"));
}

void ReplayWindow::findDistances()
{
    // The solver's tables can take a while to build: never on the user-interface thread.
    QPointer<ReplayWindow> self(this);
    // The blocks are copied into the task, so the pool thread never touches the window.
    QThreadPool::globalInstance()->start([self, blocks = m_replay.blocks] {
        std::vector<int> distances = distancesToSolved(blocks);
        // The reply is queued to the application object, so it runs on the user-interface thread.
        QMetaObject::invokeMethod(QCoreApplication::instance(), [self, distances = std::move(distances)]() mutable {
            // The window may have been closed, and deleted, while the solver worked.
            if (!self)
                return;
            // The distances go in before the step line is rewritten, since distanceText reads them
            // back through the plot.
            self->m_plot->setDistances(std::move(distances));
            self->showStepWords();
            emit self->distancesKnown();
        });
    });
}

const std::optional<std::vector<int>>& ReplayWindow::distances() const
{
    // The plot holds them.
    return m_plot->distances();
}

void ReplayWindow::setMarksShown(bool shown)
{
    m_pictures->setMarksShown(shown);
    // Every block box is reloaded, so the change shows at once.
    for (PictureBox* box : m_block->boxes())
        m_pictures->reload(box);
}

void ReplayWindow::stepBack()
{
    // Any step by hand ends playback first.
    stopPlaying();
    if (m_step > 0) {
        showStep(m_step - 1);
        say();
    }
}

void ReplayWindow::stepForward()
{
    stopPlaying();
    if (m_step < moveCount()) {
        showStep(m_step + 1);
        say();
    }
}

void ReplayWindow::jumpTo(int step)
{
    stopPlaying();
    // Out-of-range steps go to the nearest end; staying on the same step neither redraws nor
    // speaks.
    step = std::clamp(step, 0, moveCount());
    if (step != m_step) {
        showStep(step);
        say();
    }
}

void ReplayWindow::playOrPause()
{
    if (m_playing)
        stopPlaying();
    else
        play();
}

void ReplayWindow::play()
{
    // With no moves there is nothing to play.
    if (moveCount() == 0)
        return;
    // From the end, the whole game again.
    if (m_step == moveCount()) {
        showStep(0);
        say();
    }
    m_playing = true;
    // The base that every following wait is measured from.
    m_playedFrom = m_step;
    //: Stops the playback where it stands.
    m_play->setText(tr("Pause"));
    // Back stays enabled while playing, even at step 0.
    m_back->setEnabled(true);
    waitForNextMove();
}

void ReplayWindow::stopPlaying()
{
    if (!m_playing)
        return;
    m_playing = false;
    // There is no ticker until the first wait.
    if (m_ticker)
        m_ticker->stop();
    m_play->setText(tr("Play"));
    m_back->setEnabled(m_step > 0);
}

void ReplayWindow::waitForNextMove()
{
    // Each wait counts from the playback's start, so rounding a wait to whole milliseconds
    // never adds up over a long game.
    const auto madeAt = [this](int step) { return step == 0 ? 0 : m_replay.atMs[size_t(step) - 1]; };
    // due(step) is the move's time since the playback's base, divided by the speed and rounded: at
    // speed 2, with the base at 1000 ms and moves at 1500 and 2501, due is 250 and 751, so the
    // wait is 501.
    const auto due = [&](int step) { return (madeAt(step) - madeAt(m_playedFrom) + m_speed / 2) / m_speed; };
    // Never negative.
    const int wait = std::max(0, due(m_step + 1) - due(m_step));
    // This runs from inside the old ticker's own onTick, so the old ticker is kept aside rather
    // than destroyed, which would destroy the closure still running.
    m_spentTicker = std::move(m_ticker);
    if (m_spentTicker)
        m_spentTicker->stop();
    m_ticker = m_ticks.make("replay", wait);
    m_ticker->onTick = [this] {
        // Each ticker fires once: it is stopped before the step is shown and the next wait is set
        // up.
        m_ticker->stop();
        showStep(m_step + 1);
        say();
        if (m_step == moveCount())
            stopPlaying();
        else
            waitForNextMove();
    };
    m_ticker->start();
}

void ReplayWindow::nextSpeed()
{
    const auto at = std::find(std::begin(Speeds), std::end(Speeds), m_speed);
    // After the last speed it wraps to the first: 4 goes to 1.
    setSpeed(at + 1 == std::end(Speeds) ? Speeds[0] : *(at + 1));
}

void ReplayWindow::setSpeed(int speed)
{
    if (speed == m_speed)
        return;
    m_speed = speed;
    m_speedButton->setText(speedCaption(speed));
    // The move awaited now comes at the new pace, its wait begun afresh.
    if (m_playing) {
        // The remaining waits are rebased to the current step, so they follow the new pace from
        // now on.
        m_playedFrom = m_step;
        waitForNextMove();
    }
}

void ReplayWindow::showStep(int step)
{
    // One step forward is animated with the move that led to it, one step back with moves[step],
    // the move being undone; any longer jump draws the board whole.
    if (step == m_step + 1)
        m_block->refresh(m_replay.blocks[size_t(step)], m_replay.moves[size_t(step) - 1]);
    else if (step == m_step - 1)
        m_block->refresh(m_replay.blocks[size_t(step)], m_replay.moves[size_t(step)]);
    else if (step != m_step)
        m_block->showBoard(m_replay.blocks[size_t(step)]);
    m_step = step;
    m_plot->setStep(step);
    // Back stays enabled during playback, as in play().
    m_back->setEnabled(m_step > 0 || m_playing);
    m_forward->setEnabled(m_step < moveCount());
    showStepWords();
}

QString ReplayWindow::distanceText(int step, bool spoken) const
{
    // Before the distances arrive this is empty, and callers leave the distance out.
    if (!distances())
        return {};
    const int d = (*distances())[size_t(step)];
    if (spoken)
        return d == 0 ? tr("Solved.") : d == 1 ? tr("1 move to solved.") : tr("%1 moves to solved.").arg(d);
    //: After a step's move: how many moves a shortest solution needs from there.
    return d == 0 ? tr("solved") : tr("%1 to solved").arg(d);
}

void ReplayWindow::showStepWords()
{
    // Step 0 has no move, so it is named as the shuffled block.
    QString line = m_step == 0
                       //: Step 0: the block before the game's first move.
                       ? tr("Shuffled block")
                       //: %3 is the move, as in "row 1 up".
                       : tr("Move %1 of %2: %3")
                             .arg(m_step)
                             .arg(moveCount())
                             .arg(spokenText(nextMoveName(m_replay.moves[size_t(m_step) - 1])));
    const QString distance = distanceText(m_step, false);
    // The separator is added only when there is a distance to follow it.
    if (!distance.isEmpty())
        line += Dot + distance;
    m_stepLine->setText(line);
}

QString ReplayWindow::spokenWords() const
{
    QStringList sentences;
    const Board& block = shownBlock();
    // At step 0 the whole block is described; after a move, its number, its arrow and the line it
    // turned.
    if (m_step == 0) {
        sentences << tr("Shuffled block.");
        for (const Phrase& p : blockDescription(block))
            sentences << spokenText(p);
    } else {
        const TurnCommand move = m_replay.moves[size_t(m_step) - 1];
        sentences << tr("Move %1 of %2.").arg(m_step).arg(moveCount())
                  << spokenText(arrowName(move)) + QStringLiteral(".") << spokenText(lineDescription(block, move));
    }
    const QString distance = distanceText(m_step, true);
    if (!distance.isEmpty())
        sentences << distance;
    // The sentences are joined with spaces into one notice.
    return sentences.join(QLatin1Char(' '));
}

void ReplayWindow::say()
{
    m_notice->say(spokenWords());
}

void ReplayWindow::keyPressEvent(QKeyEvent* event)
{
    // Keys with Ctrl, Alt or Meta go to the base class untouched.
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    // Arrows, Space and Escape press their buttons by key; Home, End and the digits act directly.
    case Qt::Key_Left: clickByKey(m_back); break;
    case Qt::Key_Right: clickByKey(m_forward); break;
    case Qt::Key_Space: clickByKey(m_play); break;
    case Qt::Key_Home: jumpTo(0); break;
    case Qt::Key_End: jumpTo(moveCount()); break;
    case Qt::Key_1: setSpeed(1); break;
    case Qt::Key_2: setSpeed(2); break;
    case Qt::Key_4: setSpeed(4); break;
    case Qt::Key_Escape: clickByKey(m_close); break;
    default: QWidget::keyPressEvent(event); return;
    }
}

bool ReplayWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    // Space and Return press the focused button, as on any button.
    const bool windowKey = key->modifiers() == Qt::NoModifier
                           && (key->key() == Qt::Key_Left || key->key() == Qt::Key_Right || key->key() == Qt::Key_Home
                               || key->key() == Qt::Key_End || key->key() == Qt::Key_1 || key->key() == Qt::Key_2
                               || key->key() == Qt::Key_4 || key->key() == Qt::Key_Escape);
    if (!windowKey)
        return QWidget::eventFilter(watched, event);
    keyPressEvent(key);
    // The key is used up, so the button never also handles it.
    return true;
}

void ReplayWindow::showEvent(QShowEvent* event)
{
    // Where the game begins, once, as the window first shows.
    if (!event->spontaneous() && !m_saidOnShow) {
        m_saidOnShow = true;
        say();
    }
    QWidget::showEvent(event);
}

void ReplayWindow::hideEvent(QHideEvent* event)
{
    // Hiding ends playback and clears the notice.
    stopPlaying();
    // Nothing left to be read out from a window that is gone.
    m_notice->say({});
    QWidget::hideEvent(event);
}
