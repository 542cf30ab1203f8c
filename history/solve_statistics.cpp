/*
 * Computes, from a span of records, every figure the history window shows. trimmedMean takes the
 * last `window` games. statisticsOf sums and picks the best over solved games, and gives move
 * figures only over solves whose shortest is known. runningMeansOf12 calls trimmedMean on each
 * prefix, so its cost grows with the number of games times the window. statisticsTime formats
 * seconds for display.
 */
#include "history/solve_statistics.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>

namespace tessaro {

Average trimmedMean(std::span<const SolveRecord> games, int window)
{
    // With fewer than three games, dropping the best and the worst would leave nothing, so the
    // result is tooFew.
    if (window < 3 || games.size() < static_cast<std::size_t>(window))
        return {};
    std::vector<int> times;
    int limits = 0;
    for (const SolveRecord& g : games.last(window)) {
        if (g.result == SolveResult::limitReached)
            ++limits;
        else
            times.push_back(g.seconds);
    }
    // The one limit reached is the worst and is dropped; a second would have to count.
    if (limits >= 2)
        return {Average::Kind::dnf, 0};
    std::sort(times.begin(), times.end());
    // With window 5 and no limit, five sorted times give subspan(1, 3), which drops the best and
    // the worst. With one limit, times 30, 40, 50, 60 give subspan(1, 3), which drops only 30; the
    // limit stands for the dropped worst, and the mean is 50.
    const auto kept = std::span<const int>(times).subspan(1, times.size() - (limits == 1 ? 1 : 2));
    const double sum = std::accumulate(kept.begin(), kept.end(), 0.0);
    return {Average::Kind::seconds, sum / kept.size()};
}

SolveStatistics statisticsOf(std::span<const SolveRecord> games)
{
    SolveStatistics s;
    s.games = static_cast<int>(games.size());
    double secondsSum = 0, movesSum = 0, shortestSum = 0;
    int withShortest = 0;
    for (const SolveRecord& g : games) {
        if (g.result != SolveResult::solved)
            continue;
        ++s.solves;
        secondsSum += g.seconds;
        if (!s.bestSeconds || g.seconds < *s.bestSeconds)
            s.bestSeconds = g.seconds;
        if (!g.shortest)
            continue;
        ++withShortest;
        movesSum += g.moves;
        shortestSum += *g.shortest;
        const auto& f = s.fewestOverShortest;
        // The comparison is moves past the shortest; the strict < keeps the earliest solve on a
        // tie.
        if (!f || g.moves - *g.shortest < f->moves - f->shortest)
            s.fewestOverShortest = SolveStatistics::Moves{g.moves, *g.shortest};
    }
    s.meanOf5 = trimmedMean(games, 5);
    s.meanOf12 = trimmedMean(games, 12);
    if (s.solves > 0)
        s.meanOfAll = secondsSum / s.solves;
    if (withShortest > 0) {
        s.meanMoves = movesSum / withShortest;
        s.meanShortest = shortestSum / withShortest;
    }
    return s;
}

std::vector<Average> runningMeansOf12(std::span<const SolveRecord> games)
{
    std::vector<Average> means;
    means.reserve(games.size());
    // Each prefix ends with game n, so the first eleven prefixes give tooFew.
    for (std::size_t n = 1; n <= games.size(); ++n)
        means.push_back(trimmedMean(games.first(n), 12));
    return means;
}

std::string statisticsTime(double seconds, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    // Rounding happens before the split. For 59.96 with one decimal, the scaled value is 600,
    // whole is 60 and fraction is 0, so the result reads "1:00.0" rather than a seconds part of
    // 60.
    const long long tenths = std::llround(seconds * scale);
    const long long whole = tenths / static_cast<long long>(scale);
    const int fraction = static_cast<int>(tenths % static_cast<long long>(scale));
    char text[48];
    const long long minutes = whole / 60, rest = whole % 60;
    if (minutes > 0)
        std::snprintf(text, sizeof text, "%lld:%02lld", minutes, rest);
    else
        std::snprintf(text, sizeof text, "%lld", rest);
    std::string out = text;
    // With decimals 0, the scale is 1 and no fraction is appended.
    if (decimals > 0) {
        std::snprintf(text, sizeof text, ".%0*d", decimals, fraction);
        out += text;
    }
    return out;
}

} // namespace tessaro
