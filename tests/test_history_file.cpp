// The history's file as the real main window meets it: every finished timed game recorded
// whole, and each way the file can be wrong answered by one line in the statistics window while
// the game, and its best times, go on.
#include "window_fixture.h"

#include "history/history_store.h"
#include "history/statistics_window.h"
#include "game/clock_text.h"
#include "scores/program_wide.h"

#include <QDir>
#include <QLabel>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <sys/mount.h>

using namespace tessaro;
using Problem = HistoryDatabase::Problem;

namespace {

// A file that cannot be opened reads as the marker "(none)", so a before-and-after comparison
// still holds where no readable file exists, as in the folder and nofolder cases where the
// history's path is a folder or lies under a file.
QByteArray bytesOf(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(none)");
}

// A failed QVERIFY returns from this helper only; the failure is recorded, but the calling test
// goes on to its next line.
void writeFile(const QString& file, const QByteArray& bytes)
{
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Runs SQL on `file` with a connection of the test's own, closed again at once.
void runSql(const QString& file, const QStringList& statements)
{
    {
        // The connection has its own name, "test", so it never touches the default connection or
        // the one the game opens on the same file.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "test");
        db.setDatabaseName(file);
        QVERIFY(db.open());
        QSqlQuery q(db);
        // The loop stops at the first statement that fails and reports SQLite's own error text for
        // it.
        for (const QString& s : statements)
            QVERIFY2(q.exec(s), qPrintable(q.lastError().text()));
    }
    // This runs after the inner block has destroyed db and q, because Qt's connection registry
    // keeps a connection that a QSqlDatabase or QSqlQuery still holds. It also frees the name
    // "test" for the next call.
    QSqlDatabase::removeDatabase("test");
}

// Reads through a fresh HistoryDatabase, separate from any store the game holds. It warns about
// every problem except none and damagedKeptAside, and returns whatever readAll gave in either
// case.
std::vector<SolveRecord> gamesIn(const QString& file)
{
    HistoryDatabase db(file);
    HistoryDatabase::Status status;
    std::vector<SolveRecord> games = db.readAll(status);
    if (status.problem != Problem::none && status.problem != Problem::damagedKeptAside)
        qWarning("reading %s: problem %d %s", qPrintable(file), int(status.problem), qPrintable(status.detail));
    return games;
}

// A history of `count` short games, written and closed.
void makeHistory(const QString& file, int count)
{
    // Game i gets seconds 30 + i, so a history of two holds 30 and 31. The locked case below
    // expects those two before its own solves.
    HistoryStore store(file);
    for (int i = 0; i < count; ++i) {
        SolveRecord g;
        // The day is the single digit i + 1, so the dates stay valid and in order only for a count
        // up to 9. The tests use 2 and 3.
        g.finishedAt = QStringLiteral("2026-12-0%1T10:00:00.000Z").arg(i + 1).toStdString();
        g.seconds = 30 + i;
        g.moves = 1;
        g.shuffle = {TurnCommand::up1};
        g.turns = {{TurnCommand::dn1, 30 + i}};
        store.record(g);
    }
    // The store is finished before the caller reads, corrupts or remounts the file.
    store.finish();
}

// A memory file system on `folder`, of `kilobytes`.
bool mountTmpfs(const QString& folder, int kilobytes)
{
    // Needs the right to mount. Without it the call returns nonzero, and callers skip their case.
    // For example, 512 gives the option "size=512k".
    return ::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                   QStringLiteral("size=%1k,mode=0755").arg(kilobytes).toLatin1().constData())
           == 0;
}

} // namespace

// Each test gets an empty data home of its own, set up by init. It drives a full GameWindow
// against that home and reads the resulting file back with separate connections.
class TestHistoryFile : public QObject {
    Q_OBJECT

    QTemporaryDir m_home;
    // Set by init to the game's folder and history file inside m_home.
    QString m_folder, m_file;

    // Looks up the window's HistoryStore by its object name "history".
    HistoryStore* storeOf(GameWindow& g) { return named<HistoryStore>(&g.window, "history"); }

