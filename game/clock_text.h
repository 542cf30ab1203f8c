#pragma once

#include <string>

namespace tessaro {

constexpr int ClockLimit = 5999; // " 99: 59"

// The clock's text for a number of ticks: minutes and seconds, each with its own separator,
// e.g. " 05: 07" or " 12: 34".
std::string clockText(int elapsedSeconds);

} // namespace tessaro
