/*
 * Plays the game's two sounds through two SoundDevice children and carries the mute switch.
 * gameBegins opens both devices the first time it is called, unless mute is on. While a shuffle
 * lasts, a Ticker rewinds and replays the shuffle device every 2500 ms. Muting closes both
 * devices, so the game's later commands to them do nothing. Unmuting reopens them and, if a
 * shuffle is under way, plays the shuffle sound at once.
 */
#include "sound/sound_effects.h"

#include "game/ticks.h"
#include "sound/sound_device.h"

namespace {
constexpr int ShuffleSoundRepeatMs = 2500;
} // namespace

SoundEffects::SoundEffects(TickSource& ticks, QObject* parent)
    : QObject(parent)
    , m_turn(new SoundDevice(QStringLiteral("Seetch.wav"), this))
    , m_shuffle(new SoundDevice(QStringLiteral("shufll.wav"), this))
    , m_repeatShuffle(ticks.make("repeatshuflsound", ShuffleSoundRepeatMs))
{
    m_turn->setObjectName(QStringLiteral("effectsturn"));
    m_shuffle->setObjectName(QStringLiteral("effectsshufll"));
    // Each tick starts the shuffle sound again from its beginning, even if the last one has not
    // finished.
    m_repeatShuffle->onTick = [this] { restartShuffleSound(); };
}

SoundEffects::~SoundEffects() = default;

void SoundEffects::gameBegins()
{
    // Only the first game to begin opens the devices; later ones return here.
    if (m_wanted)
        return;
    m_wanted = true;
    if (!m_muted)
        open();
}

void SoundEffects::open()
{
    m_turn->open();
    m_shuffle->open();
}

void SoundEffects::release()
{
    m_turn->close();
    m_shuffle->close();
}

void SoundEffects::rewindTurn()
{
    m_turn->prev();
    m_turn->stop();
}

void SoundEffects::playTurn()
{
    m_turn->play();
}

void SoundEffects::startShuffleSound()
{
    // Nothing plays yet; the first rattle comes with the ticker's first tick.
    m_shuffling = true;
    m_repeatShuffle->start();
}

void SoundEffects::restartShuffleSound()
{
    m_shuffle->prev();
    m_shuffle->play();
}

void SoundEffects::endShuffleSounds()
{
    m_shuffling = false;
    m_repeatShuffle->stop();
    m_turn->prev();
    m_turn->stop();
    m_shuffle->stop();
}

void SoundEffects::toggleMute()
{
    m_muted = !m_muted;
    if (m_muted) {
        release();
        return;
    }
    // Set here too, so a later gameBegins finds the devices already open and does nothing more.
    m_wanted = true;
    open();
    // A shuffle under way is heard again at once, from the start of its sound.
    if (m_shuffling)
        m_shuffle->play();
}
