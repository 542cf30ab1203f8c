// What a player's folders may hold under the names of the files the game writes, its best-times
// table and the player's settings: links to files of their own, to folders, pipes and devices,
// links that go round, files far too large. The game changes only a file of its own kind and
// leaves everything else exactly as it was.
#include "scores/best_times_file.h"
#include "shell/player_settings.h"

#include "stderr_capture.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <map>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

using namespace tessaro;
namespace fs = std::filesystem;

Q_DECLARE_METATYPE(tessaro::SaveProblem)

namespace {

QByteArray tableBytes()
{
    QByteArray bytes;
    for (int i = 1; i <= 10; ++i) {
        const QByteArray text = QByteArray("P" + QByteArray::number(i)).leftJustified(20, ' ') + ' '
            + QByteArray::number(100 + i);
        bytes += char(text.size()) + QByteArray(1, '\0') + text + QByteArray(24 - text.size(), '\0');
    }
    return bytes;
}

// A settings file that switches the marks on: "settings" as the game writes it; "settings64k"
// and "settings64k+1" padded with a comment to 64 KiB and one byte more.
QByteArray settingsBytes(const QString& kind)
{
    QByteArray bytes = "[General]\nmarks=true\n";
    const qsizetype size = kind == "settings64k" ? 64 * 1024 : kind == "settings64k+1" ? 64 * 1024 + 1 : 0;
    if (size > 0)
        bytes += ';' + QByteArray(size - bytes.size() - 2, '#') + '\n';
    return bytes;
}

// A folder of the test's own, laid out by lines such as "link game/bestscores @/other/notes"
// (@ is the folder itself), "file other/notes", "table other/times", "settings other/conf",
// "dir other/d", "fifo other/p", "device other/null".
class Sandbox {
public:
    explicit Sandbox(const QStringList& layout)
    {
        QVERIFY(m_root.isValid());
        QVERIFY(QDir(m_root.path()).mkpath("game") && QDir(m_root.path()).mkpath("other"));
        for (const QString& line : layout) {
            const QStringList words = line.split(' ');
            const QByteArray at = QFile::encodeName(path(words[1]));
            const QString& kind = words[0];
            if (kind == "link") {
                QVERIFY(::symlink(QFile::encodeName(QString(words[2]).replace('@', m_root.path())).constData(),
                                  at.constData())
                        == 0);
            } else if (kind == "file" || kind == "table" || kind == "text260" || kind.startsWith("settings")) {
                QFile f(path(words[1]));
                QVERIFY(f.open(QIODevice::WriteOnly));
                f.write(kind == "table"                ? tableBytes()
                        : kind == "file"               ? QByteArray("shopping: bread, milk\n")
                        : kind.startsWith("settings")  ? settingsBytes(kind)
                                                       : QByteArray(260, 'n'));
            } else if (kind == "dir") {
                QVERIFY(QDir().mkpath(path(words[1])));
            } else if (kind == "fifo") {
                QVERIFY(::mkfifo(at.constData(), 0666) == 0);
            } else if (kind == "device") {
                // A node of the test's own; without root, a link to the system's empty device,
                // which the game is only ever seen to refuse.
                if (::geteuid() == 0)
                    QVERIFY(::mknod(at.constData(), S_IFCHR | 0666, makedev(1, 3)) == 0);
                else
                    QVERIFY(::symlink("/dev/null", at.constData()) == 0);
            }
        }
    }
    QString path(const QString& relative) const { return m_root.path() + '/' + relative; }
    fs::path gameFolder() const { return fs::path(path("game").toStdString()); }

