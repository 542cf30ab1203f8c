// The help corner: Help, Read me, the Keys button, the read-me text and its Close button.
#include "shell/thegame.h"

#include "controls/command_button.h"
#include "controls/place.h"
#include "controls/secondary_window.h"
#include "controls/switching.h"
#include "shell/keys_window.h"
#include "shell/readme_text.h"
#include "view/fonts.h"

#include <QPlainTextEdit>

void Thegame::helpClick()
{
    switchOff(help);
    switchOn(readme);
    // The read-me text promises two buttons here: Read me and the Keys button.
    switchOn(step);
}

QPlainTextEdit* Thegame::readBox()
{
    if (read)
        return read;
    // Over the left half, under its Close button, hidden until Read me shows it.
    read = new QPlainTextEdit(this);
    read->setObjectName(QStringLiteral("read"));
    read->setAccessibleName(tr("Read me"));
    place(read, {0, 48, 6237, 7997});
    read->setReadOnly(true);
    // Hard line breaks as written; a line too long for the box wraps rather than being cut off.
    read->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    read->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    read->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    read->setFont(fonts::named(QStringLiteral("Times New Roman"), 12, true));
    {
        QPalette pal = read->palette();
        pal.setColor(QPalette::Base, QColor(255, 224, 192));
        pal.setColor(QPalette::Text, QColor(0, 0, 192));
        read->setPalette(pal);
    }
    showReadMeText(read);
    switchOff(read);
    read->raise();
    closeread->raise();
    return read;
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
    // It deletes itself when closed.
    bringUp(loadOnce(keysWindow, this, [this] {
        auto* window = new stepyshow;
        passMarksKeyOn(window);
        // Once it is unloaded Help comes back, the only way to the Keys button again.
        connect(window, &QObject::destroyed, help, [b = help] { switchOn(b); });
        return window;
    }));
}
