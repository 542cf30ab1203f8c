// Twelve keys stand for the twelve arrows. With Ctrl, Alt or Meta held a letter is no turn:
// Ctrl+Q is the desktop's Quit.
#include "view/arrow_pad.h"

#include "controls/picture_box.h"
#include "view/arrow_keys.h"

#include <QKeyEvent>

using namespace tessaro;

namespace {

std::optional<TurnCommand> commandOf(const QKeyEvent* event)
{
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return std::nullopt;
    const int key = event->key();
    if (key < 0x20 || key > 0x7e)
        return std::nullopt;
    return commandForKey(static_cast<char>(key));
}

} // namespace

bool ArrowPad::keyPressed(const QKeyEvent* event)
{
    const std::optional<TurnCommand> command = commandOf(event);
    if (!command)
        return false;
    if (!event->isAutoRepeat() && arrow(*command)->isEnabled())
        showPressed(*command);
    return true;
}

bool ArrowPad::keyReleased(const QKeyEvent* event)
{
    const std::optional<TurnCommand> command = commandOf(event);
    if (!command)
        return false;
    if (event->isAutoRepeat() || !arrow(*command)->isEnabled())
        return true;
    showReleased(*command);
    emit released(*command);
    emit clicked(*command);
    return true;
}
