// The commands that each of the sound operations sends, the mute switch, and the moments at
// which the game calls on them. Only the words sent are checked here, so no audio server is
// needed.
#include "window_fixture.h"

#include "model/solver.h"
#include "sound/sound_effects.h"
#include "test_sound_support.h"
#include "view/arrow_keys.h"

#include <functional>
#include <map>

using namespace tessaro;

namespace {

constexpr int ShuffleSoundRepeatMs = 2500;
constexpr int ShuffleMs = 700 * ShuffleLength;

struct Effects {
    ManualClock clock;
    SoundEffects sounds{clock, nullptr};
};

} // namespace

class TestSoundEffects : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { Solver::prepareTables(); }

    void operationsSendTheirCommandsInOrder_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QStringList>("words");
        QTest::newRow("open") << "open" << QStringList{"turn:open", "shufll:open"};
        QTest::newRow("playTurn") << "playTurn" << QStringList{"turn:play"};
        QTest::newRow("rewindTurn") << "rewindTurn" << QStringList{"turn:prev", "turn:stop"};
        // The rattle is heard from the first repeat on.
        QTest::newRow("startShuffleSound") << "startShuffleSound" << QStringList{};
        QTest::newRow("the shuffle sound's repeat") << "repeat" << QStringList{"shufll:prev", "shufll:play"};
        QTest::newRow("endShuffleSounds") << "endShuffleSounds" << QStringList{"turn:prev", "turn:stop", "shufll:stop"};
        QTest::newRow("release") << "release" << QStringList{"turn:close", "shufll:close"};
    }
    void operationsSendTheirCommandsInOrder()
    {
        QFETCH(QString, operation);
        QFETCH(QStringList, words);
        Effects e;
        const std::map<QString, std::function<void()>> operations = {
            {"open", [&] { e.sounds.open(); }},
            {"playTurn", [&] { e.sounds.playTurn(); }},
            {"rewindTurn", [&] { e.sounds.rewindTurn(); }},
            {"startShuffleSound", [&] { e.sounds.startShuffleSound(); }},
            {"endShuffleSounds", [&] { e.sounds.endShuffleSounds(); }},
            {"release", [&] { e.sounds.release(); }}};
        if (operation == "repeat")
            e.sounds.startShuffleSound();
        SoundLog log(e.sounds);
        if (operation == "repeat")
            e.clock.advance(ShuffleSoundRepeatMs);
        else
            operations.at(operation)();
        QCOMPARE(log.take(), words);
    }

    // Nothing opens the devices before the first game begins: not the load step, not the
    // window showing. New Game or Practice opens them once, unless Mute was pressed before;
    // Sound then opens them.
    void theSoundsOpenWithTheFirstGame_data()
    {
        QTest::addColumn<QString>("firstGame");
        QTest::addColumn<bool>("mutedFirst");
        QTest::addColumn<QStringList>("wordsAtFirstGame");
        const QStringList opens = {"turn:open", "shufll:open"};
        QTest::newRow("new game") << "newgame" << false << opens;
        QTest::newRow("practice") << "practice" << false << opens;
        QTest::newRow("muted before it") << "practice" << true << QStringList{};
    }
    void theSoundsOpenWithTheFirstGame()
    {
        QFETCH(QString, firstGame);
        QFETCH(bool, mutedFirst);
        QFETCH(QStringList, wordsAtFirstGame);
        GameWindow g;
        SoundLog log(g.window);
        g.window.load();
        showWindow(g.window);
        QCoreApplication::processEvents();
        if (mutedFirst)
            g.button("mutebuton")->click();
        const QStringList closes = {"turn:close", "shufll:close"};
        QCOMPARE(log.take(), mutedFirst ? closes : QStringList());

        g.button(firstGame)->click();
        QCOMPARE(log.take(), wordsAtFirstGame);
        // Only the first game.
        g.button("practice")->click();
        g.button("newgame")->click();
        QVERIFY(log.take().isEmpty());
        if (mutedFirst) {
            g.button("mutebuton")->click();
            QCOMPARE(log.take(), QStringList({"turn:open", "shufll:open"}));
        }
    }

    void muteSwitch_data()
    {
        QTest::addColumn<bool>("muted");
        QTest::addColumn<bool>("shuffling");
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QString>("caption");
        const QStringList closeBoth{"turn:close", "shufll:close"};
        const QStringList openBoth{"turn:open", "shufll:open"};
        QTest::newRow("mute") << false << false << closeBoth << "Sound";
        QTest::newRow("mute in a shuffle") << false << true << closeBoth << "Sound";
        QTest::newRow("unmute") << true << false << openBoth << "Mute";
        QTest::newRow("unmute in a shuffle") << true << true << (openBoth + QStringList{"shufll:play"}) << "Mute";
    }
    void muteSwitch()
    {
        QFETCH(bool, muted);
        QFETCH(bool, shuffling);
        QFETCH(QStringList, words);
        QFETCH(QString, caption);
        GameWindow g;
        if (shuffling) {
            g.game().newGame();
            g.game().start();
        }
        CommandButton* mute = g.button("mutebuton");
        if (muted)
            mute->click();
        SoundLog log(g.window);
        mute->click();
        QCOMPARE(log.take(), words);
        QCOMPARE(soundEffects(g.window).muted(), !muted);
        QCOMPARE(mute->text(), caption);
        // The switch leaves the shuffle and its rattle's repeat as they were.
        QCOMPARE(g.game().phase(), shuffling ? Phase::Shuffling : Phase::Idle);
        QCOMPARE(g.clock.isActive("repeatshuflsound"), shuffling);
    }

    void mutebutonAlternatesFromMute()
    {
        GameWindow g;
        showWindow(g.window);
        CommandButton* mute = g.button("mutebuton");
        QCOMPARE(mute->text(), QString("Mute"));
        QVERIFY(!soundEffects(g.window).muted());
        QStringList captions;
        for (int i = 0; i < 3; ++i) {
            clickOn(mute);
            captions << mute->text();
        }
        QCOMPARE(captions, QStringList({"Sound", "Mute", "Sound"}));
        QVERIFY(soundEffects(g.window).muted());
    }

    // The moments at which the rest of the game calls on the sounds.
    void gameEventsReachTheSounds()
    {
        GameWindow g;
        showWindow(g.window);
        SoundLog log(g.window);
        const QStringList turnWords{"turn:prev", "turn:stop", "turn:play"};

        g.button("practice")->click();
        QCOMPARE(log.take(), QStringList({"turn:open", "shufll:open"}));
        // Press and release rewind, the click turns the row and plays; its key does the same.
        clickOn(g.arrow(TurnCommand::up2));
        QCOMPARE(log.take(), turnWords);
        QTest::keyClick(&g.window, Qt::Key(keyForCommand(TurnCommand::lft1)));
        QCOMPARE(log.take(), turnWords);

        // Each move of the demonstration sounds as a player's turn.
        QTest::keyClick(&g.window, Qt::Key_H, Qt::ShiftModifier);
        QVERIFY(g.game().solutionPlaying());
        QVERIFY(log.take().isEmpty());
        g.clock.advance(700 * 2);
        QVERIFY(!g.game().solutionPlaying());
        QVERIFY(g.game().board().isSolved());
        QCOMPARE(log.take(), turnWords + turnWords);

        g.button("newgame")->click();
        g.button("Start")->click();
        QVERIFY(log.take().isEmpty());
        QVERIFY(g.clock.isActive("repeatshuflsound"));
        // The rattle starts 2.5 s after Start, and again every 2.5 s.
        g.clock.advance(ShuffleSoundRepeatMs - 1);
        QVERIFY(log.take().isEmpty());
        g.clock.advance(1);
        QCOMPARE(log.take(), QStringList({"shufll:prev", "shufll:play"}));

        // Muted in the shuffle: the devices close, the ticks still send their words.
        CommandButton* mute = g.button("mutebuton");
        clickOn(mute);
        g.clock.advance(ShuffleSoundRepeatMs);
        QCOMPARE(log.take(), QStringList({"turn:close", "shufll:close", "shufll:prev", "shufll:play"}));
        clickOn(mute);
        QCOMPARE(log.take(), QStringList({"turn:open", "shufll:open", "shufll:play"}));

        // The fortieth move ends the shuffle: the rattle's repeat stops and both sounds stop.
        g.clock.advance(ShuffleMs - 2 * ShuffleSoundRepeatMs - 1);
        QCOMPARE(g.game().phase(), Phase::Shuffling);
        log.take();
        g.clock.advance(1);
        QCOMPARE(g.game().phase(), Phase::Playing);
        QVERIFY(!g.clock.isActive("repeatshuflsound"));
        QCOMPARE(log.take(), QStringList({"turn:prev", "turn:stop", "shufll:stop"}));
        g.clock.advance(ShuffleSoundRepeatMs);
        QVERIFY(log.take().isEmpty());

        // Unmuted outside a shuffle nothing plays.
        clickOn(mute);
        clickOn(mute);
        QCOMPARE(log.take(), QStringList({"turn:close", "shufll:close", "turn:open", "shufll:open"}));

        g.window.close();
        QCOMPARE(log.take(), QStringList({"turn:close", "shufll:close"}));
    }
};

QTEST_MAIN(TestSoundEffects)
#include "test_sound_effects.moc"
