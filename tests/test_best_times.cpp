/*
 * Tests the best-times table file "bestscores" and the Windows-1252 text it stores. The table is
 * ten 26-byte records: a two-byte little-endian text length, then the text, padded to 24 bytes.
 * The helpers build the expected bytes, and Folder gives each test a fresh temporary directory to
 * pass to EnsureBestTimesFile, InsertBestTime, ResetBestTimes, ReadBestTimes and
 * ReadTenthBestTime. The checks cover the bytes written, the file's inode (to tell a replacement
 * from a file left alone), the global TenthBestTime, the entries left beside the table, links,
 * permissions and stale copies. The character conversions are also checked against iconv.
 */
#include "scores/best_times_file.h"
#include "scores/program_wide.h"
#include "scores/windows1252.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <iconv.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace tessaro;
namespace fs = std::filesystem;

namespace {

// The text of an empty slot: 20 underscores, a space and 999, 24 bytes in all.
const QByteArray Placeholder = "____________________ 999";

// A record text the way the table stores it: name to 20 places, a space, the time.
QByteArray entry(const QByteArray& name, int seconds)
{
    // Truncation is on, so the name is always exactly 20 bytes. For example, "Ann" with 120
    // becomes "Ann", 17 spaces, a space and "120".
    return name.leftJustified(20, ' ', true) + ' ' + QByteArray::number(seconds);
}

QByteArray record(const QByteArray& text, char filler = '\0')
{
    QByteArray bytes;
    // Low byte first, then high byte. A 24-byte text gives 0x18 0x00.
    bytes += char(text.size() & 0xFF);
    bytes += char(text.size() >> 8);
    bytes += text;
    // Pads the record to 26 bytes with the filler. A text over 24 bytes gets no padding, so its
    // record comes out longer.
    bytes += QByteArray(24 - qMin<int>(text.size(), 24), filler);
    return bytes;
}

QByteArray fileOf(const QByteArrayList& texts)
{
    QByteArray bytes;
    for (const QByteArray& t : texts)
        bytes += record(t);
    // Fewer than ten texts are padded with placeholder records; a list longer than ten is left as
    // it is.
    for (qsizetype i = texts.size(); i < 10; ++i)
        bytes += record(Placeholder);
    return bytes;
}

// Ten entries with the given times, named P1..P10.
QByteArray tableWithTimes(const QList<int>& times)
{
    QByteArrayList texts;
    for (int i = 0; i < times.size(); ++i)
        texts << entry("P" + QByteArray::number(i + 1), times[i]);
    return fileOf(texts);
}

// The same padding as fileOf, but as texts, which is the shape ReadBestTimes returns.
QByteArrayList withPlaceholders(QByteArrayList texts)
{
    while (texts.size() < 10)
        texts << Placeholder;
    return texts;
}

class Folder {
public:
    // A QTemporaryDir is removed together with its contents when the Folder is destroyed.
    Folder() { QVERIFY(m_dir.isValid()); }
    fs::path path() const { return fs::path(m_dir.path().toStdString()); }
    QString file() const { return m_dir.filePath("bestscores"); }
    void write(const QByteArray& bytes) const
    {
        QFile f(file());
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(bytes), bytes.size());
    }
    QByteArray bytes() const
    {
        QFile f(file());
        // A missing or unreadable file reads as an empty QByteArray.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    bool exists() const { return QFileInfo::exists(file()); }
    ino_t inode() const
    {
        struct stat st {};
        // Gives 0 when stat fails. An unchanged inode alongside unchanged bytes shows the table
        // was neither rewritten in place nor replaced.
        return ::stat(QFile::encodeName(file()).constData(), &st) == 0 ? st.st_ino : 0;
    }
    QStringList entries() const { return QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot); }

private:
    QTemporaryDir m_dir;
};

QString linkText(const QString& link)
{
    char text[4096];
    // readlink does not add a terminating NUL, so exactly n bytes are taken. A failure gives a
    // null QString.
    const ssize_t n = ::readlink(QFile::encodeName(link).constData(), text, sizeof text);
    return n < 0 ? QString() : QFile::decodeName(QByteArray(text, int(n)));
}

