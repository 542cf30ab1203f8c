// Scrambles played by their code under the real main window: a code typed or pasted, the day's
// scramble, what the window shows and keeps of them, the codes it refuses, and the best times
// that a known scramble never reaches.
#include "window_fixture.h"

#include "game/clock_text.h"
#include "history/history_store.h"
#include "replay/replay_window.h"
#include "view/picture_names.h"
#include "scores/program_wide.h"
#include "scramble/code_entry.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>

using namespace tessaro;

Q_DECLARE_METATYPE(tessaro::ScrambleKind)

namespace {

QByteArray bytesOf(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(none)");
}

CodeEntryWindow* codeEntryOf(GameWindow& g)
{
    QTest::keyClick(&g.window, Qt::Key_K, Qt::ControlModifier);
    return loadedWindow<CodeEntryWindow>("codeentry");
}

// Types `typed` into the code entry and presses Play, as a player would.
void playCode(CodeEntryWindow* entry, const QString& typed)
{
    entry->code->setFocus();
    entry->code->clear();
    QTest::keyClicks(entry->code, typed);
    QTest::keyClick(entry->code, Qt::Key_Return);
}

std::vector<SolveRecord> gamesIn(const QString& file)
{
    HistoryDatabase db(file);
    HistoryDatabase::Status status;
    return db.readAll(status);
}

} // namespace

class TestScramblePlay : public QObject {
    Q_OBJECT

    QTemporaryDir m_home;
    QString m_history;

    HistoryStore* storeOf(GameWindow& g) { return named<HistoryStore>(&g.window, "history"); }

private slots:
    void initTestCase()
    {
        // The block's shortest solutions are looked up as each solve is recorded.
        Solver::prepareTables();
    }

