// What a screen reader finds in the main window: every control named in a player's words.
// The cubes' and the inspector's colours follow the game in view/block_view.cpp and
// view/cube_inspector.cpp.
#include "shell/main_window.h"

#include "controls/command_button.h"
#include "controls/picture_box.h"
#include "controls/text_box.h"
#include "view/arrow_pad.h"
#include "view/block_view.h"
#include "view/cube_inspector.h"
#include "view/spoken.h"

using namespace tessaro;

void MainWindow::nameControls()
{
    for (int i = 0; i < BlockBoxCount; ++i) {
        PictureBox* box = m_block->box(BlockBox(i));
        box->setReading(i < 9 ? PictureBox::Reading::Button : PictureBox::Reading::Picture);
        box->setAccessibleName(spokenText(blockBoxName(BlockBox(i))));
    }
    for (TurnCommand c : AllTurnCommands) {
        m_arrows->arrow(c)->setReading(PictureBox::Reading::Button);
        m_arrows->arrow(c)->setAccessibleName(spokenText(arrowName(c)));
    }
    for (int i = 0; i < InspectorBoxCount; ++i) {
        m_inspector->box(InspectorBox(i))->setReading(PictureBox::Reading::Picture);
        m_inspector->box(InspectorBox(i))->setAccessibleName(spokenText(inspectorName(InspectorBox(i))));
    }
    m_shuffleBar->setReading(PictureBox::Reading::Picture);
    m_shuffleBar->setAccessibleName(tr("Shuffle progress"));
    // The clock's text is its time. The result box is named by its text once it has one.
    m_clock->setAccessibleName(tr("Time"));
    m_result->setAccessibleName(tr("Result"));
    // The only button without a caption shows a key and opens the Keys window.
    m_keysButton->setAccessibleName(tr("Keys"));
}
