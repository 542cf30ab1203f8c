/*
 * Drives an X display from outside the game: each XDisplay call runs xdotool or ImageMagick's
 * import as a child process, with DISPLAY set to the display's name, and parses its shell-style
 * output. Window waits poll visibleWindows every 100 ms until a window of the exact title and size
 * appears or goes, and a click first moves the pointer. OwnDisplayTest starts an Xvfb before the
 * test functions and makes m_x from the number it prints. startGame and dieWithTheTest tie child
 * processes to the test's life, and the pixel helpers compare screenshots with expected images.
 */
#include "x_display.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

#include <cstdlib>

#include <signal.h>
#include <sys/prctl.h>

namespace {

// Gives true only when the program started within 3 s, finished within timeoutMs and exited
// normally with code 0. On a timeout it is killed and given a second to end. Output is read only
// after a finish, so on a failed start or a timeout *output is left as it was; a null output is
// allowed.
bool runTool(const QString& program, const QStringList& args, const QProcessEnvironment& env,
             QByteArray* output, int timeoutMs)
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(program, args);
    if (!p.waitForStarted(3000))
        return false;
    if (!p.waitForFinished(timeoutMs)) {
        p.kill();
        p.waitForFinished(1000);
        return false;
    }
    if (output)
        *output = p.readAllStandardOutput();
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// xdotool's --name takes a regular expression, so the escaped title is anchored at both ends: it
// matches only that exact title and not a longer one that contains it.
QString exactTitle(const QString& title)
{
    return QLatin1Char('^') + QRegularExpression::escape(title) + QLatin1Char('$');
}

} // namespace

// DISPLAY replaces any value that base had; the rest of base is kept.
QProcessEnvironment XDisplay::environment(QProcessEnvironment base) const
{
    base.insert(QStringLiteral("DISPLAY"), m_display);
    return base;
}

bool XDisplay::xdotool(const QStringList& args, QByteArray* output) const
{
    return runTool(QStringLiteral("xdotool"), args, environment(), output, 5000);
}

std::vector<XWindow> XDisplay::visibleWindows(const QString& title) const
{
    QByteArray out;
    // Exit status 1 means no window matched.
    xdotool({"search", "--onlyvisible", "--name", exactTitle(title), "getwindowgeometry", "--shell", "%@"},
            &out);
    // getwindowgeometry --shell prints WINDOW, X, Y, WIDTH and HEIGHT lines for each window. The
    // code takes HEIGHT as the last of them, so a window is pushed there, built from the values
    // read before it.
    std::vector<XWindow> found;
    XWindow w;
    int x = 0, y = 0, width = 0;
    for (const QByteArray& line : out.split('\n')) {
        // Lines without '=' are skipped, such as the empty one after the final newline.
        const int eq = line.indexOf('=');
        if (eq < 0)
            continue;
        const QByteArray key = line.left(eq);
        const QByteArray value = line.mid(eq + 1);
        if (key == "WINDOW")
            w.id = QString::fromLatin1(value);
        else if (key == "X")
            x = value.toInt();
        else if (key == "Y")
            y = value.toInt();
        else if (key == "WIDTH")
            width = value.toInt();
        else if (key == "HEIGHT") {
            w.geometry = QRect(x, y, width, value.toInt());
            found.push_back(w);
        }
    }
    return found;
}

// Polls at least once even when timeoutMs is 0, then every 100 ms. QTest::qWait keeps the event
// loop running between polls. A window with the right title but another size is passed over.
std::optional<XWindow> XDisplay::waitForWindow(const QString& title, QSize size, int timeoutMs) const
{
    QElapsedTimer clock;
    clock.start();
    do {
        for (const XWindow& w : visibleWindows(title))
            if (w.geometry.size() == size)
                return w;
        QTest::qWait(100);
    } while (clock.elapsed() < timeoutMs);
    return std::nullopt;
}

// Polls in the same way as waitForWindow. A window with the title but another size does not hold
// the wait up.
bool XDisplay::waitUntilGone(const QString& title, QSize size, int timeoutMs) const
{
    QElapsedTimer clock;
    clock.start();
    do {
        bool present = false;
        for (const XWindow& w : visibleWindows(title))
            present = present || w.geometry.size() == size;
        if (!present)
            return true;
        QTest::qWait(100);
    } while (clock.elapsed() < timeoutMs);
    return false;
}

// A failed run, or output lacking either X= or Y=, gives nullopt.
std::optional<QPoint> XDisplay::pointer() const
{
    QByteArray out;
    if (!xdotool({"getmouselocation", "--shell"}, &out))
        return std::nullopt;
    std::optional<int> x, y;
    for (const QByteArray& line : out.split('\n')) {
        if (line.startsWith("X="))
            x = line.mid(2).toInt();
        else if (line.startsWith("Y="))
            y = line.mid(2).toInt();
    }
    if (!x || !y)
        return std::nullopt;
    return QPoint(*x, *y);
}

