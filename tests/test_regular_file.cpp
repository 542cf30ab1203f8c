// Reading a file the player may have replaced with anything: what comes back, and that it
// comes back at once.
#include "files/regular_file.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace tessaro;
using Outcome = FileRead::Outcome;

// Registering both enums as metatypes lets them be used as test data columns and fetched with
// QFETCH.
Q_DECLARE_METATYPE(Outcome)
Q_DECLARE_METATYPE(PastTheLimit)

class TestRegularFile : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

    // Absolute paths are used as given; any other name becomes a path in the temporary folder,
    // made as a ten-byte file, a named pipe or a folder, and left unmade for any other name, so
    // "nothing here" stays missing.
    QString made(const QString& what)
    {
        if (what.startsWith('/'))
            return what;
        const QString path = m_dir.filePath(what);
        if (what == "ten bytes") {
            QFile f(path);
            // The exists check means the file is written only once and later rows reuse it as it
            // is.
            if (!f.exists() && f.open(QIODevice::WriteOnly))
                f.write("0123456789");
        } else if (what == "pipe") {
            ::mkfifo(QFile::encodeName(path).constData(), 0644);
        } else if (what == "folder") {
            QDir().mkpath(path);
        }
        return path;
    }

private slots:
    void readsOnlyRegularFilesUpToTheLimit_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<int>("limit");
        QTest::addColumn<PastTheLimit>("past");
        QTest::addColumn<Outcome>("outcome");
        QTest::addColumn<QByteArray>("bytes"); // what was read, or its start for files of the kernel's

        const auto cut = PastTheLimit::cut, refuse = PastTheLimit::refuse;
        QTest::newRow("whole") << "ten bytes" << 10 << refuse << Outcome::read << QByteArray("0123456789");
        QTest::newRow("cut at the limit") << "ten bytes" << 4 << cut << Outcome::read << QByteArray("0123");
        // Ten bytes are read whole at a limit of 10 but refused at 9, so a file exactly at the
        // limit still counts as within it.
        QTest::newRow("refused past the limit") << "ten bytes" << 9 << refuse << Outcome::tooLarge << QByteArray();
        QTest::newRow("missing") << "nothing here" << 10 << cut << Outcome::missing << QByteArray();
        // A pipe with no writer would block a read; expecting notAFile here means it is turned
        // away before anything waits on it.
        QTest::newRow("pipe, never waited on") << "pipe" << 10 << cut << Outcome::notAFile << QByteArray();
        QTest::newRow("folder") << "folder" << 10 << cut << Outcome::notAFile << QByteArray();
        QTest::newRow("device without end") << "/dev/zero" << 10 << cut << Outcome::notAFile << QByteArray();
        // The kernel's own files say they hold nothing, and hold more than that.
        QTest::newRow("claims nothing, holds more") << "/proc/self/status" << 5 << cut << Outcome::read
                                                    << QByteArray("Name:");
        // This process's map is expected to exceed 4096 bytes even though it claims 0, so refuse
        // gives tooLarge with nothing read.
        QTest::newRow("claims nothing, holds too much") << "/proc/self/maps" << 4096 << refuse << Outcome::tooLarge
                                                        << QByteArray();
    }
    void readsOnlyRegularFilesUpToTheLimit()
    {
        QFETCH(QString, what);
        QFETCH(int, limit);
        QFETCH(PastTheLimit, past);
        QFETCH(Outcome, outcome);
        QFETCH(QByteArray, bytes);
        // The path goes through Qt's file-name encoding before becoming a std::string.
        const FileRead r = readRegularFile(QFile::encodeName(made(what)).toStdString(), std::size_t(limit), past);
        QCOMPARE(r.outcome, outcome);
        QCOMPARE(QByteArray::fromStdString(r.bytes), bytes);
    }

    // Past both its claim of 0 bytes and the first guess at its size.
    void readsPastWhatTheFileClaims()
    {
        // A limit of 1 << 22, that is 4194304 bytes, leaves room for the whole map, so it reads
        // through and holds more than 4096 bytes.
        const FileRead r = readRegularFile("/proc/self/maps", 1 << 22, PastTheLimit::refuse);
        QCOMPARE(r.outcome, Outcome::read);
        QVERIFY(r.bytes.size() > 4096);
        QVERIFY(r.bytes.find("[stack]") != std::string::npos);
    }
};

QTEST_GUILESS_MAIN(TestRegularFile)
#include "test_regular_file.moc"
