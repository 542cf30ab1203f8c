// The sound back end: wave files decoded with libsndfile and played through QAudioSink. Built
// as the library that the program loads when its first sound device opens.
#include "sound/sound_output.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QByteArray>
#include <QCoreApplication>
#include <QIODevice>
#include <QMediaDevices>
#include <QTimer>

#include <sndfile.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// What a sound file may be. The game's own sounds last 0.3 and 2.4 s; a file far outside these
// bounds is not one of them, and some of what lies outside (a rate of a few hertz) upsets the
// audio system itself.
constexpr int kMinRate = 8000;
constexpr int kMaxRate = 192000;
constexpr int kMaxChannels = 2;
constexpr int kMaxSeconds = 10;
// Ten seconds of stereo at 192 kHz in 32-bit samples fit.
constexpr off_t kMaxFileBytes = 16 * 1024 * 1024;

// Every stream asks the audio server for this much buffer, in microseconds of sound. It is
// also the most that still plays after a stop: a stream stays open from the device's open to
// its close, and a stop only offers it no more of the sound.
constexpr qint64 kBufferUs = 80000;

// The decoded sound as a read-only stream with a position of its own. While it offers the
// sound it reports what is left as available bytes, so the sink takes all of it, learns its
// size up front, and goes idle once it is used up; held back, it has nothing to give.
class PcmReader : public QIODevice {
public:
    PcmReader(const QByteArray& pcm, QObject* parent) : QIODevice(parent), m_pcm(pcm)
    {
        open(ReadOnly | Unbuffered);
    }

    qint64 at() const { return m_at; }
    void moveTo(qint64 at) { m_at = std::clamp<qint64>(at, 0, m_pcm.size()); }
    // Offers the sound from the position on, telling a sink that went idle that there is
    // sound to take again.
    void offer()
    {
        m_offering = true;
        emit readyRead();
    }
    void holdBack() { m_offering = false; }
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override
    {
        return (m_offering ? m_pcm.size() - m_at : 0) + QIODevice::bytesAvailable();
    }
    // Never at its end as the sink sees it. At the end the sink asks the server to drain the
    // stream and to call the sink back when done, whenever that is; by then the sink may have
    // been destroyed. A sink that finds nothing to read goes idle all the same.
    bool atEnd() const override { return false; }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        const qint64 n = m_offering ? std::min(maxSize, m_pcm.size() - m_at) : 0;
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
    bool m_offering = false;
};

struct DecodedSound {
    QAudioFormat format;
    QByteArray pcm;
};

// Why a file cannot be played, or empty if it can.
using WhyNot = std::string;

// The descriptor of a regular file. A FIFO, a device or a socket that the first look finds is
// never opened; one swapped in after that look is opened without waiting and caught on the
// descriptor. -1 with the reason otherwise.
int openRegularFile(const char* fileName, WhyNot& whyNot)
{
    struct stat st {};
    if (::stat(fileName, &st) != 0) {
        whyNot = std::strerror(errno);
        return -1;
    }
    if (!S_ISREG(st.st_mode)) {
        whyNot = "not a regular file";
        return -1;
    }
    const int fd = ::open(fileName, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        whyNot = std::strerror(errno);
        return -1;
    }
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        whyNot = "not a regular file";
    } else if (st.st_size > kMaxFileBytes) {
        whyNot = "larger than " + std::to_string(kMaxFileBytes >> 20) + " MiB";
    } else {
        return fd;
    }
    ::close(fd);
    return -1;
}

// The whole file as 16-bit samples at its own rate and channel count. The length is what
// decoding yields, read in blocks up to the limit: a file's claim of its length (some formats
// make none) can only have it rejected, never size a buffer.
WhyNot decode(const char* fileName, DecodedSound& out)
{
    WhyNot whyNot;
    const int fd = openRegularFile(fileName, whyNot);
    if (fd < 0)
        return whyNot;
    SF_INFO info{};
    // The descriptor stays ours to close, whether libsndfile takes the file or not.
    SNDFILE* file = sf_open_fd(fd, SFM_READ, &info, SF_FALSE);
    if (!file) {
        whyNot = std::string("not a sound file: ") + sf_strerror(nullptr);
        ::close(fd);
        return whyNot;
    }
    const sf_count_t maxFrames = sf_count_t(kMaxSeconds) * info.samplerate;
    if (info.samplerate < kMinRate || info.samplerate > kMaxRate) {
        whyNot = "sample rate " + std::to_string(info.samplerate) + " Hz, not " + std::to_string(kMinRate)
                 + " to " + std::to_string(kMaxRate);
    } else if (info.channels < 1 || info.channels > kMaxChannels) {
        whyNot = std::to_string(info.channels) + " channels, not 1 or 2";
    } else if (info.frames < 0 || (info.frames > maxFrames && info.frames != SF_COUNT_MAX)) {
        whyNot = "longer than " + std::to_string(kMaxSeconds) + " s";
    } else {
        constexpr sf_count_t BlockFrames = 4096;
        std::vector<short> block(size_t(BlockFrames) * size_t(info.channels));
        sf_count_t frames = 0;
        sf_count_t got = 0;
        while ((got = sf_readf_short(file, block.data(), BlockFrames)) > 0) {
            frames += got;
            if (frames > maxFrames) {
                whyNot = "longer than " + std::to_string(kMaxSeconds) + " s";
                break;
            }
            out.pcm.append(reinterpret_cast<const char*>(block.data()),
                           qsizetype(got) * info.channels * qsizetype(sizeof(short)));
        }
        out.format.setSampleRate(info.samplerate);
        out.format.setChannelCount(info.channels);
        out.format.setSampleFormat(QAudioFormat::Int16);
    }
    sf_close(file);
    ::close(fd);
    if (!whyNot.empty())
        out.pcm.clear();
    return whyNot;
}

