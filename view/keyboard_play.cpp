// Twelve keys stand for the twelve arrows: pressing one is a press on its arrow, letting it
// go is the release and the click, so a disabled arrow ignores its key as it ignores the mouse.
// With Ctrl, Alt or Meta held a letter is no turn: Ctrl+Q is the desktop's Quit.
// M shows or hides the marks on the faces, in any phase of the game.
#include "shell/thegame.h"

#include "controls/picture_box.h"
#include "shell/marks_switch.h"
#include "view/arrow_keys.h"

#include <QKeyEvent>

using namespace tessaro;

namespace {

bool plain(const QKeyEvent* event)
{
    return !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

std::optional<TurnCommand> commandOf(const QKeyEvent* event)
{
    if (!plain(event))
        return std::nullopt;
    const int key = event->key();
    if (key < 0x20 || key > 0x7e)
        return std::nullopt;
    return commandForKey(static_cast<char>(key));
}

} // namespace

void Thegame::keyPressEvent(QKeyEvent* event)
{
    if (desktopKey(event))
        return;
    if (marks_switch::isKey(event)) {
        // Held down, it switches once.
        if (!event->isAutoRepeat())
            ToggleMarks();
        return;
    }
    if (event->key() == Qt::Key_H && plain(event)) {
        if (!event->isAutoRepeat()) {
            if (event->modifiers() & Qt::ShiftModifier)
                StartDemoSolve();
            else
                ShowHint();
        }
        return;
    }
    const std::optional<TurnCommand> command = commandOf(event);
    if (!command) {
        QWidget::keyPressEvent(event);
        return;
    }
    if (!event->isAutoRepeat() && arrow(*command)->isEnabled())
        arrowMouseDown(*command);
}

void Thegame::keyReleaseEvent(QKeyEvent* event)
{
    const std::optional<TurnCommand> command = commandOf(event);
    if (!command) {
        QWidget::keyReleaseEvent(event);
        return;
    }
    if (event->isAutoRepeat() || !arrow(*command)->isEnabled())
        return;
    arrowMouseUp(*command);
    arrowClick(*command);
}