    void init()
    {
        QVERIFY(m_home.isValid());
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_home.path()));
        QDir(m_home.path() + "/tessaro").removeRecursively();
        m_history = HistoryDatabase::defaultFile();
        TenthBestTime = 0;
    }

    // A code, however it was typed, plays its scramble: the shuffle shown move by move as Start
    // shows it, ending in the block the code gives; the game and its line say it is a retry.
    void aCodePlaysItsScramble_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("as shown") << "26BQ524G";
        QTest::newRow("small letters, grouped") << "26bq-524g";
        QTest::newRow("pasted with spaces") << "  26BQ 524G ";
    }
    void aCodePlaysItsScramble()
    {
        QFETCH(QString, typed);
        GameWindow g;
        showWindow(g.window);
        g.game().practice();
        CodeEntryWindow* entry = codeEntryOf(g);
        QVERIFY(entry && entry->isVisible());
        playCode(entry, typed);
        QVERIFY(!entry->isVisible());
        QCOMPARE(g.game().phase(), Phase::Shuffling);
        QCOMPARE(g.game().scrambleSeed(), std::optional<ScrambleSeed>(123456789));
        QCOMPARE(g.game().scrambleKind(), ScrambleKind::retry);
        g.clock.advance(700 * ShuffleLength);
        QCOMPARE(g.game().phase(), Phase::Playing);
        QCOMPARE(g.game().shuffleMoves(), scrambleMoves(123456789));
        QCOMPARE(g.game().board(), shuffledBlock(scrambleMoves(123456789)));
        auto* line = named<QLabel>(&g.window, "scramble");
        QVERIFY(!line->isVisibleTo(&g.window));
        g.game().turn(g.turnToOneMoveFromSolved());
        QCOMPARE(g.game().phase(), Phase::Solved);
        QVERIFY(line->isVisibleTo(&g.window));
        QCOMPARE(line->text(), QStringLiteral("Retry of scramble 26BQ524G"));
    }

    // A game of its own has a code of its own, shown once it ends and kept in the history, which
    // plays the same block again.
    void aGameOfItsOwnHasACode()
    {
        GameWindow g(Game::Draw{});
        g.playUntilShuffled();
        const std::optional<ScrambleSeed> seed = g.game().scrambleSeed();
        QVERIFY(seed);
        QCOMPARE(g.game().scrambleKind(), ScrambleKind::fresh);
        QCOMPARE(g.game().board(), shuffledBlock(scrambleMoves(*seed)));
        g.clock.advance(967LL * (ClockLimit + 1));
        QCOMPARE(g.game().phase(), Phase::OutOfTime);
        const QString code = QString::fromStdString(scrambleCode(*seed));
        QCOMPARE(named<QLabel>(&g.window, "scramble")->text(), "Scramble " + code);
        storeOf(g)->finish();
        const std::vector<SolveRecord> games = gamesIn(m_history);
        QCOMPARE(games.size(), std::size_t(1));
        QCOMPARE(QString::fromStdString(games[0].code), code);
        QCOMPARE(games[0].kind, ScrambleKind::fresh);
        // A new game clears the line.
        g.game().newGame();
        QVERIFY(!named<QLabel>(&g.window, "scramble")->isVisibleTo(&g.window));
    }

    // What is no code is refused with its reason, said where it was typed; nothing is played
    // and nothing recorded.
    void aCodeThatIsNoneIsRefused_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("said");
        QTest::newRow("nothing") << "" << "Type or paste a code of 8 characters.";
        QTest::newRow("one short") << "26BQ524" << "A code has 8 characters; this one has 7.";
        QTest::newRow("one too many") << "26BQ 524G G" << "A code has 8 characters; this one has 9.";
        QTest::newRow("a zero for an O") << "26BQ5240"
                                         << "\u201c0\u201d is in no code: codes use the digits 2 to 9 and the letters A "
                                            "to Z but I, L and O.";
        QTest::newRow("a small l") << "26bl524g"
                                   << "\u201cL\u201d is in no code: codes use the digits 2 to 9 and the letters A to Z "
                                      "but I, L and O.";
        QTest::newRow("a mistyped character") << "26BQ534G"
                                              << "This is not a code: a character may be mistyped, or two swapped.";
        QTest::newRow("two swapped") << "26QB524G" << "This is not a code: a character may be mistyped, or two swapped.";
    }
    void aCodeThatIsNoneIsRefused()
    {
        QFETCH(QString, typed);
        QFETCH(QString, said);
        GameWindow g;
        showWindow(g.window);
        CodeEntryWindow* entry = codeEntryOf(g);
        playCode(entry, typed);
        QVERIFY(entry->isVisible());
        QVERIFY(entry->codeProblem->isVisibleTo(entry));
        QCOMPARE(entry->codeProblem->text(), said);
        QCOMPARE(entry->code->text(), typed);
        QCOMPARE(entry->focusWidget(), entry->code);
        QCOMPARE(g.game().phase(), Phase::Idle);
        // Put right, the same window plays it.
        playCode(entry, "26BQ524G");
        QVERIFY(!entry->isVisible());
        QCOMPARE(g.game().scrambleSeed(), std::optional<ScrambleSeed>(123456789));
        QVERIFY(!QFile::exists(m_history));
    }

    // The day's scramble, by Ctrl+D or from the code entry, is today's code by the UTC date.
    void theDaysScramble()
    {
        GameWindow g;
        showWindow(g.window);
        QTest::keyClick(&g.window, Qt::Key_D, Qt::ControlModifier);
        QCOMPARE(g.game().phase(), Phase::Shuffling);
        QCOMPARE(g.game().scrambleSeed(), std::optional<ScrambleSeed>(todaysSeed()));
        QCOMPARE(g.game().scrambleKind(), ScrambleKind::daily);
        const QDate today = QDateTime::currentDateTimeUtc().date();
        QCOMPARE(todaysSeed(), dailySeed(today.year(), unsigned(today.month()), unsigned(today.day())));

        CodeEntryWindow* entry = codeEntryOf(g);
        const QString code = QString::fromStdString(scrambleCode(todaysSeed()));
        QCOMPARE(entry->dailyCode->text(), "Today\u2019s scramble: " + code);
        entry->playdaily->click();
        QVERIFY(!entry->isVisible());
        QCOMPARE(g.game().phase(), Phase::Shuffling);
        QCOMPARE(g.game().scrambleKind(), ScrambleKind::daily);
        g.clock.advance(700 * ShuffleLength);
        g.game().turn(g.turnToOneMoveFromSolved());
        QCOMPARE(named<QLabel>(&g.window, "scramble")->text(), "Daily scramble " + code);
    }

    // A known scramble never enters the best times, however fast: no name entry opens and the
    // file stays as it was, byte for byte. A game of its own as fast does open the name entry.
    void aKnownScrambleNeverEntersTheBestTimes_data()
    {
        QTest::addColumn<ScrambleKind>("kind");
        QTest::newRow("a retry") << ScrambleKind::retry;
        QTest::newRow("the day's") << ScrambleKind::daily;
        QTest::newRow("a game of its own") << ScrambleKind::fresh;
    }
    void aKnownScrambleNeverEntersTheBestTimes()
    {
        QFETCH(ScrambleKind, kind);
        QByteArray before;
        {
            GameWindow g(Game::Draw{});
            // The file as the game has always written it, made where it is missing.
            g.window.load();
            before = bytesOf("bestscores");
            QCOMPARE(before.size(), 260);
            showWindow(g.window);
            TenthBestTime = 999;
            if (kind == ScrambleKind::fresh) {
                g.playUntilShuffled();
            } else {
                g.window.playScramble(9876543210, kind);
                g.clock.advance(700 * ShuffleLength);
            }
            g.clock.advance(967);
            g.game().turn(g.turnToOneMoveFromSolved());
            QCOMPARE(g.game().phase(), Phase::Solved);
            auto* entry = loadedWindow("congrat");
            QCOMPARE(entry != nullptr, kind == ScrambleKind::fresh);
            // Closed without OK: nothing is saved.
            if (entry)
                entry->close();
            storeOf(g)->finish();
        }
        QCOMPARE(bytesOf("bestscores"), before);
        const std::vector<SolveRecord> games = gamesIn(m_history);
        QCOMPARE(games.size(), std::size_t(1));
        QCOMPARE(games[0].kind, kind);
        if (kind != ScrambleKind::fresh)
            QCOMPARE(games[0].code, scrambleCode(9876543210));
    }

    // A game watched again from the main window: one window at a time, its block marked or
    // plain as the main window's is, and M there switches both.
    void aGameWatchedAgainFollowsTheMarks()
    {
        GameWindow g;
        showWindow(g.window);
        SolveRecord game;
        game.code = scrambleCode(31);
        game.shuffle = scrambleMoves(31);
        for (TurnCommand move : Solver::solveOptimally(shuffledBlock(game.shuffle)))
            game.turns.push_back({move, 2});
        g.window.watchAgain(game);
        QPointer<ReplayWindow> first = loadedWindow<ReplayWindow>("replay");
        QVERIFY(first);
        g.window.watchAgain(game);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!first);
        auto* replay = loadedWindow<ReplayWindow>("replay");
        QVERIFY(QTest::qWaitForWindowExposed(replay));
        const auto shownMarked = [&] {
            auto* box = named<PictureBox>(replay, "c11");
            const std::string plain = box->requestedName().toStdString();
            return box->pictureName().contains(QString::fromStdString(markedName(plain)).section('.', 0, 0));
        };
        QVERIFY(!shownMarked());
        QTest::keyClick(replay->focusWidget(), Qt::Key_M);
        QVERIFY(g.window.marksShown());
        QVERIFY(shownMarked());
        g.window.toggleMarks();
        QVERIFY(!shownMarked());
    }
};

QTEST_MAIN(TestScramblePlay)
#include "test_scramble_play.moc"
