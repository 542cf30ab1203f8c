// Whatever stands under the names of the game's pictures and of its best-times file (a pipe, a
// device, a folder, or a link to one of them), the real program on a real display loads its
// windows, goes on answering clicks, and ends on Quit; whatever stands under the name of the
// player's settings, it shows its first window.
#include "window_places.h"
#include "x_display.h"

#include "view/box_places.h"
#include "view/picture_names.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace tessaro;

namespace {

// Every name the game reads a picture or its table from.
QStringList namesTheGameReads()
{
    QStringList names{QStringLiteral("bestscores")};
    for (const auto& list : {allBlockPictureNames(), allInspectorPictureNames()})
        for (const std::string& name : list)
            names << QString::fromStdString(name);
    return names;
}

// Puts `kind` under `name`; links lead to one thing of that kind made aside.
bool makeSpecial(const QString& kind, const QDir& game, const QString& name)
{
    const QString path = game.filePath(name);
    const QString aside = game.filePath(QStringLiteral("../aside"));
    if (kind == "pipe")
        return ::mkfifo(QFile::encodeName(path).constData(), 0644) == 0;
    if (kind == "folder")
        return QDir().mkdir(path);
    if (kind == "link to a pipe")
        return (QFileInfo::exists(aside) || ::mkfifo(QFile::encodeName(aside).constData(), 0644) == 0)
            && QFile::link(aside, path);
    if (kind == "link to a folder")
        return (QFileInfo::exists(aside) || QDir().mkdir(aside)) && QFile::link(aside, path);
    return QFile::link(kind.mid(QStringLiteral("link to ").size()), path);
}

} // namespace

class TestSpecialFiles : public OwnDisplayTest {
    Q_OBJECT

private slots:
    void theGameAnswersAndQuits_data()
    {
        QTest::addColumn<QString>("kind");
        for (const char* kind : {"pipe", "folder", "link to /dev/zero", "link to /dev/urandom", "link to a pipe",
                                 "link to a folder"})
            QTest::newRow(kind) << QString::fromLatin1(kind);
    }
    void theGameAnswersAndQuits()
    {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkpath("game"));
        const QDir game(dir.filePath("game"));
        // The program and the sounds are the build's own; every picture and the table are not.
        const QDir built(QStringLiteral(TESSARO_GAME_DIR));
        for (const char* file : {"tessaro", "Seetch.wav", "shufll.wav"})
            QVERIFY(QFile::link(built.filePath(file), game.filePath(file)));
        for (const QString& name : namesTheGameReads())
            QVERIFY2(makeSpecial(kind, game, name), qPrintable(name));

        QProcess program;
        QVERIFY2(startGame(program, *m_x, game.filePath("tessaro"), game.path(), dir.path()),
                 qPrintable(program.errorString()));
        const auto kill = qScopeGuard([&] {
            program.kill();
            program.waitForFinished(5000);
        });

        const auto welcome = m_x->waitForWindow("Tessaro", WelcomeSize, 20000);
        QVERIFY2(welcome, qPrintable("no welcome window; the game said: " + QString::fromLocal8Bit(program.readAll().left(2000))));
        m_x->click(welcome->geometry.topLeft() + pixels(LoadTheGame).center());
        const auto main = m_x->waitForWindow("Tessaro", MainSize, 10000);
        QVERIFY2(main, "no main window: the best-times file held up its load");
        const QPoint at = main->geometry.topLeft();

        // Practice loads every box of the block, a cube click the inspector, a turn both
        // again; the Best Times window, asked for last, can only come once all that is done.
        m_x->click(at + pixels(Practice).center());
        m_x->click(at + pixels(placeOf(BlockBox::c22).twips).center());
        m_x->click(at + pixels({8203, 2353, 1095, 585}).center()); // up1
        m_x->click(at + pixels(BestTimesButton).center());
        QVERIFY2(m_x->waitForWindow("Best Times", BestTimesSize, 10000), "the game stopped answering");

        // A game held up by a file never ends; one that answers ends in a fraction of a second,
        // and more only when the shared machine is busy, so the wait is generous and the time
        // is reported rather than judged.
        QElapsedTimer sinceQuit;
        m_x->click(at + pixels(Quit).center());
        sinceQuit.start();
        QVERIFY2(program.waitForFinished(10000), "Quit did not end the game");
        qInfo("Quit ended the game in %lld ms", sinceQuit.elapsed());
        QCOMPARE(program.exitCode(), 0);
        const QByteArray said = program.readAll();
        QVERIFY2(said.contains("tessaro: cannot show picture f1.bmp: not a regular file\n"), said.left(2000).constData());
    }

    // The player's settings are read before the first window: nothing under their name may hold
    // that window up or take the memory of a file many times the size of the game's.
    void theSettingsNeverHoldTheStart_data()
    {
        QTest::addColumn<QString>("kind");
        for (const char* kind : {"pipe", "folder", "file of 2 GiB", "link to /dev/zero"})
            QTest::newRow(kind) << QString::fromLatin1(kind);
    }
    void theSettingsNeverHoldTheStart()
    {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        const QDir config(dir.filePath("config/tessaro"));
        QVERIFY(config.mkpath("."));
        const QString settings = config.filePath("tessaro.conf");
        if (kind == "file of 2 GiB") {
            // Sparse: it takes no room on the disk, only its size is told.
            QFile big(settings);
            QVERIFY(big.open(QIODevice::WriteOnly) && big.resize(qint64(2) << 30));
        } else {
            QVERIFY(makeSpecial(kind, config, "tessaro.conf"));
        }

        QProcess program;
        QVERIFY2(startGame(program, *m_x, TESSARO_GAME_DIR "/tessaro", TESSARO_GAME_DIR, dir.path()),
                 qPrintable(program.errorString()));
        const auto kill = qScopeGuard([&] {
            program.kill();
            program.waitForFinished(5000);
        });
        QVERIFY2(m_x->waitForWindow("Tessaro", WelcomeSize, 20000), "the settings held up the welcome window");
        program.waitForReadyRead(2000);
        const QByteArray said = program.readAll();
        QVERIFY2(said.startsWith("tessaro: cannot read the settings in " + QFile::encodeName(settings)) && said.count('\n') == 1,
                 said.left(2000).constData());
    }
};

QTEST_GUILESS_MAIN(TestSpecialFiles)
#include "test_special_files.moc"
