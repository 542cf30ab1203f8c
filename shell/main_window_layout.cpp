// Builds the main window: every control in its place with its look and start state.
#include "shell/main_window.h"

#include "controls/picture_box.h"
#include "controls/place.h"
#include "controls/switching.h"
#include "controls/system_colors.h"
#include "controls/text_box.h"
#include "game/clock_text.h"
#include "shell/help_corner.h"
#include "view/arrow_pad.h"
#include "view/block_cursor.h"
#include "view/block_view.h"
#include "view/cube_inspector.h"
#include "view/fonts.h"
#include "view/game_button.h"
#include "view/picture_folder.h"
#include "view/stored_picture.h"

#include <QLabel>

using namespace tessaro;

namespace {

PictureBox* pictureBox(QWidget* parent, const char* name, TwipsRect t, QColor back)
{
    auto* box = new PictureBox(QLatin1String(name), parent);
    place(box, t);
    box->setBackColor(back);
    return box;
}

CommandButton* button(QWidget* parent, const char* name, const QString& caption, TwipsRect t, QColor back,
                      const QFont& font)
{
    auto* b = new GameButton(QLatin1String(name), caption, back, parent);
    place(b, t);
    // Reached with Tab; a click leaves the focus where it was, with the block.
    b->setFocusPolicy(Qt::TabFocus);
    b->setFont(font);
    return b;
}

} // namespace

