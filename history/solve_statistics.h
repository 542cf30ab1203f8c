#pragma once

#include "history/solve_record.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace tessaro {

// An average of a window of solves as speed-solvers count it: the best and the worst dropped, a
// limit reached counting as the worst, two of them making the whole average "DNF".
struct Average {
    enum class Kind {
        tooFew, // fewer solves than the window
        dnf,
        seconds,
    };
    Kind kind = Kind::tooFew;
    double seconds = 0;
    bool operator==(const Average&) const = default;
};

// Over the last `window` games of `games` (at least three).
Average trimmedMean(std::span<const SolveRecord> games, int window);

struct SolveStatistics {
    int games = 0;
    int solves = 0; // games solved; the rest reached the clock's limit
    std::optional<int> bestSeconds;
    Average meanOf5, meanOf12;
    std::optional<double> meanOfAll; // over the solved games
    // Over the solved games whose shortest solution is known.
    struct Moves {
        int moves;
        int shortest;
    };
    std::optional<Moves> fewestOverShortest; // the solve with the fewest moves past its shortest
    std::optional<double> meanMoves, meanShortest;
};

SolveStatistics statisticsOf(std::span<const SolveRecord> games);

// For each game, the mean of 12 that ends with it (tooFew for the first eleven).
std::vector<Average> runningMeansOf12(std::span<const SolveRecord> games);

// Seconds as the statistics show them: "42", "42.3", "1:02.3".
std::string statisticsTime(double seconds, int decimals);

} // namespace tessaro
