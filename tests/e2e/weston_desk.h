#pragma once

// A Wayland desk of the test's own: a headless weston drawing with pixman, in a runtime folder
// of its own, with the clicks module for a pointer. What it shows is read the way weston tells
// it: the scene graph through weston-debug and the screen through weston-screenshooter, both
// open because it runs with --debug.
#include <QImage>
#include <QPoint>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QString>
#include <QTemporaryDir>

#include <optional>
#include <vector>

struct WaylandWindow {
    QString title;
    QString appId;
    QRect surface; // on the screen, with whatever frame the window drew around itself
    QRect client;  // the part the window paints itself: the part it says is opaque
};

class WestonDesk {
public:
    WestonDesk() = default;
    WestonDesk(const WestonDesk&) = delete;
    WestonDesk& operator=(const WestonDesk&) = delete;
    ~WestonDesk();

    // Starts weston with the module at `clicksModule`; empty once it takes clients, else why not.
    QString start(const QString& clicksModule);
    // The environment of a program that should be a client of this desk, and of no X display.
    QProcessEnvironment environment(QProcessEnvironment base = QProcessEnvironment::systemEnvironment()) const;

    // The top-level windows the compositor shows.
    std::vector<WaylandWindow> windows() const;
    // The same, asked from a client of the desk: a program with environment() as its own.
    static std::vector<WaylandWindow> windowsOf(const QProcessEnvironment& client);
    // Waits for a window of that title whose client part has that size.
    std::optional<WaylandWindow> waitForWindow(const QString& title, QSize client, int timeoutMs) const;

    void click(QPoint at) const;
    // The pipe of the input module's lines ("x y" a click, "key N", "layout L": see
    // weston_clicks.cpp), and a line written to it, from this process or a client of the desk.
    QString inputPipe() const;
    static void tell(const QString& pipe, const QString& line);
    // The whole screen; a null image when the capture failed.
    QImage screenshot() const;
    // The end of weston's log, for a failure's message.
    QString logTail() const;

private:
    QTemporaryDir m_dir;
    QProcess m_weston;
};
