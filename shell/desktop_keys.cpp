// The desktop's usual keys in the main window, each a click on its button. None of them is a
// plain letter, so the turn keys and H keep theirs.
#include "shell/thegame.h"

#include "controls/command_button.h"
#include "controls/key_click.h"

#include <QKeyEvent>

bool Thegame::desktopKey(const QKeyEvent* event)
{
    const QKeyCombination key = event->keyCombination();
    CommandButton* button = nullptr;
    if (key == QKeyCombination(Qt::ControlModifier, Qt::Key_N))
        button = newgame;
    else if (key == QKeyCombination(Qt::ControlModifier, Qt::Key_P))
        button = practice;
    else if (key == QKeyCombination(Qt::ControlModifier, Qt::Key_Q))
        button = quit;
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
    clickByKey(help);
    clickByKey(readme);
    return true;
}
