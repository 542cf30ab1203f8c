#pragma once

#include <QObject>
#include <QPointer>

class Thegame;
class WelcomeWindow;

// The program's run: the welcome window first, then the main window until Quit or its close box.
class Startup : public QObject {
    Q_OBJECT
public:
    Startup();
    ~Startup() override;

    void showWelcome();
    // "Press to continue": the main window is loaded (its load step runs), shown, and the
    // welcome window hidden for the rest of the run.
    void continueToGame();

    WelcomeWindow* welcome() const { return m_welcome; }
    Thegame* game() const;

signals:
    // The main window was closed; every window is gone and the program should end.
    void finished();

private:
    // The program is ending (Quit, the close box, the end of the session).
    void end();

    WelcomeWindow* m_welcome;
    QPointer<Thegame> m_game;
};
