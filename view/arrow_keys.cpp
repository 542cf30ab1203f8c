#include "view/arrow_keys.h"

#include <array>

namespace tessaro {

namespace {
// Indexed like TurnCommand: up1 up2 up3 dn1 dn2 dn3 lft1 lft2 lft3 rt1 rt2 rt3.
constexpr std::array<char, TurnCommandCount> Keys = {'Q', 'W', 'E', 'A', 'S', 'D', '1', '2', '3', 'Z', 'X', 'C'};
// Those keys' places: KEY_Q is 16, KEY_A 30, KEY_1 2, KEY_Z 44 in linux/input-event-codes.h.
constexpr std::array<std::uint32_t, TurnCommandCount> Places = {24, 25, 26, 38, 39, 40, 10, 11, 12, 52, 53, 54};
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

std::optional<TurnCommand> commandForKeyPlace(std::uint32_t keycode)
{
    for (int i = 0; i < TurnCommandCount; ++i)
        if (Places[i] == keycode)
            return AllTurnCommands[i];
    return std::nullopt;
}

std::uint32_t keyPlaceForCommand(TurnCommand command)
{
    return Places[static_cast<int>(command)];
}

} // namespace tessaro
