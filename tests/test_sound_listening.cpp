// Listens to the game: its real wave files played through the private audio server, recorded
// from the null sink's monitor. Runs alone, so no other test's sounds reach the recording.
#include "window_fixture.h"

#include "shell/startup.h"
#include "shell/welcome_window.h"
#include "test_sound_support.h"
#include "view/arrow_keys.h"

#include <QFile>
#include <QPushButton>

#include <memory>

using namespace tessaro;

namespace {
using Ear = SinkRecorder;
// From a command to its first sound on the monitor: the sink's and the recorder's latency.
constexpr int OnsetMs = 250;
// After a stop, what the server already holds (at most its 80 ms buffer) still comes out.
constexpr int TailMs = 150;

double seconds(qint64 samples) { return double(samples) / Ear::Rate; }

// The bursts go on in one window, row after row, as one player's fast play would.
constexpr const char* BurstTest = "aTurnAfterABurstIsHeard";
bool inBurstTest() { return qstrcmp(QTest::currentTestFunction(), BurstTest) == 0; }
} // namespace

class TestSoundListening : public QObject {
    Q_OBJECT

    Ear m_ear;
    std::unique_ptr<GameWindow> m_game;

    bool quiet(qint64 from, qint64 to) const { return m_ear.peak(from, to) <= Ear::QuietPeak; }
    bool loud(qint64 from, qint64 to) const { return m_ear.peak(from, to) >= Ear::LoudPeak; }
    QByteArray heard(qint64 from, qint64 to) const
    {
        return QByteArray("peak ") + QByteArray::number(m_ear.peak(from, to));
    }

    // The rest of the shuffle's moves at once, and no more of its rattle's repeats: the shuffle
    // ends, and so does its sound, once the server has played what it held. The marks at the
    // end and 600 ms later.
    void endTheShuffle(qint64& ended, qint64& afterEnd)
    {
        GameWindow& g = *m_game;
        while (g.game().phase() == Phase::Shuffling)
            QVERIFY(g.clock.fire("Shufle1") || g.clock.fire("shufle2"));
        ended = m_ear.mark();
        afterEnd = m_ear.listen(600);
        QVERIFY2(quiet(ended + Ear::samples(TailMs), afterEnd), heard(ended + Ear::samples(TailMs), afterEnd));
    }

private slots:
    void initTestCase()
    {
        SKIP_WITHOUT_AUDIO_SERVER();
        QVERIFY2(QFile::exists("Seetch.wav") && QFile::exists("shufll.wav"),
                 "the game folder has no wave files; the asset generator makes them");
        QVERIFY2(m_ear.start(), "parec could not record the null sink's monitor");
    }

    void init()
    {
        if (m_game && inBurstTest())
            return;
        m_game = std::make_unique<GameWindow>();
        showWindow(m_game->window);
        soundEffects(m_game->window).open();
        QVERIFY(m_game->sound("effectsturn")->isOpen());
        QVERIFY(m_game->sound("effectsshufll")->isOpen());
    }

    void cleanup()
    {
        if (!inBurstTest())
            m_game.reset();
    }

    void cleanupTestCase() { m_game.reset(); }

    void aTurnIsHeardAsSoonAsTheWindowOpens()
    {
        GameWindow& g = *m_game;
        QCOMPARE(g.button("mutebuton")->text(), QString("Mute"));
        g.button("practice")->click();
        const qint64 before = m_ear.listen(300);
        clickOn(g.arrow(TurnCommand::up1));
        const qint64 clicked = m_ear.mark();
        const qint64 after = m_ear.listen(700);
        QVERIFY2(quiet(before - Ear::samples(250), before), heard(before - Ear::samples(250), before));
        QVERIFY2(loud(clicked, after), heard(clicked, after));
        const int onset = m_ear.onsetAfter(clicked);
        QVERIFY2(onset >= 0 && onset < OnsetMs, qPrintable(QString::number(onset)));

        // The next turn plays again on the stream that the first one played out on, as promptly.
        QVERIFY(!g.sound("effectsturn")->isPlaying());
        clickOn(g.arrow(TurnCommand::dn1));
        const qint64 again = m_ear.mark();
        const qint64 againAfter = m_ear.listen(700);
        QVERIFY2(loud(again, againAfter), heard(again, againAfter));
        const int againOnset = m_ear.onsetAfter(again);
        QVERIFY2(againOnset >= 0 && againOnset < OnsetMs, qPrintable(QString::number(againOnset)));
    }

    // As the program runs: the main window opens its sounds when the first game begins, and
    // a turn made as soon as the window shows is heard.
    void aTurnRightAfterTheMainWindowFirstShowsIsHeard()
    {
        m_game.reset();
        Startup run;
        run.showWelcome();
        QVERIFY(QTest::qWaitForWindowExposed(run.welcome()));
        clickOn(run.welcome()->loadthegame);
        MainWindow& w = *run.mainWindow();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // The sounds open with the first game, before its first turn.
        clickOn(named<CommandButton>(&w, "practice"));
        QVERIFY(named<SoundDevice>(&w, "effectsturn")->isOpen());
        clickOn(named<PictureBox>(&w, "up1"));
        const qint64 clicked = m_ear.mark();
        const qint64 after = m_ear.listen(700);
        QVERIFY2(loud(clicked, after), heard(clicked, after));
    }

