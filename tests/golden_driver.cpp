/*
 * Runs the game in-process on a ManualClock, so that a test moves every timer itself. start
 * applies the application settings, makes the Startup with the clock and a draw supplier fed from
 * a queue, and shows the welcome window. When Startup makes the main window, handlers are attached
 * that log picture file reads and sound device commands. The take methods hand over those logs and
 * clear them, and the tick methods fire the named tickers on the clock.
 */
#include "golden_driver.h"

#include "controls/picture_box.h"
#include "shell/main_window.h"
#include "shell/startup.h"
#include "sound/sound_device.h"
#include "tests/manual_clock.h"
#include "view/fonts.h"
#include "view/picture_folder.h"
#include "view/stored_picture.h"

#include <QApplication>

// The lambdas below reach this state through the driver's this pointer. That stays valid because
// the driver cannot be copied and owns the Parts for its whole life.
struct GoldenDriver::Parts {
    ManualClock clock;
    std::unique_ptr<Startup> startup;
    QList<float> draws;
    QStringList loads;
    QStringList sounds;

    MainWindow* window() const { return startup ? startup->mainWindow() : nullptr; }
};

GoldenDriver::GoldenDriver()
    : m(std::make_unique<Parts>())
{
}

GoldenDriver::~GoldenDriver() = default;

void GoldenDriver::start()
{
    // As main() has it, but for what only a real run needs (translations, the desktop entry).
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setApplicationName(QStringLiteral("Tessaro"));
    QApplication::setWindowIcon(programIcon());
    QApplication::setFont(fonts::named(QStringLiteral("MS Sans Serif"), 8.25, true));
    // Each draw the Startup asks for is taken from the front of the queue; once the queue is empty
    // it gets 0.
    m->startup = std::make_unique<Startup>(&m->clock, [this] { return m->draws.isEmpty() ? 0.0f : m->draws.takeFirst(); });
    // Before the main window's load step, which opens its sounds.
    QObject::connect(m->startup.get(), &Startup::mainWindowMade, m->startup.get(), [this](MainWindow* window) {
        QObject::connect(window->findChild<PictureFolder*>(QStringLiteral("pictures")), &PictureFolder::fileRead, window,
                         [this](const PictureBox* box, const QString& file) { m->loads << box->objectName() + "=" + file; });
        for (SoundDevice* device : window->findChildren<SoundDevice*>())
            QObject::connect(device, &SoundDevice::commanded, window, [this, name = device->objectName()](const char* command) {
                m->sounds << name + " " + QLatin1String(command);
            });
    });
    m->startup->showWelcome();
}

void GoldenDriver::queueShuffleDraws(const QList<float>& draws)
{
    m->draws << draws;
}

int GoldenDriver::shuffleDrawsLeft() const
{
    return int(m->draws.size());
}

bool GoldenDriver::shuffleTick()
{
    // The two names are tried in order, and || stops at the first that runs, so at most one ticker
    // fires per call.
    return m->clock.fire("Shufle1") || m->clock.fire("shufle2");
}

bool GoldenDriver::shuffleSoundTick()
{
    return m->clock.fire("repeatshuflsound");
}

bool GoldenDriver::clockTick()
{
    return m->clock.fire("counter");
}

bool GoldenDriver::demoTick()
{
    return m->clock.fire("demoSolve");
}

tessaro::Board GoldenDriver::board() const
{
    const MainWindow* window = m->window();
    // Before the main window exists, a default Board is returned.
    return window ? window->game().board() : tessaro::Board{};
}

QStringList GoldenDriver::takePictureLoads()
{
    // Returns the log and leaves it empty, so the next take holds only what came after this one.
    return std::exchange(m->loads, {});
}

QStringList GoldenDriver::takeSoundCommands()
{
    return std::exchange(m->sounds, {});
}
