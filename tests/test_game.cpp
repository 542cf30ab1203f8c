// The game in progress without a window: phases, the shuffle, the clock, the solve and the
// practice hints, driven by a clock of the test's own.
#include "tests/manual_clock.h"

#include "game/game.h"
#include "game/shuffle_moves.h"
#include "model/solver.h"
#include "scores/program_wide.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

using namespace tessaro;

namespace {

// Draws that pick moves 1, 4, 2, 5, 3, 6, ... over and over.
Game::Draw cyclingDraws()
{
    // n counts the calls and the mutable capture keeps it between them, so the values run 0.01,
    // 0.51, 0.01, 0.51 and so on; every Draw returned here starts its own count at zero.
    return [n = 0]() mutable { return float((n++ * 3) % 6) / 6.0f + 0.01f; };
}

// The block the draws of cyclingDraws() shuffle into.
Board shuffledByCyclingDraws()
{
    // A fresh Draw, so this replay sees the same sequence from zero as the Draw the Fixture's Game
    // was built with.
    Game::Draw draw = cyclingDraws();
    Board board;
    board.reset();
    // Even steps turn a row and odd steps a column, each chosen by shuffleChoice from the next
    // draw; aWholeTimedGame holds Game's own shuffle to this board.
    for (int i = 0; i < ShuffleLength; ++i) {
        const int k = shuffleChoice(draw());
        board.apply(i % 2 == 0 ? rowShuffleMove(k) : columnShuffleMove(k));
    }
    return board;
}

// clock is declared before game, so it is built first and already exists when game is built with
// it; swapping the two members would hand Game a clock not yet constructed.
struct Fixture {
    ManualClock clock;
    Game game{clock, cyclingDraws()};

    // Leaves the game just after its last shuffle move, in Playing with the clock at zero: the
    // first move falls 700 ms after start and each next one 700 ms later, so 700 * ShuffleLength
    // ms covers them all.
    void shuffle()
    {
        game.newGame();
        game.start();
        clock.advance(700 * ShuffleLength);
    }
    // Every move of a shortest solution but the last; that one is returned.
    TurnCommand turnToOneMoveFromSolved()
    {
        // The board must not be solved already, since back() needs at least one move; solving
        // afresh on each call makes the moves fit whatever was turned before.
        std::vector<TurnCommand> moves = Solver::solveOptimally(game.board());
        for (size_t i = 0; i + 1 < moves.size(); ++i)
            game.turn(moves[i]);
        return moves.back();
    }
};

// What a listener hears, one line per signal.
QStringList* heardBy(Game& game)
{
    // The list lives on the heap and is deleted when the game is destroyed, so the reference a
    // test keeps is good for as long as the game lives; lines are appended in the order the
    // signals arrive, which is what the tests compare.
    auto* heard = new QStringList;
    QObject::connect(&game, &QObject::destroyed, [heard] { delete heard; });
    auto say = [heard](const QString& s) { *heard << s; };
    QObject::connect(&game, &Game::phaseChanged, [say](Phase p) { say(QString("phase ") + nameOf(p)); });
    QObject::connect(&game, &Game::boardReset, [say] { say("board reset"); });
    QObject::connect(&game, &Game::turned, [say](TurnCommand c) { say("turned " + QString(nameOf(c).data())); });
    QObject::connect(&game, &Game::solutionStep, [say](TurnCommand c) { say("step " + QString(nameOf(c).data())); });
    QObject::connect(&game, &Game::solutionPlayingChanged, [say](bool on) { say(on ? "demo on" : "demo off"); });
    QObject::connect(&game, &Game::shuffled, [say](TurnCommand c, int n) {
        say(QString("shuffled %1 %2").arg(nameOf(c).data()).arg(n));
    });
    QObject::connect(&game, &Game::clockChanged, [say](int s) { say(QString("clock %1").arg(s)); });
    // The third argument tells whether the time qualifies for the best times; it adds " qualifies"
    // to the line, and nothing when false.
    QObject::connect(&game, &Game::solved, [say](int s, int m, bool q) {
        say(QString("solved %1 s %2 moves%3").arg(s).arg(m).arg(q ? " qualifies" : ""));
    });
    QObject::connect(&game, &Game::hintShown, [say](TurnCommand c, int left) {
        say(QString("hint %1 (%2 left)").arg(nameOf(c).data()).arg(left));
    });
    QObject::connect(&game, &Game::hintCleared, [say](TurnCommand c) { say("hint cleared " + QString(nameOf(c).data())); });
    return heard;
}

} // namespace

