// Builds the main window: every control in its place with its look and start state.
#include "shell/thegame.h"

#include "controls/command_button.h"
#include "controls/picture_box.h"
#include "controls/place.h"
#include "controls/switching.h"
#include "controls/text_box.h"
#include "game/clock_text.h"
#include "shell/system_colors.h"
#include "sound/sound_device.h"
#include "view/fonts.h"
#include "view/stored_picture.h"

#include <QLabel>
#include <QTimer>

using namespace tessaro;

namespace {

PictureBox* pictureBox(QWidget* parent, const char* name, TwipsRect t, QColor back)
{
    // Each helper makes its control a child of `parent`, so Qt deletes it along with the window.
    // The name given here is the one the lookups below and the layout refer to.
    auto* box = new PictureBox(QLatin1String(name), parent);
    place(box, t);
    box->setBackColor(back);
    return box;
}

CommandButton* button(QWidget* parent, const char* name, const QString& caption, TwipsRect t, QColor back,
                      const QFont& font)
{
    auto* b = new CommandButton(QLatin1String(name), caption, back, parent);
    place(b, t);
    b->setFont(font);
    return b;
}

// The timer is made stopped, because setting an interval does not start a QTimer; nothing in this
// file starts any of them.
QTimer* timer(QObject* parent, const char* name, int intervalMs)
{
    auto* t = new QTimer(parent);
    t->setObjectName(QLatin1String(name));
    t->setInterval(intervalMs);
    // A coarse timer may stretch an interval by 5 %; the clock's 967 ms must hold.
    t->setTimerType(Qt::PreciseTimer);
    return t;
}

} // namespace

// A tool window with only a title and a close box, so it has no minimise or maximise buttons.
Thegame::Thegame(QWidget* parent)
    : QWidget(parent,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("Thegame"));
    setWindowTitle(QStringLiteral("Tessaro"));
    // The window cannot be resized: every control is placed for this one MainWindowArea size.
    setFixedSize(toPixels(MainWindowArea).width, toPixels(MainWindowArea).height);
    setFont(fonts::named(QStringLiteral("MS Sans Serif"), 8.25, true));
    // The keyboard plays the arrows wherever the pointer is.
    setFocusPolicy(Qt::StrongFocus);
    // The order is needed: nameControls and connectEvents go through blockBox, arrow and the other
    // lookups, which read the member pointers. Until buildControls has filled them, those pointers
    // are null.
    buildControls();
    nameControls();
    connectEvents();
}

