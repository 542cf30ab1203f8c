// The sound back end: wave files decoded with libsndfile and played through QAudioSink. Built
// as the library that the program loads when its first sound device opens.
#include "sound/sound_output.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QByteArray>
#include <QIODevice>
#include <QMediaDevices>

#include <sndfile.h>

#include <algorithm>
#include <cstring>

namespace {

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
    // Tells a sink that went idle at the end that there is sound to take again.
    void offerAgain() { emit readyRead(); }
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

struct DecodedSound {
    QAudioFormat format;
    QByteArray pcm;
};

// The whole file as 16-bit samples at its own rate and channel count; false if it cannot
// be read.
bool decode(const char* fileName, DecodedSound& out)
{
    SF_INFO info{};
    SNDFILE* file = sf_open(fileName, SFM_READ, &info);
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

class SinkOutput final : public SoundOutput {
public:
    SinkOutput(const QAudioDevice& device, DecodedSound sound)
        : m_pcm(std::move(sound.pcm))
        , m_frameBytes(sound.format.bytesPerFrame())
        , m_bytesPerSecond(sound.format.bytesForDuration(1000000))
        , m_sink(new QAudioSink(device, sound.format))
        , m_reader(new PcmReader(m_pcm, m_sink))
    {
    }

    ~SinkOutput() override
    {
        m_sink->stop();
        // A sink runs the event loop while it is destroyed; later, so that no command and no
        // window's destructor yields to other events half-way. The sink owns the reader.
        m_sink->deleteLater();
    }

    qint64 size() const override { return m_pcm.size(); }
    int frameBytes() const override { return m_frameBytes; }
    qint64 bytesPerSecond() const override { return m_bytesPerSecond; }
    qint64 at() const override { return m_reader->at(); }
    void moveTo(qint64 at) override { m_reader->moveTo(at); }

    bool start() override
    {
        // A sink that played to the end keeps its stream to the server: handing it the sound
        // again spares making a new stream, a round trip to the server on every turn.
        const QAudio::State state = m_sink->state();
        if (state == QAudio::IdleState || state == QAudio::ActiveState) {
            m_reader->offerAgain();
            return true;
        }
        m_sink->start(m_reader);
        return m_sink->state() != QAudio::StoppedState;
    }
    void stop() override { m_sink->stop(); }
    qint64 queued() const override { return std::max<qint64>(0, m_sink->bufferSize() - m_sink->bytesFree()); }
    bool stopped() const override { return m_sink->state() == QAudio::StoppedState; }

private:
    const QByteArray m_pcm;
    const int m_frameBytes;
    const qint64 m_bytesPerSecond;
    QAudioSink* const m_sink;
    PcmReader* const m_reader;
};

} // namespace

extern "C" __attribute__((visibility("default"))) SoundOutput* tessaro_open_sound_output(const char* localFileName)
{
    // Qt may accept a sink with no audio server behind it; without an output there is no
    // device to open.
    const QAudioDevice output = QMediaDevices::defaultAudioOutput();
    if (output.isNull())
        return nullptr;
    DecodedSound sound;
    if (!decode(localFileName, sound) || !output.isFormatSupported(sound.format))
        return nullptr;
    return new SinkOutput(output, std::move(sound));
}