class TestGame : public QObject {
    Q_OBJECT
private slots:
    // Runs once before the first test; solveOptimally is used by the Fixture and by several tests
    // below.
    void initTestCase() { Solver::prepareTables(); }
    // Set before each test so that every solve in these tests qualifies, unless a test sets its
    // own value, as theTenthBestTimeDecidesTheNameEntry does.
    void init() { TenthBestTime = 999; }

    void aWholeTimedGame()
    {
        Fixture f;
        QStringList& heard = *heardBy(f.game);
        QCOMPARE(f.game.phase(), Phase::Idle);
        f.game.newGame();
        // newGame announces a fresh board, then a zeroed clock, then the Ready phase, in that
        // order.
        QCOMPARE(heard, QStringList({"board reset", "clock 0", "phase ready"}));
        heard.clear();

        f.game.start();
        f.game.start(); // a second Start before the first move changes nothing
        QCOMPARE(heard, QStringList({"phase shuffling"}));
        heard.clear();
        // The first shuffle move falls exactly 700 ms after Start: nothing at 699 ms, the move at
        // 700.
        f.clock.advance(699);
        QVERIFY(heard.isEmpty());
        f.clock.advance(1);
        QCOMPARE(heard, QStringList({"shuffled dn1 1"}));
        f.clock.advance(700 * (ShuffleLength - 1));
        // ShuffleLength shuffled lines, plus the change to Playing that follows the last one.
        QCOMPARE(heard.size(), ShuffleLength + 1);
        QCOMPARE(heard[1], "shuffled rt1 2"); // rows and columns take turns
        QCOMPARE(heard.last(), "phase playing");
        QCOMPARE(f.game.board(), shuffledByCyclingDraws());
        // The count that numbered the shuffle moves reads zero again once play begins.
        QCOMPARE(f.game.shuffleCount(), 0);
        heard.clear();

        // The clock: one second every 967 ms from the end of the shuffle.
        f.clock.advance(966);
        QVERIFY(heard.isEmpty());
        // The first second falls at 967 ms and the second at 1934 ms, one tick each.
        f.clock.advance(1 + 967);
        QCOMPARE(heard, QStringList({"clock 1", "clock 2"}));
        heard.clear();

        const TurnCommand last = f.turnToOneMoveFromSolved();
        // Counts the winning turn too, since the solved signal reports the total after it.
        const int moves = f.game.moves() + 1;
        heard.clear();
        // With TenthBestTime at 999, a 2 s solve qualifies; the turned line comes before the phase
        // change and the solved line.
        f.game.turn(last);
        QCOMPARE(heard, QStringList({"turned " + QString(nameOf(last).data()), "phase solved",
                                     QString("solved 2 s %1 moves qualifies").arg(moves)}));
        heard.clear();
        // Solved: the clock stands, the block still turns, and no second solve is told.
        f.clock.advance(10000);
        // Turning away and back leaves the block solved again, yet only turned lines follow.
        f.game.turn(partnerOf(last));
        f.game.turn(last);
        QCOMPARE(heard, QStringList({"turned " + QString(nameOf(partnerOf(last)).data()),
                                     "turned " + QString(nameOf(last).data())}));
        QCOMPARE(f.game.seconds(), 2);
    }

    // The real timers drive the same game: the first shuffle move 0.7 s after Start.
    // A real timer paused ticks no more until resumed, then goes on ticking.
    void aRealTimerPausesAndResumes()
    {
        // A ticker from the real timers, not the test's clock; QTRY_VERIFY keeps processing events
        // and polling until the first tick or its timeout.
        const std::unique_ptr<Ticker> ticker = realTicks().make("pausing", 100);
        int ticks = 0;
        ticker->onTick = [&] { ++ticks; };
        ticker->start();
        QTRY_VERIFY(ticks >= 1);
        ticker->pause();
        QVERIFY(!ticker->isActive());
        const int atPause = ticks;
        // 350 ms of real waiting with events processed: any tick that still fired would raise the
        // count.
        QTest::qWait(350);
        QCOMPARE(ticks, atPause);
        ticker->resume();
        QVERIFY(ticker->isActive());
        // Three more ticks show that it goes on ticking after the resume, not just once.
        QTRY_VERIFY(ticks >= atPause + 3);
        ticker->stop();
        ticker->resume(); // a stop forgets the pause
        QVERIFY(!ticker->isActive());
    }