void Thegame::buildControls()
{
    const QColor black(0, 0, 0), white(255, 255, 255), grey(128, 128, 128), teal(0, 128, 128);
    const QColor windowColor = system_colors::window();
    // Stored pictures for the screen the window opens on.
    const qreal ratio = devicePixelRatioF();
    // The ratio is captured by value, so every picture below is fetched for the same screen.
    auto stored = [ratio](const char* name) { return storedPicture(QLatin1String(name), ratio); };

    // Lowest of all: the paper texture under every control.
    backgame = pictureBox(this, "backgame", MainWindowArea, teal);
    // Tile repeats the paper picture over the whole window area rather than stretching one copy.
    backgame->setSizing(PictureBox::Sizing::Tile);
    backgame->setStoredPicture(stored("paper.bmp"));

    shadvertical = pictureBox(this, "shadvertical", {3831, 2521, 140, 3161}, grey);
    shadvertical->setStoredPicture(stored("shade_vertical.bmp"));
    shadhorizon = pictureBox(this, "shadhorizon", {3831, 5552, 3237, 135}, grey);
    shadhorizon->setStoredPicture(stored("shade_horizontal.bmp"));

    // Before any game the fronts show a pattern of black, white and grey.
    const QColor frontBack[9] = {black, white, black, grey, black, grey, white, grey, black};
    // Pointers to the members, so the loop can fill the named fields. Entry i is paired with
    // BlockBoxPlaces[i] and frontBack[i], so the first nine BlockBoxPlaces must be c11 to c33 in
    // this order. That is the same order blockBox uses for indexes 0 to 8.
    PictureBox** fronts[9] = {&c11, &c12, &c13, &c21, &c22, &c23, &c31, &c32, &c33};
    for (int i = 0; i < 9; ++i) {
        const BoxPlace& bp = BlockBoxPlaces[i];
        *fronts[i] = pictureBox(this, bp.name.data(), bp.twips, frontBack[i]);
        (*fronts[i])->setBorderStyle(1);
    }
    // The top strip, corner and right strip take their place from the table, but their names are
    // written here. The name must match the member the box is stored in.
    xc11 = pictureBox(this, "xc11", placeOf(BlockBox::xc11).twips, grey);
    xc12 = pictureBox(this, "xc12", placeOf(BlockBox::xc12).twips, grey);
    xc13 = pictureBox(this, "xc13", placeOf(BlockBox::xc13).twips, grey);
    // The three top-strip boxes start with the same picture; a separate stored picture is fetched
    // for each one.
    for (PictureBox* b : {xc11, xc12, xc13})
        b->setStoredPicture(stored("start_top.bmp"));
    xc14 = pictureBox(this, "xc14", placeOf(BlockBox::xc14).twips, windowColor);
    xc14->setStoredPicture(stored("start_corner.bmp"));
    xc24 = pictureBox(this, "xc24", placeOf(BlockBox::xc24).twips, white);
    xc34 = pictureBox(this, "xc34", placeOf(BlockBox::xc34).twips, white);
    for (PictureBox* b : {xc24, xc34})
        b->setStoredPicture(stored("start_right.bmp"));
    xc44 = pictureBox(this, "xc44", placeOf(BlockBox::xc44).twips, white);
    xc44->setStoredPicture(stored("start_right_last.bmp"));

    // The arrow pad: fits its pictures, starts disabled, flat and without border.
    PictureBox** arrows[TurnCommandCount] = {&up1, &up2, &up3, &dn1, &dn2, &dn3, &lft1, &lft2, &lft3, &rt1, &rt2, &rt3};
    // One picture for each way a line turns, in TurnDirection order.
    const char* const arrowPictures[] = {"arrow_up.bmp", "arrow_down.bmp", "arrow_left.bmp", "arrow_right.bmp"};
    // Storing each arrow at arrows[static_cast<int>(c)] needs TurnCommand values 0 to 11 in the
    // up1 to rt3 order. That is the order arrow() reads back: the command with value 7 lands in
    // lft2 and is found there again.
    for (TurnCommand c : AllTurnCommands) {
        const BoxPlace& bp = placeOf(c);
        PictureBox* a = pictureBox(this, bp.name.data(), bp.twips, windowColor);
        a->setSizing(PictureBox::Sizing::Fit);
        a->setStoredPicture(stored(arrowPictures[static_cast<int>(lineOf(c).direction)]));
        // The arrows stay disabled until setArrowsEnabled switches them on.
        a->setEnabled(false);
        *arrows[static_cast<int>(c)] = a;
    }

    // The cube inspector.
    demo11 = pictureBox(this, "demo11", placeOf(InspectorBox::demo11).twips, windowColor);
    demo11->setStoredPicture(stored("demo_top_start.bmp"));
    // demo12 and demo2 take the desktop's colours as they are when the window is built.
    demo12 = pictureBox(this, "demo12", placeOf(InspectorBox::demo12).twips, system_colors::inactiveTitle());
    demo12->setStoredPicture(stored("demo_corner_start.bmp"));
    demo21 = pictureBox(this, "demo21", placeOf(InspectorBox::demo21).twips, white);
    demo2 = pictureBox(this, "demo2", placeOf(InspectorBox::demo2).twips, system_colors::menu());
    demo2->setStoredPicture(stored("demo_right_start.bmp"));
    demortarrow = pictureBox(this, "demortarrow", placeOf(InspectorBox::demortarrow).twips, windowColor);
    demuparrow = pictureBox(this, "demuparrow", placeOf(InspectorBox::demuparrow).twips, windowColor);
    demobkarrow = pictureBox(this, "demobkarrow", placeOf(InspectorBox::demobkarrow).twips, windowColor);
    for (PictureBox* b : {demortarrow, demuparrow, demobkarrow})
        b->setSizing(PictureBox::Sizing::Fit);
    demortarrow->setStoredPicture(stored("demo_left_arrow_start.bmp"));
    demuparrow->setStoredPicture(stored("demo_up_arrow_start.bmp"));
    demobkarrow->setStoredPicture(stored("demo_back_arrow_start.bmp"));

    // Clock, result and progress.
    const QFont clockFont = fonts::named(QStringLiteral("Times New Roman"), 14.25, true);
    //: Beside the clock.
    tim = new QLabel(tr("Time:"), this);
    // Giving the label an object name keeps it findable by name like the other controls.
    tim->setObjectName(QStringLiteral("tim"));
    place(tim, {4320, 264, 975, 495});
    tim->setFont(clockFont);
    tim->setAlignment(Qt::AlignRight | Qt::AlignTop);
    // Dark blue letters straight on the paper: a label paints no background of its own.
    QPalette timColours = tim->palette();
    timColours.setColor(QPalette::WindowText, QColor(0, 0, 128));
    tim->setPalette(timColours);

    time = new TextBox(QStringLiteral("time"), this);
    place(time, {5396, 216, 1089, 450});
    time->setBackColor(black);
    time->setForeColor(white);
    time->setBorderStyle(1);
    time->setAppearance(1);
    time->setFont(clockFont);
    time->setAlignment(Qt::AlignCenter);
    // The clock starts on the text for zero, so it reads as a time before any game.
    time->setText(QString::fromStdString(clockText(0)));
    // The clock is only read: no caret, no typing into it.
    time->setReadOnly(true);
    // Without focus the clock never takes keys from the window. The window's strong focus then
    // keeps the keyboard playing the arrows.
    time->setFocusPolicy(Qt::NoFocus);

    // The result box is made hidden and shown with the same clock font and frame as the time.
    result = new TextBox(QStringLiteral("result"), this);
    place(result, {5019, 1200, 1935, 495});
    result->setBackColor(QColor(255, 0, 0));
    result->setForeColor(black);
    result->setBorderStyle(1);
    result->setAppearance(1);
    result->setFont(clockFont);
    result->setAlignment(Qt::AlignCenter);
    result->setReadOnly(true);
    result->setFocusPolicy(Qt::NoFocus);
    result->hide();

    // The shuffle-progress bar is red, framed like the text boxes, and hidden until something
    // shows it.
    indicate = pictureBox(this, "indicate", {6930, 1129, 3960, 255}, QColor(255, 0, 0));
    indicate->setBorderStyle(1);
    indicate->setAppearance(1);
    indicate->hide();

    // Command buttons.
    const QFont serif12 = fonts::named(QStringLiteral("Times New Roman"), 12, true);
    newgame = button(this, "newgame", tr("New Game"), {9835, 7680, 1530, 255}, teal, serif12);
    //: Turning the block freely, with no shuffle, clock or score.
    practice = button(this, "practice", tr("Practice"), {10320, 7320, 1045, 255}, teal, serif12);
    //: Starts the shuffle that begins a game.
    Start = button(this, "Start", tr("Start"), {10080, 7320, 1215, 615}, teal,
                   fonts::named(QStringLiteral("Times New Roman"), 14.25, true));
    switchOff(Start);
    quit = button(this, "quit", tr("Quit"), {9360, 8040, 2015, 255}, teal, serif12);
    //: Switches the sounds off; it then reads "Sound".
    mutebuton = button(this, "mutebuton", tr("Mute"), {7920, 8079, 1188, 229}, teal,
                       fonts::named(QStringLiteral("Times New Roman"), 9, true));
    // font() is the window's own font, set in the constructor before buildControls runs. Moving
    // that setFont after buildControls would leave Best Times in the default font.
    bestt = button(this, "bestt", tr("Best Times"), {2400, 8146, 1215, 228}, teal, font());
    help = button(this, "help", tr("Help"), {515, 8040, 1575, 334}, teal, serif12);
    //: Opens the read-me text.
    readme = button(this, "readme", tr("Read me"), {515, 6720, 1575, 300}, teal, serif12);
    switchOff(readme);
    // No caption: the key picture is the button's only face, and nameControls gives it a spoken
    // name.
    step = button(this, "step", QString(), {515, 7675, 1515, 325}, teal, serif12);
    step->setIcon(QIcon(QPixmap::fromImage(stored("key.bmp"))));
    // The icon size is in pixels, not twips.
    step->setIconSize(QSize(96, 18));
    switchOff(step);

    // The read-me text (made when first opened, help_corner.cpp) has its Close button over its lower edge.
    closeread = button(this, "closeread", tr("Close"), {26, 7640, 5940, 374}, QColor(192, 255, 255),
                       fonts::named(QStringLiteral("Times New Roman"), 15.75, true));
    switchOff(closeread);

    // Stacking, top down: Close over the read-me text; Start over Practice and New Game; the strips
    // over the fronts; the fronts over the shading; everything over the background.
    for (PictureBox* b : {c11, c12, c13, c21, c22, c23, c31, c32, c33})
        b->raise();
    // The strips are raised after the fronts, so they end up above them. The shading is never
    // raised and stays beneath both.
    for (PictureBox* b : {xc11, xc12, xc13, xc14, xc24, xc34, xc44})
        b->raise();
    // Each raise puts the button on top of everything so far, so Start, raised last of the three,
    // covers Practice and New Game.
    newgame->raise();
    practice->raise();
    Start->raise();
    closeread->raise();
    // Lowered last, so the background sits under every control built above, whatever order they
    // were made in.
    backgame->lower();

    // The intervals are in milliseconds. Both shuffle timers tick every 700 ms, and the shuffle
    // sound repeats every 2500 ms.
    Shufle1 = timer(this, "Shufle1", 700);
    shufle2 = timer(this, "shufle2", 700);
    repeatshuflsound = timer(this, "repeatshuflsound", 2500);
    counter = timer(this, "counter", 967);

    // The sound devices have no Qt parent, so nothing deletes them with the window; the destructor
    // deletes both.
    effectsturn = new SoundDevice(QStringLiteral("Seetch.wav"));
    effectsshufll = new SoundDevice(QStringLiteral("shufll.wav"));
}

