#pragma once

// The X display the game runs on, reached only the way a player's desk would be: xdotool for
// the pointer and the keyboard, ImageMagick's import for what the screen shows.
#include <QImage>
#include <QPoint>
#include <QObject>
#include <QProcess>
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

// A test on an Xvfb of its own, so that no other test's windows stand in the way of its clicks:
// the display comes up before the first test function and goes after the last.
class OwnDisplayTest : public QObject {
    Q_OBJECT
protected:
    std::optional<XDisplay> m_x;

private slots:
    void initTestCase();
    void cleanupTestCase();

private:
    QProcess m_xvfb;
};

// Starts the game `program` in `folder` on display `x`, as a player's desk would, with its runtime
// files and settings under `home` (`home`/config) and no audio server; `extra` adds to its
// environment. The game ends with the
// test, whichever way the test ends.
bool startGame(QProcess& game, const XDisplay& x, const QString& program, const QString& folder, const QString& home,
               const QProcessEnvironment& extra = {});

// For QProcess::setChildProcessModifier: the child gets SIGTERM when the test ends in any way,
// a crash or a watchdog included, so that no process outlives it.
void dieWithTheTest();

// Small pixel helpers for judging screenshots.
int colourDistance(QRgb a, QRgb b);
// Fraction of the pixels of `expected` that the screen shows within `tolerance` at `topLeft`.
double matchingFraction(const QImage& screen, QPoint topLeft, const QImage& expected, int margin = 0,
                        int tolerance = 6);
