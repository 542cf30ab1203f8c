#pragma once

#include <cstdint>

namespace tessaro {

// Written by the best-times file whenever it changes, read by the main window's solved test.
extern std::int16_t TenthBestTime; // time of the tenth best-times record; 0 until loaded

} // namespace tessaro
