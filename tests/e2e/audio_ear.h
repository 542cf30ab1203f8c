#pragma once

// A private PulseAudio server with a null sink (scripts/pulse.sh, run as a program) for the game
// to play into, and an ear on the sink's monitor. Private, so that no other test's sounds reach
// the recording while the tests run side by side.
#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

class AudioEar {
public:
    static constexpr int Rate = 22050;
    // The null sink gives exact zeros; a turn sound peaks in the thousands.
    static constexpr int QuietPeak = 64;
    static constexpr int LoudPeak = 1000;

    ~AudioEar() { stop(); }

    // Starts the server and the recording; on failure says why.
    bool start(const QString& pulseScript, QString* error);
    void stop();
    bool running() const { return m_server.state() == QProcess::Running; }

    // What the game needs to play into this server.
    void addTo(QProcessEnvironment& env) const;

    // Samples recorded so far; a mark to measure from.
    qint64 mark();
    // The loudest sample between two marks.
    int peak(qint64 from, qint64 to) const;

private:
    QProcess m_server;
    QProcess m_parec;
    QProcessEnvironment m_env;
    QByteArray m_pcm;
};
