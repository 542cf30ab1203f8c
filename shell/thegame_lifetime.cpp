// Loading, closing and quitting the main window.
#include "shell/thegame.h"

#include "controls/picture_box.h"
#include "sound/sound_device.h"
#include "view/stored_picture.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QPainter>
#include <QTimer>

#include <functional>

namespace {

// Runs `then` once, as soon as the event loop is back after the first paint of `painted`.
class AfterFirstPaint : public QObject {
public:
    AfterFirstPaint(QWidget* painted, std::function<void()> then)
        : QObject(painted), m_then(std::move(then))
    {
        painted->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                m_then();
                deleteLater();
            });
        }
        return false;
    }

private:
    std::function<void()> m_then;
};

} // namespace

Thegame::~Thegame()
{
    delete effectsturn;
    delete effectsshufll;
}

void Thegame::load()
{
    // The sound devices open once the window is on the screen, not before: loading the audio
    // libraries is no part of what the player waits for, and no turn can come sooner. The
    // paper behind everything is painted whenever the window is.
    new AfterFirstPaint(backgame, [this] {
        if (!m_state.muted)
            SetUpSounds();
    });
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
