/*
 * Maps each of the twelve commands to the row or column it turns and the direction, converts
 * commands to and from their names, and applies them to the nine poses a Board holds. Cubes never
 * move; a turn only replaces the pose of each cube on its line. A board counts as solved when all
 * nine poses are equal.
 */
#include "model/board.h"

namespace tessaro {

// Kept in the order of the enumeration, as Names is too, so one index into either array picks the
// same command.
const std::array<TurnCommand, TurnCommandCount> AllTurnCommands = {
    TurnCommand::up1,  TurnCommand::up2,  TurnCommand::up3,  TurnCommand::dn1,
    TurnCommand::dn2,  TurnCommand::dn3,  TurnCommand::lft1, TurnCommand::lft2,
    TurnCommand::lft3, TurnCommand::rt1,  TurnCommand::rt2,  TurnCommand::rt3};

namespace {

constexpr std::array<std::string_view, TurnCommandCount> Names = {
    "up1", "up2", "up3", "dn1", "dn2", "dn3", "lft1", "lft2", "lft3", "rt1", "rt2", "rt3"};

TurnLine rowLine(int row, TurnDirection d)
{
    return {true, row, d, {{{row, 1}, {row, 2}, {row, 3}}}};
}

TurnLine columnLine(int column, TurnDirection d)
{
    return {false, column, d, {{{1, column}, {2, column}, {3, column}}}};
}

} // namespace

// Worked example: rt2 is 10, so the index is 10 % 3 + 1 = 2 and the group is 10 / 3 = 3. That
// gives column 2 turning Right, over cubes (1,2), (2,2) and (3,2).
TurnLine lineOf(TurnCommand command)
{
    const int n = static_cast<int>(command);
    const int index = n % 3 + 1;
    switch (n / 3) {
    case 0: return rowLine(index, TurnDirection::Up);
    case 1: return rowLine(index, TurnDirection::Down);
    case 2: return columnLine(index, TurnDirection::Left);
    default: return columnLine(index, TurnDirection::Right);
    }
}

std::string_view nameOf(TurnCommand command)
{
    return Names[static_cast<int>(command)];
}

std::optional<TurnCommand> turnCommandNamed(std::string_view name)
{
    for (int i = 0; i < TurnCommandCount; ++i)
        if (Names[i] == name)
            return AllTurnCommands[i];
    return std::nullopt;
}

// Worked example: lft3 is 8, in group 2; 2 ^ 1 = 3, and 3 * 3 + 8 % 3 = 11, which is rt3.
TurnCommand partnerOf(TurnCommand command)
{
    // up <-> dn and lft <-> rt sit three places apart in the enumeration.
    const int n = static_cast<int>(command);
    const int group = n / 3;
    const int partnerGroup = group ^ 1;
    return static_cast<TurnCommand>(partnerGroup * 3 + n % 3);
}

void Board::reset()
{
    m_poses.fill(StartPose);
}

void Board::apply(TurnCommand command)
{
    const TurnLine line = lineOf(command);
    for (const CubePlace& place : line.cubes)
        set(place, turn(line.direction, at(place)));
}

// Tries each pose k from 1 to 24 and stops at the first that all nine cubes share. Because k
// starts at 1, a board holding any 0 fails.
bool Board::isSolved() const
{
    for (int k = 1; k <= PoseCount; ++k) {
        bool all = true;
        for (CubeOrientation pose : m_poses)
            if (pose != k) {
                all = false;
                break;
            }
        if (all)
            return true;
    }
    return false;
}

} // namespace tessaro
