/*
 * Derives a scramble from its seed: SplitMix64 outputs become floats, and those floats pick
 * ShuffleLength shuffle moves, row and column by turns. It also makes the daily seed from a date
 * and a fresh seed from system entropy, and maps each ScrambleKind to its stored name and back.
 */
#include "scramble/scramble_moves.h"

#include "game/shuffle_moves.h"

#include <chrono>
#include <random>

namespace tessaro {

namespace {

// One SplitMix64 step: adds a fixed increment to the state and mixes the sum, so a given state
// gives the same output on any machine.
std::uint64_t splitMix(std::uint64_t& state)
{
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

} // namespace

std::string_view nameOf(ScrambleKind kind)
{
    switch (kind) {
    case ScrambleKind::fresh: return "new";
    case ScrambleKind::retry: return "retry";
    case ScrambleKind::daily: return "daily";
    }
    // Reached only for a value outside the three named kinds.
    return "new";
}

std::optional<ScrambleKind> scrambleKindNamed(std::string_view name)
{
    for (ScrambleKind kind : {ScrambleKind::fresh, ScrambleKind::retry, ScrambleKind::daily})
        if (name == nameOf(kind))
            return kind;
    return std::nullopt;
}

// Reducing first makes seed and seed + ScrambleSeedCount play alike, as both have the same code.
SeededDraws::SeededDraws(ScrambleSeed seed)
    : m_state(seed % ScrambleSeedCount)
{
}

float SeededDraws::next()
{
    // The top 24 bits: exactly a float, never 1.
    return float(splitMix(m_state) >> 40) * (1.0f / 16777216.0f);
}

std::vector<TurnCommand> scrambleMoves(ScrambleSeed seed)
{
    SeededDraws draws(seed);
    std::vector<TurnCommand> moves;
    for (int n = 0; n < ShuffleLength; ++n) {
        const int k = shuffleChoice(draws.next());
        moves.push_back(n % 2 == 0 ? rowShuffleMove(k) : columnShuffleMove(k));
    }
    return moves;
}

ScrambleSeed dailySeed(int year, unsigned month, unsigned day)
{
    using namespace std::chrono;
    const sys_days date{std::chrono::year(year) / std::chrono::month(month) / std::chrono::day(day)};
    // Mixed, so that one day's code tells nothing of the next one's.
    std::uint64_t state = std::uint64_t(date.time_since_epoch().count()) ^ 0x54455353'4152'4F00ULL;
    // Reduced so that every daily seed has a code.
    return splitMix(state) % ScrambleSeedCount;
}

ScrambleSeed freshSeed()
{
    std::random_device device;
    // Two 32-bit device draws fill 64 bits, and the steady clock is mixed in as well.
    const std::uint64_t bits = (std::uint64_t(device()) << 32) ^ device()
        ^ std::uint64_t(std::chrono::steady_clock::now().time_since_epoch().count());
    return bits % ScrambleSeedCount;
}

} // namespace tessaro
