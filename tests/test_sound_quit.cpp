// The program ends with exit status 0 after a long run of turns with the audio server live,
// whichever way it is asked to end. Each run is a process of its own, this program started
// again with --session: what goes wrong at the end does so in the exit handlers, after the
// event loop has returned.
#include "window_fixture.h"

#include "shell/startup.h"
#include "test_sound_support.h"

#include <QApplication>
#include <QTimer>

#include <array>
#include <cstdio>

using namespace tessaro;

namespace {

// A long session: after about this many turns, each restarting the turn sound's stream, the
// audio library's own shutdown used to fail more often than not.
constexpr int Turns = 20000;

// One session: into the game, Turns turns played through the arrows as fast as they come (each
// press cuts the last sound off), both sounds playing at the end, then the way out.
int playSession(int argc, char* argv[], const QByteArray& wayOut)
{
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    // The game's clock only moves when told: the shuffle sound starts at once.
    ManualClock clock;
    Startup startup(&clock, cyclingDraws());
    QObject::connect(&startup, &Startup::finished, &app, [] { QCoreApplication::exit(0); });
    startup.showWelcome();
    startup.continueToGame();
    MainWindow* window = startup.mainWindow();
    // Its sounds open with the first game.
    window->game().practice();
    if (!QTest::qWaitFor([window] {
            return soundDevice(*window, "effectsturn")->isOpen() && soundDevice(*window, "effectsshufll")->isOpen();
        }, 10000)) {
        std::fprintf(stderr, "the sound devices did not open\n");
        return 3;
    }
    QTimer::singleShot(0, window, [window, &clock, wayOut] {
        std::array<PictureBox*, TurnCommandCount> arrows{};
        for (TurnCommand c : AllTurnCommands)
            arrows[size_t(c)] = named<PictureBox>(window, QString::fromLatin1(nameOf(c).data(), qsizetype(nameOf(c).size())));
        for (int i = 0; i < Turns; ++i) {
            arrows[size_t(i) % arrows.size()]->pressAsClick();
            // Now and then the streams are fed, as between a player's turns.
            if (i % 8 == 0)
                QCoreApplication::processEvents();
        }
        // The last turn still sounds as the shuffle's rattle starts.
        window->game().newGame();
        window->game().start();
        clock.fire("repeatshuflsound");
        if (!soundDevice(*window, "effectsturn")->isPlaying() || !soundDevice(*window, "effectsshufll")->isPlaying()) {
            qWarning("the session ends with a sound silent: it has no stream to shut down");
            QCoreApplication::exit(2);
            return;
        }
        if (wayOut == "quit")
            named<CommandButton>(window, "quit")->click();
        else if (wayOut == "close box")
            window->close();
        else if (wayOut == "end of session")
            QCoreApplication::quit();
    });
    return QApplication::exec();
}

} // namespace

class TestSoundQuit : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { SKIP_WITHOUT_AUDIO_SERVER(); }

    // A row per run: the failure came in some runs only.
    void endsCleanlyAfterALongRunOfTurns_data()
    {
        QTest::addColumn<QByteArray>("wayOut");
        const std::pair<const char*, int> ways[] = {{"quit", 20}, {"close box", 3}, {"end of session", 3}};
        for (const auto& [wayOut, runs] : ways)
            for (int run = 1; run <= runs; ++run)
                QTest::addRow("%s, run %d", wayOut, run) << QByteArray(wayOut);
    }
    void endsCleanlyAfterALongRunOfTurns()
    {
        QFETCH(QByteArray, wayOut);
        QProcess session;
        session.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        session.start(QCoreApplication::applicationFilePath(), {"--session", QString::fromLatin1(wayOut)});
        QVERIFY2(session.waitForFinished(240000), "the session did not end");
        QVERIFY2(session.exitStatus() == QProcess::NormalExit, "the session crashed");
        QCOMPARE(session.exitCode(), 0);
    }
};

int main(int argc, char* argv[])
{
    if (argc == 3 && qstrcmp(argv[1], "--session") == 0)
        return playSession(argc, argv, argv[2]);
    QApplication app(argc, argv);
    TestSoundQuit test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_sound_quit.moc"
