#pragma once

#include "game/game.h"

#include <QObject>
#include <QPointer>

class MainWindow;
class TickSource;
class WelcomeWindow;

// The program's run: the welcome window first, then the main window until Quit or its close box.
class Startup : public QObject {
    Q_OBJECT
public:
    // The main window's game runs on real timers and draws from the system clock, unless told
    // other `ticks` (which must outlive the run) and `draw`.
    explicit Startup(TickSource* ticks = nullptr, tessaro::Game::Draw draw = {});
    ~Startup() override;

    void showWelcome();
    // "Press to continue": the main window is loaded (its load step runs), shown, and the
    // welcome window hidden for the rest of the run.
    void continueToGame();

    WelcomeWindow* welcome() const { return m_welcome; }
    MainWindow* mainWindow() const;

signals:
    // The main window was made, before its load step: whoever listens to the game starts here.
    void mainWindowMade(MainWindow* window);
    // The main window was closed; every window is gone and the program should end.
    void finished();

private:
    // The program is ending (Quit, the close box, the end of the session).
    void end();

    TickSource* m_ticks;
    tessaro::Game::Draw m_draw;
    WelcomeWindow* m_welcome;
    QPointer<MainWindow> m_game;
};
