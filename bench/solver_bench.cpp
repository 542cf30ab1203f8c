// Times the solver on game shuffles: table build, resident memory, and hints.
//   solver_bench [games] [seed]

#include "model/board.h"
#include "model/solver.h"
#include "model/solver_tables.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>
#include <vector>

using namespace tessaro;
using Clock = std::chrono::steady_clock;

namespace {

// Parses the VmRSS line of /proc/self/status, a value in KiB; strtol skips the spaces after the
// tag. Returns -1 if the file or the line is absent.
long residentKiB()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

// As the game shuffles: twenty row moves and twenty column moves, a row move first.
Board gameShuffle(std::mt19937& rng)
{
    std::uniform_int_distribution<int> pick(0, 5);
    constexpr TurnCommand rows[6] = {TurnCommand::dn1, TurnCommand::dn2, TurnCommand::dn3,
                                     TurnCommand::up1, TurnCommand::up2, TurnCommand::up3};
    constexpr TurnCommand columns[6] = {TurnCommand::lft1, TurnCommand::lft2, TurnCommand::lft3,
                                        TurnCommand::rt1,  TurnCommand::rt2,  TurnCommand::rt3};
    Board b;
    b.reset();
    // Forty moves in all, alternating row and column, each one of six picked uniformly.
    for (int i = 0; i < 20; ++i) {
        b.apply(rows[pick(rng)]);
        b.apply(columns[pick(rng)]);
    }
    return b;
}

double ms(Clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

struct Summary {
    double min, median, p90, p99, max, mean;
};

template <typename T>
Summary summarise(std::vector<T> v)
{
    std::sort(v.begin(), v.end());
    // A quantile is the element at floor(q·n), clamped to the last index; with n = 1000, p99 is
    // element 990.
    auto at = [&](double q) { return double(v[std::min(v.size() - 1, std::size_t(q * v.size()))]); };
    double sum = 0;
    for (T x : v)
        sum += double(x);
    return {double(v.front()), at(0.5), at(0.9), at(0.99), double(v.back()), sum / v.size()};
}

void row(const char* name, const Summary& s, const char* unit)
{
    std::printf("%-28s %10.3f %10.3f %10.3f %10.3f %10.3f %10.3f  %s\n", name, s.min, s.median, s.p90,
                s.p99, s.max, s.mean, unit);
}

} // namespace

int main(int argc, char** argv)
{
    // atoi gives 0 for text that is not a number, which runs no games.
    const int games = argc > 1 ? std::atoi(argv[1]) : 1000;
    const unsigned seed = argc > 2 ? unsigned(std::atoi(argv[2])) : 20240611u;

    // The resident size is read before and after building the tables, so the difference estimates
    // their memory.
    const long before = residentKiB();
    const auto t0 = Clock::now();
    Solver::prepareTables();
    const double buildMs = ms(Clock::now() - t0);
    const long after = residentKiB();

    std::mt19937 rng(seed);
    std::vector<double> hintMs;
    std::vector<int> distances;
    std::vector<double> positions;
    // Each distance indexes the histogram directly, so each must be below 32.
    std::vector<int> histogram(32, 0);
    for (int g = 0; g < games; ++g) {
        const Board b = gameShuffle(rng);
        const auto t = Clock::now();
        const auto hint = Solver::nextHint(b);
        hintMs.push_back(ms(Clock::now() - t));
        // A board with no hint is counted at distance 0.
        const int d = hint ? hint->movesToSolved : 0;
        distances.push_back(d);
        ++histogram[d];
        // searchShortest runs after the timed hint and only counts positions, so its cost is kept
        // out of the hint times.
        std::uint64_t n = 0;
        solver_detail::searchShortest(b, n);
        positions.push_back(double(n));
    }

    Board deepest;
    // A fixed board, set place by place from these nine orientation values, is timed separately;
    // the printed rows repeat the same values.
    const int deep[9] = {1, 20, 18, 18, 8, 6, 6, 1, 1};
    for (int i = 0; i < 9; ++i)
        deepest.set(Board::Places[i], CubeOrientation(deep[i]));
    const auto t1 = Clock::now();
    const int deepDistance = Solver::distanceToSolved(deepest);
    const double deepMs = ms(Clock::now() - t1);

    std::printf("Solver benchmark: %d game shuffles (20 row and 20 column moves), seed %u\n\n", games, seed);
    std::printf("Tables: built in %.0f ms; resident %ld KiB before, %ld KiB after (+%.1f MB); tables hold %.1f MB\n\n",
                buildMs, before, after, (after - before) / 1024.0,
                solver_detail::tableBytes() / (1024.0 * 1024.0));
    std::printf("%-28s %10s %10s %10s %10s %10s %10s\n", "", "min", "median", "p90", "p99", "max", "mean");
    row("hint time", summarise(hintMs), "ms");
    row("moves to solved", summarise(distances), "quarter turns");
    row("positions searched", summarise(positions), "");
    std::printf("\nMoves to solved:");
    for (int d = 0; d < 32; ++d)
        if (histogram[d])
            std::printf("  %d: %d", d, histogram[d]);
    std::printf("\nRows (1 20 18 / 18 8 6 / 6 1 1): %d quarter turns, solved in %.3f ms\n", deepDistance, deepMs);
    // The targets are only printed; nothing compares the results against them, and the exit status
    // is always 0.
    std::printf("Targets: hint median < 1 ms and max <= 20 ms; tables < 16 MB resident\n");
    return 0;
}