QByteArrayList toList(const BestTimesTable& table)
{
    QByteArrayList list;
    for (const std::string& t : table)
        list << QByteArray::fromStdString(t);
    return list;
}

} // namespace

class TestBestTimes : public QObject {
    Q_OBJECT
private slots:
    // The global is cleared before each test function, so any value seen afterwards was set during
    // that test.
    void init() { TenthBestTime = 0; }

    void firstStartWritesTenPlaceholders()
    {
        Folder folder;
        QVERIFY(EnsureBestTimesFile(folder.path()));
        // Each record is 0x18 0x00 (a length of 24) followed by the placeholder, 26 bytes,
        // repeated ten times for 260 bytes.
        QCOMPARE(folder.bytes(), QByteArray("\x18\x00____________________ 999", 26).repeated(10));
        QCOMPARE(ReadTenthBestTime(folder.path()), std::int16_t(999));
        QCOMPARE(TenthBestTime, std::int16_t(999));
        // Start-up leaves a lock file beside the table.
        QCOMPARE(folder.entries(), (QStringList{"bestscores", "bestscores.lock"}));
    }

    // Steps: "ensure", "reset", or "name:seconds" for an insert.
    void workedCases_data()
    {
        QTest::addColumn<QByteArray>("before"); // null: no file
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QByteArray>("after");
        QTest::addColumn<int>("tenth");

        // Ten entries, P1 to P10, with times 10 to 100; the tenth time is 100.
        const QByteArray ten = tableWithTimes({10, 20, 30, 40, 50, 60, 70, 80, 90, 100});
        QTest::newRow("120 s into a fresh table")
            << QByteArray() << QStringList{"ensure", "Ann:120"} << fileOf({"Ann                  120"}) << 999;
        QTest::newRow("150 between a ninth of 140 and a tenth of 200")
            << tableWithTimes({10, 20, 30, 40, 50, 60, 70, 80, 140, 200}) << QStringList{"Dee:150"}
            << tableWithTimes({10, 20, 30, 40, 50, 60, 70, 80, 140}).left(9 * 26) + record(entry("Dee", 150))
            << 150;
        QTest::newRow("two players with 95 s, the first stays first")
            << QByteArray() << QStringList{"ensure", "Ann:95", "Bob:95"}
            << fileOf({entry("Ann", 95), entry("Bob", 95)}) << 999;
        QTest::newRow("a fastest time pushes the tenth out")
            << ten << QStringList{"New:5"}
            << fileOf({entry("New", 5), entry("P1", 10), entry("P2", 20), entry("P3", 30), entry("P4", 40),
                       entry("P5", 50), entry("P6", 60), entry("P7", 70), entry("P8", 80), entry("P9", 90)})
            << 90;
        QTest::newRow("an equal tenth time does not enter")
            << ten << QStringList{"Late:100"} << ten << 100;
        QTest::newRow("empty name is 20 spaces")
            << QByteArray() << QStringList{"ensure", ":83"} << fileOf({QByteArray(20, ' ') + " 83"}) << 999;
        QTest::newRow("name of 20 characters kept whole")
            << QByteArray() << QStringList{"ABCDEFGHIJKLMNOPQRST:7"} << fileOf({"ABCDEFGHIJKLMNOPQRST 7"}) << 999;
        QTest::newRow("longer name keeps its first 20")
            << QByteArray() << QStringList{"ABCDEFGHIJKLMNOPQRSTUVWXYZ:7"} << fileOf({"ABCDEFGHIJKLMNOPQRST 7"})
            << 999;
        QTest::newRow("no time of 999 or more enters a fresh table")
            << QByteArray() << QStringList{"ensure", "Slow:999"} << fileOf({}) << 999;
        QTest::newRow("0 s is written as a space and 0")
            << QByteArray() << QStringList{"ensure", "Zed:0"} << fileOf({entry("Zed", 0)}) << 999;
        QTest::newRow("names are stored in Windows-1252")
            << QByteArray() << QStringList{QString::fromUtf8("Zoë Łódź €:30")}
            << fileOf({entry("Zo\xeb ?\xf3""d? \x80", 30)}) << 999;
        QTest::newRow("an insert into a missing file starts from placeholders")
            << QByteArray() << QStringList{"Ann:50"} << fileOf({entry("Ann", 50)}) << 999;
        QTest::newRow("reset") << ten << QStringList{"reset"} << fileOf({}) << 999;
        QTest::newRow("start-up keeps an existing file to the byte")
            << record(entry("Kim", 12), '\x7f').repeated(10) << QStringList{"ensure"}
            << record(entry("Kim", 12), '\x7f').repeated(10) << 12;
    }
    void workedCases()
    {
        QFETCH(QByteArray, before);
        QFETCH(QStringList, steps);
        QFETCH(QByteArray, after);
        QFETCH(int, tenth);

        Folder folder;
        if (!before.isNull())
            folder.write(before);
        for (const QString& step : steps) {
            if (step == "ensure") {
                QVERIFY(EnsureBestTimesFile(folder.path()));
            } else if (step == "reset") {
                QCOMPARE(ResetBestTimes(folder.path()).result, BestTimesWrite::written);
            } else {
                // The last colon splits the step, so ":83" gives an empty name and the time 83.
                const qsizetype colon = step.lastIndexOf(':');
                InsertBestTime(step.left(colon).toStdU16String(), std::int16_t(step.mid(colon + 1).toInt()),
                               folder.path());
            }
        }
        QCOMPARE(folder.bytes(), after);
        // When the last step is "ensure", only the value read back from the file is checked.
        if (steps.last() != "ensure")
            QCOMPARE(TenthBestTime, std::int16_t(tenth));
        QCOMPARE(ReadTenthBestTime(folder.path()), std::int16_t(tenth));
        // Beside the table, at most the lock that changes take; no copy is left over.
        QStringList entries = folder.entries();
        // A lock may or may not be left, so it is removed before the comparison.
        entries.removeOne("bestscores.lock");
        QCOMPARE(entries, QStringList{"bestscores"});
    }

