#pragma once

#include <string>
#include <vector>

namespace artgen {

constexpr int SampleRate = 22050;

// The turn sound: a short airy swish of about 0.3 s.
std::vector<float> makeSwish();
// The shuffle sound: small cubes rattling and clacking for 2.3 s; it is restarted every 2.5 s.
std::vector<float> makeRattle();

// Writes 16-bit PCM, mono, at SampleRate. Throws on failure.
void writeWave(const std::string& path, const std::vector<float>& samples);

} // namespace artgen
