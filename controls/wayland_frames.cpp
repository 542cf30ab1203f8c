#include "controls/wayland_frames.h"

#include <QCoreApplication>
#include <QElapsedTimer>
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
    explicit MaximiseRefusal(QObject* parent) : QObject(parent) { m_clock.start(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::WindowStateChange || !watched->isWidgetType())
            return false;
        auto* window = static_cast<QWidget*>(watched);
        if (!window->isWindow() || !window->isMaximized() || offersMaximise(*window))
            return false;
        // A shell that keeps every window maximised (a phone's, say) has its way: a maximise
        // that comes straight back after a refusal stays, rather than the two taking turns.
        const char* const refusedAt = "tessaroMaximiseRefusedAt";
        const QVariant last = window->property(refusedAt);
        if (last.isValid() && m_clock.elapsed() - last.toLongLong() < 1000)
            return false;
        window->setProperty(refusedAt, m_clock.elapsed());
        // Once the change is over, or the window would still be taking it.
        QTimer::singleShot(0, window, [window] {
            window->setWindowState(window->windowState() & ~Qt::WindowMaximized);
        });
        return false;
    }

private:
    QElapsedTimer m_clock;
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
