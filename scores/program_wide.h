#pragma once

#include <cstdint>

namespace tessaro {

// Read by more than one window, so they live for the whole run.
extern std::int16_t ElapsedSeconds; // clock ticks of the current game
extern std::int16_t TenthBestTime;  // time of the tenth best-times record; 0 until loaded

} // namespace tessaro
