#pragma once

#include "model/cube_orientation.h"

#include <array>
#include <optional>
#include <string_view>

namespace tessaro {

// The twelve moves, named after their arrows.
enum class TurnCommand { up1, up2, up3, dn1, dn2, dn3, lft1, lft2, lft3, rt1, rt2, rt3 };

constexpr int TurnCommandCount = 12;
extern const std::array<TurnCommand, TurnCommandCount> AllTurnCommands;

// A cube by its place: row and column, each 1..3, as in the box names c11..c33.
struct CubePlace {
    int row;
    int column;
    bool operator==(const CubePlace&) const = default;
};

struct TurnLine {
    bool isRow;      // a row (true) or a column (false)
    int index;       // 1..3
    TurnDirection direction;
    std::array<CubePlace, 3> cubes; // a row left to right, a column top to bottom
};

TurnLine lineOf(TurnCommand command);
std::string_view nameOf(TurnCommand command);
std::optional<TurnCommand> turnCommandNamed(std::string_view name);
// The command on the same line that undoes this one.
TurnCommand partnerOf(TurnCommand command);

// Nine cube poses, c11..c33. Cubes never change places, so this is the whole puzzle.
class Board {
public:
    // c11, c12, c13, c21, ..., c33.
    static constexpr std::array<CubePlace, 9> Places = {{
        {1, 1}, {1, 2}, {1, 3}, {2, 1}, {2, 2}, {2, 3}, {3, 1}, {3, 2}, {3, 3}}};

    CubeOrientation at(CubePlace place) const { return m_poses[index(place)]; }
    CubeOrientation at(int row, int column) const { return at(CubePlace{row, column}); }
    void set(CubePlace place, CubeOrientation pose) { m_poses[index(place)] = pose; }

    // Every cube back to the start pose.
    void reset();
    void apply(TurnCommand command);
    // All nine alike in one of the 24 poses; a board holding 0 never passes.
    bool isSolved() const;

    const std::array<CubeOrientation, 9>& poses() const { return m_poses; }
    bool operator==(const Board&) const = default;

private:
    static int index(CubePlace p) { return (p.row - 1) * 3 + (p.column - 1); }
    std::array<CubeOrientation, 9> m_poses{};
};

} // namespace tessaro
