#include "shell/thegame.h"

// Filled by the best-times windows.
void Thegame::LoadBestTimes() {}
void Thegame::OpenNameEntry() {}
void Thegame::besttClick() {}
