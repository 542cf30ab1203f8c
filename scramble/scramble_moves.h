#pragma once

#include "model/board.h"
#include "scramble/scramble_code.h"

#include <vector>

namespace tessaro {

// How a timed game's scramble was chosen: the game's own, a code the player asked for, or the
// day's.
enum class ScrambleKind { fresh, retry, daily };
std::string_view nameOf(ScrambleKind kind);
std::optional<ScrambleKind> scrambleKindNamed(std::string_view name);

// The shuffle's draws that a seed gives, one per tick: r in [0, 1), on a grid of 2^-24, so the
// same on every machine (SplitMix64, written out here, not a library's distribution).
class SeededDraws {
public:
    explicit SeededDraws(ScrambleSeed seed);
    float next();

private:
    std::uint64_t m_state;
};

// The forty shuffle moves of `seed`: the draws taken as the shuffle takes them, a row move
// first and then a column move, by turns.
std::vector<TurnCommand> scrambleMoves(ScrambleSeed seed);

// The day's seed, from the UTC date alone.
ScrambleSeed dailySeed(int year, unsigned month, unsigned day);

// A seed from the system's entropy, for a game of its own.
ScrambleSeed freshSeed();

} // namespace tessaro
