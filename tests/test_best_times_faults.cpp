// The old table survives a full disk, a folder that cannot be written and a writer that
// dies in the middle of writing; each failure says which it was.
#include "scores/best_times_file.h"
#include "scores/program_wide.h"
#include "tiny_disk.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace tessaro;
namespace fs = std::filesystem;

class TestBestTimesFaults : public QObject {
    Q_OBJECT
private slots:
    void fullDiskKeepsTheOldTable()
    {
        // Going by its use here, disk gives a small folder whose free space can be used up with
        // fill(), given back with unfill() and made read-only with remountReadOnly().
        TinyDisk disk;
        NEED_MOUNT(disk);
        QVERIFY(EnsureBestTimesFile(disk.path()));
        QCOMPARE(InsertBestTime("Ann", 120, disk.path()).result, BestTimesWrite::written);
        const QByteArray before = disk.bytes();
        // A table with one real entry is still 260 bytes, the same size the fiu test checks as ten
        // 26-byte records.
        QCOMPARE(before.size(), 260);

        disk.fill();
        // Insert and reset are checked alike: each must report diskFull and leave every byte of
        // the old file unchanged.
        for (const BestTimesSave& save : {InsertBestTime("Bob", 60, disk.path()), ResetBestTimes(disk.path())}) {
            QCOMPARE(save.result, BestTimesWrite::failed);
            QCOMPARE(save.problem, SaveProblem::diskFull);
            QCOMPARE(disk.bytes(), before);
        }
        QCOMPARE(TenthBestTime, std::int16_t(999));
        // No copy of the table is left behind, and the lock file stays between saves.
        QCOMPARE(disk.entries(), (QStringList{"bestscores", "bestscores.lock", "filler"}));

        // Once there is room again the game goes on storing times.
        disk.unfill();
        QCOMPARE(InsertBestTime("Bob", 60, disk.path()).result, BestTimesWrite::written);
        // Bob's 60 is faster than Ann's 120, so it takes first place.
        QCOMPARE(ReadBestTimes(disk.path())[0], std::string("Bob                  60"));
    }

    void fullDiskAtFirstStartLeavesNoEmptyFile()
    {
        TinyDisk disk;
        NEED_MOUNT(disk);
        disk.fill();
        // Only the lock file gets made; the table itself is not created, so no empty table is left
        // on the disk.
        QVERIFY(!EnsureBestTimesFile(disk.path()));
        QCOMPARE(disk.entries(), (QStringList{"bestscores.lock", "filler"}));
        QCOMPARE(ReadTenthBestTime(disk.path()), std::int16_t(999));

        disk.unfill();
        // Once there is room again, the same call writes the full 260-byte table.
        QVERIFY(EnsureBestTimesFile(disk.path()));
        QCOMPARE(disk.bytes().size(), 260);
    }

    void folderThatCannotBeWritten()
    {
        TinyDisk disk;
        NEED_MOUNT(disk);
        QVERIFY(EnsureBestTimesFile(disk.path()));
        QCOMPARE(InsertBestTime("Ann", 120, disk.path()).result, BestTimesWrite::written);
        const QByteArray before = disk.bytes();
        if (!disk.remountReadOnly())
            QSKIP("cannot make the tmpfs read-only here");

        // An existing table counts as present even in a folder that cannot be written, so this
        // still succeeds.
        QVERIFY(EnsureBestTimesFile(disk.path()));
        for (const BestTimesSave& save : {InsertBestTime("Bob", 60, disk.path()), ResetBestTimes(disk.path())}) {
            QCOMPARE(save.result, BestTimesWrite::failed);
            QCOMPARE(save.problem, SaveProblem::readOnlyFolder);
            // Besides naming the problem, save.error carries the errno the failing call gave.
            QCOMPARE(save.error, EROFS);
        }
        QCOMPARE(disk.bytes(), before);
        QCOMPARE(ReadBestTimes(disk.path())[0], std::string("Ann                  120"));
    }

    void emptyFolderThatCannotBeWritten()
    {
        TinyDisk disk;
        NEED_MOUNT(disk);
        if (!disk.remountReadOnly())
            QSKIP("cannot make the tmpfs read-only here");
        QVERIFY(!EnsureBestTimesFile(disk.path()));
        QCOMPARE(ReadTenthBestTime(disk.path()), std::int16_t(999));
        QCOMPARE(InsertBestTime("Ann", 10, disk.path()).result, BestTimesWrite::failed);
        QVERIFY(disk.entries().isEmpty());
    }

    // The writer exceeds its file-size limit after 100 bytes of the new table and is
    // killed by the signal that brings.
    void writerKilledWhileWriting()
    {
        QTemporaryDir dir;
        const fs::path folder(dir.path().toStdString());
        QVERIFY(EnsureBestTimesFile(folder));
        QCOMPARE(InsertBestTime("Ann", 120, folder).result, BestTimesWrite::written);
        QFile file(dir.filePath("bestscores"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray before = file.readAll();
        file.close();

        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            // A core limit of 0 keeps the killed child from dumping core. The 100-byte size limit
            // is what ends the write part-way through.
            const rlimit noCore{0, 0}, small{100, 100};
            ::setrlimit(RLIMIT_CORE, &noCore);
            ::setrlimit(RLIMIT_FSIZE, &small);
            // The signal's action is reset to the default, which ends the process, so the child
            // dies instead of carrying on after a failed write.
            std::signal(SIGXFSZ, SIG_DFL);
            // The child stops at the size limit, so it never reaches _exit.
            InsertBestTime("Bob", 60, folder);
            ::_exit(0);
        }
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        QVERIFY(WIFSIGNALED(status));
        QCOMPARE(WTERMSIG(status), SIGXFSZ);

        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before);
        file.close();
        const QFileInfo leftover(dir.filePath("bestscores.tmp"));
        // The partial copy stays beside the table, exactly as long as the size limit allowed.
        QVERIFY(leftover.exists());
        QCOMPARE(leftover.size(), 100);

        // The next save takes the lock the dead writer held, and its place for the copy.
        QCOMPARE(ReadBestTimes(folder)[0], std::string("Ann                  120"));
        QCOMPARE(InsertBestTime("Bob", 60, folder).result, BestTimesWrite::written);
        QCOMPARE(ReadBestTimes(folder)[1], std::string("Ann                  120"));
        // After this save, the dead writer's partial copy is gone.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), (QStringList{"bestscores", "bestscores.lock"}));
    }
};

QTEST_GUILESS_MAIN(TestBestTimesFaults)
#include "test_best_times_faults.moc"