    void mutedClicksAreSilentAndUnmutingBringsTheNextOneBack()
    {
        GameWindow& g = *m_game;
        CommandButton* mute = g.button("mutebuton");
        g.button("practice")->click();
        clickOn(mute);
        QCOMPARE(mute->text(), QString("Sound"));
        const qint64 muted = m_ear.mark();
        clickOn(g.arrow(TurnCommand::dn2));
        m_ear.listen(100);
        clickOn(g.arrow(TurnCommand::lft3));
        const qint64 clicksDone = m_ear.listen(700);
        QVERIFY2(quiet(muted, clicksDone), heard(muted, clicksDone));

        // No shuffle runs, so unmuting itself plays nothing.
        clickOn(mute);
        QCOMPARE(mute->text(), QString("Mute"));
        const qint64 unmuted = m_ear.listen(500);
        QVERIFY2(quiet(clicksDone, unmuted), heard(clicksDone, unmuted));

        clickOn(g.arrow(TurnCommand::rt1));
        const qint64 after = m_ear.listen(700);
        QVERIFY2(loud(unmuted, after), heard(unmuted, after));
    }

    void theShuffleSoundFollowsMuteAndStopsWithTheShuffle()
    {
        GameWindow& g = *m_game;
        CommandButton* mute = g.button("mutebuton");
        g.button("newgame")->click();
        g.button("Start")->click();
        // Its first repeat, 2.5 s after Start, starts the sound.
        g.clock.advance(2500);
        const qint64 started = m_ear.mark();
        const qint64 playing = m_ear.listen(400);
        QVERIFY2(loud(started, playing), heard(started, playing));

        // Muting silences it at once, where the file still had sound to give.
        clickOn(mute);
        const qint64 muted = m_ear.mark();
        const qint64 mutedEnd = m_ear.listen(500);
        QVERIFY2(quiet(muted + Ear::samples(TailMs), mutedEnd), heard(muted + Ear::samples(TailMs), mutedEnd));
        QVERIFY(filePeak("shufll.wav", seconds(muted - started) + 0.15, seconds(mutedEnd - started)) >= Ear::LoudPeak);

        // Unmuting in the shuffle starts it again from its beginning. The game's clock stands
        // still meanwhile, so no repeat of the shuffle's can have started it.
        QVERIFY(g.clock.isActive("repeatshuflsound"));
        clickOn(mute);
        const qint64 unmuted = m_ear.mark();
        const qint64 resumed = m_ear.listen(400);
        const int onset = m_ear.onsetAfter(unmuted);
        QVERIFY2(onset >= 0 && onset < OnsetMs, qPrintable(QStringLiteral("onset %1 ms").arg(onset)));
        QVERIFY2(loud(unmuted, resumed), heard(unmuted, resumed));

        // The sound stops with the shuffle though the file goes on.
        qint64 ended = 0, afterEnd = 0;
        endTheShuffle(ended, afterEnd);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(filePeak("shufll.wav", seconds(ended - unmuted) + 0.15, seconds(afterEnd - unmuted)) >= Ear::LoudPeak);
    }

    // The shuffle's repeat restarts its sound while the turn sound is cut off and started
    // again and again on the other device; afterwards each device is still heard.
    void bothDevicesPlayOnAfterRunningTogether()
    {
        GameWindow& g = *m_game;
        SoundEffects& sounds = soundEffects(g.window);
        g.button("newgame")->click();
        g.button("Start")->click();
        // Two restarts of the shuffle sound (at 2.5 and 5 s) among quick turn sounds, the
        // game's clock keeping pace with real time.
        int ms = 0;
        for (; ms <= 5000; ms += 80) {
            sounds.rewindTurn();
            sounds.playTurn();
            QTest::qWait(80);
            g.clock.advance(80);
        }
        // Once the last turn sound has ended, the third restart is heard alone.
        m_ear.listen(500);
        g.clock.advance(7500 - ms - 1);
        const qint64 restarted = m_ear.mark();
        g.clock.advance(1);
        const qint64 shuffleHeard = m_ear.listen(500);
        QVERIFY2(loud(restarted, shuffleHeard), heard(restarted, shuffleHeard));

        // Then a turn is heard alone.
        qint64 ended = 0, afterEnd = 0;
        endTheShuffle(ended, afterEnd);
        if (QTest::currentTestFailed())
            return;
        clickOn(g.arrow(TurnCommand::rt3));
        const qint64 turned = m_ear.mark();
        const qint64 turnHeard = m_ear.listen(600);
        QVERIFY2(loud(turned, turnHeard), heard(turned, turnHeard));
    }

    // A player who clicks or types fast cuts every turn sound off with the next one; a turn a
    // second later is still heard. Only that last turn is measured.
    void aTurnAfterABurstIsHeard_data()
    {
        QTest::addColumn<int>("turns");
        QTest::addColumn<int>("apartMs");
        QTest::addColumn<bool>("byKey");
        for (const bool byKey : {false, true})
            for (const int turns : {10, 30, 100})
                for (const int apartMs : {10, 40, 80, 200})
                    QTest::addRow("%d %s %d ms apart", turns, byKey ? "keys" : "clicks", apartMs)
                        << turns << apartMs << byKey;
    }
    void aTurnAfterABurstIsHeard()
    {
        QFETCH(int, turns);
        QFETCH(int, apartMs);
        QFETCH(bool, byKey);
        GameWindow& g = *m_game;
        if (g.game().phase() != Phase::Practice)
            g.button("practice")->click();
        const auto turn = [&](TurnCommand command) {
            if (byKey)
                QTest::keyClick(&g.window, Qt::Key(keyForCommand(command)));
            else
                clickOn(g.arrow(command));
        };
        for (int i = 0; i < turns; ++i) {
            turn(i % 2 ? TurnCommand::dn2 : TurnCommand::up2);
            QTest::qWait(apartMs);
        }
        m_ear.listen(1000);
        turn(TurnCommand::lft1);
        const qint64 turned = m_ear.mark();
        const qint64 after = m_ear.listen(600);
        QVERIFY2(loud(turned, after), heard(turned, after));
    }
};

QTEST_MAIN(TestSoundListening)
#include "test_sound_listening.moc"
