// The player's settings file, whatever stands under its name: what the game reads from it, whether
// it writes it, and that nothing it refuses is changed. Everything stays inside a folder of the
// test's own.
#include "shell/player_settings.h"

#include "stderr_capture.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

// The largest settings file the game reads: the table expects a file of exactly this size to be
// read and one a byte longer to be refused.
constexpr qint64 MostBytes = 64 * 1024;

QByteArray settingsSaying(bool marks, qint64 size = 0)
{
    // The bare text is 21 bytes for true. With size 65536, the comment line is ';', 65513 '#' and
    // '\n', which brings the total to exactly 65536. A size of 0 adds nothing.
    QByteArray bytes = QByteArrayLiteral("[General]\nmarks=") + (marks ? "true" : "false") + "\n";
    // A comment makes up the size.
    if (size > bytes.size() + 2)
        bytes.append(';' + QByteArray(size - bytes.size() - 2, '#') + '\n');
    return bytes;
}

bool write(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    // Succeeds only if the file opened and every byte was written.
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// What a name is, as a test compares it before and after: its kind, device and bytes.
QByteArray fingerprint(const QString& path)
{
    struct stat st {};
    // lstat does not follow links, so a link is fingerprinted as itself, and a name that is not
    // there reads as absent.
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return "absent";
    // The mode in octal tells the kind and permissions, and st_rdev tells device nodes apart.
    QByteArray print = QByteArray::number(st.st_mode, 8) + ' ' + QByteArray::number(quint64(st.st_rdev));
    if (S_ISLNK(st.st_mode))
        return print + " -> " + QFile::symLinkTarget(path).toUtf8();
    // Only regular files are read; a pipe or a folder gets its mode alone, so fingerprinting never
    // waits on a pipe.
    if (S_ISREG(st.st_mode)) {
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        print += ' ' + f.readAll();
    }
    return print;
}

} // namespace

// Each row builds its own layout under m_home, and cleanup empties it afterwards, so no row sees
// another row's files.
class TestPlayerSettings : public QObject {
    Q_OBJECT
    QTemporaryDir m_home;

    // initTestCase points XDG_CONFIG_HOME at m_home/config, so this is where the game looks for
    // its file.
    QString folder() const { return m_home.filePath(QStringLiteral("config/tessaro")); }
    QString file() const { return folder() + QStringLiteral("/tessaro.conf"); }
    QString aside(const QString& name) const { return m_home.filePath(QStringLiteral("aside/") + name); }

    // Puts `what` under the settings file's name; the things links lead to lie aside.
    bool make(const QString& what)
    {
        QDir().mkpath(folder());
        // aside({}) is the aside folder itself; it is made even for rows without links, so the
        // fingerprints of its names read as absent rather than failing.
        QDir().mkpath(aside({}));
        const QString conf = file();
        if (what == "nothing")
            return true;
        if (what == "its file")
            return write(conf, settingsSaying(true));
        if (what == "a file of 64 KiB")
            return write(conf, settingsSaying(true, MostBytes));
        if (what == "a file of 64 KiB and one byte")
            return write(conf, settingsSaying(true, MostBytes + 1));
        if (what == "a pipe")
            return ::mkfifo(QFile::encodeName(conf).constData(), 0644) == 0;
        if (what == "a folder")
            return QDir().mkdir(conf);
        if (what == "a link to its file")
            return write(aside("kept.conf"), settingsSaying(true)) && QFile::link(aside("kept.conf"), conf);
        if (what == "a link to a device node")
            return ::mknod(QFile::encodeName(aside("node")).constData(), S_IFCHR | 0666, makedev(1, 3)) == 0
                   && QFile::link(aside("node"), conf);
        if (what == "a link to a folder")
            return QDir().mkdir(aside("folder")) && QFile::link(aside("folder"), conf);
        if (what == "a chain of links to a pipe")
            return ::mkfifo(QFile::encodeName(aside("pipe")).constData(), 0644) == 0
                   && QFile::link(aside("pipe"), aside("second")) && QFile::link(aside("second"), conf);
        if (what == "a link to nothing")
            return QFile::link(aside("gone.conf"), conf);
        // conf leads to aside/loop and aside/loop leads back to conf, so following either never
        // ends.
        if (what == "a loop of links")
            return QFile::link(conf, aside("loop")) && QFile::link(aside("loop"), conf);
        // Unknown text returns false, so the QVERIFY2 at the call fails and names the row.
        return false;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        // Set once for the whole run; cleanup keeps m_home's own path, so this stays valid for
        // every row.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_home.filePath(QStringLiteral("config"))));
    }

    void cleanup()
    {
        // The home folder is removed and made again, so QTemporaryDir still has a folder to delete
        // at the end.
        QDir(m_home.path()).removeRecursively();
        QDir().mkpath(m_home.path());
    }

