// The main window's keys: the desktop's usual keys, each a click on its button, Ctrl+H for the
// statistics, Ctrl+K for a code and Ctrl+D for the day's scramble; M for the marks;
// H for the practice hints; Ctrl+Z and Ctrl+Y to undo and redo in practice; P to pause a timed
// game; the keys a player plays by ear with; and the twelve turn keys, which the arrow pad takes.
// The turn keys work wherever the focus is in the window: the buttons and the block let letters
// and digits pass.
#include "shell/main_window.h"

#include "controls/command_button.h"
#include "controls/key_click.h"
#include "shell/game_speech.h"
#include "shell/marks_switch.h"
#include "view/arrow_pad.h"
#include "view/block_cursor.h"
#include "view/cube_inspector.h"

#include <QKeyEvent>

using namespace tessaro;

namespace {

bool plain(const QKeyEvent* event)
{
    return !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

} // namespace

void MainWindow::keyPressEvent(QKeyEvent* event)
{
    if (desktopKey(event))
        return;
    // Undo and redo, in practice; with Ctrl, Z and Y are no turn keys.
    const QKeyCombination key = event->keyCombination();
    const bool undo = key == QKeyCombination(Qt::ControlModifier, Qt::Key_Z);
    const bool redo = key == QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z)
                      || key == QKeyCombination(Qt::ControlModifier, Qt::Key_Y);
    if (undo || redo) {
        if (!event->isAutoRepeat())
            undo ? m_game->undo() : m_game->redo();
        return;
    }
    if (marks_switch::isKey(event)) {
        // Held down, it switches once.
        if (!event->isAutoRepeat())
            toggleMarks();
        return;
    }
    if (event->key() == Qt::Key_H && plain(event)) {
        if (!event->isAutoRepeat()) {
            if (event->modifiers() & Qt::ShiftModifier)
                m_game->playSolution();
            else
                m_game->showHint();
        }
        return;
    }
    if (event->key() == Qt::Key_P && plain(event) && !(event->modifiers() & Qt::ShiftModifier)) {
        if (!event->isAutoRepeat())
            m_game->paused() ? m_game->resume() : m_game->pause();
        return;
    }
    if (keyByEar(event))
        return;
    if (!m_arrows->keyPressed(event))
        QWidget::keyPressEvent(event);
}

void MainWindow::keyReleaseEvent(QKeyEvent* event)
{
    if (!m_arrows->keyReleased(event))
        QWidget::keyReleaseEvent(event);
}

// None of the desktop's keys is a plain letter, so the turn keys and H keep theirs. Ctrl+H, Ctrl+K
// and Ctrl+D have no button of their own in this window: they open the statistics (as Best
// Times' button does), the code entry (as the statistics' Play a Code does) and play the day's
// scramble.
bool MainWindow::desktopKey(const QKeyEvent* event)
{
    const QKeyCombination key = event->keyCombination();
    CommandButton* button = nullptr;
    if (key == QKeyCombination(Qt::ControlModifier, Qt::Key_N))
        button = m_newGameButton;
    else if (key == QKeyCombination(Qt::ControlModifier, Qt::Key_P))
        button = m_practiceButton;
    else if (key == QKeyCombination(Qt::ControlModifier, Qt::Key_S))
        button = m_startButton;
    else if (key == QKeyCombination(Qt::ControlModifier, Qt::Key_M))
        button = m_muteButton;
    else if (key == QKeyCombination(Qt::ControlModifier, Qt::Key_Q))
        button = m_quitButton;
    else if (key != QKeyCombination(Qt::Key_F1) && key != QKeyCombination(Qt::ControlModifier, Qt::Key_H)
             && key != QKeyCombination(Qt::ControlModifier, Qt::Key_K) && key != QKeyCombination(Qt::ControlModifier, Qt::Key_D))
        return false;
    // Held down, a key repeats; a button held down clicks once.
    if (event->isAutoRepeat())
        return true;
    if (key == QKeyCombination(Qt::ControlModifier, Qt::Key_H)) {
        showStatistics();
        return true;
    }
    if (key == QKeyCombination(Qt::ControlModifier, Qt::Key_K)) {
        showCodeEntry();
        return true;
    }
    if (key == QKeyCombination(Qt::ControlModifier, Qt::Key_D)) {
        playToday();
        return true;
    }
    if (button) {
        clickByKey(button);
        return true;
    }
    // F1: the read-me text, as Help and then Read me would open it; either click may be one
    // the help corner cannot take in its present state. With the text open, F1 closes it.
    if (m_closeReadButton->isVisibleTo(this)) {
        clickByKey(m_closeReadButton);
        return true;
    }
    clickByKey(m_helpButton);
    clickByKey(m_readmeButton);
    return true;
}

bool MainWindow::keyByEar(const QKeyEvent* event)
{
    if (!plain(event))
        return false;
    const int key = event->key();
    if (key == Qt::Key_Escape) {
        // The read-me text lets Escape pass; elsewhere it does nothing.
        clickByKey(m_closeReadButton);
        return true;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
        // A button with the focus takes these itself; from the read-me text they pass as nothing.
        if (focusWidget() != m_blockCursor || event->isAutoRepeat())
            return false;
        if (m_startButton->isVisibleTo(this))
            clickByKey(m_startButton);
        else if (key != Qt::Key_Space)
            inspectCursorCube();
        return true;
    }
    // None of these is a turn key.
    if (event->modifiers() & Qt::ShiftModifier)
        return false;
    if (key != Qt::Key_I && key != Qt::Key_B && key != Qt::Key_T)
        return false;
    if (event->isAutoRepeat())
        return true;
    if (key == Qt::Key_I)
        inspectCursorCube();
    else if (key == Qt::Key_B)
        m_speech->sayBlock();
    else
        m_speech->sayTime();
    return true;
}

void MainWindow::inspectCursorCube()
{
    // As a click on the cube's front face would.
    const CubePlace place = m_blockCursor->cursor();
    m_inspector->inspect(m_game->board().at(place));
    m_speech->sayFaces(place);
}
