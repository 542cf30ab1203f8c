// The audio server goes away in the middle of a game, for a moment or for long, and comes back,
// or first starts after the game has: the game plays on in silence meanwhile, and the next
// turn is heard once the server is there. The test runs an audio server of its own, on a
// socket of its own, so that it can end it and start it again.
#include "window_fixture.h"

#include "test_sound_support.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <memory>

using namespace tessaro;

namespace {

constexpr const char* SinkName = "comeback_null";

// A PulseAudio server with one null sink, started and ended at will on the same socket.
class AudioServer {
public:
    ~AudioServer() { end(); }

    QString address() const { return "unix:" + m_dir.filePath("native"); }
    QString clientConfig() const { return m_dir.filePath("client.conf"); }

    bool start()
    {
        if (!m_dir.isValid())
            return false;
        QDir(m_dir.path()).mkpath("runtime");
        QDir(m_dir.path()).mkpath("state");
        QDir(m_dir.path()).mkpath("home");
        QFile::setPermissions(m_dir.filePath("runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile config(m_dir.filePath("server.pa"));
        if (!config.open(QIODevice::WriteOnly))
            return false;
        config.write(QStringLiteral("load-module module-null-sink sink_name=%1 rate=44100 channels=2\n"
                                    "load-module module-native-protocol-unix auth-anonymous=1 socket=%2\n"
                                    "set-default-sink %1\n")
                         .arg(SinkName, m_dir.filePath("native"))
                         .toLocal8Bit());
        config.close();
        QFile client(clientConfig());
        if (!client.open(QIODevice::WriteOnly))
            return false;
        client.write("autospawn = no\n");
        client.close();
        // The socket of a server that was killed is left behind.
        QFile::remove(m_dir.filePath("native"));

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_RUNTIME_DIR", m_dir.path());
        env.insert("PULSE_RUNTIME_PATH", m_dir.filePath("runtime"));
        env.insert("PULSE_STATE_PATH", m_dir.filePath("state"));
        env.insert("HOME", m_dir.filePath("home"));
        m_server.setProcessEnvironment(env);
        m_server.setProgram("pulseaudio");
        m_server.setArguments({"--daemonize=no", "--exit-idle-time=-1", "--system=false", "--use-pid-file=no",
                               "--disallow-exit", "--log-target=file:" + m_dir.filePath("log"), "-n", "-F",
                               m_dir.filePath("server.pa")});
        m_server.start();
        if (!m_server.waitForStarted(5000))
            return false;
        for (int i = 0; i < 100; ++i) {
            QProcess info;
            QProcessEnvironment infoEnv = QProcessEnvironment::systemEnvironment();
            infoEnv.insert("PULSE_SERVER", address());
            infoEnv.insert("PULSE_CLIENTCONFIG", clientConfig());
            info.setProcessEnvironment(infoEnv);
            info.start("pactl", {"info"});
            if (info.waitForFinished(3000) && info.exitStatus() == QProcess::NormalExit && info.exitCode() == 0)
                return true;
            if (m_server.state() == QProcess::NotRunning)
                return false;
            QTest::qWait(100);
        }
        return false;
    }

    bool running() const { return m_server.state() != QProcess::NotRunning; }

    // Gone at once, as a server that crashes.
    void end()
    {
        if (m_server.state() == QProcess::NotRunning)
            return;
        m_server.kill();
        m_server.waitForFinished(5000);
    }

private:
    QTemporaryDir m_dir;
    QProcess m_server;
};

} // namespace

class TestSoundServerComesBack : public QObject {
    Q_OBJECT

    AudioServer m_server;
    std::unique_ptr<SinkRecorder> m_ear;

    bool serverAndEarUp()
    {
        if (!m_server.running() && !m_server.start())
            return false;
        if (!m_ear) {
            m_ear = std::make_unique<SinkRecorder>();
            if (!m_ear->start())
                return false;
        }
        return true;
    }

    bool heardAfterTurn(GameWindow& g, TurnCommand command)
    {
        clickOn(g.arrow(command));
        const qint64 turned = m_ear->mark();
        const qint64 after = m_ear->listen(700);
        return m_ear->peak(turned, after) >= SinkRecorder::LoudPeak;
    }

    // The game plays on, silent, for about `ms`: a turn every 300 ms, and Mute and Sound once.
    void playOnInSilence(GameWindow& g, int ms)
    {
        CommandButton* mute = g.button("mutebuton");
        for (int spent = 0, i = 0; spent < ms; spent += 300, ++i) {
            const Board before = g.game().board();
            clickOn(g.arrow(i % 2 ? TurnCommand::lft2 : TurnCommand::rt2));
            QVERIFY(g.game().board() != before);
            if (i == 2) {
                clickOn(mute);
                clickOn(mute);
                QCOMPARE(mute->text(), QString("Mute"));
            }
            QTest::qWait(300);
        }
    }

private slots:
    void initTestCase()
    {
        for (const char* tool : {"pulseaudio", "pactl", "parec"})
            if (QStandardPaths::findExecutable(tool).isEmpty())
                QSKIP(qPrintable(QStringLiteral("%1 is not installed").arg(tool)));
        QVERIFY2(QFile::exists("Seetch.wav"), "the game folder has no turn sound");
        // Before anything asks the audio system, so that the game and the ear both use it.
        qputenv("PULSE_SERVER", m_server.address().toLocal8Bit());
        qputenv("PULSE_CLIENTCONFIG", m_server.clientConfig().toLocal8Bit());
        qputenv("TESSARO_PULSE_SINK", SinkName);
    }

    // A row per outage, in milliseconds; none for a server that first starts after the game
    // has begun. That row comes first: the game's first look for a server must find none.
    void theNextTurnIsHeardOnceTheServerIsBack_data()
    {
        QTest::addColumn<int>("awayMs");
        QTest::addRow("started after the game") << 0;
        QTest::addRow("away for a moment") << 1800;
        QTest::addRow("away for 10 s") << 10000;
        QTest::addRow("away for 60 s") << 60000;
    }
    void theNextTurnIsHeardOnceTheServerIsBack()
    {
        QFETCH(int, awayMs);
        const bool startsLate = awayMs == 0;
        if (startsLate)
            QVERIFY2(!m_server.running(), "the server was started before the game");
        else
            QVERIFY2(serverAndEarUp(), "the test's own audio server or its ear did not start");

        GameWindow g;
        showWindow(g.window);
        g.button("practice")->click();
        if (startsLate) {
            playOnInSilence(g, 1800);
        } else {
            QVERIFY2(heardAfterTurn(g, TurnCommand::up1), "no turn heard before the server went away");
            m_server.end();
            m_ear.reset();
            playOnInSilence(g, awayMs);
        }

        QVERIFY2(serverAndEarUp(), "the test's own audio server or its ear did not start again");
        QVERIFY2(heardAfterTurn(g, TurnCommand::dn3), "the first turn after the server came back was not heard");
        QVERIFY2(heardAfterTurn(g, TurnCommand::up3), "the second turn after the server came back was not heard");

        // And after Mute and Sound, as at any time.
        CommandButton* mute = g.button("mutebuton");
        clickOn(mute);
        clickOn(mute);
        QVERIFY(g.sound("effectsturn")->isOpen());
        QVERIFY2(heardAfterTurn(g, TurnCommand::lft1), "no turn heard after Mute and Sound");
    }

    void cleanupTestCase() { m_ear.reset(); }
};

QTEST_MAIN(TestSoundServerComesBack)
#include "test_sound_server_comes_back.moc"
