#pragma once

#include "game/game.h"

#include <QString>

// What the line below the result says of a finished game's scramble: its code and whether it was
// a retry or the day's; empty for a shuffle without a code.
QString scrambleLine(const tessaro::Game& game);
// The same for a screen reader, which says the code character by character.
QString spokenScrambleLine(const tessaro::Game& game);