    void insertReportsWhatItDid()
    {
        Folder folder;
        QVERIFY(EnsureBestTimesFile(folder.path()));
        const ino_t fresh = folder.inode();
        // Times of 999 and below 0 are rejected without touching the file, as the unchanged inode
        // shows.
        QCOMPARE(InsertBestTime("Slow", 999, folder.path()).result, BestTimesWrite::unchanged);
        QCOMPARE(InsertBestTime("Odd", -5, folder.path()).result, BestTimesWrite::unchanged);
        QCOMPARE(folder.inode(), fresh); // not rewritten
        QCOMPARE(InsertBestTime("Ann", 10, folder.path()).result, BestTimesWrite::written);
        QCOMPARE(toList(ReadBestTimes(folder.path())), withPlaceholders({entry("Ann", 10)}));
    }

    // Each file is read, then start-up runs on it; nothing may change it.
    void damagedFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArrayList>("texts");
        QTest::addColumn<int>("tenth");

        QByteArrayList ten;
        for (int i = 1; i <= 10; ++i)
            ten << entry("P" + QByteArray::number(i), 100 + i);
        const QByteArray good = fileOf(ten);
        // Replaces record n, counted from 1, in its 26-byte slot; for n = 3 that is bytes 52 to
        // 77.
        auto with = [&](int n, const QByteArray& recordBytes) {
            return good.left((n - 1) * 26) + recordBytes + good.mid(n * 26);
        };
        // The texts a read should return when record n reads as `text`. `except` expects the
        // placeholder where a record is unreadable.
        auto readAs = [&](int n, const QByteArray& text) {
            QByteArrayList texts = ten;
            texts[n - 1] = text;
            return texts;
        };
        auto except = [&](int n) { return readAs(n, Placeholder); };

