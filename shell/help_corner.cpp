// The help corner: Help, Read me, the Keys button, the read-me text and its Close button.
#include "shell/thegame.h"

#include "shell/command_button.h"
#include "shell/keys_window.h"
#include "shell/switching.h"

#include <QPlainTextEdit>

void Thegame::helpClick()
{
    switchOff(help);
    switchOn(readme);
    // The read-me text promises two buttons here: Read me and the Keys button.
    switchOn(step);
}

void Thegame::readmeClick()
{
    switchOff(readme);
    switchOff(step);
    switchOn(readBox());
    switchOn(closeread);
}

void Thegame::closereadClick()
{
    switchOn(help);
    switchOff(readBox());
    switchOff(closeread);
}

void Thegame::stepClick()
{
    switchOff(readme);
    switchOff(step);
    if (!keysWindow) {
        auto* window = new stepyshow;
        keysWindow = window;
        // It has no parent, so it must not outlive this window.
        connect(this, &QObject::destroyed, window, [window] { delete window; });
        // Once it is unloaded Help comes back, the only way to the Keys button again.
        connect(window, &QObject::destroyed, help, [b = help] { switchOn(b); });
    }
    keysWindow->setEnabled(true);
    keysWindow->show();
    keysWindow->raise();
    keysWindow->activateWindow();
}
