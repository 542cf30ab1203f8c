#pragma once

#include <string>

namespace tessaro {

constexpr int ClockLimit = 5999; // " 99: 59"
// One tick of the clock, in ms: a shown second is a little short of a real one.
constexpr int ClockTickMs = 967;

// The clock's text for a number of ticks: minutes and seconds, each with its own separator,
// e.g. " 05: 07" or " 12: 34".
std::string clockText(int elapsedSeconds);

} // namespace tessaro
