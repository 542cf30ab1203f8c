#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

// The window `loaded` points to, made by `make` first when there is none. A secondary window
// has no parent, so it goes with `owner` at the latest. One that signals `unloaded` is
// forgotten at once, so that a showing right after loads a new one, and deleted once the
// event that unloaded it is over; any other sees to its own deletion.
template <class Window, class Make>
Window* loadOnce(QPointer<Window>& loaded, QObject* owner, Make make, void (Window::*unloaded)() = nullptr)
{
    if (loaded)
        return loaded;
    Window* window = make();
    loaded = window;
    QObject::connect(owner, &QObject::destroyed, window, [window] { delete window; });
    if (unloaded)
        QObject::connect(window, unloaded, owner, [&loaded, window] {
            if (loaded == window)
                loaded = nullptr;
            window->hide();
            window->deleteLater();
        });
    return window;
}

// Enabled, shown, raised and made the active window.
inline void bringUp(QWidget* window)
{
    window->setEnabled(true);
    window->show();
    window->raise();
    window->activateWindow();
}
