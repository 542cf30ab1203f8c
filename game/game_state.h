#pragma once

#include "model/board.h"

#include <cstdint>

namespace tessaro {

// The game in progress, all of it: the main window holds one and its handlers change it.
// Everything is zero when the window opens.
struct GameState {
    Board board;
    // A timed game was solved; later turns run no solved test.
    bool solved = false;
    // Turns are free: no solved test, and hints are offered.
    bool practice = false;
    // From Start to the end of the shuffle.
    bool shuffling = false;
    // Shuffle ticks so far; back to 0 when the shuffle ends.
    int shuffleCount = 0;
    // Both sound devices closed.
    bool muted = false;
    // Clock ticks of the current game; one past ClockLimit ends it.
    std::int16_t elapsedSeconds = 0;

    bool operator==(const GameState&) const = default;
};

} // namespace tessaro