    // Every entry under the folder: its kind, permissions, and the bytes of a file or the text
    // of a link.
    std::map<QString, QByteArray> snapshot() const
    {
        std::map<QString, QByteArray> entries;
        QDirIterator it(m_root.path(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString p = it.next();
            struct stat st {};
            if (::lstat(QFile::encodeName(p).constData(), &st) != 0)
                continue;
            QByteArray what = QByteArray::number(st.st_mode, 8) + ' ';
            if (S_ISREG(st.st_mode)) {
                QFile f(p);
                if (f.open(QIODevice::ReadOnly))
                    what += f.readAll();
            } else if (S_ISLNK(st.st_mode)) {
                what += QFile::symLinkTarget(p).toUtf8();
            }
            entries[p.mid(m_root.path().size() + 1)] = what;
        }
        return entries;
    }

private:
    QTemporaryDir m_root;
};

} // namespace

class TestHostileFiles : public QObject {
    Q_OBJECT
private slots:
    // Each row is saved to with a new best time, reset and made at start-up; a refused row
    // leaves every byte of the folder as it was, an allowed one changes only the table where
    // the links end (and its lock beside it).
    void bestTimesTable_data()
    {
        QTest::addColumn<QStringList>("layout");
        QTest::addColumn<SaveProblem>("problem"); // none: the save is made
        QTest::addColumn<QString>("table");      // where the table is afterwards

        const QString name = "link game/bestscores ";
        QTest::newRow("link to a file of the player's")
            << QStringList{name + "@/other/notes", "file other/notes"} << SaveProblem::linkedToNonTable << "";
        QTest::newRow("link to 260 bytes that are no table")
            << QStringList{name + "@/other/odd", "text260 other/odd"} << SaveProblem::linkedToNonTable << "";
        QTest::newRow("link to a device node")
            << QStringList{name + "@/other/null", "device other/null"} << SaveProblem::linkedToNonTable << "";
        QTest::newRow("link to a folder")
            << QStringList{name + "@/other/d", "dir other/d"} << SaveProblem::linkedToNonTable << "";
        QTest::newRow("chain of links to a file of the player's")
            << QStringList{name + "../other/hop", "link other/hop notes", "file other/notes"}
            << SaveProblem::linkedToNonTable << "";
        QTest::newRow("chain of links to a pipe")
            << QStringList{name + "@/other/hop", "link other/hop @/other/p", "fifo other/p"}
            << SaveProblem::linkedToNonTable << "";
        QTest::newRow("links that go round")
            << QStringList{name + "@/other/hop", "link other/hop @/game/bestscores"} << SaveProblem::linksGoRound
            << "";
        QTest::newRow("a pipe under the name") << QStringList{"fifo game/bestscores"} << SaveProblem::notAFile << "";
        QTest::newRow("dangling link into a folder that is there")
            << QStringList{name + "@/other/times"} << SaveProblem::none << "other/times";
        QTest::newRow("dangling link into a folder that is not")
            << QStringList{name + "@/gone/times"} << SaveProblem::linkedIntoNowhere << "";
        QTest::newRow("link to a table")
            << QStringList{name + "@/other/times", "table other/times"} << SaveProblem::none << "other/times";
        QTest::newRow("chain of links to a table")
            << QStringList{name + "@/other/hop", "link other/hop times", "table other/times"} << SaveProblem::none
            << "other/times";
    }
    void bestTimesTable()
    {
        QFETCH(QStringList, layout);
        QFETCH(SaveProblem, problem);
        QFETCH(QString, table);
        const Sandbox box(layout);
        const auto before = box.snapshot();

        const BestTimesSave save = InsertBestTime("Ann", 42, box.gameFolder());
        if (problem != SaveProblem::none) {
            QCOMPARE(save.result, BestTimesWrite::failed);
            QCOMPARE(save.problem, problem);
            QCOMPARE(ResetBestTimes(box.gameFolder()).problem, problem);
            EnsureBestTimesFile(box.gameFolder());
            QCOMPARE(ReadBestTimes(box.gameFolder()), placeholderTable());
            QVERIFY(box.snapshot() == before);
            return;
        }
        QCOMPARE(save.result, BestTimesWrite::written);
        QCOMPARE(ReadBestTimes(box.gameFolder())[0], std::string("Ann                  42"));
        auto after = box.snapshot();
        QCOMPARE(after.erase(table + ".lock"), std::size_t(1));
        QVERIFY(after.count(table));
        QVERIFY(after.at(table) != (before.count(table) ? before.at(table) : QByteArray()));
        after.erase(table);
        auto expected = before;
        expected.erase(table);
        QVERIFY(after == expected); // the links as they were
    }

    // The same beside the table, where a change puts its lock and its copy: whatever stands
    // there that is not a file is named and left alone, and so is the table.
    void bestTimesLockAndCopy_data()
    {
        QTest::addColumn<QString>("obstacle");
        QTest::addColumn<SaveProblem>("problem");
        QTest::newRow("lock is a folder") << "dir game/bestscores.lock" << SaveProblem::lockNotAFile;
        QTest::newRow("lock is a link to a file of the player's")
            << "link game/bestscores.lock @/other/notes" << SaveProblem::lockNotAFile;
        QTest::newRow("lock is a dangling link") << "link game/bestscores.lock @/other/nothing"
                                                 << SaveProblem::lockNotAFile;
        QTest::newRow("lock is a pipe") << "fifo game/bestscores.lock" << SaveProblem::lockNotAFile;
        QTest::newRow("copy is a folder") << "dir game/bestscores.tmp" << SaveProblem::copyNotAFile;
        QTest::newRow("copy is a link to a file of the player's")
            << "link game/bestscores.tmp @/other/notes" << SaveProblem::copyNotAFile;
        QTest::newRow("copy is a pipe") << "fifo game/bestscores.tmp" << SaveProblem::copyNotAFile;
    }
    void bestTimesLockAndCopy()
    {
        QFETCH(QString, obstacle);
        QFETCH(SaveProblem, problem);
        const Sandbox box({"table game/bestscores", "file other/notes", obstacle});
        const auto before = box.snapshot();
        for (const BestTimesSave& save : {InsertBestTime("Ann", 42, box.gameFolder()), ResetBestTimes(box.gameFolder())}) {
            QCOMPARE(save.result, BestTimesWrite::failed);
            QCOMPARE(save.problem, problem);
            QCOMPARE(QString::fromStdString(save.obstacle.string()), box.path(obstacle.split(' ')[1]));
        }
        auto after = box.snapshot();
        if (problem == SaveProblem::copyNotAFile) // the lock was taken before the copy was made
            after.erase("game/bestscores.lock");
        QVERIFY(after == before);
    }