        // A length of 25 is over the 24-byte limit, so record 3 is unreadable. Record 10 is
        // intact, so the tenth time stays 110.
        QTest::newRow("length above 24") << with(3, QByteArray("\x19\x00", 2) + QByteArray(24, 'x')) << except(3) << 110;
        // Here record 10 is the unreadable one, so the tenth slot reads as the placeholder's 999.
        QTest::newRow("length 65535") << with(10, QByteArray("\xff\xff") + QByteArray(24, '7')) << except(10) << 999;
        QTest::newRow("time without digits") << with(2, record(QByteArray(20, 'N') + " ab")) << except(2) << 110;
        QTest::newRow("only spaces after the name") << with(2, record(QByteArray(20, 'N') + "   ")) << except(2)
                                                    << 110;
        QTest::newRow("a time of four digits") << with(10, record(QByteArray(20, 'N') + "1234")) << except(10)
                                               << 999;
        QTest::newRow("text shorter than a name") << with(4, record("hello 12")) << except(4) << 110;
        QTest::newRow("empty text") << with(5, record("")) << except(5) << 110;
        // 250 bytes leave record 10 with only 16 of its 26 bytes, so it is unreadable.
        QTest::newRow("record 10 cut off") << good.left(250) << except(10) << 999;
        QTest::newRow("only the filler of record 10 missing")
            << with(10, record(entry("Q", 99))).chopped(1) << readAs(10, entry("Q", 99)) << 99;
        // Bytes after the 260th are ignored.
        QTest::newRow("longer than 260 bytes") << good + "more bytes" << ten << 110;
        QTest::newRow("empty file") << QByteArray("") << withPlaceholders({}) << 999;
        QTest::newRow("digits end at the first other character")
            << with(1, record(QByteArray(20, 'A') + " 83x")) << readAs(1, QByteArray(20, 'A') + " 83x") << 110;
        QTest::newRow("extra spaces before the time")
            << with(10, record(QByteArray(20, 'A') + "   7")) << readAs(10, QByteArray(20, 'A') + "   7") << 7;
    }
    void damagedFiles()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArrayList, texts);
        QFETCH(int, tenth);

        Folder folder;
        folder.write(bytes);
        const ino_t inode = folder.inode();
        // Start-up on a damaged file succeeds; the checks that follow show it neither rewrote nor
        // replaced the file.
        QVERIFY(EnsureBestTimesFile(folder.path()));
        QCOMPARE(toList(ReadBestTimes(folder.path())), texts);
        QCOMPARE(ReadTenthBestTime(folder.path()), std::int16_t(tenth));
        QCOMPARE(folder.bytes(), bytes);
        QCOMPARE(folder.inode(), inode);
    }

    void insertIntoADamagedFileKeepsEveryReadableRecord()
    {
        Folder folder;
        QByteArray bytes = tableWithTimes({10, 20, 30, 40, 50, 60, 70, 80, 90, 99});
        // A length of 0x40, which is 64, makes record 3 unreadable.
        bytes.replace(2 * 26, 26, QByteArray("\x40\x00", 2) + QByteArray(24, '#')); // record 3 unreadable
        // entry("P10", 99) is 23 bytes, so this removes its only filler byte; record 10 stays
        // readable.
        bytes.chop(1); // and the file one filler byte short
        folder.write(bytes);

        QCOMPARE(InsertBestTime("Ann", 95, folder.path()).result, BestTimesWrite::written);
        // The unreadable record is dropped, and Ann's 95 is sorted in among the nine readable
        // records; the result is ten records.
        QCOMPARE(folder.bytes(),
                 fileOf({entry("P1", 10), entry("P2", 20), entry("P4", 40), entry("P5", 50), entry("P6", 60),
                         entry("P7", 70), entry("P8", 80), entry("P9", 90), entry("Ann", 95), entry("P10", 99)}));
        QCOMPARE(TenthBestTime, std::int16_t(99));
    }

    void damagedFileThatNothingBeatsIsLeftAlone()
    {
        Folder folder;
        // 100 bytes hold three whole records, 78 bytes, plus 22 bytes of the fourth.
        const QByteArray bytes = tableWithTimes({10, 20, 30}).left(100);
        folder.write(bytes);
        const ino_t inode = folder.inode();
        QCOMPARE(InsertBestTime("Slow", 999, folder.path()).result, BestTimesWrite::unchanged);
        QCOMPARE(folder.bytes(), bytes);
        QCOMPARE(folder.inode(), inode);
    }

    void somethingElseNamedBestscores()
    {
        Folder folder;
        // Makes a directory where the table file belongs.
        QVERIFY(QDir(folder.file()).mkpath("."));
        // Start-up still reports success, and reads give the empty table. Insert and reset fail
        // with notAFile, and the directory is left alone with no lock beside it.
        QVERIFY(EnsureBestTimesFile(folder.path()));
        QCOMPARE(toList(ReadBestTimes(folder.path())), withPlaceholders({}));
        QCOMPARE(ReadTenthBestTime(folder.path()), std::int16_t(999));
        const BestTimesSave save = InsertBestTime("Ann", 10, folder.path());
        QCOMPARE(save.result, BestTimesWrite::failed);
        QCOMPARE(save.problem, SaveProblem::notAFile);
        QCOMPARE(ResetBestTimes(folder.path()).problem, SaveProblem::notAFile);
        QVERIFY(QFileInfo(folder.file()).isDir());
        QCOMPARE(folder.entries(), QStringList{"bestscores"});
    }

    // The player keeps the table elsewhere (a synced folder, say) and links to it.
    void aLinkedTableIsChangedWhereItLies_data()
    {
        QTest::addColumn<QStringList>("links"); // name -> text, each leading to the next
        QTest::addColumn<QString>("table");     // where the table lies, under the other folder
        QTest::addColumn<bool>("exists");
        QTest::newRow("absolute link") << QStringList{"bestscores", "@/times"} << "times" << true;
        QTest::newRow("relative link") << QStringList{"bestscores", "../other/times"} << "times" << true;
        QTest::newRow("two links") << QStringList{"bestscores", "@/hop", "@/hop", "deeper/times"} << "deeper/times"
                                   << true;
        QTest::newRow("link to a table not made yet") << QStringList{"bestscores", "@/times"} << "times" << false;
    }
    void aLinkedTableIsChangedWhereItLies()
    {
        QFETCH(QStringList, links);
        QFETCH(QString, table);
        QFETCH(bool, exists);
        QTemporaryDir root;
        const QString game = root.filePath("game"), other = root.filePath("other");
        QVERIFY(QDir().mkpath(game) && QDir().mkpath(other + "/deeper"));
        const QString tableFile = other + "/" + table;
        const QByteArray before = tableWithTimes({10, 20, 30});
        if (exists) {
            QFile f(tableFile);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(before);
        }
        // The list holds pairs of link name and target. '@' stands for the other folder; the first
        // link is made in the game folder.
        for (int i = 0; i < links.size(); i += 2) {
            const QString at = i == 0 ? game + "/" + links[i] : QString(links[i]).replace('@', other);
            // The target text is stored as given, so "../other/times" resolves relative to the
            // game folder.
            QVERIFY(QFile::link(QString(links[i + 1]).replace('@', other), at));
        }
        const fs::path folder(game.toStdString());
        QVERIFY(EnsureBestTimesFile(folder));
        QCOMPARE(ReadBestTimes(folder)[0], exists ? entry("P1", 10).toStdString() : std::string(Placeholder));

        const BestTimesSave save = InsertBestTime("Ann", 15, folder);
        QCOMPARE(save.result, BestTimesWrite::written);
        // The reported file is the table the links lead to, compared after resolving both paths.
        QCOMPARE(QFileInfo(QString::fromStdString(save.file.string())).canonicalFilePath(),
                 QFileInfo(tableFile).canonicalFilePath());
        // The link itself is kept and still holds its original target text.
        QCOMPARE(linkText(game + "/bestscores"), QString(links[1]).replace('@', other));
        QFile f(tableFile);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // Ann's 15 goes between P1's 10 and P2's 20.
        QCOMPARE(f.readAll(), exists ? fileOf({entry("P1", 10), entry("Ann", 15), entry("P2", 20), entry("P3", 30)})
                                     : fileOf({entry("Ann", 15)}));
        // The lock and the copy belong beside the table, not beside the link.
        QCOMPARE(QDir(game).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System), QStringList{"bestscores"});
        const QFileInfo placed(tableFile);
        QCOMPARE(placed.dir().entryList({placed.fileName() + ".*"}, QDir::AllEntries | QDir::System),
                 QStringList{placed.fileName() + ".lock"});
    }

    void linksThatGoRoundAreNotFollowedForever()
    {
        Folder folder;
        // A link named "bestscores" that points to itself makes resolving it fail with ELOOP.
        // Reads still give the empty table.
        QVERIFY(QFile::link("bestscores", folder.file()));
        const BestTimesSave save = InsertBestTime("Ann", 10, folder.path());
        QCOMPARE(save.result, BestTimesWrite::failed);
        QCOMPARE(save.error, ELOOP);
        QCOMPARE(toList(ReadBestTimes(folder.path())), withPlaceholders({}));
    }

    // Even the superuser's game leaves alone a table that its player made read-only.
    void aReadOnlyTableIsNotReplaced()
    {
        Folder folder;
        folder.write(tableWithTimes({10, 20, 30}));
        // Mode 0444: readable by all, writable by none.
        QVERIFY(QFile::setPermissions(folder.file(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        const ino_t inode = folder.inode();
        // Both insert and reset report readOnlyFile and leave the bytes, the inode and the mode as
        // they were.
        for (const BestTimesSave& save : {InsertBestTime("Ann", 15, folder.path()), ResetBestTimes(folder.path())}) {
            QCOMPARE(save.result, BestTimesWrite::failed);
            QCOMPARE(save.problem, SaveProblem::readOnlyFile);
        }
        QCOMPARE(folder.bytes(), tableWithTimes({10, 20, 30}));
        QCOMPARE(folder.inode(), inode);
        struct stat st {};
        QCOMPARE(::stat(QFile::encodeName(folder.file()).constData(), &st), 0);
        QCOMPARE(st.st_mode & 07777, 0444u);
        // Nothing to change is no failure.
        QCOMPARE(InsertBestTime("Slow", 999, folder.path()).result, BestTimesWrite::unchanged);
    }

    // Copies that writers of the old kind left when they died, named after their process.
    void copiesOfDeadWritersAreRemovedByTheNextSave()
    {
        Folder folder;
        QVERIFY(EnsureBestTimesFile(folder.path()));
        // The child exits at once, and waitpid reaps it, leaving a process ID whose process no
        // longer runs.
        const pid_t dead = ::fork();
        if (dead == 0)
            ::_exit(0);
        QCOMPARE(::waitpid(dead, nullptr, 0), dead);
        const QString deadCopy = QString("bestscores.%1.tmp").arg(dead);
        const QString liveCopy = QString("bestscores.%1.tmp").arg(::getpid());
        // Four stray copies: one for the dead ID, one for this process, one with no number and one
        // whose tag is not a number.
        for (const QString& name : {deadCopy, liveCopy, QString("bestscores.tmp"), QString("bestscores.x1.tmp")}) {
            QFile f(QDir(QString::fromStdString(folder.path().string())).filePath(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("half a table");
        }
        QCOMPARE(InsertBestTime("Ann", 15, folder.path()).result, BestTimesWrite::written);
        // Only the dead writer's copy and the unnumbered "bestscores.tmp" are removed; the live
        // process's copy and the non-numeric one stay. The list comes back sorted by name.
        QCOMPARE(folder.entries(), (QStringList{"bestscores", liveCopy, "bestscores.lock", "bestscores.x1.tmp"}));
    }

    void namesInWindows1252_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("stored");
        QTest::newRow("ASCII") << "Ann" << QByteArray("Ann");
        QTest::newRow("Latin-1 letters") << QString::fromUtf8("Zoë Ørsted ÿ") << QByteArray("Zo\xeb \xd8rsted \xff");
        // The 27 characters the code page places at 0x80 to 0x9F, which leaves out 0x81, 0x8D,
        // 0x8F, 0x90 and 0x9D.
        QTest::newRow("the code page's own 0x80..0x9F")
            << QString::fromUtf8("€‚ƒ„…†‡ˆ‰Š‹ŒŽ‘’“”•–—˜™š›œžŸ")
            << QByteArray("\x80\x82\x83\x84\x85\x86\x87\x88\x89\x8a\x8b\x8c\x8e\x91\x92\x93\x94\x95\x96\x97\x98"
                          "\x99\x9a\x9b\x9c\x9e\x9f");
        // Ł, ź, 日 and 本 have no byte in the code page; ó maps to 0xF3.
        QTest::newRow("no single-byte form") << QString::fromUtf8("Łódź 日本") << QByteArray("?\xf3""d? ??");
        // A character beyond U+FFFF takes a surrogate pair in UTF-16 but must still become a
        // single '?'.
        QTest::newRow("beyond the first plane, one ? each") << QString::fromUtf8("a😀b𝄞") << QByteArray("a?b?");
        QTest::newRow("lone surrogates") << (QString(QChar(0xD800)) + "x" + QChar(0xDC00)) << QByteArray("?x?");
        QTest::newRow("C1 controls the code page leaves free")
            << (QString(QChar(0x81)) + QChar(0x8D) + QChar(0x8F) + QChar(0x90) + QChar(0x9D) + QChar(0x80))
            << QByteArray("\x81\x8d\x8f\x90\x9d?");
    }
    void namesInWindows1252()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, stored);
        QCOMPARE(QByteArray::fromStdString(utf16ToWindows1252(name.toStdU16String())), stored);
        // The UTF-8 conversion is skipped for the lone-surrogate row, whose text cannot be carried
        // in UTF-8.
        if (!name.contains(QChar(0xD800)))
            QCOMPARE(QByteArray::fromStdString(utf8ToWindows1252(name.toUtf8().toStdString())), stored);
        // Shown again as typed wherever every character had a byte.
        if (!stored.contains('?'))
            QCOMPARE(QString::fromStdU16String(windows1252ToUtf16(stored.toStdString())), name);
    }

    void malformedUtf8_data()
    {
        QTest::addColumn<QByteArray>("utf8");
        QTest::addColumn<QByteArray>("stored");
        QTest::newRow("cut-off sequence at the end") << QByteArray("ab\xc3") << QByteArray("ab?");
        // "A" is split off so that it is not read as part of the hex escape. A sequence cut short
        // becomes one '?'. The overlong, surrogate and above-range forms below give one '?' per
        // byte.
        QTest::newRow("cut-off sequence inside") << QByteArray("\xe2\x82" "A") << QByteArray("?A");
        QTest::newRow("overlong slash") << QByteArray("\xc0\xaf") << QByteArray("??");
        QTest::newRow("overlong three bytes") << QByteArray("\xe0\x80\xaf") << QByteArray("???");
        QTest::newRow("encoded surrogate") << QByteArray("\xed\xa0\x80") << QByteArray("???");
        QTest::newRow("above U+10FFFF") << QByteArray("\xf4\x90\x80\x80") << QByteArray("????");
        QTest::newRow("stray continuation and FF") << QByteArray("\x80x\xff") << QByteArray("?x?");
        QTest::newRow("euro sign") << QByteArray("\xe2\x82\xac") << QByteArray("\x80");
    }
    void malformedUtf8()
    {
        QFETCH(QByteArray, utf8);
        QFETCH(QByteArray, stored);
        QCOMPARE(QByteArray::fromStdString(utf8ToWindows1252(utf8.toStdString())), stored);
    }

    // Checked against the C library's own table of the code page.
    void everyByteShowsAndComesBack()
    {
        // iconv converts from CP1252 to UTF-8 one byte at a time. Each byte must also round-trip
        // through the project's own conversions.
        iconv_t cd = iconv_open("UTF-8", "CP1252");
        QVERIFY(cd != iconv_t(-1));
        for (int b = 0; b < 256; ++b) {
            const std::string one(1, char(b));
            const std::string utf8 = windows1252ToUtf8(one);
            QCOMPARE(utf8ToWindows1252(utf8), one);
            QCOMPARE(utf16ToWindows1252(windows1252ToUtf16(one)), one);
            QCOMPARE(QString::fromStdU16String(windows1252ToUtf16(one)), QString::fromUtf8(utf8));

            char in[1] = {char(b)};
            char out[8] = {};
            char* inp = in;
            char* outp = out;
            std::size_t inLeft = 1, outLeft = sizeof out;
            // iconv returns (size_t)-1 for a byte it cannot convert; only the five bytes the code
            // page leaves unassigned may fail.
            if (iconv(cd, &inp, &inLeft, &outp, &outLeft) != std::size_t(-1))
                QCOMPARE(QByteArray(out, int(outp - out)), QByteArray::fromStdString(utf8));
            else
                QVERIFY2(b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D, qPrintable(QString::number(b, 16)));
        }
        iconv_close(cd);
    }
};

QTEST_GUILESS_MAIN(TestBestTimes)
#include "test_best_times.moc"
