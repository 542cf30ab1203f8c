/*
 * Builds what a screen reader says about the block, its arrows and the inspector. Each result is a
 * Phrase: a pattern marked for translation, plus the numbers and face colours that fill its places
 * %1 to %9. The builders read cube poses from a Board and turn each face into a colour value.
 * While any cube they need has no pose, they return an empty phrase. spoken fills a pattern later,
 * either the phrase's own pattern with English colour names or a translated pattern with colour
 * words from the caller, so building a phrase and wording it stay apart.
 */
#include "view/spoken_text.h"

#include "view/translatable.h"

#include <array>

namespace tessaro {

namespace {

// Values are tagged so that spoken writes a number as digits and sends a colour through the
// colour-word callback.
PhraseValue number(int n) { return {PhraseValue::Kind::Number, n}; }
PhraseValue color(FaceColor c) { return {PhraseValue::Kind::Color, c}; }

} // namespace

std::string_view colorName(FaceColor color)
{
    static constexpr std::array<std::string_view, 6> Names = {
        TESSARO_TRANSLATE_NOOP("SpokenColour", "magenta"),     TESSARO_TRANSLATE_NOOP("SpokenColour", "blue"),
        TESSARO_TRANSLATE_NOOP("SpokenColour", "red"),         TESSARO_TRANSLATE_NOOP("SpokenColour", "light green"),
        TESSARO_TRANSLATE_NOOP("SpokenColour", "yellow"),      TESSARO_TRANSLATE_NOOP("SpokenColour", "light cyan")};
    // Colours outside 1 to 6 give an empty name rather than reading past the array; colour 3 reads
    // Names[2], "red".
    return color >= 1 && color <= 6 ? Names[static_cast<size_t>(color - 1)] : std::string_view();
}

std::string spoken(const Phrase& phrase, std::string_view pattern,
                   const std::function<std::string(FaceColor)>& colorWord)
{
    std::string text;
    const std::string_view p = pattern;
    for (size_t i = 0; i < p.size(); ++i) {
        // Only a '%' followed by one more character can be a place, and that character minus '1'
        // is the index, so "%2" picks values[1]. A plain character gets values.size() as its
        // index. That index, like any other at or past values.size() (including one that wrapped
        // below zero), is copied as text.
        const size_t place = i + 1 < p.size() && p[i] == '%' ? size_t(p[i + 1] - '1') : phrase.values.size();
        if (place >= phrase.values.size()) {
            text += p[i];
            continue;
        }
        const PhraseValue& v = phrase.values[place];
        text += v.kind == PhraseValue::Kind::Number ? std::to_string(v.value) : colorWord(v.value);
        // Skips the digit just used, so "Row %1 up" with the value 2 gives "Row 2 up". A place
        // reads one digit only, so at most nine values can be filled.
        ++i;
    }
    return text;
}

std::string spoken(const Phrase& phrase)
{
    // With no translation, the phrase's own pattern is filled with colorName's English colour
    // names.
    return spoken(phrase, phrase.pattern, [](FaceColor c) { return std::string(colorName(c)); });
}

Phrase arrowName(TurnCommand command)
{
    const TurnLine line = lineOf(command);
    static constexpr std::array<std::string_view, 4> Patterns = {
        TESSARO_TRANSLATE_NOOP("Spoken", "Row %1 up"), TESSARO_TRANSLATE_NOOP("Spoken", "Row %1 down"),
        TESSARO_TRANSLATE_NOOP("Spoken", "Column %1 left"), TESSARO_TRANSLATE_NOOP("Spoken", "Column %1 right")};
    // The patterns are indexed by line.direction, so its four values must come in the order up,
    // down, left, right.
    return {Patterns[static_cast<size_t>(line.direction)], {number(line.index)}};
}

Phrase nextMoveName(TurnCommand command)
{
    const TurnLine line = lineOf(command);
    static constexpr std::array<std::string_view, 4> Patterns = {
        TESSARO_TRANSLATE_NOOP("Spoken", "row %1 up"), TESSARO_TRANSLATE_NOOP("Spoken", "row %1 down"),
        TESSARO_TRANSLATE_NOOP("Spoken", "column %1 left"), TESSARO_TRANSLATE_NOOP("Spoken", "column %1 right")};
    // Lower-case twins of arrowName's patterns, in the same direction order, for use inside a
    // sentence.
    return {Patterns[static_cast<size_t>(line.direction)], {number(line.index)}};
}

Phrase cubeName(CubePlace place)
{
    return {TESSARO_TRANSLATE_NOOP("Spoken", "Cube in row %1, column %2"), {number(place.row), number(place.column)}};
}

Phrase blockBoxName(BlockBox box)
{
    const int n = static_cast<int>(box);
    // The first nine boxes are the front faces, in the order of Board::Places; the rest are the
    // strips around the block.
    if (n < 9)
        return cubeName(Board::Places[static_cast<size_t>(n)]);
    switch (box) {
    case BlockBox::xc14: return {TESSARO_TRANSLATE_NOOP("Spoken", "Top right edge of the block"), {}};
    case BlockBox::xc24:
    case BlockBox::xc34:
    case BlockBox::xc44: return {TESSARO_TRANSLATE_NOOP("Spoken", "Right side of the block"), {}};
    // Any other strip box counts as part of the top.
    default: return {TESSARO_TRANSLATE_NOOP("Spoken", "Top of the block"), {}};
    }
}

Phrase cubeDescription(const Board& board, CubePlace place)
{
    const CubeOrientation pose = board.at(place);
    if (!isPose(pose))
        return {};
    // The three-quarter view shows the top of row 1 only and the right of column 3 only.
    const FaceColors& c = colorsOf(pose);
    // Row 1, column 3 shows front, top and right; row 1, column 1 shows front and top; row 2,
    // column 2 shows the front only.
    const bool top = place.row == 1, right = place.column == 3;
    //: A screen reader's description of a cube; %1, %2, %3 are colour words.
    if (top && right)
        return {TESSARO_TRANSLATE_NOOP("Spoken", "front %1, top %2, right %3"), {color(c.front), color(c.top), color(c.right)}};
    if (top)
        return {TESSARO_TRANSLATE_NOOP("Spoken", "front %1, top %2"), {color(c.front), color(c.top)}};
    if (right)
        return {TESSARO_TRANSLATE_NOOP("Spoken", "front %1, right %2"), {color(c.front), color(c.right)}};
    return {TESSARO_TRANSLATE_NOOP("Spoken", "front %1"), {color(c.front)}};
}

Phrase lineDescription(const Board& board, TurnCommand command)
{
    const TurnLine line = lineOf(command);
    std::vector<PhraseValue> values;
    for (const CubePlace& place : line.cubes) {
        // Checking only the line's own cubes is enough, because every cube that add reads below
        // also lies in the line: row 1's tops and column 3's right faces.
        if (!isPose(board.at(place)))
            return {};
        values.push_back(color(colorsOf(board.at(place)).front));
    }
    // The view shows the tops of row 1 and the right faces of column 3.
    const auto add = [&](int row, int column, FaceColor FaceColors::*face) {
        values.push_back(color(colorsOf(board.at({row, column})).*face));
    };
    // A row gives its three fronts, then for row 1 its three tops, then its last cube's right
    // face. So row 1 fills %1 to %7 and row 2 fills only %1 to %4.
    if (line.isRow) {
        if (line.index == 1)
            for (int column = 1; column <= 3; ++column)
                add(1, column, &FaceColors::top);
        add(line.index, 3, &FaceColors::right);
        //: What a turned row now shows; %1 to %7 are colour words.
        return {line.index == 1 ? TESSARO_TRANSLATE_NOOP("Spoken", "Front %1, %2, %3; top %4, %5, %6; right %7.")
                                : TESSARO_TRANSLATE_NOOP("Spoken", "Front %1, %2, %3; right %4."),
                values};
    }
    // A column shows one top, its first cube's, as %4; only column 3 adds the three right faces as
    // %5 to %7.
    add(1, line.index, &FaceColors::top);
    if (line.index != 3)
        return {TESSARO_TRANSLATE_NOOP("Spoken", "Front %1, %2, %3; top %4."), values};
    for (int row = 1; row <= 3; ++row)
        add(row, 3, &FaceColors::right);
    //: What a turned column now shows; %1 to %7 are colour words.
    return {TESSARO_TRANSLATE_NOOP("Spoken", "Front %1, %2, %3; top %4; right %5, %6, %7."), values};
}

std::vector<Phrase> blockDescription(const Board& board)
{
    // Every cube needs a pose before any face is read; otherwise no sentences are returned.
    for (const CubePlace& place : Board::Places)
        if (!isPose(board.at(place)))
            return {};
    const auto faces = [&](std::initializer_list<CubePlace> places, FaceColor FaceColors::*face) {
        std::vector<PhraseValue> values;
        for (const CubePlace& place : places)
            values.push_back(color(colorsOf(board.at(place)).*face));
        return values;
    };
    return {
        //: The whole block for a screen reader; %1 to %9 are colour words, row by row.
        {TESSARO_TRANSLATE_NOOP("Spoken", "Fronts: row 1 %1, %2, %3; row 2 %4, %5, %6; row 3 %7, %8, %9."),
         faces({{1, 1}, {1, 2}, {1, 3}, {2, 1}, {2, 2}, {2, 3}, {3, 1}, {3, 2}, {3, 3}}, &FaceColors::front)},
        {TESSARO_TRANSLATE_NOOP("Spoken", "Tops: %1, %2, %3."), faces({{1, 1}, {1, 2}, {1, 3}}, &FaceColors::top)},
        {TESSARO_TRANSLATE_NOOP("Spoken", "Right sides: %1, %2, %3."),
         faces({{1, 3}, {2, 3}, {3, 3}}, &FaceColors::right)},
    };
}

Phrase cubeFaces(const Board& board, CubePlace place)
{
    // The drawn-cube box names all six faces, and a cube with no pose gives an empty phrase.
    return inspectorDescription(InspectorBox::demo21, board.at(place));
}

Phrase inspectorName(InspectorBox box)
{
    switch (box) {
    case InspectorBox::demo21: return {TESSARO_TRANSLATE_NOOP("Spoken", "Inspected cube"), {}};
    case InspectorBox::demo11: return {TESSARO_TRANSLATE_NOOP("Spoken", "Top face of the inspected cube"), {}};
    case InspectorBox::demo12: return {TESSARO_TRANSLATE_NOOP("Spoken", "Top and right faces of the inspected cube"), {}};
    case InspectorBox::demo2: return {TESSARO_TRANSLATE_NOOP("Spoken", "Right face of the inspected cube"), {}};
    case InspectorBox::demortarrow: return {TESSARO_TRANSLATE_NOOP("Spoken", "Left face of the inspected cube"), {}};
    case InspectorBox::demuparrow: return {TESSARO_TRANSLATE_NOOP("Spoken", "Bottom face of the inspected cube"), {}};
    case InspectorBox::demobkarrow: return {TESSARO_TRANSLATE_NOOP("Spoken", "Back face of the inspected cube"), {}};
    }
    // An InspectorBox value outside the listed cases gives an empty phrase.
    return {};
}

Phrase inspectorDescription(InspectorBox box, CubeOrientation pose)
{
    if (!isPose(pose))
        return {};
    const FaceColors& c = colorsOf(pose);
    switch (box) {
    case InspectorBox::demo21:
        //: %1 to %6 are colour words.
        return {TESSARO_TRANSLATE_NOOP("Spoken", "front %1, back %2, top %3, bottom %4, left %5, right %6"),
                {color(c.front), color(c.back), color(c.top), color(c.bottom), color(c.left), color(c.right)}};
    // Boxes that show one face say only its colour word; "%1" holds no words to translate, so it
    // is not marked.
    case InspectorBox::demo11: return {"%1", {color(c.top)}};
    case InspectorBox::demo12: return {TESSARO_TRANSLATE_NOOP("Spoken", "top %1, right %2"), {color(c.top), color(c.right)}};
    case InspectorBox::demo2: return {"%1", {color(c.right)}};
    case InspectorBox::demortarrow: return {"%1", {color(c.left)}};
    case InspectorBox::demuparrow: return {"%1", {color(c.bottom)}};
    case InspectorBox::demobkarrow: return {"%1", {color(c.back)}};
    }
    return {};
}

} // namespace tessaro
