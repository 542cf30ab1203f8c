#pragma once

#include <QObject>

#include <memory>

class SoundDevice;
class Ticker;
class TickSource;

// The game's two sounds and the mute switch: the turn sound, and the shuffle's rattle that
// starts again every 2.5 s while the shuffle lasts. Muting closes both devices; the game
// keeps sending its commands, which a closed device ignores.
class SoundEffects : public QObject {
    Q_OBJECT
public:
    SoundEffects(TickSource& ticks, QObject* parent);
    ~SoundEffects() override;

    // A game begins (New Game or Practice): the first time, the devices open, unless muted
    // already. Nothing before it plays a sound, and loading the audio libraries is no part of
    // what the player waits for to see the game.
    void gameBegins();
    void open();
    void release();

    // A press on an arrow ended: the turn sound goes back to its start, silent.
    void rewindTurn();
    void playTurn();
    // The shuffle began: its rattle is heard from the first repeat on.
    void startShuffleSound();
    void endShuffleSounds();

    void toggleMute();
    bool muted() const { return m_muted; }

private:
    void restartShuffleSound();

    // Children, so that whoever looks at the window finds its devices.
    SoundDevice* m_turn;
    SoundDevice* m_shuffle;
    std::unique_ptr<Ticker> m_repeatShuffle;
    bool m_muted = false;
    bool m_shuffling = false;
    // The devices have been opened for play, or Mute has been switched off.
    bool m_wanted = false;
};
