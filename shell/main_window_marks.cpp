// M puts a mark on every face colour of the block, the inspector and a game watched again, and
// takes them away again.
#include "shell/main_window.h"

#include "controls/picture_box.h"
#include "replay/replay_window.h"
#include "shell/game_speech.h"
#include "shell/marks_switch.h"
#include "view/block_view.h"
#include "view/cube_inspector.h"
#include "view/picture_folder.h"

#include <QKeyEvent>

void MainWindow::toggleMarks()
{
    showMarks(!m_marksShown);
    marks_switch::keep(m_marksShown);
    m_speech->sayMarksShown(m_marksShown);
}

void MainWindow::showMarks(bool shown)
{
    if (shown == m_marksShown)
        return;
    m_marksShown = shown;
    m_pictures->setMarksShown(shown);
    // Each box shows its picture again at once, marked or plain.
    for (PictureBox* box : m_block->boxes())
        m_pictures->reload(box);
    for (PictureBox* box : m_inspector->boxes())
        m_pictures->reload(box);
    if (m_replay)
        m_replay->setMarksShown(shown);
}

void MainWindow::passMarksKeyOn(QWidget* window)
{
    std::erase(m_windowsPassingMarks, nullptr);
    m_windowsPassingMarks.push_back(window);
    window->installEventFilter(this);
}

bool MainWindow::marksKeyPassedOn(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    if (std::none_of(m_windowsPassingMarks.begin(), m_windowsPassingMarks.end(),
                     [watched](const QPointer<QWidget>& w) { return w == watched; }))
        return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    if (!marks_switch::isKey(key))
        return false;
    if (!key->isAutoRepeat())
        toggleMarks();
    return true;
}
