// The main window's keys: the desktop's usual keys, each a click on its button; M for the marks;
// H for the practice hints; and the twelve turn keys, which the arrow pad takes.
#include "shell/main_window.h"

#include "controls/command_button.h"
#include "controls/key_click.h"
#include "shell/marks_switch.h"
#include "view/arrow_pad.h"

#include <QKeyEvent>

using namespace tessaro;

void MainWindow::keyPressEvent(QKeyEvent* event)
{
    if (desktopKey(event))
        return;
    if (marks_switch::isKey(event)) {
        // Held down, it switches once.
        if (!event->isAutoRepeat())
            toggleMarks();
        return;
    }
    const bool plain = !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (event->key() == Qt::Key_H && plain) {
        if (!event->isAutoRepeat()) {
            if (event->modifiers() & Qt::ShiftModifier)
                m_game->playSolution();
            else
                m_game->showHint();
        }
        return;
    }
    if (!m_arrows->keyPressed(event))
        QWidget::keyPressEvent(event);
}

void MainWindow::keyReleaseEvent(QKeyEvent* event)
{
    if (!m_arrows->keyReleased(event))
        QWidget::keyReleaseEvent(event);
}

// None of the desktop's keys is a plain letter, so the turn keys and H keep theirs.
bool MainWindow::desktopKey(const QKeyEvent* event)
{
    const QKeyCombination key = event->keyCombination();
    CommandButton* button = nullptr;
    if (key == QKeyCombination(Qt::ControlModifier, Qt::Key_N))
        button = m_newGameButton;
    else if (key == QKeyCombination(Qt::ControlModifier, Qt::Key_P))
        button = m_practiceButton;
    else if (key == QKeyCombination(Qt::ControlModifier, Qt::Key_Q))
        button = m_quitButton;
    else if (key != QKeyCombination(Qt::Key_F1))
        return false;
    // Held down, a key repeats; a button held down clicks once.
    if (event->isAutoRepeat())
        return true;
    if (button) {
        clickByKey(button);
        return true;
    }
    // F1: the read-me text, as Help and then Read me would open it; either click may be one
    // the help corner cannot take in its present state.
    clickByKey(m_helpButton);
    clickByKey(m_readmeButton);
    return true;
}