void Thegame::connectEvents()
{
    // Pointer over the background, a front face, the corner or the right strip clears the
    // arrows' hover borders; the top strip and the inspector do not.
    for (PictureBox* b : {backgame, c11, c12, c13, c21, c22, c23, c31, c32, c33, xc14, xc24, xc34, xc44})
        connect(b, &PictureBox::mouseMoved, this, &Thegame::ClearArrowBorders);

    // Each lambda captures its own copy of place, so each face reports its own cube. With this as
    // the context object, the connections end when the window is destroyed.
    for (const CubePlace& place : Board::Places)
        connect(frontFace(place), &PictureBox::clicked, this, [this, place] { InspectCube(place); });

    // Every arrow gets all four pointer signals, each forwarding the arrow's command, captured by
    // value, to the matching handler.
    for (TurnCommand command : AllTurnCommands) {
        PictureBox* a = arrow(command);
        connect(a, &PictureBox::mouseMoved, this, [this, command] { arrowMouseMove(command); });
        connect(a, &PictureBox::mousePressed, this, [this, command] { arrowMouseDown(command); });
        connect(a, &PictureBox::mouseReleased, this, [this, command] { arrowMouseUp(command); });
        connect(a, &PictureBox::clicked, this, [this, command] { arrowClick(command); });
    }

    // The clicked signal's checked flag is dropped, because these handlers take no arguments.
    connect(newgame, &QPushButton::clicked, this, &Thegame::newgameClick);
    connect(practice, &QPushButton::clicked, this, &Thegame::practiceClick);
    connect(Start, &QPushButton::clicked, this, &Thegame::StartClick);
    connect(quit, &QPushButton::clicked, this, &Thegame::quitClick);
    connect(mutebuton, &QPushButton::clicked, this, &Thegame::ToggleMute);
    connect(bestt, &QPushButton::clicked, this, &Thegame::besttClick);
    connect(help, &QPushButton::clicked, this, &Thegame::helpClick);
    connect(readme, &QPushButton::clicked, this, &Thegame::readmeClick);
    connect(closeread, &QPushButton::clicked, this, &Thegame::closereadClick);
    connect(step, &QPushButton::clicked, this, &Thegame::stepClick);

    // Each timer's ticks go to its own handler; stopping a timer is the only way to silence them.
    connect(Shufle1, &QTimer::timeout, this, &Thegame::Shufle1Tick);
    connect(shufle2, &QTimer::timeout, this, &Thegame::shufle2Tick);
    connect(repeatshuflsound, &QTimer::timeout, this, &Thegame::repeatshuflsoundTick);
    connect(counter, &QTimer::timeout, this, &Thegame::counterTick);
}

