// What a screen reader finds in the main window: every control named in a player's words.
// The cubes' and the inspector's colours follow the game in block_pictures.cpp and
// cube_inspector.cpp.
#include "shell/thegame.h"

#include "controls/command_button.h"
#include "controls/picture_box.h"
#include "controls/text_box.h"
#include "view/spoken.h"

using namespace tessaro;

void Thegame::nameControls()
{
    for (int i = 0; i < BlockBoxCount; ++i) {
        PictureBox* box = blockBox(BlockBox(i));
        box->setReading(i < 9 ? PictureBox::Reading::Button : PictureBox::Reading::Picture);
        box->setAccessibleName(spokenText(blockBoxName(BlockBox(i))));
    }
    for (TurnCommand c : AllTurnCommands) {
        arrow(c)->setReading(PictureBox::Reading::Button);
        arrow(c)->setAccessibleName(spokenText(arrowName(c)));
    }
    for (int i = 0; i < InspectorBoxCount; ++i) {
        inspectorBox(InspectorBox(i))->setReading(PictureBox::Reading::Picture);
        inspectorBox(InspectorBox(i))->setAccessibleName(spokenText(inspectorName(InspectorBox(i))));
    }
    indicate->setReading(PictureBox::Reading::Picture);
    indicate->setAccessibleName(tr("Shuffle progress"));
    // The clock's text is its time. The result box is named by its text once it has one.
    time->setAccessibleName(tr("Time"));
    result->setAccessibleName(tr("Result"));
    // The only button without a caption shows a key and opens the Keys window.
    step->setAccessibleName(tr("Keys"));
}
