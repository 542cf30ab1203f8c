// From the welcome window into the game, and the two ways out.
#include "window_fixture.h"

#include "controls/command_button.h"
#include "shell/main_window.h"
#include "shell/startup.h"
#include "shell/welcome_window.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>

// Each private slot runs as its own test, with a fresh Startup made on the stack, so no window
// outlives the slot that made it.
class TestStartup : public QObject {
    Q_OBJECT
private slots:

    void welcomeThenGame()
    {
        Startup startup;
        startup.showWelcome();
        WelcomeWindow* welcome = startup.welcome();
        QVERIFY(QTest::qWaitForWindowExposed(welcome));
        // The welcome window opens at a fixed 800 by 600.
        QCOMPARE(welcome->size(), QSize(800, 600));
        QCOMPARE(welcome->windowTitle(), QString("Tessaro"));
        // Neither a close button nor a system menu is asked for, so the window frame offers no way
        // to close it.
        QVERIFY(!(welcome->windowFlags() & Qt::WindowCloseButtonHint));
        QVERIFY(!(welcome->windowFlags() & Qt::WindowSystemMenuHint));
        QCOMPARE(welcome->loadthegame->text(), QString("Press to continue"));
        // The six cubes are checked in index order, each against its own colour.
        const QColor colors[6] = {{255, 0, 255}, {0, 0, 255}, {255, 0, 0}, {128, 255, 128}, {255, 255, 0}, {128, 255, 255}};
        for (int i = 0; i < 6; ++i)
            QCOMPARE(welcome->cubes[i]->backColor(), colors[i]);
        // Its only way on is the button.
        welcome->close();
        // The close is refused: the window stays shown and no main window has been made yet.
        QVERIFY(welcome->isVisible());
        QVERIFY(!startup.mainWindow());

        // The click alone makes the main window and shows it, and the welcome window is then both
        // hidden and disabled.
        QTest::mouseClick(welcome->loadthegame, Qt::LeftButton);
        MainWindow* game = startup.mainWindow();
        QVERIFY(game);
        QVERIFY(game->isVisible());
        QVERIFY(!welcome->isVisible());
        QVERIFY(!welcome->isEnabled());
    }

    // The button holds the focus: Space or Return goes on, as a click does; no other key.
    void aKeyGoesOnFromTheWelcomeWindow_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("goesOn");
        QTest::newRow("Return") << int(Qt::Key_Return) << true;
        QTest::newRow("Enter") << int(Qt::Key_Enter) << true;
        QTest::newRow("Space") << int(Qt::Key_Space) << true;
        // Escape is the one row where nothing should happen; the other three keys act as a click
        // on the focused button does.
        QTest::newRow("Escape") << int(Qt::Key_Escape) << false;
    }
    void aKeyGoesOnFromTheWelcomeWindow()
    {
        QFETCH(int, key);
        QFETCH(bool, goesOn);
        Startup startup;
        startup.showWelcome();
        WelcomeWindow* welcome = startup.welcome();
        welcome->activateWindow();
        // The focus widget is only set for the active window, so the check on the next line waits
        // for activation first.
        QVERIFY(QTest::qWaitForWindowActive(welcome));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(welcome->loadthegame));
        // The key goes to whatever holds the focus, so the row passes only if the button both has
        // focus and reacts to that key.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        QCOMPARE(startup.mainWindow() != nullptr, goesOn);
    }

    void closingTheMainWindowEndsTheRun()
    {
        Startup startup;
        startup.showWelcome();
        startup.continueToGame();
        // The spy is made after continueToGame, so it counts only what closing the main window
        // emits.
        QSignalSpy finished(&startup, &Startup::finished);
        startup.mainWindow()->close();
        QCOMPARE(finished.count(), 1);
        QVERIFY(!startup.welcome()->isVisible());
    }

    void quitEndsTheEventLoopWithSuccess()
    {
        Startup startup;
        // The game is reached without showWelcome having been called.
        startup.continueToGame();
        CommandButton* quit = named<CommandButton>(startup.mainWindow(), "quit");
        // A zero timer runs the click only once exec() has started the event loop; exec() must
        // then return 0.
        QTimer::singleShot(0, quit, [quit] { quit->click(); });
        QCOMPARE(QCoreApplication::exec(), 0);
    }
};

// QTEST_MAIN makes the application object and runs each slot, feeding the data rows to the slots
// named after them.
QTEST_MAIN(TestStartup)
#include "test_startup.moc"
