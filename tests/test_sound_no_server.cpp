// With no audio server at all (the test runs with PULSE_SERVER naming a socket that does not
// exist) the devices open, ready for a server to come, and the game plays on in silence: every
// play is refused at once.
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
        if (audioServerAnswers())
            QSKIP("an audio server is reachable after all");
    }

    void aGoodFileOpensAndPlaysNothing()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath("tone.wav");
        QVERIFY(writeTone(file, 0.3));
        SoundDevice d(file);
        d.open();
        QVERIFY(d.isOpen());
        d.play();
        QVERIFY(!d.isPlaying());
        QCOMPARE(d.position(), 0);
        d.prev();
        d.stop();
        d.close();
        QCOMPARE(d.position(), 0);
    }

    void theGamePlaysOnInSilence()
    {
        GameWindow g;
        showWindow(g.window);
        g.button("practice")->click();
        QVERIFY(g.sound("effectsturn")->isOpen());
        QVERIFY(g.sound("effectsshufll")->isOpen());
        const Board before = g.game().board();
        clickOn(g.arrow(TurnCommand::rt1));
        QVERIFY(g.game().board() != before);
        QVERIFY(!g.sound("effectsturn")->isPlaying());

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
