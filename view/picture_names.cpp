/*
 * Turns the board and the inspector's pose into the names of the picture files the boxes show, and
 * lists every name the game reads. A name is a prefix for the face or faces a box shows, one digit
 * per colour (0 for an inspector blank), then ".bmp". The double-size and marked names are derived
 * from these. The load orders and boxesChangedBy fix the order boxes are filled and which boxes to
 * reload after a turn.
 */
#include "view/picture_names.h"

namespace tessaro {

namespace {

std::string digit(FaceColor c)
{
    // Only single digits come out right: colours 1..6 give '1'..'6' and a blank's 0 gives '0'.
    return std::string(1, static_cast<char>('0' + c));
}

FaceColor top(const Board& b, int row, int column) { return colorOf(b.at(row, column), Face::Top); }
FaceColor front(const Board& b, int row, int column) { return colorOf(b.at(row, column), Face::Front); }
FaceColor right(const Board& b, int row, int column) { return colorOf(b.at(row, column), Face::Right); }

} // namespace

const std::array<BlockBox, BlockBoxCount> StartPoseLoadOrder = {
    BlockBox::c11,  BlockBox::c12,  BlockBox::c13,  BlockBox::c21,  BlockBox::c22,  BlockBox::c23,
    BlockBox::c31,  BlockBox::c32,  BlockBox::c33,  BlockBox::xc11, BlockBox::xc12, BlockBox::xc13,
    BlockBox::xc14, BlockBox::xc24, BlockBox::xc34, BlockBox::xc44};

const std::array<InspectorBox, InspectorBoxCount> InspectLoadOrder = {
    InspectorBox::demo21, InspectorBox::demobkarrow, InspectorBox::demo2, InspectorBox::demortarrow,
    InspectorBox::demo11, InspectorBox::demuparrow,  InspectorBox::demo12};

const std::array<InspectorBox, InspectorBoxCount> BlankLoadOrder = {
    InspectorBox::demuparrow, InspectorBox::demobkarrow, InspectorBox::demortarrow, InspectorBox::demo11,
    InspectorBox::demo12,     InspectorBox::demo21,      InspectorBox::demo2};

std::string blockPictureName(const Board& b, BlockBox box)
{
    const int n = static_cast<int>(box);
    // Box values below 9 are read as front faces, row by row: n = 5 gives row 2, column 3.
    if (n < 9)
        return "f" + digit(front(b, n / 3 + 1, n % 3 + 1)) + ".bmp";
    switch (box) {
    // A strip box shows the edge of one or two cubes: xc12 lies between the tops of (1,1) and
    // (1,2), so its name carries both colours, left first, and xc14 holds the corner where the top
    // and right of (1,3) meet.
    case BlockBox::xc11: return "u" + digit(top(b, 1, 1)) + ".bmp";
    case BlockBox::xc12: return "u" + digit(top(b, 1, 1)) + digit(top(b, 1, 2)) + ".bmp";
    case BlockBox::xc13: return "u" + digit(top(b, 1, 2)) + digit(top(b, 1, 3)) + ".bmp";
    case BlockBox::xc14: return "ur" + digit(top(b, 1, 3)) + digit(right(b, 1, 3)) + ".bmp";
    case BlockBox::xc24: return "r" + digit(right(b, 1, 3)) + digit(right(b, 2, 3)) + ".bmp";
    case BlockBox::xc34: return "r" + digit(right(b, 2, 3)) + digit(right(b, 3, 3)) + ".bmp";
    case BlockBox::xc44: return "r" + digit(right(b, 3, 3)) + ".bmp";
    // Any other box gets an empty name.
    default: return {};
    }
}

std::vector<BlockBox> boxesChangedBy(TurnCommand command)
{
    using B = BlockBox;
    switch (command) {
    // Following blockPictureName, up1/dn1 reload row 1's fronts together with every top strip, and
    // lft3/rt3 reload column 3's fronts with every right strip. xc14 is in both lists because it
    // shows the top and the right of (1,3).
    case TurnCommand::up1:
    case TurnCommand::dn1: return {B::xc11, B::c11, B::xc12, B::c12, B::xc13, B::c13, B::xc14};
    case TurnCommand::up2:
    case TurnCommand::dn2: return {B::c21, B::c22, B::c23};
    case TurnCommand::up3:
    case TurnCommand::dn3: return {B::c31, B::c32, B::c33};
    case TurnCommand::lft1:
    case TurnCommand::rt1: return {B::c11, B::c21, B::c31};
    case TurnCommand::lft2:
    case TurnCommand::rt2: return {B::c12, B::c22, B::c32};
    case TurnCommand::lft3:
    case TurnCommand::rt3: return {B::xc44, B::c33, B::xc34, B::c23, B::xc24, B::c13, B::xc14};
    }
    return {};
}

std::string inspectorPictureName(CubeOrientation pose, InspectorBox box)
{
    // Each arrow box takes the colour of the hidden face it points at: demortarrow the left,
    // demuparrow the bottom, demobkarrow the back.
    const FaceColors& c = colorsOf(pose);
    switch (box) {
    case InspectorBox::demo21: return "df" + digit(c.front) + ".bmp";
    case InspectorBox::demo11: return "du" + digit(c.top) + ".bmp";
    case InspectorBox::demo2: return "dr" + digit(c.right) + ".bmp";
    case InspectorBox::demo12: return "dur" + digit(c.top) + digit(c.right) + ".bmp";
    case InspectorBox::demortarrow: return "dl" + digit(c.left) + ".bmp";
    case InspectorBox::demuparrow: return "dd" + digit(c.bottom) + ".bmp";
    case InspectorBox::demobkarrow: return "drr" + digit(c.back) + ".bmp";
    }
    return {};
}

std::string inspectorBlankName(InspectorBox box)
{
    // The same prefixes as inspectorPictureName, with the digit 0.
    switch (box) {
    case InspectorBox::demo21: return "df0.bmp";
    case InspectorBox::demo11: return "du0.bmp";
    case InspectorBox::demo2: return "dr0.bmp";
    case InspectorBox::demo12: return "dur0.bmp";
    case InspectorBox::demortarrow: return "dl0.bmp";
    case InspectorBox::demuparrow: return "dd0.bmp";
    case InspectorBox::demobkarrow: return "drr0.bmp";
    }
    return {};
}

std::string doubleSizeName(const std::string& name)
{
    // Before the extension of the file's own name, never inside a folder's name.
    const std::size_t slash = name.rfind('/');
    const std::size_t dot = name.rfind('.');
    // A dot counts only after the last slash: "pics.v2/f4" has none, so "@2x" goes at the end,
    // giving "pics.v2/f4@2x".
    const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
    std::string out = name;
    out.insert(hasExtension ? dot : name.size(), "@2x");
    return out;
}

std::string markedName(const std::string& name)
{
    return std::string(MarksFolder) + "/" + name;
}

bool hasMarkedTwin(const std::string& name)
{
    // A name of the game's pictures: letters, one or two colour digits, ".bmp"; a blank's digit is 0.
    std::size_t i = 0;
    // digits holds where the letters end. One or two digits 1..6 must follow, and the rest must be
    // exactly ".bmp". "dd0.bmp" stops at the 0 with no digits, and "marks/f4.bmp" stops at the
    // slash, so both are refused.
    while (i < name.size() && name[i] >= 'a' && name[i] <= 'z')
        ++i;
    const std::size_t digits = i;
    while (i < name.size() && name[i] >= '1' && name[i] <= '6')
        ++i;
    return digits > 0 && i - digits >= 1 && i - digits <= 2 && name.compare(i, std::string::npos, ".bmp") == 0;
}

bool areAdjacentColors(FaceColor a, FaceColor b)
{
    // The opposite pairs are 1–3, 2–6 and 4–5, with the default answering 4 for 5. So 2 and 6 are
    // refused and 2 and 3 accepted. Each colour has four partners, which makes 24 ordered pairs.
    auto opposite = [](FaceColor c) {
        switch (c) {
        case 1: return 3;
        case 3: return 1;
        case 2: return 6;
        case 6: return 2;
        case 4: return 5;
        default: return 4;
        }
    };
    return a != b && opposite(a) != b;
}

std::vector<std::string> allBlockPictureNames()
{
    // There are 3 × 6 single faces, then 2 × 36 pairs of neighbouring tops or rights in any two
    // colours, then the 24 corner pairs: 18 + 72 + 24 = 114.
    std::vector<std::string> names;
    for (const char* prefix : {"f", "u", "r"})
        for (int a = 1; a <= 6; ++a)
            names.push_back(prefix + digit(a) + ".bmp");
    for (const char* prefix : {"u", "r"})
        for (int a = 1; a <= 6; ++a)
            for (int b = 1; b <= 6; ++b)
                names.push_back(prefix + digit(a) + digit(b) + ".bmp");
    for (int a = 1; a <= 6; ++a)
        for (int b = 1; b <= 6; ++b)
            if (areAdjacentColors(a, b))
                names.push_back("ur" + digit(a) + digit(b) + ".bmp");
    return names;
}

std::vector<std::string> allInspectorPictureNames()
{
    // Each prefix gets seven digits, blanks included (6 × 7 = 42), then one blank corner and 24
    // corner pairs, for 67 in all.
    std::vector<std::string> names;
    for (const char* prefix : {"df", "du", "dr", "dl", "dd", "drr"})
        for (int a = 0; a <= 6; ++a)
            names.push_back(prefix + digit(a) + ".bmp");
    names.push_back("dur0.bmp");
    for (int a = 1; a <= 6; ++a)
        for (int b = 1; b <= 6; ++b)
            if (areAdjacentColors(a, b))
                names.push_back("dur" + digit(a) + digit(b) + ".bmp");
    return names;
}

} // namespace tessaro
