#pragma once

#include "model/board.h"

#include <cstdint>
#include <optional>

namespace tessaro {

// The keyboard's twelve arrows: Q/A, W/S, E/D turn rows 1-3 up and down; 1/Z, 2/X, 3/C turn
// columns 1-3 left and right, as a US keyboard labels them. Keys are the unshifted characters,
// letters in upper case.
std::optional<TurnCommand> commandForKey(char key);
char keyForCommand(TurnCommand command);

// The same twelve by where they sit, whatever the keyboard prints on them: XKB key codes (the
// Linux input code plus 8), which X11 and Wayland both give.
std::optional<TurnCommand> commandForKeyPlace(std::uint32_t keycode);
std::uint32_t keyPlaceForCommand(TurnCommand command);

} // namespace tessaro