// Sinks whose output has been let go of, stopped and waiting to be destroyed. A sink runs the
// event loop while it is destroyed, so it is not destroyed in the middle of a command or of a
// window's destructor: the event loop destroys it next time round, or the program does before
// it ends (tessaro_release_sound_streams), when the event loop has stopped; what is left when
// the application object goes, goes with it.
std::vector<QAudioSink*>& retiredSinks()
{
    static std::vector<QAudioSink*> sinks;
    return sinks;
}

void destroyRetiredSinks()
{
    // One at a time: destroying a sink runs the event loop, which may come back here.
    std::vector<QAudioSink*>& sinks = retiredSinks();
    while (!sinks.empty()) {
        QAudioSink* sink = sinks.back();
        sinks.pop_back();
        delete sink;
    }
}

void retire(QAudioSink* sink)
{
    [[maybe_unused]] static const bool atTheEnd = (qAddPostRoutine(destroyRetiredSinks), true);
    sink->stop();
    retiredSinks().push_back(sink);
    if (retiredSinks().size() == 1)
        QTimer::singleShot(0, [] { destroyRetiredSinks(); });
}

class SinkOutput final : public SoundOutput {
public:
    SinkOutput(const QAudioDevice& device, DecodedSound sound)
        : m_pcm(std::move(sound.pcm))
        , m_frameBytes(sound.format.bytesPerFrame())
        , m_bytesPerSecond(sound.format.bytesForDuration(1000000))
        , m_bufferBytes(sound.format.bytesForDuration(kBufferUs))
        , m_sink(new QAudioSink(device, sound.format))
        , m_reader(new PcmReader(m_pcm, m_sink))
    {
    }

    // The sink owns the reader.
    ~SinkOutput() override { retire(m_sink); }

    qint64 size() const override { return m_pcm.size(); }
    int frameBytes() const override { return m_frameBytes; }
    qint64 bytesPerSecond() const override { return m_bytesPerSecond; }
    qint64 at() const override { return m_reader->at(); }
    void moveTo(qint64 at) override { m_reader->moveTo(at); }

    bool start() override
    {
        m_reader->offer();
        // An open stream takes the sound up again where it is: no new stream, no round trip
        // to the server on every turn.
        const QAudio::State state = m_sink->state();
        if (state == QAudio::IdleState || state == QAudio::ActiveState)
            return true;
        // Left to itself a sink asks each new stream for the buffer the server granted the
        // last one, and is granted a quarter less each time; after a few restarts not even
        // one of the 20 ms pieces it writes fits, and it never writes again.
        m_sink->setBufferSize(m_bufferBytes);
        m_sink->start(m_reader);
        return m_sink->state() != QAudio::StoppedState;
    }
    void stop() override { m_reader->holdBack(); }
    void cutOff() override
    {
        m_reader->holdBack();
        m_sink->stop();
    }
    qint64 queued() const override { return std::max<qint64>(0, m_sink->bufferSize() - m_sink->bytesFree()); }
    bool stopped() const override { return m_sink->state() == QAudio::StoppedState; }

private:
    const QByteArray m_pcm;
    const int m_frameBytes;
    const qint64 m_bytesPerSecond;
    const qsizetype m_bufferBytes;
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
    WhyNot whyNot = decode(localFileName, sound);
    if (whyNot.empty() && !output.isFormatSupported(sound.format))
        whyNot = "the audio output does not play its format";
    if (!whyNot.empty()) {
        std::fprintf(stderr, "tessaro: no sound from %s: %s\n", localFileName, whyNot.c_str());
        return nullptr;
    }
    return new SinkOutput(output, std::move(sound));
}

extern "C" __attribute__((visibility("default"))) void tessaro_release_sound_streams()
{
    destroyRetiredSinks();
}
