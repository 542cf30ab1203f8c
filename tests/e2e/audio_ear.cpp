/*
 * Gives an end-to-end test a private PulseAudio server and a recording of what reaches its sink.
 * start runs the server script, takes the variables from the script's first output line, and then
 * starts parec on the sink's monitor. parec's output collects in m_pcm as mono 16-bit samples at
 * Rate. mark and peak measure that recording, and addTo passes the server's variables on to the
 * game's environment, so start must succeed first.
 */
#include "audio_ear.h"

#include "tests/pcm_peak.h"
#include "x_display.h"

#include <QElapsedTimer>
#include <QTest>

#include <algorithm>
#include <cstdlib>

bool AudioEar::start(const QString& pulseScript, QString* error)
{
    // Run as a program, pulse.sh starts a server, prints its exports and waits for a signal.
    m_server.setProgram(QStringLiteral("bash"));
    m_server.setArguments({pulseScript});
    m_server.setProcessChannelMode(QProcess::SeparateChannels);
    m_server.setChildProcessModifier(dieWithTheTest);
    m_server.start();
    QByteArray line;
    QElapsedTimer clock;
    clock.start();
    // Waits at most 15 s for one whole line, and gives up sooner if the script exits.
    while (!line.contains('\n') && clock.elapsed() < 15000 && m_server.state() != QProcess::NotRunning) {
        m_server.waitForReadyRead(200);
        line += m_server.readAllStandardOutput();
    }
    if (!line.startsWith("export ") || !line.contains('\n')) {
        *error = QStringLiteral("scripts/pulse.sh did not start a server: ") +
                 QString::fromLocal8Bit(m_server.readAllStandardError()).trimmed();
        stop();
        return false;
    }
    m_env = QProcessEnvironment();
    // Takes the first line, drops the seven characters of "export " and splits the rest on spaces.
    // For example "export A=1 B=2" stores A=1 and B=2. A word with no '=', or one that begins with
    // '=', is skipped.
    for (const QByteArray& word : line.left(line.indexOf('\n')).mid(7).split(' ')) {
        const int eq = word.indexOf('=');
        if (eq > 0)
            m_env.insert(QString::fromLocal8Bit(word.left(eq)), QString::fromLocal8Bit(word.mid(eq + 1)));
    }

    QProcessEnvironment parecEnv = QProcessEnvironment::systemEnvironment();
    addTo(parecEnv);
    m_parec.setProcessEnvironment(parecEnv);
    m_parec.setProgram(QStringLiteral("parec"));
    m_parec.setChildProcessModifier(dieWithTheTest);
    // At the default latency the monitor is read in gulps of seconds.
    m_parec.setArguments({"--latency-msec=20", "--format=s16le", "--channels=1",
                          QStringLiteral("--rate=%1").arg(Rate), "--raw", "-d",
                          m_env.value(QStringLiteral("TESSARO_PULSE_SINK")) + ".monitor"});
    QObject::connect(&m_parec, &QProcess::readyReadStandardOutput, [this] { m_pcm += m_parec.readAllStandardOutput(); });
    m_parec.start();
    // Fails unless data is actually read from the monitor within 5 s of the start.
    if (!m_parec.waitForStarted(3000) || !m_parec.waitForReadyRead(5000)) {
        *error = QStringLiteral("parec could not record the null sink's monitor");
        stop();
        return false;
    }
    return true;
}

void AudioEar::stop()
{
    // The recorder is stopped before the server it records from.
    for (QProcess* p : {&m_parec, &m_server}) {
        if (p->state() == QProcess::NotRunning)
            continue;
        // The server script stops its server on the way out; it notices within a second.
        p->terminate();
        if (!p->waitForFinished(5000)) {
            p->kill();
            p->waitForFinished(2000);
        }
    }
}

void AudioEar::addTo(QProcessEnvironment& env) const
{
    for (const QString& key : m_env.keys())
        env.insert(key, m_env.value(key));
}

qint64 AudioEar::mark()
{
    // Takes what is already waiting, since the readyRead handler runs only when the event loop
    // turns.
    m_pcm += m_parec.readAllStandardOutput();
    // Two bytes per mono s16le sample: 44100 bytes give 22050 samples, one second at Rate.
    return m_pcm.size() / 2;
}

int AudioEar::peak(qint64 from, qint64 to) const
{
    return pcmPeak(m_pcm, from, to);
}