    // The player's settings file: what the game takes the marks choice to be, whether it says
    // why on standard error, and whether it keeps a new choice there. The read never waits, and
    // a refused file leaves every byte of the folder as it was.
    void settingsFile_data()
    {
        QTest::addColumn<QStringList>("layout");
        QTest::addColumn<bool>("marks");
        QTest::addColumn<bool>("readComplains");
        QTest::addColumn<bool>("written");
        const QString name = "link config/tessaro/tessaro.conf ";
        QTest::newRow("nothing") << QStringList{} << false << false << true;
        QTest::newRow("its file") << QStringList{"settings config/tessaro/tessaro.conf"} << true << false << true;
        QTest::newRow("a file of 64 KiB") << QStringList{"settings64k config/tessaro/tessaro.conf"} << true << false
                                          << true;
        QTest::newRow("a file of 64 KiB and a byte")
            << QStringList{"settings64k+1 config/tessaro/tessaro.conf"} << false << true << false;
        QTest::newRow("link to a settings file")
            << QStringList{name + "@/other/kept.conf", "settings other/kept.conf"} << true << false << true;
        QTest::newRow("a pipe") << QStringList{"fifo config/tessaro/tessaro.conf"} << false << true << false;
        QTest::newRow("a folder") << QStringList{"dir config/tessaro/tessaro.conf"} << false << true << false;
        QTest::newRow("link to a device node")
            << QStringList{name + "@/other/null", "device other/null"} << false << true << false;
        QTest::newRow("link to a folder") << QStringList{name + "@/other/d", "dir other/d"} << false << true << false;
        QTest::newRow("chain of links to a pipe")
            << QStringList{name + "@/other/hop", "link other/hop @/other/p", "fifo other/p"} << false << true << false;
        QTest::newRow("link to nothing") << QStringList{name + "@/other/gone.conf"} << false << false << false;
        QTest::newRow("links that go round")
            << QStringList{name + "@/other/hop", "link other/hop @/config/tessaro/tessaro.conf"} << false << true
            << false;
    }
    void settingsFile()
    {
        QFETCH(QStringList, layout);
        QFETCH(bool, marks);
        QFETCH(bool, readComplains);
        QFETCH(bool, written);
        layout.prepend("dir config/tessaro");
        const Sandbox box(layout);
        const QString file = box.path("config/tessaro/tessaro.conf");
        const QByteArray configHome = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(box.path("config")));
        const auto restore = qScopeGuard([&] { qputenv("XDG_CONFIG_HOME", configHome); });
        const auto before = box.snapshot();

        bool read = !marks;
        QElapsedTimer clock;
        clock.start();
        const QString readSaid = stderrOf([&] { read = player_settings::flag(QStringLiteral("marks"), false); });
        QVERIFY(clock.elapsed() < 5000);
        QCOMPARE(read, marks);
        QCOMPARE(readSaid.count('\n'), readComplains ? 1 : 0);
        if (readComplains)
            QVERIFY2(readSaid.contains(file), qPrintable(readSaid));

        bool kept = !written;
        const QString writeSaid = stderrOf([&] { kept = player_settings::setFlag(QStringLiteral("marks"), !marks); });
        QCOMPARE(kept, written);
        QCOMPARE(writeSaid.count('\n'), written ? 0 : 1);
        if (!written) {
            QVERIFY2(writeSaid.contains(file), qPrintable(writeSaid));
            QVERIFY(box.snapshot() == before);
            return;
        }
        QCOMPARE(player_settings::flag(QStringLiteral("marks"), marks), !marks);
        if (layout.contains(QStringLiteral("settings other/kept.conf"))) {
            QVERIFY(QFileInfo(file).isSymLink());
            QVERIFY(box.snapshot().at("other/kept.conf").endsWith("marks=false\n"));
        }
    }

    // The base-directory convention: a relative XDG_CONFIG_HOME is ignored, so the settings never
    // land in the game folder, the working directory.
    void aRelativeConfigHomeIsIgnored_data()
    {
        QTest::addColumn<QByteArray>("configHome");
        QTest::addColumn<QString>("expected");
        const QString home = QDir::homePath() + "/.config/tessaro/tessaro.conf";
        QTest::newRow("absolute") << QByteArray("/somewhere/config") << "/somewhere/config/tessaro/tessaro.conf";
        QTest::newRow("relative") << QByteArray("config") << home;
        QTest::newRow("dot") << QByteArray(".") << home;
        QTest::newRow("empty") << QByteArray() << home;
    }
    void aRelativeConfigHomeIsIgnored()
    {
        QFETCH(QByteArray, configHome);
        QFETCH(QString, expected);
        const QByteArray kept = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", configHome);
        const QString name = player_settings::fileName();
        qputenv("XDG_CONFIG_HOME", kept);
        QCOMPARE(name, expected);
    }
};

QTEST_GUILESS_MAIN(TestHostileFiles)
#include "test_hostile_files.moc"
