// The commands that each of the main window's sound operations sends, and the mute switch.
// Only the words sent are checked here, so no audio server is needed.
#include "controls/command_button.h"
#include "controls/picture_box.h"
#include "test_sound_support.h"

#include <QTimer>

#include <map>

using namespace tessaro;

class TestSoundEffects : public QObject {
    Q_OBJECT
private slots:
    void operationsSendTheirCommandsInOrder_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QStringList>("words");
        QTest::newRow("SetUpSounds") << "SetUpSounds" << QStringList{"turn:open", "shufll:open"};
        QTest::newRow("PlayTurnSound") << "PlayTurnSound" << QStringList{"turn:play"};
        QTest::newRow("RewindTurnSound") << "RewindTurnSound" << QStringList{"turn:prev", "turn:stop"};
        QTest::newRow("RestartShuffleSound") << "RestartShuffleSound" << QStringList{"shufll:prev", "shufll:play"};
        QTest::newRow("EndShuffleSounds") << "EndShuffleSounds"
                                          << QStringList{"turn:prev", "turn:stop", "shufll:stop"};
        QTest::newRow("ReleaseSounds") << "ReleaseSounds" << QStringList{"turn:close", "shufll:close"};
    }
    void operationsSendTheirCommandsInOrder()
    {
        QFETCH(QString, operation);
        QFETCH(QStringList, words);
        Thegame g;
        SoundLog log(g);
        const std::map<QString, void (Thegame::*)()> operations = {
            {"SetUpSounds", &Thegame::SetUpSounds},
            {"PlayTurnSound", &Thegame::PlayTurnSound},
            {"RewindTurnSound", &Thegame::RewindTurnSound},
            {"RestartShuffleSound", &Thegame::RestartShuffleSound},
            {"EndShuffleSounds", &Thegame::EndShuffleSounds},
            {"ReleaseSounds", &Thegame::ReleaseSounds}};
        (g.*operations.at(operation))();
        QCOMPARE(log.take(), words);
    }

    // The load step leaves the devices to the window's first paint, after which they open at
    // once, unless Mute was pressed before.
    void loadOpensTheSoundsJustAfterTheFirstPaint_data()
    {
        QTest::addColumn<bool>("mutedFirst");
        QTest::addColumn<QStringList>("wordsAfterPaint");
        QTest::newRow("sound on") << false << QStringList{"turn:open", "shufll:open"};
        QTest::newRow("muted before the paint") << true << QStringList{};
    }
    void loadOpensTheSoundsJustAfterTheFirstPaint()
    {
        QFETCH(bool, mutedFirst);
        QFETCH(QStringList, wordsAfterPaint);
        Thegame g;
        SoundLog log(g);
        g.load();
        if (mutedFirst)
            g.ToggleMute();
        log.take();
        QCoreApplication::processEvents();
        QVERIFY(log.take().isEmpty());

        showAndExpose(g);
        // What the event loop does before it takes the player's next click.
        QCoreApplication::processEvents();
        QCOMPARE(log.take(), wordsAfterPaint);
        // Only the first paint.
        g.repaint();
        QCoreApplication::processEvents();
        QVERIFY(log.take().isEmpty());
    }

    void muteSwitch_data()
    {
        QTest::addColumn<int>("muted");
        QTest::addColumn<int>("shuffling");
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<int>("mutedAfter");
        QTest::addColumn<QString>("caption");
        const QStringList closeBoth{"turn:close", "shufll:close"};
        const QStringList openBoth{"turn:open", "shufll:open"};
        QTest::newRow("mute") << 0 << 0 << closeBoth << 1 << "Sound";
        QTest::newRow("mute in a shuffle") << 0 << 1 << closeBoth << 1 << "Sound";
        QTest::newRow("unmute") << 1 << 0 << openBoth << 0 << "Mute";
        QTest::newRow("unmute in a shuffle") << 1 << 1 << (openBoth + QStringList{"shufll:play"}) << 0 << "Mute";
    }
    void muteSwitch()
    {
        QFETCH(int, muted);
        QFETCH(int, shuffling);
        QFETCH(QStringList, words);
        QFETCH(int, mutedAfter);
        QFETCH(QString, caption);
        Thegame g;
        g.stateForTest().muted = muted;
        g.stateForTest().shuffling = shuffling;
        g.mutebuton->setText(muted ? "Sound" : "Mute");
        SoundLog log(g);
        g.ToggleMute();
        QCOMPARE(log.take(), words);
        QCOMPARE(int(g.state().muted), mutedAfter);
        QCOMPARE(g.mutebuton->text(), caption);
        QCOMPARE(int(g.state().shuffling), shuffling);
    }

    void mutebutonAlternatesFromMute()
    {
        Thegame g;
        showAndExpose(g);
        QCOMPARE(g.mutebuton->text(), QString("Mute"));
        QCOMPARE(int(g.state().muted), 0);
        QStringList captions;
        for (int i = 0; i < 3; ++i) {
            clickThroughWindow(g.mutebuton);
            captions << g.mutebuton->text();
        }
        QCOMPARE(captions, QStringList({"Sound", "Mute", "Sound"}));
        QCOMPARE(int(g.state().muted), 1);
    }

    // The moments at which the rest of the game calls on the sounds.
    void gameEventsReachTheSounds()
    {
        Thegame g;
        showAndExpose(g);
        SoundLog log(g);

        g.practiceClick();
        QVERIFY(log.take().isEmpty());
        // Press and release rewind, the click turns the row and plays.
        clickThroughWindow(g.arrow(TurnCommand::up2));
        QCOMPARE(log.take(), QStringList({"turn:prev", "turn:stop", "turn:play"}));

        g.newgameClick();
        g.StartClick();
        QVERIFY(log.take().isEmpty());
        QVERIFY(g.repeatshuflsound->isActive());
        QCOMPARE(g.repeatshuflsound->interval(), 2500);
        g.repeatshuflsoundTick();
        QCOMPARE(log.take(), QStringList({"shufll:prev", "shufll:play"}));

        // Muted in the shuffle: the devices close, the ticks still send their words.
        clickThroughWindow(g.mutebuton);
        g.repeatshuflsoundTick();
        QCOMPARE(log.take(), QStringList({"turn:close", "shufll:close", "shufll:prev", "shufll:play"}));
        clickThroughWindow(g.mutebuton);
        QCOMPARE(log.take(), QStringList({"turn:open", "shufll:open", "shufll:play"}));

        // The fortieth move ends the shuffle: its sound timer stops and both sounds stop.
        g.shuffleDraw = [] { return 0.5f; };
        g.stateForTest().shuffleCount = 39;
        g.shufle2Tick();
        QCOMPARE(int(g.state().shuffling), 0);
        QVERIFY(!g.repeatshuflsound->isActive());
        QCOMPARE(log.take(), QStringList({"turn:prev", "turn:stop", "shufll:stop"}));

        // Unmuted outside a shuffle nothing plays.
        clickThroughWindow(g.mutebuton);
        clickThroughWindow(g.mutebuton);
        QCOMPARE(log.take(), QStringList({"turn:close", "shufll:close", "turn:open", "shufll:open"}));

        g.close();
        QCOMPARE(log.take(), QStringList({"turn:close", "shufll:close"}));
    }
};

QTEST_MAIN(TestSoundEffects)
#include "test_sound_effects.moc"
