#pragma once

#include <cstdint>

namespace artgen {

// A small seeded generator (SplitMix64). Its output is fixed by the seed on every platform,
// so the artwork and sounds come out the same on every build.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : m_state(seed) {}

    std::uint64_t next()
    {
        std::uint64_t z = (m_state += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }

    // Uniform in [0, 1).
    double uniform() { return double(next() >> 11) * (1.0 / 9007199254740992.0); }
    double uniform(double lo, double hi) { return lo + (hi - lo) * uniform(); }
    // Uniform in [-1, 1).
    double signedUnit() { return uniform() * 2.0 - 1.0; }

private:
    std::uint64_t m_state;
};

// A value in [0, 1) that depends only on the lattice point and the seed.
inline double latticeValue(int x, int y, std::uint64_t seed)
{
    Rng r(seed ^ (std::uint64_t(std::uint32_t(x)) << 32) ^ std::uint64_t(std::uint32_t(y)) * 0x632be59bd9b4e019ULL);
    return r.uniform();
}

} // namespace artgen
