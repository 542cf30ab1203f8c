// The old table survives a full disk, a folder that cannot be written and a writer that
// dies in the middle of writing.
#include "scores/best_times_file.h"
#include "scores/program_wide.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace tessaro;
namespace fs = std::filesystem;

namespace {

// A memory file system of two pages, mounted on a fresh folder; needs root.
class TinyDisk {
public:
    TinyDisk()
    {
        if (m_dir.isValid())
            m_mounted = ::mount("tmpfs", m_dir.path().toLocal8Bit().constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                                "size=8k,mode=0755") == 0;
    }
    ~TinyDisk()
    {
        if (m_mounted)
            ::umount2(m_dir.path().toLocal8Bit().constData(), MNT_DETACH);
    }
    bool mounted() const { return m_mounted; }
    fs::path path() const { return fs::path(m_dir.path().toStdString()); }
    QString filePath(const QString& name) const { return m_dir.filePath(name); }
    QStringList entries() const
    {
        return QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
    }
    QByteArray bytes() const
    {
        QFile f(filePath("bestscores"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Takes every free byte; the next new file cannot grow.
    void fill() const
    {
        QFile f(filePath("filler"));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray page(4096, 'x');
        while (f.write(page) == page.size()) {
        }
        f.close();
        QVERIFY(f.size() > 0);
    }
    void unfill() const { QVERIFY(QFile::remove(filePath("filler"))); }
    bool remountReadOnly() const
    {
        return ::mount(nullptr, m_dir.path().toLocal8Bit().constData(), nullptr,
                       MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV, "size=8k") == 0;
    }

private:
    QTemporaryDir m_dir;
    bool m_mounted = false;
};

#define NEED_MOUNT(disk)                                                                        \
    if (!(disk).mounted())                                                                      \
        QSKIP("cannot mount a small tmpfs here (needs root and mount rights)");

} // namespace

class TestBestTimesFaults : public QObject {
    Q_OBJECT
private slots:
    void fullDiskKeepsTheOldTable()
    {
        TinyDisk disk;
        NEED_MOUNT(disk);
        QVERIFY(EnsureBestTimesFile(disk.path()));
        QCOMPARE(InsertBestTime("Ann", 120, disk.path()), BestTimesWrite::written);
        const QByteArray before = disk.bytes();
        QCOMPARE(before.size(), 260);

        disk.fill();
        QCOMPARE(InsertBestTime("Bob", 60, disk.path()), BestTimesWrite::failed);
        QCOMPARE(disk.bytes(), before);
        QCOMPARE(TenthBestTime, std::int16_t(999));
        QCOMPARE(ResetBestTimes(disk.path()), BestTimesWrite::failed);
        QCOMPARE(disk.bytes(), before);
        QCOMPARE(disk.entries(), (QStringList{"bestscores", "filler"}));

        // Once there is room again the game goes on storing times.
        disk.unfill();
        QCOMPARE(InsertBestTime("Bob", 60, disk.path()), BestTimesWrite::written);
        QCOMPARE(ReadBestTimes(disk.path())[0], std::string("Bob                  60"));
    }

    void fullDiskAtFirstStartLeavesNoEmptyFile()
    {
        TinyDisk disk;
        NEED_MOUNT(disk);
        disk.fill();
        QVERIFY(!EnsureBestTimesFile(disk.path()));
        QCOMPARE(disk.entries(), QStringList{"filler"});
        QCOMPARE(ReadTenthBestTime(disk.path()), std::int16_t(999));

        disk.unfill();
        QVERIFY(EnsureBestTimesFile(disk.path()));
        QCOMPARE(disk.bytes().size(), 260);
    }

    void folderThatCannotBeWritten()
    {
        TinyDisk disk;
        NEED_MOUNT(disk);
        QVERIFY(EnsureBestTimesFile(disk.path()));
        QCOMPARE(InsertBestTime("Ann", 120, disk.path()), BestTimesWrite::written);
        const QByteArray before = disk.bytes();
        if (!disk.remountReadOnly())
            QSKIP("cannot make the tmpfs read-only here");

        QVERIFY(EnsureBestTimesFile(disk.path()));
        QCOMPARE(InsertBestTime("Bob", 60, disk.path()), BestTimesWrite::failed);
        QCOMPARE(ResetBestTimes(disk.path()), BestTimesWrite::failed);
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
        QCOMPARE(InsertBestTime("Ann", 10, disk.path()), BestTimesWrite::failed);
        QVERIFY(disk.entries().isEmpty());
    }

    // The writer exceeds its file-size limit after 100 bytes of the new table and is
    // killed by the signal that brings.
    void writerKilledWhileWriting()
    {
        QTemporaryDir dir;
        const fs::path folder(dir.path().toStdString());
        QVERIFY(EnsureBestTimesFile(folder));
        QCOMPARE(InsertBestTime("Ann", 120, folder), BestTimesWrite::written);
        QFile file(dir.filePath("bestscores"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray before = file.readAll();
        file.close();

        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            const rlimit noCore{0, 0}, small{100, 100};
            ::setrlimit(RLIMIT_CORE, &noCore);
            ::setrlimit(RLIMIT_FSIZE, &small);
            std::signal(SIGXFSZ, SIG_DFL);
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
        const QFileInfo leftover(dir.filePath(QString("bestscores.%1.tmp").arg(child)));
        QVERIFY(leftover.exists());
        QCOMPARE(leftover.size(), 100);

        QCOMPARE(ReadBestTimes(folder)[0], std::string("Ann                  120"));
        QCOMPARE(InsertBestTime("Bob", 60, folder), BestTimesWrite::written);
        QCOMPARE(ReadBestTimes(folder)[1], std::string("Ann                  120"));
    }
};

QTEST_GUILESS_MAIN(TestBestTimesFaults)
#include "test_best_times_faults.moc"
