#include "shell/thegame.h"

// Filled by the help corner.
void Thegame::helpClick() {}
void Thegame::readmeClick() {}
void Thegame::closereadClick() {}
void Thegame::stepClick() {}