void MainWindow::buildControls()
{
    const QColor black(0, 0, 0), white(255, 255, 255), grey(128, 128, 128), teal(0, 128, 128);
    const QColor windowColor = system_colors::window();
    // Stored pictures for the screen the window opens on.
    const qreal ratio = devicePixelRatioF();
    auto stored = [ratio](const char* name) { return storedPicture(QLatin1String(name), ratio); };

    // Lowest of all: the paper texture under every control.
    m_paper = pictureBox(this, "backgame", MainWindowArea, teal);
    m_paper->setSizing(PictureBox::Sizing::Tile);
    m_paper->setPicture(stored("paper.bmp"));

    PictureBox* shadeVertical = pictureBox(this, "shadvertical", {3831, 2521, 140, 3161}, grey);
    shadeVertical->setPicture(stored("shade_vertical.bmp"));
    PictureBox* shadeHorizontal = pictureBox(this, "shadhorizon", {3831, 5552, 3237, 135}, grey);
    shadeHorizontal->setPicture(stored("shade_horizontal.bmp"));

    // Before any game the fronts show a pattern of black, white and grey; the top strip, the
    // corner and the right strip show stored pictures of the empty block.
    const QColor windowBack[BlockBoxCount] = {black, white,       black, grey,  black, grey,  white, grey,
                                              black, grey,        grey,  grey,  windowColor, white, white, white};
    const char* const startPictures[BlockBoxCount] = {
        nullptr,         nullptr,         nullptr,         nullptr,          nullptr,       nullptr,
        nullptr,         nullptr,         nullptr,         "start_top.bmp",  "start_top.bmp", "start_top.bmp",
        "start_corner.bmp", "start_right.bmp", "start_right.bmp", "start_right_last.bmp"};
    std::array<PictureBox*, BlockBoxCount> block{};
    for (int i = 0; i < BlockBoxCount; ++i) {
        const BoxPlace& bp = BlockBoxPlaces[size_t(i)];
        block[size_t(i)] = pictureBox(this, bp.name.data(), bp.twips, windowBack[i]);
        if (i < 9)
            block[size_t(i)]->setBorderStyle(1);
        else
            block[size_t(i)]->setPicture(stored(startPictures[i]));
    }
    m_block = std::make_unique<BlockView>(block, *m_pictures);
    // Over the nine fronts, first in the Tab order.
    m_blockCursor = new BlockCursor(this);
    m_blockCursor->setGeometry(m_block->front({1, 1})->geometry().united(m_block->front({3, 3})->geometry()));

    // The arrow pad: fits its pictures, starts disabled, flat and without border.
    std::array<PictureBox*, TurnCommandCount> arrows{};
    // One picture for each way a line turns, in TurnDirection order.
    const char* const arrowPictures[] = {"arrow_up.bmp", "arrow_down.bmp", "arrow_left.bmp", "arrow_right.bmp"};
    for (TurnCommand c : AllTurnCommands) {
        const BoxPlace& bp = placeOf(c);
        PictureBox* a = pictureBox(this, bp.name.data(), bp.twips, windowColor);
        a->setSizing(PictureBox::Sizing::Fit);
        a->setPicture(stored(arrowPictures[static_cast<int>(lineOf(c).direction)]));
        a->setEnabled(false);
        arrows[static_cast<size_t>(c)] = a;
    }
    m_arrows = new ArrowPad(arrows, this);

    // The cube inspector.
    const QColor inspectorBack[InspectorBoxCount] = {windowColor, system_colors::inactiveTitle(), white,
                                                     system_colors::menu(), windowColor, windowColor, windowColor};
    const char* const inspectorStart[InspectorBoxCount] = {
        "demo_top_start.bmp",        "demo_corner_start.bmp",   nullptr, "demo_right_start.bmp",
        "demo_left_arrow_start.bmp", "demo_up_arrow_start.bmp", "demo_back_arrow_start.bmp"};
    std::array<PictureBox*, InspectorBoxCount> inspector{};
    for (int i = 0; i < InspectorBoxCount; ++i) {
        const BoxPlace& bp = InspectorBoxPlaces[size_t(i)];
        inspector[size_t(i)] = pictureBox(this, bp.name.data(), bp.twips, inspectorBack[i]);
    }
    // The three arrows fit their pictures.
    for (int i = int(InspectorBox::demortarrow); i < InspectorBoxCount; ++i)
        inspector[size_t(i)]->setSizing(PictureBox::Sizing::Fit);
    for (int i = 0; i < InspectorBoxCount; ++i)
        if (inspectorStart[i])
            inspector[size_t(i)]->setPicture(stored(inspectorStart[i]));
    m_inspector = std::make_unique<CubeInspector>(inspector, *m_pictures);

    // Clock, result and progress.
    const QFont clockFont = fonts::named(QStringLiteral("Times New Roman"), 14.25, true);
    //: Beside the clock.
    m_clockCaption = new QLabel(tr("Time:"), this);
    m_clockCaption->setObjectName(QStringLiteral("tim"));
    place(m_clockCaption, {4320, 264, 975, 495});
    m_clockCaption->setFont(clockFont);
    m_clockCaption->setAlignment(Qt::AlignRight | Qt::AlignTop);
    // Dark blue letters straight on the paper: a label paints no background of its own.
    QPalette captionColours = m_clockCaption->palette();
    captionColours.setColor(QPalette::WindowText, QColor(0, 0, 128));
    m_clockCaption->setPalette(captionColours);

    // Over the block while a game is paused; a click on it goes on.
    //: Over the hidden block while the clock stands.
    m_pausedWord = new QLabel(tr("Paused"), this);
    m_pausedWord->setObjectName(QStringLiteral("paused"));
    m_pausedWord->setGeometry(m_block->box(BlockBox::xc11)->geometry().united(m_block->front({3, 3})->geometry()).united(
        m_block->box(BlockBox::xc44)->geometry()));
    m_pausedWord->setFont(clockFont);
    m_pausedWord->setAlignment(Qt::AlignCenter);
    m_pausedWord->setPalette(captionColours);
    m_pausedWord->hide();

    m_clock = new TextBox(QStringLiteral("time"), this);
    place(m_clock, {5396, 216, 1089, 450});
    m_clock->setBackColor(black);
    m_clock->setForeColor(white);
    m_clock->setBorderStyle(1);
    m_clock->setAppearance(1);
    m_clock->setFont(clockFont);
    m_clock->setAlignment(Qt::AlignCenter);
    m_clock->setText(QString::fromStdString(clockText(0)));
    // The clock is only read: no caret, no typing into it.
    m_clock->setReadOnly(true);
    m_clock->setFocusPolicy(Qt::NoFocus);

    m_result = new TextBox(QStringLiteral("result"), this);
    place(m_result, {5019, 1200, 1935, 495});
    m_result->setBackColor(QColor(255, 0, 0));
    m_result->setForeColor(black);
    m_result->setBorderStyle(1);
    m_result->setAppearance(1);
    m_result->setFont(clockFont);
    m_result->setAlignment(Qt::AlignCenter);
    m_result->setReadOnly(true);
    m_result->setFocusPolicy(Qt::NoFocus);
    m_result->hide();

    // Beside the result, where the shuffle bar stood: below it the block begins.
    m_moves = new QLabel(this);
    m_moves->setObjectName(QStringLiteral("moves"));
    place(m_moves, {7050, 1200, 3840, 495});
    m_moves->setFont(fonts::named(QStringLiteral("Times New Roman"), 12, true));
    m_moves->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_moves->setPalette(captionColours);
    m_moves->hide();

    // Once a game ends, under the moves and right of the block's top: the scramble's code, which
    // the player may copy.
    m_scramble = new QLabel(this);
    m_scramble->setObjectName(QStringLiteral("scramble"));
    place(m_scramble, {7950, 1710, 2940, 600});
    m_scramble->setFont(fonts::named(QStringLiteral("MS Sans Serif"), 8.25, true));
    m_scramble->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_scramble->setWordWrap(true);
    m_scramble->setPalette(captionColours);
    m_scramble->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Selected with the mouse and copied from its menu; the keys stay with the block.
    m_scramble->setFocusPolicy(Qt::NoFocus);
    m_scramble->hide();

    m_shuffleBar = pictureBox(this, "indicate", {6930, 1129, 3960, 255}, QColor(255, 0, 0));
    m_shuffleBar->setBorderStyle(1);
    m_shuffleBar->setAppearance(1);
    m_shuffleBar->hide();

    // Command buttons.
    const QFont serif12 = fonts::named(QStringLiteral("Times New Roman"), 12, true);
    m_newGameButton = button(this, "newgame", tr("New Game"), {9835, 7680, 1530, 255}, teal, serif12);
    //: Turning the block freely, with no shuffle, clock or score.
    m_practiceButton = button(this, "practice", tr("Practice"), {10320, 7320, 1045, 255}, teal, serif12);
    //: Starts the shuffle that begins a game.
    m_startButton = button(this, "Start", tr("Start"), {10080, 7320, 1215, 615}, teal,
                           fonts::named(QStringLiteral("Times New Roman"), 14.25, true));
    switchOff(m_startButton);
    m_quitButton = button(this, "quit", tr("Quit"), {9360, 8040, 2015, 255}, teal, serif12);
    //: Switches the sounds off; it then reads "Sound".
    m_muteButton = button(this, "mutebuton", tr("Mute"), {7920, 8079, 1188, 229}, teal,
                          fonts::named(QStringLiteral("Times New Roman"), 9, true));
    m_bestTimesButton = button(this, "bestt", tr("Best Times"), {2400, 8146, 1215, 228}, teal, font());
    m_helpButton = button(this, "help", tr("Help"), {515, 8040, 1575, 334}, teal, serif12);
    //: Opens the read-me text.
    m_readmeButton = button(this, "readme", tr("Read me"), {515, 6720, 1575, 300}, teal, serif12);
    switchOff(m_readmeButton);
    m_keysButton = button(this, "step", QString(), {515, 7675, 1515, 325}, teal, serif12);
    m_keysButton->setIcon(QIcon(QPixmap::fromImage(stored("key.bmp"))));
    m_keysButton->setIconSize(QSize(96, 18));
    switchOff(m_keysButton);

    // The read-me text (made when first opened) has its Close button over its lower edge.
    m_closeReadButton = button(this, "closeread", tr("Close"), {26, 7640, 5940, 374}, QColor(192, 255, 255),
                               fonts::named(QStringLiteral("Times New Roman"), 15.75, true));
    switchOff(m_closeReadButton);

    // Stacking, top down: Close over the read-me text; Start over Practice and New Game; the strips
    // over the fronts; the fronts over the shading; everything over the background.
    for (PictureBox* b : m_block->boxes())
        b->raise();
    m_blockCursor->raise();
    m_newGameButton->raise();
    m_practiceButton->raise();
    m_startButton->raise();
    m_closeReadButton->raise();
    m_paper->lower();

    m_helpCorner = new HelpCorner(this, {m_helpButton, m_readmeButton, m_keysButton, m_closeReadButton}, m_blockCursor);
}
