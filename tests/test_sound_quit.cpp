// The program ends with exit status 0 after a long run of turns with the audio server live,
// whichever way it is asked to end. Each run is a process of its own, this program started
// again with --session: what goes wrong at the end does so in the exit handlers, after the
// event loop has returned.
#include "controls/command_button.h"
#include "shell/startup.h"
#include "test_sound_support.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>

using namespace tessaro;

namespace {

// A long session: after about this many turns, each restarting the turn sound's stream, the
// audio library's own shutdown used to fail more often than not.
constexpr int Turns = 20000;

// One session: into the game, Turns turns played through the arrows' handlers as fast as they
// come (each cuts the last sound off), both sounds playing at the end, then the way out.
int playSession(int argc, char* argv[], const QByteArray& wayOut)
{
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    Startup startup;
    QObject::connect(&startup, &Startup::finished, &app, [] { QCoreApplication::exit(0); });
    startup.showWelcome();
    startup.continueToGame();
    Thegame* game = startup.game();
    // Its sounds open just after its first paint.
    if (!QTest::qWaitFor([game] { return game->effectsturn->isOpen() && game->effectsshufll->isOpen(); }, 10000)) {
        std::fprintf(stderr, "the sound devices did not open\n");
        return 3;
    }
    game->practiceClick();
    QTimer::singleShot(0, game, [game, wayOut] {
        for (int i = 0; i < Turns; ++i) {
            const TurnCommand command = AllTurnCommands[size_t(i) % AllTurnCommands.size()];
            game->arrowMouseDown(command);
            game->arrowMouseUp(command);
            game->arrowClick(command);
            // Now and then the streams are fed, as between a player's turns.
            if (i % 8 == 0)
                QCoreApplication::processEvents();
        }
        game->RestartShuffleSound();
        if (wayOut == "quit")
            game->quit->click();
        else if (wayOut == "close box")
            game->close();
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
