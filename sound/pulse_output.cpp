// The sound back end: wave files decoded with libsndfile and played through the PulseAudio
// server with libpulse. Built as the library that the program loads when its first sound
// device opens.
//
// It talks to the server itself rather than through Qt Multimedia: Qt 6.4's PulseAudio layer
// gives up for the rest of the process when, looking for the server again three seconds after
// losing it, it finds the server's socket gone, and a server that was not there when the first
// device opened is never looked for again. Here every start of a stream that has none looks
// for the server anew, at no cost to the turn: where no server listens, connecting fails at
// once; where one does, the connection and the stream are made in libpulse's own thread, and
// the sound follows as soon as they are up.
#include "sound/sound_output.h"

#include <QByteArray>
#include <QCoreApplication>

#include <pulse/context.h>
#include <pulse/format.h>
#include <pulse/sample.h>
#include <pulse/stream.h>
#include <pulse/thread-mainloop.h>

#include <sndfile.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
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
// also the most that still plays after a stop: a stream stays open from its first start to the
// output's end, and a stop only hands it no more of the sound.
constexpr qint64 kBufferUs = 80000;

// 16-bit samples in the machine's byte order, at the file's rate and channel count.
struct DecodedSound {
    int rate = 0;
    int channels = 0;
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
        out.rate = info.samplerate;
        out.channels = info.channels;
    }
    sf_close(file);
    ::close(fd);
    if (!whyNot.empty())
        out.pcm.clear();
    return whyNot;
}

class PulseOutput;

// The one connection to the audio server that every output's stream goes through. libpulse runs
// it in a thread of its own, which calls back into the outputs with the lock held; the game's
// thread takes the lock only to hand a command over, and never waits for the server.
class Server {
public:
    // Made with the first output; once shut down, it stays down.
    static Server& instance()
    {
        if (!s_server)
            s_server = new Server;
        return *s_server;
    }
    static Server* existing() { return s_server; }

    void lock()
    {
        if (m_loop)
            pa_threaded_mainloop_lock(m_loop);
    }
    void unlock()
    {
        if (m_loop)
            pa_threaded_mainloop_unlock(m_loop);
    }

    // With the lock held. True while a connection is being made or is up; otherwise a new one
    // is begun, which fails at once, false, where no server listens.
    bool reach()
    {
        if (!m_loop)
            return false;
        if (m_context) {
            switch (pa_context_get_state(m_context)) {
            case PA_CONTEXT_CONNECTING:
            case PA_CONTEXT_AUTHORIZING:
            case PA_CONTEXT_SETTING_NAME:
            case PA_CONTEXT_READY:
                return true;
            default:
                dropContext();
            }
        }
        m_context = pa_context_new(pa_threaded_mainloop_get_api(m_loop), "Tessaro");
        if (!m_context)
            return false;
        pa_context_set_state_callback(m_context, &Server::contextChanged, this);
        // Only the first look may have a server started, as any program's first look does;
        // looking again during a game must never wait for one to come up.
        const pa_context_flags_t flags = m_lookedBefore ? PA_CONTEXT_NOAUTOSPAWN : PA_CONTEXT_NOFLAGS;
        m_lookedBefore = true;
        if (pa_context_connect(m_context, nullptr, flags, nullptr) < 0) {
            dropContext();
            return false;
        }
        return true;
    }

    // With the lock held: the connection, if it is up.
    pa_context* ready() const
    {
        return m_context && pa_context_get_state(m_context) == PA_CONTEXT_READY ? m_context : nullptr;
    }

    // With the lock held: the output gets its stream once the connection is up.
    void await(PulseOutput* output) { m_waiting.push_back(output); }
    void stopAwaiting(PulseOutput* output) { std::erase(m_waiting, output); }
    void add(PulseOutput* output) { m_outputs.push_back(output); }
    void forget(PulseOutput* output)
    {
        stopAwaiting(output);
        std::erase(m_outputs, output);
    }

    // Every stream closed, the connection ended and libpulse's thread stopped: nothing of the
    // audio system runs after this, and the outputs left play no more.
    void shutDown();

private:
    Server()
    {
        m_loop = pa_threaded_mainloop_new();
        if (m_loop && pa_threaded_mainloop_start(m_loop) < 0) {
            pa_threaded_mainloop_free(m_loop);
            m_loop = nullptr;
        }
        // At the latest with the application object, whether or not the program said so.
        qAddPostRoutine([] { Server::instance().shutDown(); });
    }