    // The line the statistics window shows for what is wrong, as Ctrl+H opens it.
    QString problemLine(GameWindow& g)
    {
        // The statistics window is opened with Ctrl+H. If it never loads, the returned marker
        // makes the caller's contains check fail with a readable message.
        QTest::keyClick(&g.window, Qt::Key_H, Qt::ControlModifier);
        auto* window = loadedWindow<StatisticsWindow>("statistics");
        if (!window)
            return "(no statistics window)";
        storeOf(g)->finish();
        auto* line = named<QLabel>(window, "historyProblem");
        // A hidden label counts as no problem at all, even if it still holds text.
        const QString text = line->isVisibleTo(window) ? line->text() : QString();
        window->close();
        return text;
    }

private slots:
    // Runs before each test function. XDG_DATA_HOME points at the temporary home so that
    // defaultFile lands inside it. The home is then emptied and remade, so no history or folder
    // survives from an earlier test.
    void init()
    {
        QVERIFY(m_home.isValid());
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_home.path()));
        m_folder = m_home.filePath("tessaro");
        m_file = m_folder + "/history.sqlite";
        QCOMPARE(HistoryDatabase::defaultFile(), m_file);
        QDir(m_home.path()).removeRecursively();
        QDir().mkpath(m_home.path());
        // Every solve beats the tenth best time, so each opens the name entry.
        TenthBestTime = 999;
    }

    void theHistoryLivesInThePlayersDataFolder()
    {
        // An empty or relative XDG_DATA_HOME is ignored, as the XDG base directory rules require,
        // so every value tried here falls back to ~/.local/share.
        const QString home = QDir::homePath() + "/.local/share/tessaro/history.sqlite";
        for (const char* dataHome : {"", "relative/data", "./data"}) {
            qputenv("XDG_DATA_HOME", dataHome);
            QCOMPARE(HistoryDatabase::defaultFile(), home);
        }
        qunsetenv("XDG_DATA_HOME");
        QCOMPARE(HistoryDatabase::defaultFile(), home);
    }

    void everyFinishedTimedGameIsRecordedWhole()
    {
        {
            // The window lives in its own block, so its store is gone before gamesIn opens the
            // file.
            GameWindow g;
            g.window.showMarks(true);
            g.playUntilShuffled();
            // 3 × 967 = 2901 ms on the manual clock. The solve is checked below as 3 seconds, with
            // its last turn at 3.
            g.clock.advance(967 * 3);
            // Pausing and resuming once is what makes the record's paused flag true.
            g.game().pause();
            g.game().resume();
            g.game().turn(g.turnToOneMoveFromSolved());
            // Turns after the solve, practice, and a game left unfinished are not the history's.
            g.game().turn(TurnCommand::up1);
            g.game().practice();
            g.game().turn(TurnCommand::up2);
            g.playUntilShuffled();
            g.game().newGame();
            // A game the clock's limit stopped.
            g.window.showMarks(false);
            g.playUntilShuffled();
            g.game().turn(TurnCommand::lft3);
            // One second-sized step past the limit stops the game. It is recorded as ClockLimit +
            // 1 seconds, with the lft3 turn made at second 0.
            g.clock.advance(967LL * (ClockLimit + 1));
            QCOMPARE(g.game().phase(), Phase::OutOfTime);
            storeOf(g)->finish();
            QCOMPARE(storeOf(g)->status().problem, Problem::none);
        }
        const std::vector<SolveRecord> games = gamesIn(m_file);
        // Only two records exist: the solve and the game stopped by the limit. The practice turns
        // and the game abandoned by newGame leave nothing.
        QCOMPARE(games.size(), 2u);
        const SolveRecord& solved = games[0];
        QCOMPARE(solved.result, SolveResult::solved);
        QCOMPARE(solved.seconds, 3);
        QCOMPARE(int(solved.shuffle.size()), ShuffleLength);
        QCOMPARE(int(solved.turns.size()), solved.moves);
        QCOMPARE(solved.shortest, solved.moves); // the solver's own moves
        QVERIFY(finalBlock(solved).isSolved());
        QCOMPARE(solved.turns.back().seconds, 3);
        QVERIFY(solved.marks);
        QVERIFY(solved.paused);
        QVERIFY(QDateTime::fromString(QString::fromStdString(solved.finishedAt), Qt::ISODateWithMs).isValid());
        const SolveRecord& limit = games[1];
        QCOMPARE(limit.result, SolveResult::limitReached);
        QCOMPARE(limit.turns, (std::vector<TimedTurn>{{TurnCommand::lft3, 0}}));
        QVERIFY(!limit.marks);
        QVERIFY(!limit.paused);
        QCOMPARE(limit.seconds, ClockLimit + 1);
    }

    void aBadHistoryLeavesTheGameGoing_data()
    {
        // kind chooses how the file is spoiled below. The problem is kept as an int so that the
        // column needs no registered enum type. said is a piece of the text the line must contain.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("problem");
        QTest::addColumn<QString>("said");
        QTest::newRow("not SQLite") << "text" << int(Problem::notAHistory) << "is not a Tessaro history";
        QTest::newRow("another program's database") << "other" << int(Problem::notAHistory) << "is not a Tessaro history";
        QTest::newRow("too new") << "newer" << int(Problem::tooNew) << "newer Tessaro";
        QTest::newRow("a folder at its name") << "folder" << int(Problem::notAFile) << "is not a Tessaro history";
        QTest::newRow("folder cannot be made") << "nofolder" << int(Problem::folderNotMade) << "cannot be made";
        QTest::newRow("damaged") << "damaged" << int(Problem::damagedKeptAside) << "damaged";
        QTest::newRow("read-only") << "readonly" << int(Problem::readOnly) << "read-only";
        QTest::newRow("locked by another program") << "locked" << int(Problem::busy) << "in use";
        QTest::newRow("disk full") << "full" << int(Problem::diskFull) << "disk is full";
    }
    void aBadHistoryLeavesTheGameGoing()
    {
        QFETCH(QString, kind);
        QFETCH(int, problem);
        QFETCH(QString, said);

        QByteArray before;
        bool mounted = false;
        // The guard lazily detaches the tmpfs even when a QVERIFY or QSKIP leaves the function
        // early, so the next test's init can remove the folder.
        auto unmount = qScopeGuard([&] {
            if (mounted)
                ::umount2(QFile::encodeName(m_folder).constData(), MNT_DETACH);
        });
        // The folder exists for every kind; nofolder removes it again and puts a file in its
        // place.
        QDir().mkpath(m_folder);
        if (kind == "text") {
            writeFile(m_file, "name,seconds\nZoë,42\n");
        } else if (kind == "other") {
            // A valid SQLite file with an unrelated table, so only its contents show it is not a
            // history.
            runSql(m_file, {"CREATE TABLE notes (body TEXT)", "INSERT INTO notes VALUES ('keep me')"});
        } else if (kind == "newer") {
            makeHistory(m_file, 2);
            // Two real games, then a schema version one above what this build knows.
            runSql(m_file, {QStringLiteral("PRAGMA user_version = %1").arg(HistoryDatabase::SchemaVersion + 1)});
        } else if (kind == "folder") {
            QVERIFY(QDir().mkpath(m_file));
        } else if (kind == "nofolder") {
            QVERIFY(QDir(m_folder).removeRecursively());
            writeFile(m_folder, "a file where the folder goes");
        } else if (kind == "damaged") {
            makeHistory(m_file, 3);
            QFile f(m_file);
            // Three games must fill at least 8192 bytes, so the overwrite lands inside the file.
            QVERIFY(f.size() >= 8192);
            QVERIFY(f.open(QIODevice::ReadWrite));
            // Bytes 4096 to 8191 are overwritten with one repeated byte. The first 4096 bytes,
            // which hold SQLite's file header, stay intact, so the file still opens as SQLite.
            f.seek(4096);
            f.write(QByteArray(4096, '\xa5'));
        } else if (kind == "readonly" || kind == "full") {
            // A 512 KB tmpfs. readonly writes two games and then remounts it read-only; full
            // leaves it empty until the game has run.
            if (!mountTmpfs(m_folder, 512))
                QSKIP("mounting a memory file system needs root");
            mounted = true;
            if (kind == "readonly") {
                makeHistory(m_file, 2);
                QVERIFY(::mount(nullptr, QFile::encodeName(m_folder).constData(), nullptr,
                                MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV, "size=512k") == 0);
            }
        } else if (kind == "locked") {
            makeHistory(m_file, 2);
        }
        // Taken after setup and before the game opens anything, so each case compares the file the
        // game found.
        before = bytesOf(m_file);

        // Declared outside the branch so that the connection and its exclusive transaction last
        // through the solve.
        QSqlDatabase locker;
        GameWindow g;
        if (kind == "locked") {
            locker = QSqlDatabase::addDatabase("QSQLITE", "locker");
            locker.setDatabaseName(m_file);
            QVERIFY(locker.open());
            // An exclusive transaction holds SQLite's lock, so the game's write meets a busy file.
            QVERIFY(QSqlQuery(locker).exec("BEGIN EXCLUSIVE"));
        } else if (kind == "full") {
            // The disk fills while the game runs: the history was opened by a first solve.
            solveIn(g, 4);
            storeOf(g)->finish();
            QCOMPARE(storeOf(g)->status().problem, Problem::none);
            QFile filler(m_folder + "/filler");
            QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
            // Unbuffered 4096-byte writes continue until one comes back short, which leaves the
            // 512 KB file system full.
            while (filler.write(QByteArray(4096, 'x')) == 4096) {
            }
        }

        solveIn(g, 5);
        // The best times go on: the name entry opened for the time.
        QVERIFY(loadedWindow("congrat"));
        storeOf(g)->finish();
        QCOMPARE(int(storeOf(g)->status().problem), problem);
        const QString line = problemLine(g);
        QVERIFY2(line.contains(said), qPrintable(line));
        // The label shows exactly historyProblemText for the store's status and file, not merely
        // some text containing said.
        QCOMPARE(line, historyProblemText(storeOf(g)->status(), m_file));
        // And the game goes on.
        g.game().newGame();
        QCOMPARE(g.game().phase(), Phase::Ready);

        if (kind == "damaged") {
            // Kept aside byte for byte; the solve is in a new history.
            const QStringList aside = QDir(m_folder).entryList({"history-damaged-*.sqlite"});
            QCOMPARE(aside.size(), 1);
            QVERIFY(line.contains(aside[0]));
            QCOMPARE(bytesOf(m_folder + "/" + aside[0]), before);
            storeOf(g)->finish();
            QCOMPARE(gamesIn(m_file).size(), 1u);
        } else if (kind == "locked" || kind == "full") {
            // Put right, the next solve brings the waiting one with it.
            if (kind == "locked") {
                QVERIFY(QSqlQuery(locker).exec("ROLLBACK"));
                locker.close();
            } else {
                QVERIFY(QFile::remove(m_folder + "/filler"));
            }
            solveIn(g, 6);
            storeOf(g)->finish();
            QCOMPARE(storeOf(g)->status().problem, Problem::none);
            std::vector<int> seconds;
            for (const SolveRecord& r : gamesIn(m_file))
                seconds.push_back(r.seconds);
            // Locked: makeHistory's 30 and 31, then the held-back 5 and the new 6. Full: 4 from
            // before the disk filled, the waiting 5, then 6.
            QCOMPARE(seconds, kind == "locked" ? (std::vector<int>{30, 31, 5, 6}) : (std::vector<int>{4, 5, 6}));
        } else {
            // Nothing the game did not write is touched.
            QCOMPARE(bytesOf(m_file), before);
        }
        // The handle is dropped before removeDatabase, so that Qt does not find the "locker"
        // connection still in use. It is valid only in the locked case.
        if (locker.isValid()) {
            locker = QSqlDatabase();
            QSqlDatabase::removeDatabase("locker");
        }
    }

    // A history of the first version, from before games had codes: its games read as they were
    // (read-only, as it stands), and once written to it holds codes beside them.
    void aFirstVersionHistoryIsBroughtUpToDate_data()
    {
        QTest::addColumn<bool>("readOnly");
        QTest::newRow("writable") << false;
        QTest::newRow("read-only") << true;
    }
    void aFirstVersionHistoryIsBroughtUpToDate()
    {
        QFETCH(bool, readOnly);
        QDir().mkpath(m_folder);
        bool mounted = false;
        auto unmount = qScopeGuard([&] {
            if (mounted)
                ::umount2(QFile::encodeName(m_folder).constData(), MNT_DETACH);
        });
        // For the read-only variant, the tmpfs must be mounted before the file is written into it,
        // and remounted read-only only afterwards.
        if (readOnly) {
            if (!mountTmpfs(m_folder, 512))
                QSKIP("mounting a memory file system needs root");
            mounted = true;
        }
        // The version 1 table has no code or kind columns, and holds one game that matches old
        // below.
        runSql(m_file, {"CREATE TABLE solves (id INTEGER PRIMARY KEY, finished_utc TEXT NOT NULL, result TEXT NOT NULL,"
                        " seconds INTEGER NOT NULL, moves INTEGER NOT NULL, shortest INTEGER, shuffle TEXT NOT NULL,"
                        " turns TEXT NOT NULL, marks INTEGER NOT NULL, paused INTEGER NOT NULL)",
                        "INSERT INTO solves VALUES (1, '2026-12-01T10:00:00.000Z', 'solved', 30, 1, 1, 'up1', 'dn1@30', 0, 0)",
                        "PRAGMA user_version = 1"});
        if (readOnly)
            QVERIFY(::mount(nullptr, QFile::encodeName(m_folder).constData(), nullptr,
                            MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV, "size=512k") == 0);
        const QByteArray before = bytesOf(m_file);

        SolveRecord old;
        old.finishedAt = "2026-12-01T10:00:00.000Z";
        old.seconds = 30;
        old.moves = 1;
        old.shortest = 1;
        old.shuffle = {TurnCommand::up1};
        old.turns = {{TurnCommand::dn1, 30}};
        HistoryStore store(m_file);
        SolveRecord retry = old;
        retry.finishedAt = "2026-12-02T10:00:00.000Z";
        retry.code = "26BQ524G";
        retry.kind = ScrambleKind::retry;
        store.record(retry);
        store.finish();
        // On read-only, the old game reads with the default code and kind and the file stays byte
        // for byte as it was. When writable, the retry follows it with its code and kind.
        QCOMPARE(store.status().problem, readOnly ? Problem::readOnly : Problem::none);
        const std::vector<SolveRecord> games = gamesIn(m_file);
        QCOMPARE(games, readOnly ? std::vector<SolveRecord>{old} : (std::vector<SolveRecord>{old, retry}));
        if (readOnly)
            QCOMPARE(bytesOf(m_file), before);
    }
};

QTEST_MAIN(TestHistoryFile)
#include "test_history_file.moc"
