// M puts a mark on every face colour of the block and the inspector, and takes them away again.
#include "shell/thegame.h"

#include "controls/picture_box.h"
#include "scores/best_times_windows.h"
#include "shell/keys_window.h"
#include "shell/marks_switch.h"

#include <QKeyEvent>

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

void Thegame::passMarksKeyOn(QWidget* window)
{
    window->installEventFilter(this);
}

bool Thegame::marksKeyPassedOn(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || (watched != keysWindow && watched != besttimeWindow))
        return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    if (!marks_switch::isKey(key))
        return false;
    if (!key->isAutoRepeat())
        ToggleMarks();
    return true;
}
