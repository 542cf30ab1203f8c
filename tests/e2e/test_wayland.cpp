// The real program as a Wayland client, on a headless weston of the test's own: it starts, its
// welcome window stands on the screen without a title bar (so with no button and no window
// menu), its windows name the game's desktop entry, and Quit ends it with success.
#include "weston_desk.h"
#include "window_places.h"
#include "x_display.h"

#include "shell/welcome_window.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTest>

class TestWayland : public QObject {
    Q_OBJECT

    WestonDesk m_desk;

    // Kept where TESSARO_SHOTS_DIR names a folder, for a person to look at.
    static void keep(const QImage& shot, const char* name)
    {
        const QString dir = qEnvironmentVariable("TESSARO_SHOTS_DIR");
        if (!dir.isEmpty())
            shot.save(QDir(dir).filePath(QStringLiteral("wayland-%1.png").arg(QLatin1String(name))));
    }

private slots:
    void initTestCase()
    {
        for (const char* tool : {"weston", "weston-debug", "weston-screenshooter"})
            if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
                QSKIP(qPrintable(QStringLiteral("%1 is not installed").arg(QLatin1String(tool))));
        const QString error = m_desk.start(QStringLiteral(TESSARO_WESTON_CLICKS));
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }

    void theGameKeepsItsFramesAndEnds()
    {
        // A game folder of its own, so that the best-times file it makes stays out of the build.
        QTemporaryDir dir;
        const QDir built(QStringLiteral(TESSARO_GAME_DIR));
        for (const QString& file : built.entryList(QDir::Files))
            QVERIFY(QFile::link(built.filePath(file), dir.filePath(file)));

        QProcess program;
        QProcessEnvironment env = m_desk.environment();
        env.insert("QT_QPA_PLATFORM", "wayland");
        env.insert("PULSE_SERVER", "unix:" + dir.filePath("no-audio-server"));
        program.setProcessEnvironment(env);
        program.setWorkingDirectory(dir.path());
        program.setProcessChannelMode(QProcess::MergedChannels);
        program.setChildProcessModifier(dieWithTheTest);
        program.start(dir.filePath("tessaro"), {});
        QVERIFY2(program.waitForStarted(5000), qPrintable(program.errorString()));
        const auto kill = qScopeGuard([&] {
            program.kill();
            program.waitForFinished(5000);
        });
        const auto said = [&] { return "; the game said: " + QString::fromLocal8Bit(program.readAll().left(2000)); };
        const QString entry = QFileInfo(QStringLiteral(TESSARO_DESKTOP_ENTRY)).completeBaseName();

        const auto welcome = m_desk.waitForWindow("Tessaro", WelcomeSize, 20000);
        QVERIFY2(welcome, qPrintable("no welcome window" + said()));
        QCOMPARE(welcome->appId, entry);
        // The compositor shows the client area and nothing around it: no title bar of any kind.
        QCOMPARE(welcome->surface, welcome->client);
        // And where a title bar with its buttons would be, the screen shows the window's own
        // slide, as the window draws it here. Its first frame may still be on its way.
        WelcomeWindow drawn;
        const QImage own = drawn.grab().toImage();
        const QImage top = own.copy(0, 0, own.width(), 40);
        QImage shot;
        QElapsedTimer clock;
        clock.start();
        do
            shot = m_desk.screenshot();
        while (matchingFraction(shot, welcome->surface.topLeft(), top) < 0.99 && clock.elapsed() < 5000);
        keep(shot, "welcome");
        QVERIFY2(!shot.isNull(), "weston-screenshooter took no screenshot");
        const double topMatch = matchingFraction(shot, welcome->surface.topLeft(), top);
        QVERIFY2(topMatch >= 0.99, qPrintable(QStringLiteral("the top matches the slide by %1 only").arg(topMatch)));
        const double match = matchingFraction(shot, welcome->surface.topLeft(), own);
        QVERIFY2(match >= 0.98, qPrintable(QStringLiteral("the window matches its drawing by %1 only").arg(match)));

        m_desk.click(welcome->client.topLeft() + pixels(LoadTheGame).center());
        const auto main = m_desk.waitForWindow("Tessaro", MainSize, 10000);
        QVERIFY2(main, qPrintable("no main window" + said()));
        QCOMPARE(main->appId, entry);
        keep(m_desk.screenshot(), "main");

        m_desk.click(main->client.topLeft() + pixels(Quit).center());
        QVERIFY2(program.waitForFinished(10000), "Quit did not end the game");
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QVERIFY2(program.exitCode() == 0, qPrintable(QString::number(program.exitCode()) + said()));
    }
};

QTEST_MAIN(TestWayland)
#include "test_wayland.moc"
