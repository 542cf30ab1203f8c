#pragma once

#include "model/board.h"
#include "view/box_places.h"

#include <string>
#include <vector>

namespace tessaro {

// The file each block box shows for the board as it stands, e.g. "f4.bmp", "u52.bmp".
std::string blockPictureName(const Board& board, BlockBox box);

// The sixteen boxes in the order a fresh start pose loads them.
extern const std::array<BlockBox, BlockBoxCount> StartPoseLoadOrder;

// The boxes a command can change, in the order they are reloaded after it.
std::vector<BlockBox> boxesChangedBy(TurnCommand command);

// The file an inspector box shows for a cube in this pose (1..24).
std::string inspectorPictureName(CubeOrientation pose, InspectorBox box);
// The blank picture of an inspector box, e.g. "dd0.bmp".
std::string inspectorBlankName(InspectorBox box);

// Inspector boxes in the order a cube is drawn, and in the order they are blanked.
extern const std::array<InspectorBox, InspectorBoxCount> InspectLoadOrder;
extern const std::array<InspectorBox, InspectorBoxCount> BlankLoadOrder;

// Every file the game reads: 114 block pictures and 67 inspector pictures.
std::vector<std::string> allBlockPictureNames();
std::vector<std::string> allInspectorPictureNames();

// The same picture drawn for a screen of twice the pixels, beside it in the same folder:
// "f4.bmp" is "f4@2x.bmp" at twice the width and height.
std::string doubleSizeName(const std::string& name);

// The folder of the marked pictures, beside the plain ones: each shows the same faces with a
// mark on every face colour (see face_marks.h).
inline constexpr char MarksFolder[] = "marks";
// The marked twin of a picture: "f4.bmp" is "marks/f4.bmp".
std::string markedName(const std::string& name);
// Whether a picture shows a face colour and so has a marked twin: all but the inspector's
// blanks ("dd0.bmp").
bool hasMarkedTwin(const std::string& name);

// Top and Right colours that one cube can show together: neither equal nor opposite.
bool areAdjacentColors(FaceColor a, FaceColor b);

} // namespace tessaro
