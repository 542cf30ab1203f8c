// A player drumming on M: the real program on a display of its own takes a thousand presses in
// two seconds, writes its settings file a handful of times at most, and the file holds the last
// choice after Quit and after the program is killed a second after the last press.
#include "window_places.h"
#include "x_display.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <sys/inotify.h>
#include <unistd.h>

namespace {

// The first of the welcome window's six squares, the magenta one: a disc marks its middle.
constexpr tessaro::TwipsRect FirstSquare{6480, 7320, 495, 495};

// Counts the writes of one file in a folder: each time a new copy is renamed over it, or linked
// under its name where it did not exist yet.
class WriteCounter {
public:
    WriteCounter(const QString& folder, QString name) : m_name(std::move(name))
    {
        m_fd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (m_fd >= 0)
            inotify_add_watch(m_fd, QFile::encodeName(folder).constData(), IN_MOVED_TO | IN_CREATE);
    }
    ~WriteCounter()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    bool watching() const { return m_fd >= 0; }

    int writes()
    {
        alignas(inotify_event) char buffer[4096];
        for (;;) {
            const ssize_t n = ::read(m_fd, buffer, sizeof buffer);
            if (n <= 0)
                return m_writes;
            for (ssize_t at = 0; at < n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                if (event->len > 0 && QFile::decodeName(event->name) == m_name)
                    ++m_writes;
                at += ssize_t(sizeof(inotify_event) + event->len);
            }
        }
    }

private:
    QString m_name;
    int m_fd = -1;
    int m_writes = 0;
};

QByteArray keptChoice(const QString& file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return "no file";
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("marks="))
            return line.mid(6);
    return "no choice";
}

} // namespace

class TestMarksKept : public OwnDisplayTest {
    Q_OBJECT

private slots:
    void aBurstIsKeptOnce_data()
    {
        QTest::addColumn<bool>("killed");
        QTest::newRow("then Quit") << false;
        QTest::newRow("then kill -9 a second later") << true;
    }
    void aBurstIsKeptOnce()
    {
        QFETCH(bool, killed);
        QTemporaryDir dir;
        const QString folder = dir.filePath("config/tessaro");
        QVERIFY(QDir().mkpath(folder));
        WriteCounter counter(folder, QStringLiteral("tessaro.conf"));
        QVERIFY(counter.watching());

        QProcess program;
        QVERIFY2(startGame(program, *m_x, TESSARO_GAME_DIR "/tessaro", TESSARO_GAME_DIR, dir.path()),
                 qPrintable(program.errorString()));
        const auto kill = qScopeGuard([&] {
            program.kill();
            program.waitForFinished(5000);
        });
        const auto welcome = m_x->waitForWindow("Tessaro", WelcomeSize, 20000);
        QVERIFY(welcome);
        // Without a window manager a click is what hands the window the keys; the slide takes it.
        m_x->click(welcome->geometry.topLeft() + QPoint(100, 100));

        // One process for all the presses, so that they come as fast as a player's.
        QStringList burst{"key", "--delay", "2"};
        for (int i = 0; i < 1000; ++i)
            burst << "m";
        QProcess xdotool;
        xdotool.setProcessEnvironment(m_x->environment());
        xdotool.start(QStringLiteral("xdotool"), burst);
        QVERIFY(xdotool.waitForFinished(30000) && xdotool.exitCode() == 0);

        // What the window shows once it has caught up is the choice to keep. Some presses may
        // come as repeats of a held key, which switch nothing, so the choice is read off the screen.
        const QPoint middle = welcome->geometry.topLeft() + pixels(FirstSquare).center();
        std::optional<bool> shown;
        for (int look = 0; look < 3; ++look) {
            QTest::qWait(400);
            const QRgb at = m_x->screenshot().pixel(middle);
            const std::optional<bool> now = colourDistance(at, qRgb(255, 0, 255)) > 60;
            if (shown && *shown == *now)
                break;
            shown = now;
        }
        const QByteArray expected = *shown ? "true" : "false";

        if (killed) {
            QTest::qWait(1000);
            program.kill();
            QVERIFY(program.waitForFinished(5000));
        } else {
            m_x->click(welcome->geometry.topLeft() + pixels(LoadTheGame).center());
            QVERIFY(m_x->waitForWindow("Tessaro", MainSize, 10000));
            QVERIFY(m_x->xdotool({"key", "ctrl+q"}));
            QVERIFY2(program.waitForFinished(10000), "Ctrl+Q did not end the game");
            QCOMPARE(program.exitCode(), 0);
        }
        QCOMPARE(keptChoice(folder + "/tessaro.conf"), expected);
        const int writes = counter.writes();
        qInfo("%d writes of the settings file", writes);
        QVERIFY2(writes >= 1 && writes <= 5, qPrintable(QString::number(writes)));
    }
};

QTEST_GUILESS_MAIN(TestMarksKept)
#include "test_marks_kept.moc"
