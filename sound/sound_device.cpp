#include "sound/sound_device.h"

#include "sound/sound_back_end.h"

#include <QTimer>

#include <algorithm>

namespace {

// How often a playing device looks whether the audio server has used up the sound.
constexpr int kWatchIntervalMs = 15;
constexpr qint64 kOverdueMs = 1000;

}  // namespace

SoundDevice::SoundDevice(const QString& fileName, QObject* parent)
    : QObject(parent), m_fileName(fileName)
{
}

SoundDevice::~SoundDevice() = default;

void SoundDevice::tell(const char* command)
{
    emit commanded(command);
}

void SoundDevice::open()
{
    tell("open");
    if (m_open)
        return;
    m_output = sound_back_end::open(m_fileName);
    if (!m_output)
        return;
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
    m_output.reset();
}

void SoundDevice::play()
{
    tell("play");
    if (!m_open || m_playing || m_output->at() >= m_output->size())
        return;
    m_playedFrom = m_output->at();
    if (!m_output->start())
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
    m_output->moveTo(0);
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
    // What the stream has taken but the audio server has not yet played is still to come.
    const qint64 heard = std::max<qint64>(m_playedFrom, m_output->at() - m_output->queued());
    return heard - heard % m_output->frameBytes();
}

void SoundDevice::halt()
{
    if (!m_playing)
        return;
    // What the server already holds still plays, so the position stays where the stream stops.
    m_playing = false;
    m_watch->stop();
    m_output->stop();
}

void SoundDevice::watchPlayback()
{
    if (!m_playing)
        return;
    const qint64 size = m_output->size();
    const bool drained = m_output->at() >= size && heardBytes() >= size;
    // Should the server not take the sound, or not report it played, the clock decides: the
    // stream is cut off, and the next play starts a new one.
    const qint64 dueMs = (size - m_playedFrom) * 1000 / m_output->bytesPerSecond() + kOverdueMs;
    const bool overdue = m_clock.elapsed() > dueMs;
    if (!drained && !overdue && !m_output->stopped())
        return;
    // The whole sound has been played (or its time is up, or the server is gone): still, at
    // the end. A stream that played out stays open for the next play.
    m_playing = false;
    m_watch->stop();
    if (!drained)
        m_output->cutOff();
    m_output->moveTo(size);
    emit finished();
}

qint64 SoundDevice::position() const
{
    if (!m_open)
        return 0;
    return (m_playing ? heardBytes() : m_output->at()) / m_output->frameBytes();
}

qint64 SoundDevice::length() const
{
    return m_open ? m_output->size() / m_output->frameBytes() : 0;
}
