// The main window's two sounds and the mute switch. Muting closes both devices; the game
// keeps sending its commands, which a closed device ignores.
#include "shell/thegame.h"

#include "controls/command_button.h"
#include "sound/sound_device.h"

void Thegame::SetUpSounds()
{
    effectsturn->open();
    effectsshufll->open();
}

void Thegame::PlayTurnSound()
{
    effectsturn->play();
}

void Thegame::RewindTurnSound()
{
    effectsturn->prev();
    effectsturn->stop();
}

void Thegame::RestartShuffleSound()
{
    effectsshufll->prev();
    effectsshufll->play();
}

void Thegame::EndShuffleSounds()
{
    effectsturn->prev();
    effectsturn->stop();
    effectsshufll->stop();
}

void Thegame::ToggleMute()
{
    if (!m_state.muted) {
        m_state.muted = true;
        effectsturn->close();
        effectsshufll->close();
        //: The sounds are off; the button switches them on again.
        mutebuton->setText(tr("Sound"));
        return;
    }
    m_state.muted = false;
    effectsturn->open();
    effectsshufll->open();
    mutebuton->setText(tr("Mute"));
    // A shuffle under way is heard again at once, from the start of its sound.
    if (m_state.shuffling)
        effectsshufll->play();
}

void Thegame::ReleaseSounds()
{
    effectsturn->close();
    effectsshufll->close();
}
