#pragma once

#include "model/board.h"
#include "view/box_places.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tessaro {

// What a screen reader says for the block, the arrows and the inspector, in a player's words.
// Every text is one whole phrase with numbered places (%1, %2, ...) and the values that fill
// them, so that a phrase can be put into another language whole and its colour words apart.
// The patterns are marked for translation under the context below, the colour words under theirs.
inline constexpr char PhraseContext[] = "Spoken";
inline constexpr char ColorWordContext[] = "SpokenColour";

// One value in a phrase: a row or column number, or a face colour said as its colour word.
struct PhraseValue {
    enum class Kind { Number, Color };
    Kind kind;
    int value;
    bool operator==(const PhraseValue&) const = default;
};

struct Phrase {
    std::string_view pattern;
    std::vector<PhraseValue> values;
    bool operator==(const Phrase&) const = default;
};

// "magenta", "blue", "red", "light green", "yellow", "light cyan" for the colours 1..6.
std::string_view colorName(FaceColor color);

// The pattern with its places filled, numbers as digits and colours as colour words.
std::string spoken(const Phrase& phrase);
// The same with another pattern for the phrase (its translation) and other colour words.
std::string spoken(const Phrase& phrase, std::string_view pattern,
                   const std::function<std::string(FaceColor)>& colorWord);

// "Row 1 up", "Column 3 right".
Phrase arrowName(TurnCommand command);

// "row 1 up", "column 3 right": a move as the middle of a sentence, as in a hint.
Phrase nextMoveName(TurnCommand command);

// "Cube in row 2, column 3".
Phrase cubeName(CubePlace place);
// A front face is named as its cube; the strips above and beside the block by their side.
Phrase blockBoxName(BlockBox box);
// The faces of that cube the block shows with their colours: the front always, the top in
// row 1, the right in column 3, as in "front magenta, top yellow, right light cyan". An empty
// phrase while the cube has no pose.
Phrase cubeDescription(const Board& board, CubePlace place);

// What a turned line shows now, as one sentence: its fronts (a row left to right, a column top
// to bottom), then the tops and right faces of it that the view shows, as in "Front magenta,
// blue, magenta; top yellow, yellow, red; right light cyan." An empty phrase before any game.
Phrase lineDescription(const Board& board, TurnCommand command);
// Everything the view shows of the block, as three sentences: the nine fronts row by row, the
// tops of row 1 and the right faces of column 3. None before any game.
std::vector<Phrase> blockDescription(const Board& board);
// All six faces of the cube in this place, as the inspector shows them.
Phrase cubeFaces(const Board& board, CubePlace place);

// The inspector's boxes: the drawn cube and its parts, and the arrows at its hidden faces.
Phrase inspectorName(InspectorBox box);
// The colours a box shows for a cube in this pose; the drawn cube names all six faces.
Phrase inspectorDescription(InspectorBox box, CubeOrientation pose);

} // namespace tessaro
