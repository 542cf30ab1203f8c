// With no audio server at all (the test runs with PULSE_SERVER naming a socket that does not
// exist) the devices stay closed and the game plays on in silence.
#include "window_fixture.h"

#include "test_sound_support.h"

#include <QDir>
#include <QTemporaryDir>

using namespace tessaro;

class TestSoundNoServer : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (!QMediaDevices::audioOutputs().isEmpty())
            QSKIP("an audio output is reachable after all");
    }

    void aGoodFileStillLeavesTheDeviceClosed()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath("tone.wav");
        QVERIFY(writeTone(file, 0.3));
        SoundDevice d(file);
        d.open();
        QVERIFY(!d.isOpen());
        d.play();
        QVERIFY(!d.isPlaying());
        d.prev();
        d.stop();
        d.close();
        QCOMPARE(d.position(), 0);
    }

    void theGamePlaysOnInSilence()
    {
        GameWindow g;
        showWindow(g.window);
        soundEffects(g.window).open();
        QVERIFY(!g.sound("effectsturn")->isOpen());
        QVERIFY(!g.sound("effectsshufll")->isOpen());

        g.button("practice")->click();
        const Board before = g.game().board();
        clickOn(g.arrow(TurnCommand::rt1));
        QVERIFY(g.game().board() != before);

        g.button("newgame")->click();
        g.button("Start")->click();
        g.clock.advance(2500); // the shuffle sound's first repeat
        CommandButton* mute = g.button("mutebuton");
        clickOn(mute);
        clickOn(mute);
        QCOMPARE(mute->text(), QString("Mute"));
        QVERIFY(!g.sound("effectsshufll")->isPlaying());
        g.clock.advance(700 * ShuffleLength);
        QCOMPARE(g.game().phase(), Phase::Playing);
        clickOn(g.arrow(TurnCommand::up3));
        QCOMPARE(g.game().moves(), 1);
        g.window.close();
    }
};

QTEST_MAIN(TestSoundNoServer)
#include "test_sound_no_server.moc"