void XDisplay::moveTo(QPoint at) const
{
    // --sync waits for the pointer to move, and one already there never does: xdotool would
    // sit out its 15 s and the click after it come too late, or not at all.
    if (pointer() == at)
        return;
    xdotool({"mousemove", "--sync", QString::number(at.x()), QString::number(at.y())});
}

void XDisplay::click(QPoint at) const
{
    // The click goes to wherever the pointer is, so the pointer must be moved there first.
    moveTo(at);
    xdotool({"click", "1"});
}

void XDisplay::type(const QString& text) const
{
    xdotool({"type", "--delay", "40", text});
}

QImage XDisplay::screenshot() const
{
    QByteArray ppm;
    // import writes the root window to standard output as 8-bit PPM. A failed capture, one taking
    // over 10 s, or data that does not parse all give a null image.
    if (!runTool(QStringLiteral("import"), {"-window", "root", "-depth", "8", "ppm:-"}, environment(), &ppm, 10000))
        return {};
    return QImage::fromData(ppm, "PPM").convertToFormat(QImage::Format_RGB32);
}

void OwnDisplayTest::initTestCase()
{
    // If Xvfb or xdotool is not installed, the whole test case is skipped rather than failed.
    for (const char* tool : {"Xvfb", "xdotool"})
        if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
            QSKIP(qPrintable(QStringLiteral("%1 is not installed").arg(QLatin1String(tool))));
    // Xvfb picks a free display and names it on its standard output once it takes clients.
    m_xvfb.setChildProcessModifier(dieWithTheTest);
    // Without -noreset the server starts afresh each time its last client leaves, and a game
    // starting at that moment may find no display.
    m_xvfb.start(QStringLiteral("Xvfb"), {"-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp", "-noreset"});
    QVERIFY2(m_xvfb.waitForStarted(5000), qPrintable(m_xvfb.errorString()));
    QByteArray number;
    QElapsedTimer clock;
    clock.start();
    // Reads until the number ends with a newline: for at most about 20 s, and only while output
    // keeps coming within 1 s of each wait.
    while (!number.contains('\n') && clock.elapsed() < 20000 && m_xvfb.waitForReadyRead(1000))
        number += m_xvfb.readAllStandardOutput();
    QVERIFY2(number.contains('\n'), "Xvfb named no display");
    // Xvfb prints only the number, so ':' is put before it to make a DISPLAY name; for example,
    // "1\n" becomes ":1".
    m_x.emplace(QStringLiteral(":") + QString::fromLatin1(number.trimmed()));
}

void OwnDisplayTest::cleanupTestCase()
{
    // terminate sends SIGTERM, and the server then gets up to 5 s to exit.
    m_xvfb.terminate();
    m_xvfb.waitForFinished(5000);
}

bool startGame(QProcess& game, const XDisplay& x, const QString& program, const QString& folder, const QString& home,
               const QProcessEnvironment& extra)
{
    const QString runtime = home + QStringLiteral("/run");
    QDir().mkpath(runtime);
    // The XDG base directory specification requires the runtime directory to be owner-only (0700).
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcessEnvironment env = x.environment();
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.insert("XDG_RUNTIME_DIR", runtime);
    env.insert("XDG_CONFIG_HOME", home + "/config");
    env.insert("XDG_DATA_HOME", home + "/data");
    // Points the audio client at a path under home, where this function starts no server.
    env.insert("PULSE_SERVER", "unix:" + home + "/no-audio-server");
    // Inserted last, so any key in extra overrides the values set above.
    env.insert(extra);
    game.setProcessEnvironment(env);
    game.setWorkingDirectory(folder);
    // Standard error is merged into standard output, so reading the game's output gives both.
    game.setProcessChannelMode(QProcess::MergedChannels);
    game.setChildProcessModifier(dieWithTheTest);
    game.start(program, {});
    return game.waitForStarted(5000);
}

void dieWithTheTest()
{
    // This runs in the child between fork and exec. The kernel then sends the child SIGTERM when
    // the thread that started it dies, however that happens.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
}

int colourDistance(QRgb a, QRgb b)
{
    // Sum of the absolute RGB differences, ranging from 0 to 765, with alpha ignored. For example,
    // (10,20,30) against (13,18,30) gives 3+2+0 = 5, which is within the default tolerance of 6.
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
}

double matchingFraction(const QImage& screen, QPoint topLeft, const QImage& expected, int margin, int tolerance)
{
    // margin trims that many pixels from each edge of expected: a 10×10 image with margin 2 checks
    // its inner 6×6, which is 36 pixels. Pixels that fall off the screen count as mismatches. An
    // image with no pixels left gives 0.0.
    int total = 0, same = 0;
    for (int y = margin; y < expected.height() - margin; ++y)
        for (int x = margin; x < expected.width() - margin; ++x) {
            const QPoint at = topLeft + QPoint(x, y);
            ++total;
            if (screen.valid(at) && colourDistance(screen.pixel(at), expected.pixel(x, y)) <= tolerance)
                ++same;
        }
    return total ? double(same) / total : 0.0;
}
