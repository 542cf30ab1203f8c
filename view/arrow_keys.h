#pragma once

#include "model/board.h"

#include <optional>

namespace tessaro {

// The keyboard's twelve arrows: Q/A, W/S, E/D turn rows 1-3 up and down; 1/Z, 2/X, 3/C turn
// columns 1-3 left and right. Keys are the unshifted characters, letters in upper case.
std::optional<TurnCommand> commandForKey(char key);
char keyForCommand(TurnCommand command);

} // namespace tessaro
