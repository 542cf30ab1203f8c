/*
 * Turns a random draw into a shuffle move. shuffleChoice maps r to k in 1..6 and clamps any draw
 * outside [0, 1); k then picks from the row table or the column table.
 */
#include "game/shuffle_moves.h"

#include <cmath>

namespace tessaro {

int shuffleChoice(float r)
{
    const float k = std::floor(r * 6.0f + 1.0f);
    // Guards against a draw that is not in [0, 1) after all.
    if (k < 1.0f)
        return 1;
    if (k > 6.0f)
        return 6;
    return static_cast<int>(k);
}

TurnCommand rowShuffleMove(int k)
{
    constexpr TurnCommand moves[6] = {TurnCommand::dn1, TurnCommand::dn2, TurnCommand::dn3,
                                      TurnCommand::up1, TurnCommand::up2, TurnCommand::up3};
    // Index k - 1, so k must be 1..6 as shuffleChoice gives it: k = 2 gives dn2, and k = 5 gives
    // up2.
    return moves[k - 1];
}

TurnCommand columnShuffleMove(int k)
{
    constexpr TurnCommand moves[6] = {TurnCommand::lft1, TurnCommand::lft2, TurnCommand::lft3,
                                      TurnCommand::rt1,  TurnCommand::rt2,  TurnCommand::rt3};
    return moves[k - 1];
}

} // namespace tessaro
