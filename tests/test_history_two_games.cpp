// Two games writing one history at once, and a game killed in the middle of a write: SQLite's
// own guarantees, shown on the history as the game writes it.
//
// Run with "writer FILE COUNT MARKS START", the program is one of the games: a window, and,
// from START (milliseconds since the epoch) on, COUNT timed games solved one every 2 ms
// ("endless" for no end), each recorded. It prints "recorded N" as each is in the file and, at
// the end, the longest the event loop was held up.
#include "history/history_store.h"
#include "history/solve_recorder.h"
#include "game/game.h"
#include "game/shuffle_moves.h"
#include "model/solver.h"
#include "tests/manual_clock.h"

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <cstdio>

using namespace tessaro;

namespace {

int runWriter(const QString& file, int count, bool marks, qint64 start)
{
    Solver::prepareTables();
    QWidget window;
    window.resize(200, 100);
    window.show();
    ManualClock clock;
    int draws = 0;
    Game game(clock, [&draws] { return float((draws++ * 7) % 12) / 12.0f + 0.01f; });
    HistoryStore store(file);
    SolveRecorder recorder(game, store, [marks] { return marks; });

    int played = 0, recorded = 0;
    QObject::connect(&store, &HistoryStore::recorded, [&] {
        if (store.status().problem != HistoryDatabase::Problem::none)
            std::printf("problem %d %s\n", int(store.status().problem), qPrintable(store.status().detail));
        std::printf("recorded %d\n", ++recorded);
        std::fflush(stdout);
        if (recorded == count)
            QCoreApplication::quit();
    });

    // The longest the window's event loop waited between two of its own timer's ticks.
    QElapsedTimer sinceTick;
    qint64 longestWait = 0;
    QTimer heartbeat;
    heartbeat.setInterval(10);
    QObject::connect(&heartbeat, &QTimer::timeout, [&] {
        longestWait = std::max(longestWait, sinceTick.restart());
    });
    sinceTick.start();
    heartbeat.start();

    QTimer nextGame;
    nextGame.setInterval(2);
    QObject::connect(&nextGame, &QTimer::timeout, [&] {
        if (count > 0 && played == count) {
            nextGame.stop();
            return;
        }
        game.newGame();
        game.start();
        clock.advance(700 * ShuffleLength);
        clock.advance(967LL * (played % 20));
        for (TurnCommand m : Solver::solveOptimally(game.board()))
            game.turn(m);
        ++played;
    });
    // Both games begin together, so that their writes meet.
    QTimer::singleShot(std::max<qint64>(0, start - QDateTime::currentMSecsSinceEpoch()), &nextGame, qOverload<>(&QTimer::start));
    QApplication::exec();
    std::printf("longest wait %lld\n", static_cast<long long>(longestWait));
    return 0;
}

bool replaysToSolved(const SolveRecord& g)
{
    return g.shuffle.size() == std::size_t(ShuffleLength) && g.result == SolveResult::solved
           && int(g.turns.size()) == g.moves && finalBlock(g).isSolved();
}

QString integrityOf(const QString& file)
{
    QString result;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "integrity");
        db.setDatabaseName(file);
        if (db.open()) {
            QSqlQuery q(db);
            if (q.exec("PRAGMA integrity_check") && q.next())
                result = q.value(0).toString();
        }
    }
    QSqlDatabase::removeDatabase("integrity");
    return result;
}

} // namespace

class TestHistoryTwoGames : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    void startWriter(QProcess& p, const QString& file, const QString& count, bool marks, qint64 start = 0)
    {
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p.start(QCoreApplication::applicationFilePath(),
                {"writer", file, count, marks ? "1" : "0", QString::number(start)});
        QVERIFY(p.waitForStarted());
    }

private slots:
    void twoGamesRecordEverySolveAtOnce()
    {
        const QString file = m_dir.filePath("two/history.sqlite");
        QProcess a, b;
        const qint64 start = QDateTime::currentMSecsSinceEpoch() + 1500;
        startWriter(a, file, "200", true, start);
        startWriter(b, file, "200", false, start);
        for (QProcess* p : {&a, &b}) {
            QVERIFY(p->waitForFinished(240000));
            QCOMPARE(p->exitCode(), 0);
            const QByteArray out = p->readAllStandardOutput();
            QVERIFY2(!out.contains("problem"), out.constData());
            QVERIFY2(out.contains("recorded 200\n"), out.right(200).constData());
            const QByteArray wait = out.mid(out.lastIndexOf("longest wait ") + 13).trimmed();
            QVERIFY2(wait.toInt() < 1000, wait.constData());
        }
        HistoryDatabase db(file);
        HistoryDatabase::Status status;
        const std::vector<SolveRecord> games = db.readAll(status);
        QCOMPARE(status.problem, HistoryDatabase::Problem::none);
        QCOMPARE(games.size(), 400u);
        int marked = 0, turnsOfWriter = 0;
        for (std::size_t i = 0; i < games.size(); ++i) {
            QVERIFY(replaysToSolved(games[i]));
            marked += games[i].marks;
            turnsOfWriter += i > 0 && games[i].marks != games[i - 1].marks;
        }
        QCOMPARE(marked, 200);
        // The two wrote at the same time, not one after the other.
        QVERIFY(turnsOfWriter > 1);
    }

    void killedInTheMiddleOfAWriteLosesNothingEarlier()
    {
        const QString file = m_dir.filePath("killed/history.sqlite");
        QProcess writer;
        startWriter(writer, file, "endless", false);
        int recorded = 0;
        while (recorded < 40) {
            QVERIFY(writer.waitForReadyRead(30000));
            while (writer.canReadLine()) {
                const QByteArray line = writer.readLine().trimmed();
                if (line.startsWith("recorded "))
                    recorded = line.mid(9).toInt();
            }
        }
        // Writes follow each other without a pause, so the kill falls in or between them.
        writer.kill();
        QVERIFY(writer.waitForFinished());
        QCOMPARE(writer.exitStatus(), QProcess::CrashExit);

        QCOMPARE(integrityOf(file), QString("ok"));
        HistoryDatabase db(file);
        HistoryDatabase::Status status;
        const std::vector<SolveRecord> games = db.readAll(status);
        QCOMPARE(status.problem, HistoryDatabase::Problem::none);
        QVERIFY2(games.size() >= std::size_t(recorded), qPrintable(QString::number(games.size())));
        for (const SolveRecord& g : games)
            QVERIFY(replaysToSolved(g));
    }
};

int main(int argc, char** argv)
{
    if (argc == 6 && QByteArray(argv[1]) == "writer") {
        QApplication app(argc, argv);
        const QByteArray count(argv[3]);
        return runWriter(QString::fromLocal8Bit(argv[2]), count == "endless" ? 0 : count.toInt(), QByteArray(argv[4]) == "1",
                         QByteArray(argv[5]).toLongLong());
    }
    QApplication app(argc, argv);
    TestHistoryTwoGames test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_history_two_games.moc"
