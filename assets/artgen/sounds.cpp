#include "sounds.h"

#include "rng.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace artgen {

namespace {

constexpr double Pi = 3.14159265358979323846;

// A resonant band-pass whose centre may move from sample to sample (Chamberlin state variable).
class BandPass {
public:
    explicit BandPass(double q) : m_damping(1.0 / q) {}
    double step(double in, double centreHz)
    {
        const double f = 2.0 * std::sin(Pi * std::min(centreHz, SampleRate / 6.0) / SampleRate);
        m_low += f * m_band;
        const double high = in - m_low - m_damping * m_band;
        m_band += f * high;
        return m_band;
    }

private:
    double m_damping;
    double m_low = 0, m_band = 0;
};

class LowPass {
public:
    explicit LowPass(double cutoffHz) : m_a(1.0 - std::exp(-2.0 * Pi * cutoffHz / SampleRate)) {}
    double step(double in) { return m_y += m_a * (in - m_y); }

private:
    double m_a, m_y = 0;
};

// Scales to the given peak; the first and last samples are silent, so playback starts and
// ends without a click.
void normalise(std::vector<float>& s, double peak)
{
    double max = 0;
    for (float v : s)
        max = std::max(max, double(std::fabs(v)));
    if (max > 0)
        for (float& v : s)
            v = float(v * peak / max);
    s.front() = 0;
    s.back() = 0;
}

// Raised-cosine fade in over the first `in` seconds and out over the last `out` seconds.
void fade(std::vector<float>& s, double in, double out)
{
    const std::size_t n = s.size();
    const std::size_t nIn = std::size_t(in * SampleRate), nOut = std::size_t(out * SampleRate);
    for (std::size_t i = 0; i < nIn && i < n; ++i)
        s[i] *= float(0.5 - 0.5 * std::cos(Pi * double(i) / nIn));
    for (std::size_t i = 0; i < nOut && i < n; ++i)
        s[n - 1 - i] *= float(0.5 - 0.5 * std::cos(Pi * double(i) / nOut));
}

// One cube striking another or the table: a few quickly dying ringing modes over a tiny
// noise click, and a soft low knock.
void addClack(std::vector<float>& s, std::size_t at, double amplitude, Rng& rng)
{
    const double base = rng.uniform(780, 1350);
    const double ratios[] = {1.0, 1.57, 2.32, 3.11};
    const double levels[] = {1.0, 0.55, 0.38, 0.22};
    const double decays[] = {0.020, 0.014, 0.010, 0.007};
    const double knockHz = rng.uniform(150, 230);
    const double brightness = rng.uniform(0.6, 1.0);
    const std::size_t length = std::size_t(0.09 * SampleRate);
    LowPass clickTone(5200);
    for (std::size_t i = 0; i < length && at + i < s.size(); ++i) {
        const double t = double(i) / SampleRate;
        const double attack = std::min(1.0, t / 0.0006);
        double v = 0;
        for (int k = 0; k < 4; ++k) {
            const double hz = base * ratios[k] * (1.0 + 0.004 * k);
            v += levels[k] * (k == 0 ? 1.0 : brightness) * std::exp(-t / decays[k]) * std::sin(2 * Pi * hz * t);
        }
        v += 0.35 * std::exp(-t / 0.028) * std::sin(2 * Pi * knockHz * t);
        v += 0.5 * clickTone.step(rng.signedUnit()) * std::exp(-t / 0.0012);
        s[at + i] += float(amplitude * attack * v);
    }
}

} // namespace

std::vector<float> makeSwish()
{
    const double seconds = 0.3;
    std::vector<float> s(std::size_t(seconds * SampleRate));
    Rng rng(0x5ee7c4);
    // Air through two resonant filters in a row, for a clear band that moves like a passing
    // turn: up in pitch as the swish swells, and down again as it dies away.
    BandPass first(2.8), second(2.8);
    LowPass soften(4500);
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double u = double(i) / (s.size() - 1);
        const double envelope = u < 0.38 ? std::pow(std::sin(0.5 * Pi * u / 0.38), 2)
                                         : std::pow(std::cos(0.5 * Pi * (u - 0.38) / 0.62), 2.4);
        const double centre = 600.0 + 2000.0 * std::pow(std::sin(Pi * std::min(1.0, u / 0.85) * 0.55), 1.5);
        const double v = second.step(first.step(rng.signedUnit(), centre), centre);
        s[i] = float(soften.step(v) * envelope);
    }
    normalise(s, 0.55);
    return s;
}

std::vector<float> makeRattle()
{
    const double seconds = 2.3;
    std::vector<float> s(std::size_t(seconds * SampleRate));
    Rng rng(0x5ffb11);
    // The cubes tumble in a few waves: each wave a quick run of clacks that thins out.
    double t = 0.02;
    while (t < seconds - 0.12) {
        const double wave = 0.5 + 0.5 * std::cos(2 * Pi * t / 0.55);
        const double gap = 0.028 + rng.uniform() * (0.05 + 0.09 * (1 - wave));
        const double amplitude = rng.uniform(0.3, 1.0) * (0.45 + 0.55 * wave);
        addClack(s, std::size_t(t * SampleRate), amplitude, rng);
        t += gap;
    }
    // A quiet bed of sliding under the clacks.
    LowPass slide(900), slideSmooth(900);
    for (float& v : s)
        v += float(0.2 * slideSmooth.step(slide.step(rng.signedUnit())));
    // Gentle limiting keeps the loudest clacks from poking out.
    for (float& v : s)
        v = float(std::tanh(v * 0.8));
    fade(s, 0.02, 0.15);
    normalise(s, 0.7);
    return s;
}

void writeWave(const std::string& path, const std::vector<float>& samples)
{
    SF_INFO info{};
    info.samplerate = SampleRate;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    if (!file)
        throw std::runtime_error("cannot write " + path + ": " + sf_strerror(nullptr));
    std::vector<short> pcm(samples.size());
    std::transform(samples.begin(), samples.end(), pcm.begin(), [](float v) {
        return short(std::lround(std::clamp(double(v), -1.0, 1.0) * 32767.0));
    });
    const sf_count_t written = sf_write_short(file, pcm.data(), sf_count_t(pcm.size()));
    sf_close(file);
    if (written != sf_count_t(pcm.size()))
        throw std::runtime_error("short write to " + path);
}

} // namespace artgen