    void dropContext()
    {
        pa_context_set_state_callback(m_context, nullptr, nullptr);
        pa_context_disconnect(m_context);
        pa_context_unref(m_context);
        m_context = nullptr;
    }

    static void contextChanged(pa_context* context, void* self);

    static inline Server* s_server = nullptr;
    pa_threaded_mainloop* m_loop = nullptr;
    pa_context* m_context = nullptr;
    bool m_lookedBefore = false;
    // Outputs whose stream waits for the connection, and every output there is.
    std::vector<PulseOutput*> m_waiting;
    std::vector<PulseOutput*> m_outputs;
};

// Holds the server's lock for a command of an output.
class Locked {
public:
    Locked() { Server::instance().lock(); }
    ~Locked() { Server::instance().unlock(); }
    Locked(const Locked&) = delete;
    Locked& operator=(const Locked&) = delete;
};

// A decoded sound and its stream. Everything but the sound itself is shared with libpulse's
// thread and touched under the server's lock only.
class PulseOutput final : public SoundOutput {
public:
    explicit PulseOutput(DecodedSound sound)
        : m_pcm(std::move(sound.pcm))
        , m_rate(sound.rate)
        , m_channels(sound.channels)
        , m_frameBytes(sound.channels * int(sizeof(qint16)))
        , m_bytesPerSecond(qint64(sound.rate) * m_frameBytes)
        , m_bufferBytes(uint32_t(kBufferUs * sound.rate / 1000000 * m_frameBytes))
    {
        Locked locked;
        Server& server = Server::instance();
        server.add(this);
        // The connection is begun now, so that the first start finds it up.
        server.reach();
    }

    ~PulseOutput() override
    {
        Locked locked;
        Server::instance().forget(this);
        closeStream();
    }

    qint64 size() const override { return m_pcm.size(); }
    int frameBytes() const override { return m_frameBytes; }
    qint64 bytesPerSecond() const override { return m_bytesPerSecond; }
    qint64 at() const override
    {
        Locked locked;
        return m_at;
    }
    void moveTo(qint64 at) override
    {
        Locked locked;
        m_at = std::clamp<qint64>(at, 0, m_pcm.size());
    }

    bool start() override
    {
        Locked locked;
        // An open stream takes the sound up again where it is: no new stream, no round trip
        // to the server on every turn.
        if (m_waiting || (m_stream && !m_lost)) {
            m_offering = true;
            feed();
            return true;
        }
        closeStream();
        m_lost = false;
        Server& server = Server::instance();
        if (!server.reach())
            return false;
        m_offering = true;
        if (pa_context* context = server.ready())
            return openStream(context);
        m_waiting = true;
        server.await(this);
        return true;
    }
    void stop() override
    {
        Locked locked;
        m_offering = false;
    }
    void cutOff() override
    {
        Locked locked;
        m_offering = false;
        Server::instance().stopAwaiting(this);
        m_waiting = false;
        closeStream();
    }
    qint64 queued() const override
    {
        Locked locked;
        if (!m_stream || pa_stream_get_state(m_stream) != PA_STREAM_READY)
            return 0;
        // The server tells how much more it would take to fill the buffer it granted.
        const size_t room = pa_stream_writable_size(m_stream);
        const pa_buffer_attr* buffer = pa_stream_get_buffer_attr(m_stream);
        if (room == size_t(-1) || !buffer)
            return 0;
        return std::max<qint64>(0, qint64(buffer->tlength) - qint64(room));
    }
    bool stopped() const override
    {
        Locked locked;
        return m_lost || (!m_stream && !m_waiting);
    }

    // From the server, under its lock: the connection is up, or it could not be made.
    void connectionUp(pa_context* context)
    {
        m_waiting = false;
        openStream(context);
    }
    void connectionLost()
    {
        m_waiting = false;
        m_lost = true;
    }
    // Closes the stream, dropping what the server still holds of it.
    void closeStream()
    {
        if (!m_stream)
            return;
        pa_stream_set_state_callback(m_stream, nullptr, nullptr);
        pa_stream_set_write_callback(m_stream, nullptr, nullptr);
        const pa_stream_state_t state = pa_stream_get_state(m_stream);
        if (state == PA_STREAM_CREATING || state == PA_STREAM_READY)
            pa_stream_disconnect(m_stream);
        pa_stream_unref(m_stream);
        m_stream = nullptr;
    }

private:
    bool openStream(pa_context* context)
    {
        pa_format_info* format = pa_format_info_new();
        format->encoding = PA_ENCODING_PCM;
        pa_format_info_set_sample_format(format, PA_SAMPLE_S16NE);
        pa_format_info_set_rate(format, m_rate);
        pa_format_info_set_channels(format, m_channels);
        m_stream = pa_stream_new_extended(context, "Tessaro", &format, 1, nullptr);
        pa_format_info_free(format);
        if (!m_stream) {
            m_lost = true;
            return false;
        }
        pa_stream_set_state_callback(m_stream, &PulseOutput::streamChanged, this);
        pa_stream_set_write_callback(m_stream, &PulseOutput::roomInStream, this);
        pa_buffer_attr buffer;
        buffer.maxlength = uint32_t(-1);
        buffer.tlength = m_bufferBytes;
        buffer.prebuf = uint32_t(-1);
        buffer.minreq = uint32_t(-1);
        buffer.fragsize = uint32_t(-1);
        if (pa_stream_connect_playback(m_stream, nullptr, &buffer, PA_STREAM_ADJUST_LATENCY, nullptr, nullptr) < 0) {
            closeStream();
            m_lost = true;
            return false;
        }
        return true;
    }

