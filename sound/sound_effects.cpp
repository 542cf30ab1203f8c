#include "shell/thegame.h"

void Thegame::SetUpSounds() {}
void Thegame::PlayTurnSound() {}
void Thegame::RewindTurnSound() {}
void Thegame::RestartShuffleSound() {}
void Thegame::EndShuffleSounds() {}
void Thegame::ToggleMute() {}
void Thegame::ReleaseSounds() {}
