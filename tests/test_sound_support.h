#pragma once

// Shared pieces for the sound tests: the private audio server, wave files made on the spot,
// an ear on the server's null sink, and the main window's sounds found by name.
#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QTest>

#include "tests/pcm_peak.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

// The PulseAudio server that PULSE_SERVER names answers, and has an output.
inline bool audioServerAnswers()
{
    QProcess pactl;
    pactl.start(QStringLiteral("pactl"), {"get-default-sink"});
    return pactl.waitForFinished(5000) && pactl.exitStatus() == QProcess::NormalExit && pactl.exitCode() == 0
           && !pactl.readAllStandardOutput().trimmed().isEmpty();
}

// The tests that play or listen need the private server that scripts/test.sh starts; a
// plain ctest without it skips them rather than playing through the desktop's speakers.
inline QString audioServerProblem()
{
    if (qEnvironmentVariableIsEmpty("PULSE_SERVER"))
        return QStringLiteral("no private PulseAudio server (PULSE_SERVER is not set; scripts/test.sh starts one)");
    if (!audioServerAnswers())
        return QStringLiteral("the PulseAudio server in PULSE_SERVER cannot be reached");
    return {};
}

#define SKIP_WITHOUT_AUDIO_SERVER()                                \
    do {                                                           \
        const QString problem = audioServerProblem();              \
        if (!problem.isEmpty())                                    \
            QSKIP(qPrintable(problem));                            \
    } while (false)

// A 16-bit wave file holding a steady tone, loud enough to be heard on the sink's monitor.
inline bool writeTone(const QString& path, double seconds, int rate = 22050, int channels = 1)
{
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = channels;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* file = sf_open(path.toLocal8Bit().constData(), SFM_WRITE, &info);
    if (!file)
        return false;
    const sf_count_t frames = sf_count_t(seconds * rate);
    std::vector<short> samples(size_t(frames) * size_t(channels));
    for (sf_count_t i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c)
            samples[size_t(i * channels + c)] = short(12000 * std::sin(2 * M_PI * 440.0 * double(i) / rate));
    const bool ok = sf_writef_short(file, samples.data(), frames) == frames;
    sf_close(file);
    return ok;
}

// The loudest sample of a wave file between two times, in seconds from its start.
inline int filePeak(const QString& path, double from, double to)
{
    SF_INFO info{};
    SNDFILE* file = sf_open(path.toLocal8Bit().constData(), SFM_READ, &info);
    if (!file)
        return -1;
    std::vector<short> samples(size_t(info.frames) * size_t(info.channels));
    sf_readf_short(file, samples.data(), info.frames);
    sf_close(file);
    const size_t a = std::min(samples.size(), size_t(std::max(0.0, from) * info.samplerate) * size_t(info.channels));
    const size_t b = std::min(samples.size(), size_t(std::max(0.0, to) * info.samplerate) * size_t(info.channels));
    int peak = 0;
    for (size_t i = a; i < b; ++i)
        peak = std::max(peak, std::abs(int(samples[i])));
    return peak;
}

// Records the null sink's monitor as mono 16-bit samples at a low latency (at the default
// latency the recording lags by seconds and comes back empty), and measures what it heard
// between marks taken at the moments of the game's events.
class SinkRecorder {
public:
    static constexpr int Rate = 22050;
    // Louder than this is a sound; at or below, silence (the null sink gives exact zeros).
    static constexpr int QuietPeak = 64;
    static constexpr int LoudPeak = 1000;

    ~SinkRecorder() { stop(); }

    bool start()
    {
        const QString sink = qEnvironmentVariable("TESSARO_PULSE_SINK");
        const QString monitor = sink.isEmpty() ? QStringLiteral("@DEFAULT_MONITOR@") : sink + ".monitor";
        m_parec.setProgram(QStringLiteral("parec"));
        m_parec.setArguments({"--latency-msec=20", "--format=s16le", "--channels=1",
                              QStringLiteral("--rate=%1").arg(Rate), "--raw", "-d", monitor});
        QObject::connect(&m_parec, &QProcess::readyReadStandardOutput, [this] { drain(); });
        m_parec.start();
        if (!m_parec.waitForStarted(3000) || !m_parec.waitForReadyRead(5000))
            return false;
        QTest::qWait(200);
        return true;
    }

    void stop()
    {
        if (m_parec.state() != QProcess::NotRunning) {
            m_parec.terminate();
            m_parec.waitForFinished(3000);
        }
    }

    // The samples recorded up to now.
    qint64 mark()
    {
        drain();
        return m_pcm.size() / 2;
    }

    // Records for ms milliseconds and returns the mark at the end.
    qint64 listen(int ms)
    {
        QTest::qWait(ms);
        return mark();
    }

    static qint64 samples(int ms) { return qint64(ms) * Rate / 1000; }

    // The loudest sample between two marks.
    int peak(qint64 from, qint64 to) const { return pcmPeak(m_pcm, from, to); }

    // The first sound at or after a mark, in milliseconds after it; -1 if none by the end.
    int onsetAfter(qint64 from) const
    {
        const auto* s = reinterpret_cast<const short*>(m_pcm.constData());
        for (qint64 i = std::max<qint64>(from, 0); i < m_pcm.size() / 2; ++i)
            if (std::abs(int(s[i])) > QuietPeak)
                return int((i - from) * 1000 / Rate);
        return -1;
    }

private:
    void drain() { m_pcm += m_parec.readAllStandardOutput(); }

    QProcess m_parec;
    QByteArray m_pcm;
};

// The main window's sounds, found among its children: the two devices by name, and what
// plays them.
#include "sound/sound_device.h"
#include "sound/sound_effects.h"

#include <QStringList>

#include <utility>

inline SoundDevice* soundDevice(const QObject& owner, const char* name)
{
    SoundDevice* device = owner.findChild<SoundDevice*>(QLatin1String(name));
    if (!device)
        qFatal("no sound device named %s", name);
    return device;
}

inline SoundEffects& soundEffects(const QObject& window)
{
    SoundEffects* effects = window.findChild<SoundEffects*>();
    if (!effects)
        qFatal("no sound effects");
    return *effects;
}

// Every command word the two devices under `owner` (the main window, or its SoundEffects) are
// sent, as "turn:play", "shufll:stop".
class SoundLog {
public:
    explicit SoundLog(const QObject& owner)
    {
        QObject::connect(soundDevice(owner, "effectsturn"), &SoundDevice::commanded, &m_listening,
                         [this](const char* word) { m_words << QStringLiteral("turn:") + word; });
        QObject::connect(soundDevice(owner, "effectsshufll"), &SoundDevice::commanded, &m_listening,
                         [this](const char* word) { m_words << QStringLiteral("shufll:") + word; });
    }
    QStringList take() { return std::exchange(m_words, {}); }

private:
    QObject m_listening; // gone with the log, and its connections with it
    QStringList m_words;
};
