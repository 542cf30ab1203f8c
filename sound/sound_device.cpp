#include "sound/sound_device.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QElapsedTimer>
#include <QFile>
#include <QIODevice>
#include <QMediaDevices>
#include <QTimer>

#include <sndfile.h>

#include <algorithm>
#include <cstring>

// The decoded sound as a read-only stream with a position of its own. It reports what is
// left as available bytes, so the sink takes all of it, learns its size up front, and goes
// idle once it is used up.
class PcmReader : public QIODevice {
public:
    PcmReader(const QByteArray& pcm, QObject* parent) : QIODevice(parent), m_pcm(pcm)
    {
        open(ReadOnly | Unbuffered);
    }

    qint64 at() const { return m_at; }
    void moveTo(qint64 at) { m_at = std::clamp<qint64>(at, 0, m_pcm.size()); }
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override
    {
        return m_pcm.size() - m_at + QIODevice::bytesAvailable();
    }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        const qint64 n = std::min(maxSize, m_pcm.size() - m_at);
        if (n <= 0)
            return 0;
        std::memcpy(data, m_pcm.constData() + m_at, size_t(n));
        m_at += n;
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    const QByteArray m_pcm;
    qint64 m_at = 0;
};

namespace {

// How often a playing device looks whether the audio server has used up the sound.
constexpr int kWatchIntervalMs = 15;
constexpr qint64 kOverdueMs = 1000;

struct DecodedSound {
    QAudioFormat format;
    QByteArray pcm;
};

// The whole file as 16-bit samples at its own rate and channel count; false if it cannot
// be read.
bool decode(const QString& fileName, DecodedSound& out)
{
    SF_INFO info{};
    SNDFILE* file = sf_open(QFile::encodeName(fileName).constData(), SFM_READ, &info);
    if (!file)
        return false;
    bool ok = info.channels > 0 && info.samplerate > 0 && info.frames >= 0;
    if (ok) {
        out.pcm.resize(qsizetype(info.frames) * info.channels * qsizetype(sizeof(short)));
        const sf_count_t got = sf_readf_short(file, reinterpret_cast<short*>(out.pcm.data()),
                                              info.frames);
        out.pcm.resize(qsizetype(std::max<sf_count_t>(got, 0)) * info.channels
                       * qsizetype(sizeof(short)));
        out.format.setSampleRate(info.samplerate);
        out.format.setChannelCount(info.channels);
        out.format.setSampleFormat(QAudioFormat::Int16);
    }
    sf_close(file);
    return ok;
}

}  // namespace

SoundDevice::SoundDevice(const QString& fileName, QObject* parent)
    : QObject(parent), m_fileName(fileName)
{
}

SoundDevice::~SoundDevice()
{
    releaseSink();
}

void SoundDevice::releaseSink()
{
    if (!m_sink)
        return;
    m_sink->stop();
    // A sink runs the event loop while it is destroyed; later, so that no command and no
    // window's destructor yields to other events half-way.
    m_sink->deleteLater();
    m_sink = nullptr;
    m_reader = nullptr;
}

void SoundDevice::tell(const char* command)
{
    if (observer)
        observer(command);
}

void SoundDevice::open()
{
    tell("open");
    if (m_open)
        return;
    // Qt may accept a sink with no audio server behind it; without an output there is no
    // device to open.
    const QAudioDevice output = QMediaDevices::defaultAudioOutput();
    if (output.isNull())
        return;
    DecodedSound sound;
    if (!decode(m_fileName, sound) || !output.isFormatSupported(sound.format))
        return;

    m_pcm = std::move(sound.pcm);
    m_frameBytes = sound.format.bytesPerFrame();
    m_bytesPerSecond = sound.format.bytesForDuration(1000000);
    m_sink = new QAudioSink(output, sound.format);
    m_reader = new PcmReader(m_pcm, m_sink);
    m_watch = new QTimer(this);
    m_watch->setInterval(kWatchIntervalMs);
    connect(m_watch, &QTimer::timeout, this, &SoundDevice::watchPlayback);
    m_open = true;
}

void SoundDevice::close()
{
    tell("close");
    if (!m_open)
        return;
    m_open = false;
    m_playing = false;
    delete m_watch;
    m_watch = nullptr;
    releaseSink();
    m_pcm = QByteArray();
    m_frameBytes = 0;
}

void SoundDevice::play()
{
    tell("play");
    if (!m_open || m_playing || m_reader->at() >= m_pcm.size())
        return;
    m_playedFrom = m_reader->at();
    m_sink->start(m_reader);
    if (m_sink->state() == QAudio::StoppedState)
        return;  // the audio server went away
    m_playing = true;
    m_clock.start();
    m_watch->start();
}

void SoundDevice::prev()
{
    tell("prev");
    if (!m_open)
        return;
    halt();
    m_reader->moveTo(0);
}

void SoundDevice::stop()
{
    tell("stop");
    if (!m_open)
        return;
    halt();
}

qint64 SoundDevice::heardBytes() const
{
    // What the sink has taken but the audio server has not yet played is still to come.
    const qint64 queued = std::max<qint64>(0, m_sink->bufferSize() - m_sink->bytesFree());
    qint64 heard = std::max<qint64>(m_playedFrom, m_reader->at() - queued);
    return heard - heard % m_frameBytes;
}

void SoundDevice::halt()
{
    if (!m_playing)
        return;
    const qint64 heard = heardBytes();
    m_playing = false;
    m_watch->stop();
    m_sink->stop();
    m_reader->moveTo(heard);
}

void SoundDevice::watchPlayback()
{
    if (!m_playing)
        return;
    const bool allTaken = m_reader->at() >= m_pcm.size();
    const bool drained = allTaken && heardBytes() >= m_pcm.size();
    // Should the server never report the last bytes played, the clock decides.
    const qint64 dueMs = (m_pcm.size() - m_playedFrom) * 1000 / m_bytesPerSecond + kOverdueMs;
    const bool overdue = allTaken && m_clock.elapsed() > dueMs;
    if (!drained && !overdue && m_sink->state() != QAudio::StoppedState)
        return;
    // The whole sound has been played (or the server is gone): still, at the end.
    m_playing = false;
    m_watch->stop();
    m_sink->stop();
    m_reader->moveTo(m_pcm.size());
    emit finished();
}

qint64 SoundDevice::position() const
{
    if (!m_open)
        return 0;
    return (m_playing ? heardBytes() : m_reader->at()) / m_frameBytes;
}

qint64 SoundDevice::length() const
{
    return m_open ? m_pcm.size() / m_frameBytes : 0;
}
