#pragma once

#include "controls/twips.h"
#include "model/board.h"

#include <array>
#include <string_view>

namespace tessaro {

// The main window's client area, 792 by 573 pixels.
inline constexpr TwipsRect MainWindowArea{0, 0, 11880, 8595};

// The sixteen boxes that draw the block.
enum class BlockBox { c11, c12, c13, c21, c22, c23, c31, c32, c33, xc11, xc12, xc13, xc14, xc24, xc34, xc44 };
constexpr int BlockBoxCount = 16;

// The seven boxes of the cube inspector.
enum class InspectorBox { demo11, demo12, demo21, demo2, demortarrow, demuparrow, demobkarrow };
constexpr int InspectorBoxCount = 7;

struct BoxPlace {
    std::string_view name;
    TwipsRect twips;
};

// Block boxes in enumeration order.
inline constexpr std::array<BoxPlace, BlockBoxCount> BlockBoxPlaces = {{
    {"c11", {3955, 2336, 1126, 1086}},
    {"c12", {5058, 2336, 1126, 1086}},
    {"c13", {6168, 2336, 1126, 1086}},
    {"c21", {3955, 3401, 1126, 1086}},
    {"c22", {5058, 3401, 1126, 1086}},
    {"c23", {6168, 3401, 1126, 1086}},
    {"c31", {3955, 4466, 1126, 1086}},
    {"c32", {5058, 4466, 1126, 1086}},
    {"c33", {6168, 4466, 1126, 1086}},
    {"xc11", {3954, 1751, 1126, 597}},
    {"xc12", {5058, 1751, 1126, 597}},
    {"xc13", {6168, 1751, 1126, 597}},
    {"xc14", {7280, 1751, 619, 597}},
    {"xc24", {7278, 2336, 619, 1086}},
    {"xc34", {7278, 3401, 619, 1086}},
    {"xc44", {7277, 4466, 619, 1086}},
}};

// Inspector boxes in enumeration order. The three arrows fit their pictures: the sizes
// here are those of their pictures (60x30, 30x60 and 60x60 pixels).
inline constexpr std::array<BoxPlace, InspectorBoxCount> InspectorBoxPlaces = {{
    {"demo11", {1440, 1189, 891, 473}},
    {"demo12", {2331, 1189, 490, 473}},
    {"demo21", {1440, 1662, 891, 860}},
    {"demo2", {2331, 1662, 490, 860}},
    {"demortarrow", {360, 1800, 900, 450}},
    {"demuparrow", {1920, 2640, 450, 900}},
    {"demobkarrow", {2979, 143, 900, 900}},
}};

// The arrow pad in TurnCommand order. Each arrow fits its picture: the sizes here are those of
// the pictures (73x39 pixels for the rows' arrows, 39x73 for the columns').
inline constexpr std::array<BoxPlace, TurnCommandCount> ArrowBoxPlaces = {{
    {"up1", {8203, 2353, 1095, 585}},
    {"up2", {8203, 3433, 1095, 585}},
    {"up3", {8203, 4513, 1095, 585}},
    {"dn1", {9797, 2353, 1095, 585}},
    {"dn2", {9797, 3433, 1095, 585}},
    {"dn3", {9797, 4513, 1095, 585}},
    {"lft1", {4143, 5921, 585, 1095}},
    {"lft2", {5343, 5921, 585, 1095}},
    {"lft3", {6423, 5921, 585, 1095}},
    {"rt1", {4143, 7410, 585, 1095}},
    {"rt2", {5343, 7410, 585, 1095}},
    {"rt3", {6422, 7410, 585, 1095}},
}};

inline constexpr const BoxPlace& placeOf(BlockBox b) { return BlockBoxPlaces[static_cast<int>(b)]; }
inline constexpr const BoxPlace& placeOf(InspectorBox b) { return InspectorBoxPlaces[static_cast<int>(b)]; }
inline constexpr const BoxPlace& placeOf(TurnCommand c) { return ArrowBoxPlaces[static_cast<int>(c)]; }

} // namespace tessaro