    void realTimersDriveTheGame()
    {
        Game game(realTicks(), cyclingDraws());
        game.newGame();
        QSignalSpy shuffled(&game, &Game::shuffled);
        QElapsedTimer waited;
        waited.start();
        game.start();
        // wait() runs the event loop for up to 5 s until the first shuffled signal.
        QVERIFY(shuffled.wait(5000));
        // A 10 ms margin under the 700 ms delay allows for real timer imprecision; on failure the
        // message reports the elapsed time.
        QVERIFY2(waited.elapsed() >= 690, qPrintable(QString::number(waited.elapsed())));
        // The second argument is the shuffle move number, 1 for the first.
        QCOMPARE(shuffled[0][1].toInt(), 1);
    }

    // A pause stands the clock: its length adds no second, the tick it interrupted falls due as
    // long after the resume as it was away at the pause, and no turn is taken meanwhile.
    void aPauseAddsNoSecond()
    {
        Fixture f;
        f.shuffle();
        QSignalSpy pausedChanged(&f.game, &Game::pausedChanged);
        // At 3401 ms three ticks have passed (967, 1934, 2901) and the fourth is due at 3868, 467
        // ms away.
        f.clock.advance(967 * 3 + 500);
        QCOMPARE(f.game.seconds(), 3);
        f.game.pause();
        QVERIFY(f.game.paused());
        const Board before = f.game.board();
        // Refused while paused: the board and the move count below stay as they were.
        f.game.turn(TurnCommand::up1);
        f.clock.advance(10 * 60 * 1000);
        QCOMPARE(f.game.seconds(), 3);
        QCOMPARE(f.game.board(), before);
        QCOMPARE(f.game.moves(), 0);
        f.game.pause(); // already paused: nothing more
        f.game.resume();
        // The interrupted tick falls 467 ms after the resume, not at 466, and the ticks after it
        // come every 967 ms.
        f.clock.advance(466);
        QCOMPARE(f.game.seconds(), 3);
        f.clock.advance(1);
        QCOMPARE(f.game.seconds(), 4);
        f.clock.advance(967);
        QCOMPARE(f.game.seconds(), 5);
        f.game.turn(TurnCommand::up1);
        QCOMPARE(f.game.moves(), 1);
        // Two signals only: the second pause() emitted nothing.
        QCOMPARE(pausedChanged.size(), 2);
        QCOMPARE(pausedChanged[0][0].toBool(), true);
        QCOMPARE(pausedChanged[1][0].toBool(), false);
    }

    // Only a running clock pauses; New Game and Practice end a pause with the game.
    void onlyARunningClockPauses()
    {
        Fixture f;
        QSignalSpy pausedChanged(&f.game, &Game::pausedChanged);
        // resume() after each try, so a pause that wrongly took would not carry into the next
        // phase; pausedChanged staying empty shows that none took.
        const auto tryPause = [&](const char* where) {
            f.game.pause();
            QVERIFY2(!f.game.paused(), where);
            f.game.resume();
        };
        tryPause("idle");
        f.game.newGame();
        tryPause("ready");
        f.game.start();
        // One shuffle move done, so the game is still shuffling.
        f.clock.advance(700);
        tryPause("shuffling");
        f.game.practice();
        tryPause("practice");
        // shuffle() starts a new game from practice, and the last move of the solution then solves
        // it.
        f.shuffle();
        f.game.turn(f.turnToOneMoveFromSolved());
        QCOMPARE(f.game.phase(), Phase::Solved);
        tryPause("solved");
        QVERIFY(pausedChanged.isEmpty());

        for (bool practice : {false, true}) {
            f.shuffle();
            f.game.pause();
            QVERIFY(f.game.paused());
            practice ? f.game.practice() : f.game.newGame();
            QVERIFY(!f.game.paused());
            // Ending the game emits pausedChanged(false); takeLast also removes it from the spy
            // before the next round.
            QCOMPARE(pausedChanged.takeLast()[0].toBool(), false);
            // Ten seconds later the fresh game's clock still reads zero, so the paused clock did
            // not start again.
            f.clock.advance(10000);
            QCOMPARE(f.game.seconds(), 0);
        }
    }

