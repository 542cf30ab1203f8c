// Twelve keys stand for the twelve arrows, by where they sit on the keyboard, so the two rows of
// three keep their shape on a French or German layout; only where the platform gives no place do
// their US characters count. With Ctrl, Alt or Meta held a key is no turn: Ctrl+Q is the
// desktop's Quit.
#include "view/arrow_pad.h"

#include "controls/key_places.h"
#include "controls/picture_box.h"
#include "view/arrow_keys.h"

#include <QKeyEvent>

using namespace tessaro;

namespace {

std::optional<TurnCommand> commandOf(const QKeyEvent* event)
{
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return std::nullopt;
    if (const std::uint32_t place = keyPlace(event))
        return commandForKeyPlace(place);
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

QStringList turnKeyCaps()
{
    std::vector<std::uint32_t> places;
    for (TurnCommand c : AllTurnCommands)
        places.push_back(keyPlaceForCommand(c));
    const std::vector<QString> caps = keyCaps(places);
    QStringList named;
    for (int i = 0; i < TurnCommandCount; ++i)
        named << (caps[i].isEmpty() ? QString(QLatin1Char(keyForCommand(AllTurnCommands[i]))) : caps[i]);
    return named;
}
