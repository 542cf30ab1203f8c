#pragma once

#include "model/board.h"

#include <array>

namespace tessaro {

// The orders in which the twelve arrows are switched together.
using ArrowOrder = std::array<TurnCommand, TurnCommandCount>;

// New Game, Practice and the time limit.
inline constexpr ArrowOrder PhaseArrowOrder = {
    TurnCommand::dn1, TurnCommand::dn2, TurnCommand::dn3, TurnCommand::lft1, TurnCommand::lft2, TurnCommand::lft3,
    TurnCommand::rt1, TurnCommand::rt2, TurnCommand::rt3, TurnCommand::up1,  TurnCommand::up2,  TurnCommand::up3};

// The end of the shuffle, which hands the block to the player.
inline constexpr ArrowOrder HandOverArrowOrder = {
    TurnCommand::dn1,  TurnCommand::dn2,  TurnCommand::dn3,  TurnCommand::rt1, TurnCommand::rt2, TurnCommand::rt3,
    TurnCommand::lft1, TurnCommand::lft2, TurnCommand::lft3, TurnCommand::up1, TurnCommand::up2, TurnCommand::up3};

} // namespace tessaro