    // The shortest solution is that of the block as the shuffle left it, whatever the player
    // turns after; practice has none.
    void theShortestSolutionOfTheShuffledBlock_data()
    {
        // Each row starts the draws at first and adds step on every call, keeping only the
        // fractional part; a step of zero repeats one draw.
        QTest::addColumn<float>("first");
        QTest::addColumn<float>("step");
        QTest::newRow("cycling") << 0.01f << 0.5f;
        QTest::newRow("always the first move") << 0.0f << 0.0f;
        QTest::newRow("always the last move") << 0.99f << 0.0f;
        QTest::newRow("slow drift") << 0.05f << 0.13f;
        QTest::newRow("fast drift") << 0.3f << 0.71f;
    }
    void theShortestSolutionOfTheShuffledBlock()
    {
        QFETCH(float, first);
        QFETCH(float, step);
        ManualClock clock;
        // Returns r, then wraps r + step into [0, 1): for "fast drift", 0.3, then about 0.01 (0.3
        // + 0.71 = 1.01), then about 0.72, then about 0.43.
        Game game(clock, [r = first, step]() mutable {
            const float drawn = r;
            r = r + step - float(int(r + step));
            return drawn;
        });
        QSignalSpy known(&game, &Game::shortestSolutionKnown);
        game.newGame();
        game.start();
        // One move short of the end of the shuffle: no shortest solution yet.
        clock.advance(700 * (ShuffleLength - 1));
        QVERIFY(!game.shortestSolution());
        clock.advance(700);
        QCOMPARE(game.phase(), Phase::Playing);
        // Worked out independently from the board the shuffle left, and announced by exactly one
        // signal.
        const int shortest = int(Solver::solveOptimally(game.board()).size());
        QCOMPARE(game.shortestSolution(), std::optional<int>(shortest));
        QCOMPARE(known.size(), 1);
        QCOMPARE(known[0][0].toInt(), shortest);
        // A player's turn changes the board but not the reported shortest solution.
        game.turn(TurnCommand::up1);
        QCOMPARE(game.shortestSolution(), std::optional<int>(shortest));
        QCOMPARE(game.moves(), 1);
        game.practice();
        QVERIFY(!game.shortestSolution());
    }

    // Undo and redo restore the exact board, step by step, and no further than there is to go;
    // a turn after an undo forgets what was undone.
    void undoAndRedoInPractice_data()
    {
        // Each row gives the player's turns by name, then how many undos to try, which may exceed
        // the turns.
        QTest::addColumn<QStringList>("turns");
        QTest::addColumn<int>("undos");
        QTest::newRow("none to undo") << QStringList{} << 2;
        QTest::newRow("one") << QStringList{"up1"} << 1;
        QTest::newRow("past the start") << QStringList{"lft3", "up2"} << 5;
        QTest::newRow("a line turned back and forth") << QStringList{"rt2", "lft2", "rt2", "rt2"} << 3;
        QTest::newRow("every line") << QStringList{"up1", "dn2", "up3", "lft1", "rt2", "lft3", "dn1"} << 7;
    }
    void undoAndRedoInPractice()
    {
        QFETCH(QStringList, turns);
        QFETCH(int, undos);
        Fixture f;
        f.game.practice();
        // boards[i] is the block after the first i turns, boards[0] the practice start.
        std::vector<Board> boards{f.game.board()};
        for (const QString& name : turns) {
            f.game.turn(*turnCommandNamed(name.toStdString()));
            boards.push_back(f.game.board());
        }
        QSignalSpy turned(&f.game, &Game::turned);
        const int last = int(turns.size());
        // Undo i leads back to boards[last - i], held at boards[0] once nothing is left: "past the
        // start", with two turns and five undos, expects boards 1, 0, 0, 0, 0.
        for (int i = 1; i <= undos; ++i) {
            f.game.undo();
            QCOMPARE(f.game.board(), boards[size_t(std::max(0, last - i))]);
            QCOMPARE(f.game.moves(), std::max(0, last - i));
        }
        // Only an undo that takes something back emits turned, so "past the start" counts 2.
        QCOMPARE(int(turned.size()), std::min(undos, last));
        const int back = std::max(0, last - undos);
        // Redoes every undone turn and then one more; the extra redo leaves the board at
        // boards[last].
        for (int i = back + 1; i <= last + 1; ++i) {
            f.game.redo();
            QCOMPARE(f.game.board(), boards[size_t(std::min(i, last))]);
        }
        // With no turns there is nothing left to test below.
        if (last == 0)
            return;
        f.game.undo();
        // A new turn after an undo drops what was undone, so the redo below changes nothing, and
        // the next undo takes back up3 to reach boards[last - 1].
        f.game.turn(TurnCommand::up3);
        const Board after = f.game.board();
        f.game.redo(); // forgotten
        QCOMPARE(f.game.board(), after);
        f.game.undo();
        QCOMPARE(f.game.board(), boards[size_t(last - 1)]);
    }

