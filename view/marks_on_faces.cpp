// M puts a mark on every face colour of the block and the inspector, and takes them away again.
#include "shell/thegame.h"

#include "controls/picture_box.h"
#include "shell/marks_switch.h"

using namespace tessaro;

std::vector<PictureBox*> Thegame::faceBoxes() const
{
    std::vector<PictureBox*> boxes;
    for (int i = 0; i < BlockBoxCount; ++i)
        boxes.push_back(blockBox(static_cast<BlockBox>(i)));
    for (int i = 0; i < InspectorBoxCount; ++i)
        boxes.push_back(inspectorBox(static_cast<InspectorBox>(i)));
    return boxes;
}

void Thegame::ToggleMarks()
{
    showMarks(!m_marksShown);
    marks_switch::keep(m_marksShown);
}

void Thegame::showMarks(bool shown)
{
    if (shown == m_marksShown)
        return;
    m_marksShown = shown;
    // Each box shows its picture again at once, marked or plain.
    for (PictureBox* box : faceBoxes())
        box->setMarksShown(shown);
}
