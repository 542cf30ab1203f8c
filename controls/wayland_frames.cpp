#include "controls/wayland_frames.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>

namespace {

constexpr Qt::WindowFlags AnyButton = Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
    | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint;

bool offersMaximise(const QWidget& window)
{
    if (window.minimumSize() == window.maximumSize())
        return false;
    // Without the customising hint a window has the usual buttons.
    const Qt::WindowFlags flags = window.windowFlags();
    return !flags.testFlag(Qt::CustomizeWindowHint) || flags.testFlag(Qt::WindowMaximizeButtonHint);
}

class MaximiseRefusal : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::WindowStateChange && watched->isWidgetType()) {
            auto* window = static_cast<QWidget*>(watched);
            if (window->isWindow() && window->isMaximized() && !offersMaximise(*window)) {
                // Once the change is over, or the window would still be taking it.
                QTimer::singleShot(0, window, [window] {
                    window->setWindowState(window->windowState() & ~Qt::WindowMaximized);
                });
            }
        }
        return false;
    }
};

} // namespace

bool onWayland()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

Qt::WindowFlags keepButtonless(Qt::WindowFlags flags)
{
    if (onWayland() && flags.testFlag(Qt::CustomizeWindowHint) && !(flags & AnyButton))
        flags |= Qt::FramelessWindowHint;
    return flags;
}

void refuseUnofferedMaximise(QCoreApplication& app)
{
    app.installEventFilter(new MaximiseRefusal(&app));
}
