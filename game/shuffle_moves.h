#pragma once

#include "model/board.h"

namespace tessaro {

constexpr int ShuffleLength = 40;

// A draw r in [0, 1) picks k = floor(r * 6 + 1), 1..6.
int shuffleChoice(float r);
// The row timer's move and the column timer's move for k = 1..6.
TurnCommand rowShuffleMove(int k);
TurnCommand columnShuffleMove(int k);

// Width of the progress bar, in twips, after n shuffle ticks.
constexpr int shuffleBarWidth(int n) { return 4000 - 100 * n; }

} // namespace tessaro
