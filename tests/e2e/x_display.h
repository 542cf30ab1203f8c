#pragma once

// The X display the game runs on, reached only the way a player's desk would be: xdotool for
// the pointer and the keyboard, ImageMagick's import for what the screen shows.
#include <QImage>
#include <QPoint>
#include <QProcessEnvironment>
#include <QRect>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

struct XWindow {
    QString id;
    QRect geometry; // on the root window; without a window manager this is the client area
};

class XDisplay {
public:
    explicit XDisplay(QString display) : m_display(std::move(display)) {}

    const QString& name() const { return m_display; }
    // The environment of a program that should talk to this display.
    QProcessEnvironment environment(QProcessEnvironment base = QProcessEnvironment::systemEnvironment()) const;

    // Runs xdotool; false when it fails or takes longer than a few seconds.
    bool xdotool(const QStringList& args, QByteArray* output = nullptr) const;

    // Visible top-level windows whose title is exactly `title`.
    std::vector<XWindow> visibleWindows(const QString& title) const;
    // Waits for a visible window of that title and client size.
    std::optional<XWindow> waitForWindow(const QString& title, QSize size, int timeoutMs) const;
    // Waits until no visible window of that title and size remains.
    bool waitUntilGone(const QString& title, QSize size, int timeoutMs) const;

    // Where the pointer is, if the display says.
    std::optional<QPoint> pointer() const;
    void moveTo(QPoint at) const;
    void click(QPoint at) const;
    void type(const QString& text) const;

    // The whole screen; a null image when the capture failed.
    QImage screenshot() const;

private:
    QString m_display;
};

class QProcess;

// Starts an Xvfb of the test's own in `server`, so that no other test's windows stand in the way
// of its clicks; the display it took, or nothing, with the reason in `why`.
std::optional<XDisplay> startOwnXvfb(QProcess& server, const QString& screen, QString* why);

// For QProcess::setChildProcessModifier: the child gets SIGTERM when the test ends in any way,
// a crash or a watchdog included, so that no process outlives it.
void dieWithTheTest();

// Small pixel helpers for judging screenshots.
int colourDistance(QRgb a, QRgb b);
// Fraction of the pixels of `expected` that the screen shows within `tolerance` at `topLeft`.
double matchingFraction(const QImage& screen, QPoint topLeft, const QImage& expected, int margin = 0,
                        int tolerance = 6);
