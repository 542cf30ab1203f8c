// Loading, closing and quitting the main window.
#include "shell/thegame.h"

#include "sound/sound_device.h"
#include "view/stored_picture.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QPainter>

Thegame::~Thegame()
{
    delete effectsturn;
    delete effectsshufll;
}

void Thegame::load()
{
    SetUpSounds();
    LoadBestTimes();
}

void Thegame::closeEvent(QCloseEvent* event)
{
    ReleaseSounds();
    event->accept();
    emit unloaded();
}

void Thegame::paintEvent(QPaintEvent*)
{
    // Lies under the background texture, so it shows only if the texture is missing.
    QPainter p(this);
    p.fillRect(rect(), QColor(0, 128, 128));
    p.drawImage(0, 0, storedPicture(QStringLiteral("background_strip.bmp"), devicePixelRatioF()));
}

void Thegame::quitClick()
{
    // Ends the program at once: no unload step runs, and the best-times file is always whole.
    QCoreApplication::exit(0);
}
