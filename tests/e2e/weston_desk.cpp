/*
 * Runs a headless weston for the tests inside a private temporary runtime folder and reads back
 * what it shows. start() writes the settings and the click pipe into that folder, launches weston
 * with the clicks module, and returns once the Wayland socket appears; every other call needs a
 * started desk. environment() sends clients to that socket, and windows() and screenshot() run
 * weston's own tools as such clients. The destructor stops weston.
 */
#include "weston_desk.h"

#include "x_display.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QThread>

#include <sys/stat.h>

namespace {

const QString Socket = QStringLiteral("tessaro-test");

// No panel (its clock would change every screenshot), a plain background, no on-screen keyboard.
const char* const Config = "[core]\nidle-time=0\n\n"
                           "[shell]\npanel-position=none\nbackground-color=0xff303848\n\n"
                           "[input-method]\npath=\n";

// Weston prints each box as its start corner and the point just past its end, so the end is pulled
// back by one: (175, 16) -> (981, 649) gives an 806×633 rectangle at (175, 16).
QRect corners(const QRegularExpressionMatch& m, int first)
{
    const auto at = [&](int i) { return m.captured(first + i).toInt(); };
    return QRect(QPoint(at(0), at(1)), QPoint(at(2) - 1, at(3) - 1));
}

} // namespace

// Asks weston to quit, then kills it if it has not exited after five seconds.
WestonDesk::~WestonDesk()
{
    if (m_weston.state() != QProcess::NotRunning) {
        m_weston.terminate();
        if (!m_weston.waitForFinished(5000)) {
            m_weston.kill();
            m_weston.waitForFinished(2000);
        }
    }
}

QString WestonDesk::start(const QString& clicksModule)
{
    if (!m_dir.isValid())
        return QStringLiteral("no temporary folder");
    const QDir dir(m_dir.path());
    // The runtime folder must be the user's alone, or clients refuse it.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile config(dir.filePath(QStringLiteral("weston.ini")));
    if (!config.open(QIODevice::WriteOnly) || config.write(Config) < 0)
        return QStringLiteral("cannot write the compositor's settings");
    config.close();
    const QString clicks = dir.filePath(QStringLiteral("clicks"));
    // The folder is fresh for each desk, so a second start() on the same desk fails here because
    // the pipe already exists.
    if (::mkfifo(QFile::encodeName(clicks).constData(), 0600) != 0)
        return QStringLiteral("cannot make the pipe for clicks");

    QProcessEnvironment env = environment();
    env.insert(QStringLiteral("TESSARO_WESTON_CLICKS"), clicks);
    m_weston.setProcessEnvironment(env);
    m_weston.setChildProcessModifier(dieWithTheTest);
    m_weston.setProcessChannelMode(QProcess::MergedChannels);
    m_weston.setStandardOutputFile(dir.filePath(QStringLiteral("weston.log")));
    m_weston.start(QStringLiteral("weston"),
                   {"--backend=headless-backend.so", "--use-pixman", "--debug", "--socket=" + Socket,
                    "--width=1024", "--height=768", "--config=" + config.fileName(),
                    "--modules=" + clicksModule});
    if (!m_weston.waitForStarted(5000))
        return m_weston.errorString();
    // The socket is there once the compositor, its shell and its modules are ready.
    QElapsedTimer clock;
    clock.start();
    // Polls every 20 ms for up to ten seconds, and gives up early if weston exits, quoting its
    // log.
    while (!QFile::exists(dir.filePath(Socket))) {
        if (m_weston.state() == QProcess::NotRunning || clock.elapsed() > 10000)
            return QStringLiteral("weston did not start: ") + logTail();
        QThread::msleep(20);
    }
    return {};
}

QProcessEnvironment WestonDesk::environment(QProcessEnvironment base) const
{
    base.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir.path());
    base.insert(QStringLiteral("WAYLAND_DISPLAY"), Socket);
    // Without DISPLAY, a client cannot fall back to an X server.
    base.remove(QStringLiteral("DISPLAY"));
    return base;
}

std::vector<WaylandWindow> WestonDesk::windows() const
{
    return windowsOf(environment());
}