    // A timed game has no undo, so best times stay earned.
    void aTimedGameHasNoUndo()
    {
        Fixture f;
        f.shuffle();
        f.game.turn(TurnCommand::up1);
        const Board turned = f.game.board();
        // Both are ignored in a timed game, so the turn stays and the move count with it.
        f.game.undo();
        f.game.redo();
        QCOMPARE(f.game.board(), turned);
        QCOMPARE(f.game.moves(), 1);
    }

    void turnsAreRefusedOutsideAGame()
    {
        Fixture f;
        QStringList& heard = *heardBy(f.game);
        f.game.turn(TurnCommand::up1); // idle
        f.game.newGame();
        // heard is cleared after newGame and after the first shuffle move, so only what the turns
        // in Ready and Shuffling emit could remain.
        heard.clear();
        f.game.turn(TurnCommand::up1); // ready
        f.game.start();
        f.clock.advance(700);
        heard.clear();
        f.game.turn(TurnCommand::up1); // shuffling
        QVERIFY(heard.isEmpty());
        QCOMPARE(f.game.moves(), 0);
    }

    void theTenthBestTimeDecidesTheNameEntry_data()
    {
        QTest::addColumn<int>("tenthBest");
        QTest::addColumn<bool>("qualifies");
        // Solving at 3 s qualifies only when the tenth best is above it: a value of 3 does not, 4
        // does.
        QTest::newRow("equal") << 3 << false;
        QTest::newRow("one more") << 4 << true;
    }
    void theTenthBestTimeDecidesTheNameEntry()
    {
        QFETCH(int, tenthBest);
        QFETCH(bool, qualifies);
        TenthBestTime = std::int16_t(tenthBest);
        Fixture f;
        f.shuffle();
        // Three ticks after the shuffle make the solve land at 3 s.
        f.clock.advance(3 * 967);
        QSignalSpy solved(&f.game, &Game::solved);
        f.game.turn(f.turnToOneMoveFromSolved());
        QCOMPARE(solved.size(), 1);
        QCOMPARE(solved[0][0].toInt(), 3);
        // The arguments are seconds, moves and whether the time qualifies.
        QCOMPARE(solved[0][2].toBool(), qualifies);
    }

    void theClockStopsAtItsLimit()
    {
        Fixture f;
        f.shuffle();
        QStringList& heard = *heardBy(f.game);
        // After 5999 ticks of 967 ms the clock reads 5999 and play goes on.
        f.clock.advance(qint64(967) * 5999);
        QCOMPARE(f.game.seconds(), 5999);
        QCOMPARE(f.game.phase(), Phase::Playing);
        heard.clear();
        // The 6000th second is announced, and the game ends out of time in the same tick.
        f.clock.advance(967);
        QCOMPARE(heard, QStringList({"clock 6000", "phase out of time"}));
        heard.clear();
        // After that, no tick and no turn is heard.
        f.clock.advance(100000);
        f.game.turn(TurnCommand::up1);
        QVERIFY(heard.isEmpty());
    }

    void newGameOrPracticeEndsWhatRuns_data()
    {
        QTest::addColumn<bool>("practice");
        QTest::addColumn<QString>("phase");
        QTest::newRow("new game") << false << "ready";
        QTest::newRow("practice") << true << "practice";
    }
    void newGameOrPracticeEndsWhatRuns()
    {
        QFETCH(bool, practice);
        QFETCH(QString, phase);
        // during 0 interrupts the shuffle after three moves; during 1 interrupts play after the
        // shuffle has finished and one turn has been taken.
        for (int during : {0, 1}) {
            Fixture f;
            f.game.newGame();
            f.game.start();
            f.clock.advance(700 * 3);
            if (during == 1) {
                f.clock.advance(700 * ShuffleLength + 967 * 5);
                f.game.turn(TurnCommand::up1);
            }
            practice ? f.game.practice() : f.game.newGame();
            QCOMPARE(QString(nameOf(f.game.phase())), phase);
            QCOMPARE(f.game.seconds(), 0);
            QCOMPARE(f.game.moves(), 0);
            QCOMPARE(f.game.shuffleCount(), 0);
            Board start;
            start.reset();
            QCOMPARE(f.game.board(), start);
            // The listener is attached only now, so anything it hears over 100 s would come from a
            // timer the reset left running.
            QStringList& heard = *heardBy(f.game);
            f.clock.advance(100000);
            QVERIFY2(heard.isEmpty(), qPrintable(heard.join(", ")));
        }
    }

