#include "shell/startup.h"

#include "shell/main_window.h"
#include "shell/marks_switch.h"
#include "shell/welcome_window.h"
#include "sound/sound_back_end.h"

#include <QApplication>

Startup::Startup(TickSource* ticks, tessaro::Game::Draw draw)
    : m_ticks(ticks)
    , m_draw(std::move(draw))
    , m_welcome(new WelcomeWindow)
{
    connect(m_welcome, &WelcomeWindow::continuePressed, this, &Startup::continueToGame);
    connect(qApp, &QCoreApplication::aboutToQuit, this, &Startup::end);
}

void Startup::end()
{
    // However the program was asked to end, its sound streams are let go of before the event
    // loop returns: past it, the exit handlers shut the audio system down, which must find no
    // stream still open. The main window takes its two sound devices with it.
    delete m_game.data();
    sound_back_end::releaseStreams();
}

Startup::~Startup()
{
    marks_switch::keepNow();
    delete m_game.data();
    delete m_welcome;
}

MainWindow* Startup::mainWindow() const
{
    return m_game;
}

void Startup::showWelcome()
{
    m_welcome->show();
}

void Startup::continueToGame()
{
    if (!m_game) {
        m_game = m_ticks ? new MainWindow(*m_ticks, m_draw) : new MainWindow;
        emit mainWindowMade(m_game);
        // The marks as the player has them on the welcome window, read from their settings there.
        m_game->showMarks(m_welcome->marksShown());
        m_game->load();
        connect(m_game, &MainWindow::unloaded, this, [this] {
            // The hidden welcome window would otherwise keep the program running unseen.
            m_welcome->hide();
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w != m_game)
                    w->hide();
            emit finished();
        });
    }
    m_game->setEnabled(true);
    m_game->show();
    m_welcome->setEnabled(false);
    m_welcome->hide();
}