// The array is rebuilt from the current fields on each call. Its order must follow the BlockBox
// values: the nine fronts first, then the strips. The index is not checked, so box must lie in [0,
// BlockBoxCount).
PictureBox* Thegame::blockBox(BlockBox box) const
{
    PictureBox* const boxes[BlockBoxCount] = {c11, c12, c13, c21, c22, c23, c31, c32,
                                              c33, xc11, xc12, xc13, xc14, xc24, xc34, xc44};
    return boxes[static_cast<int>(box)];
}

// The same rule holds here: the order must follow InspectorBox, and an out-of-range value reads
// past the array.
PictureBox* Thegame::inspectorBox(InspectorBox box) const
{
    PictureBox* const boxes[InspectorBoxCount] = {demo11, demo12, demo21, demo2, demortarrow, demuparrow, demobkarrow};
    return boxes[static_cast<int>(box)];
}

// This is the same order that buildControls filled, so up1 is command 0 and rt3 is command 11.
PictureBox* Thegame::arrow(TurnCommand command) const
{
    PictureBox* const arrows[TurnCommandCount] = {up1, up2, up3, dn1, dn2, dn3, lft1, lft2, lft3, rt1, rt2, rt3};
    return arrows[static_cast<int>(command)];
}

PictureBox* Thegame::frontFace(CubePlace place) const
{
    // Rows and columns count from 1. Row 2, column 3 gives (2 − 1) × 3 + 3 − 1 = 5, which is c23.
    // Only rows and columns 1 to 3 land on a front.
    return blockBox(static_cast<BlockBox>((place.row - 1) * 3 + place.column - 1));
}

// Every arrow named in order gets the same state. The order decides only which arrow changes
// first.
void Thegame::setArrowsEnabled(bool enabled, const std::array<TurnCommand, TurnCommandCount>& order)
{
    for (TurnCommand c : order)
        arrow(c)->setEnabled(enabled);
}
