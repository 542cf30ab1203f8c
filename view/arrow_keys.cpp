#include "view/arrow_keys.h"

#include <array>

namespace tessaro {

namespace {
// Indexed like TurnCommand: up1 up2 up3 dn1 dn2 dn3 lft1 lft2 lft3 rt1 rt2 rt3.
constexpr std::array<char, TurnCommandCount> Keys = {'Q', 'W', 'E', 'A', 'S', 'D', '1', '2', '3', 'Z', 'X', 'C'};
} // namespace

std::optional<TurnCommand> commandForKey(char key)
{
    if (key >= 'a' && key <= 'z')
        key = static_cast<char>(key - 'a' + 'A');
    for (int i = 0; i < TurnCommandCount; ++i)
        if (Keys[i] == key)
            return AllTurnCommands[i];
    return std::nullopt;
}

char keyForCommand(TurnCommand command)
{
    return Keys[static_cast<int>(command)];
}

} // namespace tessaro
