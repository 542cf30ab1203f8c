// With no audio server at all (the test runs with PULSE_SERVER naming a socket that does not
// exist) the devices stay closed and the game plays on in silence.
#include "controls/command_button.h"
#include "controls/picture_box.h"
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
        Thegame g;
        showAndExpose(g);
        g.SetUpSounds();
        QVERIFY(!g.effectsturn->isOpen());
        QVERIFY(!g.effectsshufll->isOpen());

        g.practiceClick();
        const Board before = g.state().board;
        clickThroughWindow(g.arrow(TurnCommand::rt1));
        QVERIFY(g.state().board != before);

        g.newgameClick();
        g.StartClick();
        g.repeatshuflsoundTick();
        clickThroughWindow(g.mutebuton);
        clickThroughWindow(g.mutebuton);
        QCOMPARE(g.mutebuton->text(), QString("Mute"));
        QVERIFY(!g.effectsshufll->isPlaying());
        g.shuffleDraw = [] { return 0.25f; };
        g.stateForTest().shuffleCount = 39;
        g.shufle2Tick();
        QCOMPARE(int(g.state().shuffling), 0);
        g.close();
    }
};

QTEST_MAIN(TestSoundNoServer)
#include "test_sound_no_server.moc"