    void whatStandsUnderTheName_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<bool>("readsMarks");  // what the game takes the choice to be
        QTest::addColumn<bool>("readComplains");
        QTest::addColumn<bool>("written");     // the choice is kept
        QTest::newRow("nothing") << "nothing" << false << false << true;
        QTest::newRow("its file") << "its file" << true << false << true;
        QTest::newRow("a file of 64 KiB") << "a file of 64 KiB" << true << false << true;
        QTest::newRow("a file of 64 KiB and one byte") << "a file of 64 KiB and one byte" << false << true << false;
        QTest::newRow("a link to its file") << "a link to its file" << true << false << true;
        QTest::newRow("a pipe") << "a pipe" << false << true << false;
        QTest::newRow("a folder") << "a folder" << false << true << false;
        QTest::newRow("a link to a device node") << "a link to a device node" << false << true << false;
        QTest::newRow("a link to a folder") << "a link to a folder" << false << true << false;
        QTest::newRow("a chain of links to a pipe") << "a chain of links to a pipe" << false << true << false;
        // A dangling link is read without complaint as unset, but the write is still refused.
        QTest::newRow("a link to nothing") << "a link to nothing" << false << false << false;
        QTest::newRow("a loop of links") << "a loop of links" << false << true << false;
    }

    void whatStandsUnderTheName()
    {
        QFETCH(QString, what);
        QFETCH(bool, readsMarks);
        QFETCH(bool, readComplains);
        QFETCH(bool, written);
        // mknod for a character device needs the superuser, so this row is skipped for anyone
        // else.
        if (what == "a link to a device node" && ::geteuid() != 0)
            QSKIP("making a device node takes the superuser");
        QVERIFY2(make(what), qPrintable(what));
        // Every name that any row can create is fingerprinted, so a refused write must leave all
        // of them as they were, whatever the row made.
        const QStringList names{file(), aside("kept.conf"), aside("node"), aside("folder"), aside("pipe"),
                                aside("second"), aside("gone.conf"), aside("loop")};
        QList<QByteArray> before;
        for (const QString& name : names)
            before << fingerprint(name);

        // The read comes back at once, whatever waits behind the name.
        bool marks = !readsMarks;
        QElapsedTimer clock;
        clock.start();
        const QString readSaid = stderrOf([&] { marks = player_settings::flag(QStringLiteral("marks"), false); });
        // Five seconds is the bound that catches a read blocking on a pipe.
        QVERIFY(clock.elapsed() < 5000);
        QCOMPARE(marks, readsMarks);
        // A refusal is exactly one line on stderr, and it names the settings file.
        QCOMPARE(readSaid.count('\n'), readComplains ? 1 : 0);
        if (readComplains)
            QVERIFY2(readSaid.contains(file()), qPrintable(readSaid));

        bool kept = !written;
        // Writes the opposite of what was read, so a kept write shows up as a change.
        const QString writeSaid = stderrOf([&] { kept = player_settings::setFlag(QStringLiteral("marks"), !readsMarks); });
        QCOMPARE(kept, written);
        QCOMPARE(writeSaid.count('\n'), written ? 0 : 1);
        if (written) {
            // The default passed is the old value, so only a stored value can return the new one.
            QCOMPARE(player_settings::flag(QStringLiteral("marks"), readsMarks), !readsMarks);
            if (what == "a link to its file") {
                QVERIFY(QFileInfo(file()).isSymLink());
                // The write went through the link into kept.conf, and the link is still a link.
                QVERIFY(fingerprint(aside("kept.conf")).endsWith("marks=false\n"));
            }
        } else {
            QVERIFY2(writeSaid.contains(file()), qPrintable(writeSaid));
            // A refused write must leave every name unchanged, down to its bytes.
            for (int i = 0; i < names.size(); ++i)
                QVERIFY2(fingerprint(names[i]) == before[i], qPrintable(names[i]));
        }
    }

    // The base-directory convention: a relative XDG_CONFIG_HOME is ignored, so the file never
    // lands in the game folder.
    void aRelativeConfigHomeIsIgnored_data()
    {
        QTest::addColumn<QByteArray>("configHome");
        QTest::addColumn<QString>("expected");
        QTest::newRow("absolute") << QByteArray("/somewhere/config") << "/somewhere/config/tessaro/tessaro.conf";
        // Relative, dot and empty values all fall back to the home folder's .config.
        QTest::newRow("relative") << QByteArray("config") << QDir::homePath() + "/.config/tessaro/tessaro.conf";
        QTest::newRow("dot") << QByteArray(".") << QDir::homePath() + "/.config/tessaro/tessaro.conf";
        QTest::newRow("empty") << QByteArray() << QDir::homePath() + "/.config/tessaro/tessaro.conf";
    }

    void aRelativeConfigHomeIsIgnored()
    {
        QFETCH(QByteArray, configHome);
        QFETCH(QString, expected);
        const QByteArray kept = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", configHome);
        const QString name = player_settings::fileName();
        // Restored before the compare, so a failing row cannot leave the variable pointing
        // somewhere else.
        qputenv("XDG_CONFIG_HOME", kept);
        QCOMPARE(name, expected);
    }
};

// Runs under a QCoreApplication, since nothing here needs a display.
QTEST_GUILESS_MAIN(TestPlayerSettings)
#include "test_player_settings.moc"
