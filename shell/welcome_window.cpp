#include "shell/welcome_window.h"

#include "controls/picture_box.h"
#include "controls/place.h"
#include "controls/wayland_frames.h"
#include "shell/fonts.h"
#include "shell/welcome_slide.h"
#include "view/twips.h"

#include <QCloseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

using namespace tessaro;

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
    const QColor colors[6] = {{255, 0, 255}, {0, 0, 255}, {255, 0, 0}, {128, 255, 128}, {255, 255, 0}, {128, 255, 255}};
    const int lefts[6] = {6480, 7200, 7920, 8640, 9360, 10080};
    const int tops[6] = {7320, 6720, 6120, 6120, 6720, 7320};
    for (int i = 0; i < 6; ++i) {
        cubes[i] = new PictureBox(QStringLiteral("cube%1").arg(i + 1), this);
        place(cubes[i], {lefts[i], tops[i], 495, 495});
        cubes[i]->setBackColor(colors[i]);
        cubes[i]->setBorderStyle(1);
        cubes[i]->setAppearance(1);
    }

    loadthegame = new QPushButton(tr("Press to continue"), this);
    loadthegame->setObjectName(QStringLiteral("loadthegame"));
    place(loadthegame, {7560, 7560, 1935, 255});
    loadthegame->setFont(fonts::named(QStringLiteral("Times New Roman"), 12, true));
    loadthegame->raise();
    connect(loadthegame, &QPushButton::clicked, this, &WelcomeWindow::continuePressed);
}

void WelcomeWindow::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    // Drawn straight from its texts: the window is shown once, so a kept copy would only hold memory.
    // The slide covers the whole window, so nothing is painted under it.
    paintWelcomeSlide(p, size(), event->rect());
}

void WelcomeWindow::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // Shown once per run: hidden, its window and screen image would only hold memory. Let go
    // of them once the event that hid it is over; the window itself stays loaded.
    QTimer::singleShot(0, this, [this] {
        if (isHidden())
            destroy();
    });
}

void WelcomeWindow::closeEvent(QCloseEvent* event)
{
    // The only way on is the button.
    event->ignore();
}
