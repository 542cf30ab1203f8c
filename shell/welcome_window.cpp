#include "shell/welcome_window.h"

#include "controls/key_click.h"
#include "controls/picture_box.h"
#include "controls/place.h"
#include "controls/twips.h"
#include "controls/wayland_frames.h"
#include "shell/marks_switch.h"
#include "shell/welcome_slide.h"
#include "view/face_colors.h"
#include "view/face_marks.h"
#include "view/fonts.h"
#include "view/mark_painter.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>

using namespace tessaro;

namespace {

// A square of a face colour with its mark in the middle, as wide as on a face of the block.
QImage markedSquare(FaceColor color, QSize size, qreal ratio)
{
    QImage square(size * ratio, QImage::Format_RGB32);
    square.setDevicePixelRatio(ratio);
    const Rgb c = faceRgb(color);
    square.fill(QColor(c.red, c.green, c.blue));
    QPainter p(&square);
    const double half = MarkShare * std::min(size.width(), size.height()) / 2;
    const MarkFrame frame{{size.width() / 2.0, size.height() / 2.0}, {half, 0}, {0, half}};
    paintMark(p, markShapeOf(color), frame, markInk(c));
    return square;
}

} // namespace

// A caption and nothing else: no button, no window menu.
WelcomeWindow::WelcomeWindow(QWidget* parent)
    : QWidget(parent, keepButtonless(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint))
{
    setObjectName(QStringLiteral("welcome"));
    setWindowTitle(QStringLiteral("Tessaro"));
    setFixedSize(twipsToPixels(12000), twipsToPixels(9000));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0, 192, 192));
    setPalette(pal);
    setAttribute(Qt::WA_OpaquePaintEvent);

    // Six squares in an arch, in the order of the face colours.
    const int lefts[6] = {6480, 7200, 7920, 8640, 9360, 10080};
    const int tops[6] = {7320, 6720, 6120, 6120, 6720, 7320};
    for (int i = 0; i < 6; ++i) {
        cubes[i] = new PictureBox(QStringLiteral("cube%1").arg(i + 1), this);
        place(cubes[i], {lefts[i], tops[i], 495, 495});
        const Rgb color = faceRgb(i + 1);
        cubes[i]->setBackColor(QColor(color.red, color.green, color.blue));
        cubes[i]->setBorderStyle(1);
        cubes[i]->setAppearance(1);
    }

    loadthegame = new QPushButton(tr("Press to continue"), this);
    loadthegame->setObjectName(QStringLiteral("loadthegame"));
    place(loadthegame, {7560, 7560, 1935, 255});
    loadthegame->setFont(fonts::named(QStringLiteral("Times New Roman"), 12, true));
    loadthegame->raise();
    connect(loadthegame, &QPushButton::clicked, this, &WelcomeWindow::continuePressed);
    // As the player left them last time; the only time the program reads the choice.
    if (marks_switch::keptChoice())
        showMarks(true);
}

void WelcomeWindow::ToggleMarks()
{
    showMarks(!m_marksShown);
    marks_switch::keep(m_marksShown);
}

void WelcomeWindow::showMarks(bool shown)
{
    m_marksShown = shown;
    // Drawn here, for the screen the window is on: the squares are the only faces that are
    // not pictures from the game folder.
    for (int i = 0; i < 6; ++i)
        cubes[i]->setPicture(shown ? markedSquare(i + 1, cubes[i]->size(), devicePixelRatioF()) : QImage());
}

void WelcomeWindow::keyPressEvent(QKeyEvent* event)
{
    // The button holds the focus and takes Space; outside a dialog it lets Return pass.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        if (!event->isAutoRepeat())
            clickByKey(loadthegame);
        return;
    }
    if (!marks_switch::isKey(event)) {
        QWidget::keyPressEvent(event);
        return;
    }
    if (!event->isAutoRepeat())
        ToggleMarks();
}

void WelcomeWindow::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    // Drawn straight from its texts: the window is shown once, so a kept copy would only hold memory.
    // The slide covers the whole window, so nothing is painted under it.
    paintWelcomeSlide(p, size(), event->rect());
}

void WelcomeWindow::closeEvent(QCloseEvent* event)
{
    // The only way on is the button.
    event->ignore();
}