    void practiceHasHintsAndNoSolvedTest()
    {
        Fixture f;
        f.game.practice();
        QStringList& heard = *heardBy(f.game);
        // After up1 and up2, heard.mid(2) below skips their two turned lines.
        f.game.turn(TurnCommand::up1);
        f.game.turn(TurnCommand::up2);
        f.game.showHint();
        // Any pose counts as solved: the third row turned the same way is enough.
        QCOMPARE(heard.mid(2), QStringList({"hint up3 (1 left)"}));
        QCOMPARE(f.game.hint()->move, TurnCommand::up3);
        heard.clear();
        f.game.turn(TurnCommand::up3); // solved, and practice says nothing of it
        // The hint is cleared before the turn that solves the block is announced.
        QCOMPARE(heard, QStringList({"hint cleared up3", "turned up3"}));
        QVERIFY(f.game.board().isSolved());
        QVERIFY(!f.game.hint());
        heard.clear();
        f.game.showHint(); // nothing left to hint
        QVERIFY(heard.isEmpty());

        // A hint belongs to the block it was worked out for: a fresh block takes it away.
        for (bool practiceAgain : {true, false}) {
            f.game.practice();
            f.game.turn(TurnCommand::rt1);
            f.game.showHint();
            QVERIFY(f.game.hint());
            heard.clear();
            practiceAgain ? f.game.practice() : f.game.newGame();
            // The block left by rt1 is hinted lft1, and a fresh block clears that hint before
            // anything else.
            QCOMPARE(heard.first(), "hint cleared lft1");
            QVERIFY(!f.game.hint());
        }

        // No hints in a timed game.
        f.shuffle();
        heard.clear();
        // Neither showHint nor playSolution emits anything in a timed game.
        f.game.showHint();
        f.game.playSolution();
        QVERIFY(heard.isEmpty());
    }

    void theDemonstrationPlaysTheSolutionAndStops()
    {
        Fixture f;
        f.game.practice();
        for (TurnCommand c : {TurnCommand::up1, TurnCommand::rt2, TurnCommand::dn3})
            f.game.turn(c);
        // The demonstration announces each step before turning it, then switches itself off once
        // the block is solved.
        QStringList expected = {"demo on"};
        for (TurnCommand c : Solver::solveOptimally(f.game.board()))
            expected << "step " + QString(nameOf(c).data()) << "turned " + QString(nameOf(c).data());
        expected << "demo off";
        QStringList& heard = *heardBy(f.game);
        f.game.playSolution();
        f.game.playSolution(); // already playing
        QCOMPARE(heard, QStringList({"demo on"}));
        // The first step falls 700 ms after the start: nothing at 699 ms.
        f.clock.advance(699);
        QCOMPARE(heard.size(), 1);
        // Ample time for the few steps that undo three turns.
        f.clock.advance(700 * 10);
        QCOMPARE(heard, expected);
        QVERIFY(f.game.board().isSolved());

        // Stopped half-way, by the player or by New Game.
        for (bool byNewGame : {false, true}) {
            f.game.practice();
            f.game.turn(TurnCommand::up1);
            f.game.turn(TurnCommand::lft1);
            f.game.playSolution();
            // One step played, then stopped: "demo off" must be the first thing heard, and no turn
            // may follow later.
            f.clock.advance(700);
            heard.clear();
            byNewGame ? f.game.newGame() : f.game.stopSolution();
            QCOMPARE(heard.first(), "demo off");
            QVERIFY(!f.game.solutionPlaying());
            f.clock.advance(700 * 5);
            QVERIFY(!heard.join(',').contains("turned"));
        }
    }
};

QTEST_MAIN(TestGame)
#include "test_game.moc"