    // Hands the stream as much of the sound as it has room for. The rest of a sound shorter
    // than the server's prebuffer would wait for more that never comes: at the end of the
    // sound the stream is told to play what it has.
    void feed()
    {
        if (!m_offering || !m_stream || pa_stream_get_state(m_stream) != PA_STREAM_READY)
            return;
        const size_t room = pa_stream_writable_size(m_stream);
        if (room == size_t(-1))
            return;
        qint64 n = std::min<qint64>(qint64(room), m_pcm.size() - m_at);
        n -= n % m_frameBytes;
        if (n <= 0)
            return;
        if (pa_stream_write(m_stream, m_pcm.constData() + m_at, size_t(n), nullptr, 0, PA_SEEK_RELATIVE) < 0)
            return;
        m_at += n;
        if (m_at >= m_pcm.size())
            if (pa_operation* trigger = pa_stream_trigger(m_stream, nullptr, nullptr))
                pa_operation_unref(trigger);
    }

    static void streamChanged(pa_stream* stream, void* self)
    {
        auto* output = static_cast<PulseOutput*>(self);
        switch (pa_stream_get_state(stream)) {
        case PA_STREAM_READY:
            output->feed();
            break;
        case PA_STREAM_FAILED:
        case PA_STREAM_TERMINATED:
            output->m_lost = true;
            break;
        default:
            break;
        }
    }
    static void roomInStream(pa_stream*, size_t, void* self) { static_cast<PulseOutput*>(self)->feed(); }

    const QByteArray m_pcm;
    const int m_rate;
    const int m_channels;
    const int m_frameBytes;
    const qint64 m_bytesPerSecond;
    const uint32_t m_bufferBytes;
    pa_stream* m_stream = nullptr;
    qint64 m_at = 0;
    bool m_offering = false;
    // Started, the stream waits for the connection to come up.
    bool m_waiting = false;
    // The server stopped taking the sound: the connection or the stream failed.
    bool m_lost = false;
};

void Server::contextChanged(pa_context* context, void* self)
{
    auto* server = static_cast<Server*>(self);
    const pa_context_state_t state = pa_context_get_state(context);
    if (state != PA_CONTEXT_READY && state != PA_CONTEXT_FAILED && state != PA_CONTEXT_TERMINATED)
        return;
    const std::vector<PulseOutput*> waiting = std::exchange(server->m_waiting, {});
    for (PulseOutput* output : waiting) {
        if (state == PA_CONTEXT_READY)
            output->connectionUp(context);
        else
            output->connectionLost();
    }
}

void Server::shutDown()
{
    if (!m_loop)
        return;
    lock();
    for (PulseOutput* output : m_outputs) {
        output->connectionLost();
        output->closeStream();
    }
    m_waiting.clear();
    if (m_context)
        dropContext();
    unlock();
    pa_threaded_mainloop_stop(m_loop);
    pa_threaded_mainloop_free(m_loop);
    m_loop = nullptr;
}

} // namespace

extern "C" __attribute__((visibility("default"))) SoundOutput* tessaro_open_sound_output(const char* localFileName)
{
    DecodedSound sound;
    WhyNot whyNot = decode(localFileName, sound);
    if (!whyNot.empty()) {
        std::fprintf(stderr, "tessaro: no sound from %s: %s\n", localFileName, whyNot.c_str());
        return nullptr;
    }
    return new PulseOutput(std::move(sound));
}

extern "C" __attribute__((visibility("default"))) void tessaro_release_sound_streams()
{
    if (Server* server = Server::existing())
        server->shutDown();
}