std::vector<WaylandWindow> WestonDesk::windowsOf(const QProcessEnvironment& client)
{
    QProcess debug;
    debug.setProcessEnvironment(client);
    debug.start(QStringLiteral("weston-debug"), {QStringLiteral("scene-graph")});
    // A weston-debug that hangs is killed, and the result is then the same as a screen with no
    // windows.
    if (!debug.waitForFinished(5000)) {
        debug.kill();
        debug.waitForFinished(1000);
        return {};
    }
    // View 0 (role xdg_toplevel, PID 1, surface ID 3, top-level window 'Tessaro' of some.app, 0x5):
    //         position: (175, 16) -> (981, 649)
    //         [opaque: (178, 46) -> (978, 646)]      or      [fully opaque]
    static const QRegularExpression view(
        QStringLiteral(R"(top-level window '(.*)' of (\S*), 0x[0-9a-f]+\):\n)"
                       R"(\s*position: \((-?\d+), (-?\d+)\) -> \((-?\d+), (-?\d+)\)\n)"
                       R"(\s*\[(?:opaque: \((-?\d+), (-?\d+)\) -> \((-?\d+), (-?\d+)\)|(fully opaque))\])"));
    std::vector<WaylandWindow> found;
    const QString graph = QString::fromUtf8(debug.readAllStandardOutput());
    for (const QRegularExpressionMatch& m : view.globalMatch(graph)) {
        // Captures 3–6 are the window's position, 7–10 its opaque region, and 11 is set only for
        // "fully opaque". In that case the whole surface counts as the client part.
        WaylandWindow w{m.captured(1), m.captured(2), corners(m, 3), {}};
        w.client = m.captured(11).isEmpty() ? corners(m, 7) : w.surface;
        found.push_back(w);
    }
    return found;
}

std::optional<WaylandWindow> WestonDesk::waitForWindow(const QString& title, QSize client, int timeoutMs) const
{
    QElapsedTimer clock;
    clock.start();
    // Checks at least once even when timeoutMs is zero. Each pass runs weston-debug again.
    do {
        for (const WaylandWindow& w : windows())
            if (w.title == title && w.client.size() == client)
                return w;
        QThread::msleep(50);
    } while (clock.elapsed() < timeoutMs);
    return std::nullopt;
}

QString WestonDesk::inputPipe() const
{
    return QDir(m_dir.path()).filePath(QStringLiteral("clicks"));
}

void WestonDesk::tell(const QString& pipe, const QString& line)
{
    QFile input(pipe);
    // Opening a pipe for writing would block until it has a reader; the module holds it open
    // read-write, so this returns at once. If the open fails, the line is dropped silently.
    if (input.open(QIODevice::WriteOnly))
        input.write((line + QLatin1Char('\n')).toLatin1());
}

void WestonDesk::click(QPoint at) const
{
    tell(inputPipe(), QStringLiteral("%1 %2").arg(at.x()).arg(at.y()));
}

QImage WestonDesk::screenshot() const
{
    // It names its file after the time, in the folder it runs in.
    QTemporaryDir shots(QDir(m_dir.path()).filePath(QStringLiteral("shot-XXXXXX")));
    QProcess shooter;
    shooter.setProcessEnvironment(environment());
    shooter.setWorkingDirectory(shots.path());
    shooter.start(QStringLiteral("weston-screenshooter"), {});
    // A timeout or a nonzero exit code both give a null image.
    if (!shooter.waitForFinished(5000) || shooter.exitCode() != 0) {
        shooter.kill();
        shooter.waitForFinished(1000);
        return {};
    }
    const QStringList files = QDir(shots.path()).entryList({QStringLiteral("*.png")}, QDir::Files);
    // Anything other than exactly one PNG in the capture folder gives a null image. The folder is
    // deleted when this method returns.
    return files.size() == 1 ? QImage(QDir(shots.path()).filePath(files.first())) : QImage();
}

QString WestonDesk::logTail() const
{
    QFile log(QDir(m_dir.path()).filePath(QStringLiteral("weston.log")));
    if (!log.open(QIODevice::ReadOnly))
        return {};
    // Only the last 1500 bytes, which is enough for a failure message.
    return QString::fromLocal8Bit(log.readAll().right(1500));
}
