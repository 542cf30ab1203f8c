// System calls fail on demand (run under `fiu-run -x`): every failure while a change is
// written leaves the old table whole, and a writer killed just before the rename too.
#include "scores/best_times_file.h"
#include "scores/program_wide.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <fiu-control.h>
#include <fiu.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <sys/wait.h>
#include <unistd.h>

using namespace tessaro;
namespace fs = std::filesystem;

Q_DECLARE_METATYPE(tessaro::SaveProblem)

namespace {

// Failure points on POSIX calls only fire when the fiu POSIX preload library is loaded, so this
// looks for it in LD_PRELOAD.
bool underFiuRun()
{
    const char* preload = std::getenv("LD_PRELOAD");
    return preload && std::strstr(preload, "fiu_posix_preload");
}

// Fails one named call for the length of one operation.
class Failing {
public:
    // The errno to report is passed as fiu's failinfo pointer. FIU_ONETIME in flags makes only the
    // first matching call fail.
    Failing(const char* point, int error, unsigned flags = 0)
        : m_point(point)
    {
        fiu_enable(point, 1, reinterpret_cast<void*>(intptr_t(error)), flags);
    }
    // Disabling the point on scope exit means the checks after the operation run with working
    // system calls.
    ~Failing() { fiu_disable(m_point); }

private:
    // Only the pointer is stored, so the string must live as long as this object.
    const char* m_point;
};

// If the file cannot be opened, this returns an empty array, which will not match a real 260-byte
// table.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestBestTimesFiu : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (!underFiuRun())
            QSKIP("run under fiu-run -x");
        // This comes after the skip, so fiu is only set up when failures can actually be injected.
        fiu_init(0);
    }

    void failedWriteKeepsTheOldTable_data()
    {
        QTest::addColumn<QByteArray>("point");
        QTest::addColumn<int>("error");
        QTest::addColumn<bool>("onlyOnce");
        QTest::addColumn<QString>("operation");
        QTest::addColumn<SaveProblem>("problem"); // what the player is told
        // Ten seeded times from 101 to 110 make the tenth best 110. The value must stay 110, not
        // move to 109 as a saved 5 would make it.
        QTest::addColumn<int>("tenth");           // what the game reads afterwards

        QTest::newRow("disk full, insert") << QByteArray("posix/io/rw/write") << ENOSPC << false << "insert"
                                           << SaveProblem::diskFull << 110;
        QTest::newRow("disk full, reset") << QByteArray("posix/io/rw/write") << ENOSPC << false << "reset"
                                          << SaveProblem::diskFull << 110;
        QTest::newRow("quota used up") << QByteArray("posix/io/rw/write") << EDQUOT << false << "insert"
                                       << SaveProblem::diskFull << 110;
        QTest::newRow("flush to disk fails") << QByteArray("posix/io/sync/fsync") << EIO << false << "insert"
                                             << SaveProblem::other << 110;
        QTest::newRow("close reports a lost write") << QByteArray("posix/io/oc/close") << EIO << false << "insert"
                                                    << SaveProblem::other << 110;
        // A folder that may be written is never called read-only, whatever a call in it says.
        QTest::newRow("rename refused") << QByteArray("posix/io/dir/rename") << EACCES << false << "insert"
                                        << SaveProblem::other << 110;
        // This failure happens once; every later open works normally.
        QTest::newRow("table cannot be opened") << QByteArray("posix/io/oc/open") << EACCES << true << "reset"
                                                << SaveProblem::other << 110;
        // An insert must not replace a table it could not read; the table just reads as empty.
        QTest::newRow("old file cannot be read") << QByteArray("posix/io/rw/read") << EIO << false << "insert"
                                                 << SaveProblem::other << 999;
    }
    void failedWriteKeepsTheOldTable()
    {
        QFETCH(QByteArray, point);
        QFETCH(int, error);
        QFETCH(bool, onlyOnce);
        QFETCH(QString, operation);
        QFETCH(SaveProblem, problem);
        QFETCH(int, tenth);

        QTemporaryDir dir;
        const fs::path folder(dir.path().toStdString());
        QVERIFY(EnsureBestTimesFile(folder));
        // Times 101 to 110 fill all ten places, so the new time 5 would change the table if it
        // were written.
        for (int i = 1; i <= 10; ++i)
            QCOMPARE(InsertBestTime("P" + std::to_string(i), std::int16_t(100 + i), folder).result, BestTimesWrite::written);
        const QByteArray before = readAll(dir.filePath("bestscores"));

        // save is declared outside the block so the failure point is switched off before anything
        // is checked.
        BestTimesSave save;
        {
            Failing failing(point.constData(), error, onlyOnce ? FIU_ONETIME : 0);
            save = operation == "insert" ? InsertBestTime("New", 5, folder) : ResetBestTimes(folder);
        }
        QCOMPARE(save.result, BestTimesWrite::failed);
        QCOMPARE(save.problem, problem);
        // The errno that was injected must come back unchanged in the result.
        QCOMPARE(save.error, error);
        QCOMPARE(readAll(dir.filePath("bestscores")), before);
        // No copy of the table is left behind after any of these failures.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), (QStringList{"bestscores", "bestscores.lock"}));
        // TenthBestTime is a program-wide value. It must match what the old table holds, or 999
        // when the read failed.
        QCOMPARE(TenthBestTime, std::int16_t(tenth));
    }

    void failedFirstStartLeavesNoTable()
    {
        QTemporaryDir dir;
        {
            Failing failing("posix/io/rw/write", ENOSPC);
            // Every write fails, so the first start cannot make the table.
            QVERIFY(!EnsureBestTimesFile(fs::path(dir.path().toStdString())));
        }
        // The lock file is made, but no table and no partial copy are left.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"bestscores.lock"});
    }

    // Writes that take only part of what they are given still make the whole table.
    void shortWritesStillWriteEverything()
    {
        QTemporaryDir dir;
        const fs::path folder(dir.path().toStdString());
        {
            // This point makes write take fewer bytes than it was given, so the code has to keep
            // writing what remains.
            Failing failing("posix/io/rw/write/reduce", 0);
            QVERIFY(EnsureBestTimesFile(folder));
            QCOMPARE(InsertBestTime("Ann", 42, folder).result, BestTimesWrite::written);
        }
        const QByteArray bytes = readAll(dir.filePath("bestscores"));
        // 260 bytes make ten records of 26 bytes each.
        QCOMPARE(bytes.size(), 260);
        // The first record is Ann's; the other nine are checked as one 26-byte record repeated
        // nine times.
        QCOMPARE(bytes.left(26), QByteArray("\x17\x00" "Ann                  42\x00", 26));
        QCOMPARE(bytes.mid(26), QByteArray("\x18\x00____________________ 999", 26).repeated(9));
    }

    void writerKilledJustBeforeTheRename()
    {
        QTemporaryDir dir;
        const fs::path folder(dir.path().toStdString());
        QVERIFY(EnsureBestTimesFile(folder));
        QCOMPARE(InsertBestTime("Ann", 120, folder).result, BestTimesWrite::written);
        const QByteArray before = readAll(dir.filePath("bestscores"));

        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            // The callback runs in place of rename and kills the child there, after the new table
            // has been written in full but before it replaces the old one.
            fiu_enable_external("posix/io/dir/rename", 1, nullptr, 0,
                                [](const char*, int*, void**, unsigned*) -> int {
                                    ::raise(SIGKILL);
                                    return 0;
                                });
            InsertBestTime("Bob", 60, folder);
            ::_exit(0);
        }
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        QVERIFY(WIFSIGNALED(status));
        QCOMPARE(WTERMSIG(status), SIGKILL);

        // The dead writer never replaced the table, so the old table is still in place.
        QCOMPARE(readAll(dir.filePath("bestscores")), before);
        // The new table was complete beside it; only the rename would have made it count.
        QCOMPARE(readAll(dir.filePath("bestscores.tmp")).size(), 260);
        // Reading uses the old table and ignores the finished copy beside it.
        QCOMPARE(ReadBestTimes(folder)[0], std::string("Ann                  120"));
        // The next save finds the lock free and the copy gone.
        QCOMPARE(InsertBestTime("Cat", 90, folder).result, BestTimesWrite::written);
        // The leftover copy is gone once the next save finishes.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), (QStringList{"bestscores", "bestscores.lock"}));
    }
};

QTEST_GUILESS_MAIN(TestBestTimesFiu)
#include "test_best_times_fiu.moc"
