// Scramble codes and what they give, and a recorded game turned back into the steps a player
// watches. The tables are fixed: a change that gives an old code other moves fails here.
#include "history/solve_record.h"
#include "model/solver.h"
#include "replay/replay_steps.h"
#include "scramble/scramble_moves.h"

#include <QTest>

using namespace tessaro;

// Registering these enum types lets the data tables below hold them as columns and lets QFETCH
// read them back, since QTest needs a metatype for each column type.
Q_DECLARE_METATYPE(tessaro::CodeProblem)
Q_DECLARE_METATYPE(tessaro::ReplayProblem)

namespace {

// Joins the moves a seed scrambles with into one text, so a change to either the moves or their
// spelling fails a row.
QString movesOf(ScrambleSeed seed)
{
    return QString::fromStdString(movesText(scrambleMoves(seed)));
}

// Writes the nine cube poses in Board::poses order as numbers split by single spaces, the form of
// each row's block column.
QString posesOf(const Board& block)
{
    QStringList poses;
    for (CubeOrientation pose : block.poses())
        poses << QString::number(pose);
    return poses.join(' ');
}

// A game of `seed`'s scramble, solved by a shortest solution, one turn a tick.
SolveRecord solvedGame(ScrambleSeed seed)
{
    SolveRecord game;
    game.code = scrambleCode(seed);
    game.shuffle = scrambleMoves(seed);
    // Turns are stamped from tick 3 on, one tick each, so turn 0 falls in tick 3, turn 1 in tick
    // 4, turn 2 in tick 5; aSolveReplaysToSolved relies on these ticks when it checks replay
    // times.
    int second = 3;
    for (TurnCommand move : Solver::solveOptimally(shuffledBlock(game.shuffle)))
        game.turns.push_back({move, second++});
    // With an optimal solution the move count and the shortest figure are the same number, which a
    // replay's first distance must then equal.
    game.moves = int(game.turns.size());
    game.shortest = game.moves;
    return game;
}

} // namespace

class TestScrambleRules : public QObject {
    Q_OBJECT
private slots:
    // Each row pins a seed to its code, its forty moves, alternating up or down with left or
    // right, and the nine poses of the block they leave. Any change to the scramble rules shows as
    // a failing row.
    void aSeedGivesItsCodeMovesAndBlock_data()
    {
        QTest::addColumn<ScrambleSeed>("seed");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("moves");
        QTest::addColumn<QString>("block");
        QTest::newRow("0") << ScrambleSeed(0) << "22222222"
                           << "up3 lft3 dn1 rt3 dn1 lft2 dn2 rt2 dn2 rt3 dn3 rt2 up1 rt1 up2 rt1 dn3 rt2 dn2 rt3 "
                              "up3 rt1 up3 lft2 up3 rt1 dn3 lft2 up1 rt3 up3 lft2 dn1 lft1 up2 lft3 dn2 lft2 dn3 lft2"
                           << "18 1 15 7 4 18 6 14 21";
        QTest::newRow("1") << ScrambleSeed(1) << "2222223Y"
                           << "up1 rt2 up3 lft3 dn3 rt2 up3 rt1 dn2 rt2 dn3 rt1 dn3 rt1 dn3 lft2 up1 rt2 up2 rt3 "
                              "dn1 lft1 dn3 lft1 dn2 lft1 up1 rt2 dn1 rt3 up1 rt1 dn3 lft3 dn2 rt1 up1 rt2 up2 rt2"
                           << "15 15 10 7 12 13 3 3 18";
        QTest::newRow("31") << ScrambleSeed(31) << "2222232X"
                            << "up3 rt2 up1 rt1 up1 lft2 dn3 rt1 dn2 rt2 up2 lft2 up1 lft2 dn3 lft2 dn1 lft3 up3 lft2 "
                               "dn2 rt3 dn1 rt2 dn3 lft3 up1 lft1 up3 lft1 dn2 lft2 dn2 rt3 up3 rt1 up2 rt2 up1 lft1"
                            << "7 10 23 16 11 22 12 19 10";
        QTest::newRow("123456789") << ScrambleSeed(123456789) << "26BQ524G"
                                   << "dn1 lft3 dn2 rt1 dn1 rt2 up3 rt2 up1 rt1 up3 rt1 up1 lft2 dn1 lft1 dn1 lft1 up1 rt1 "
                                      "up3 rt1 up1 rt2 dn3 lft1 dn2 rt2 dn3 lft1 up3 rt3 up2 lft1 up3 lft1 up1 lft1 up2 rt1"
                                   << "6 6 21 13 23 11 11 18 15";
        QTest::newRow("9876543210") << ScrambleSeed(9876543210) << "D5ZFSA4R"
                                    << "up3 rt1 dn3 rt3 dn3 rt1 up2 lft3 dn3 lft2 up1 lft2 dn1 rt1 dn3 lft1 dn2 lft1 up2 lft3 "
                                       "dn2 lft2 dn2 rt2 dn1 lft3 dn1 lft2 dn2 rt2 dn1 rt1 dn3 lft2 dn3 rt2 dn2 rt3 up1 lft1"
                                    << "7 24 21 20 13 8 16 10 6";
        // Pinning the top of the seed range as well as seed 0 catches changes that only show at
        // either end.
        QTest::newRow("the last seed") << ScrambleSeed(27512614110) << "ZZZZZZZ6"
                                       << "up2 lft2 up2 lft3 up1 rt2 dn1 lft1 dn3 lft1 up1 lft3 up3 lft2 up3 lft1 up2 lft3 dn1 lft3 "
                                          "dn2 rt3 dn3 rt3 dn3 lft1 dn1 lft2 up3 lft1 up1 lft2 up3 rt1 up1 rt2 dn2 rt3 up3 lft2"
                                       << "10 3 24 5 3 20 14 2 12";
    }
    void aSeedGivesItsCodeMovesAndBlock()
    {
        QFETCH(ScrambleSeed, seed);
        QFETCH(QString, code);
        QFETCH(QString, moves);
        QFETCH(QString, block);
        // The code must read back with no problem and as the same seed, so code and seed make a
        // round trip in every row.
        QCOMPARE(QString::fromStdString(scrambleCode(seed)), code);
        const CodeReading read = readScrambleCode(code.toStdString());
        QCOMPARE(read.problem, CodeProblem::none);
        QCOMPARE(read.seed, std::optional<ScrambleSeed>(seed));
        QCOMPARE(movesOf(seed), moves);
        // The block is built by applying the moves, so this also pins what shuffledBlock does with
        // them.
        QCOMPARE(posesOf(shuffledBlock(scrambleMoves(seed))), block);
        // Past the last seed the codes begin again.
        QCOMPARE(scrambleCode(seed + ScrambleSeedCount), scrambleCode(seed));
    }

    // Every code reads back as its seed, and none uses a character outside the alphabet.
    void everyCodeReadsBackAsItsSeed()
    {
        // Strides through the range in large fixed steps, so only a sample of seeds is checked;
        // seed 0 is always among them.
        for (ScrambleSeed seed = 0; seed < ScrambleSeedCount; seed += 7919 * 104729 + 17) {
            const std::string code = scrambleCode(seed);
            QCOMPARE(int(code.size()), CodeLength);
            QVERIFY(code.find_first_not_of(CodeAlphabet) == std::string::npos);
            QCOMPARE(readScrambleCode(code).seed, std::optional<ScrambleSeed>(seed));
        }
    }

    // Rows fix the code of particular days, including a leap day, two neighbouring days that must
    // differ, and a day past what a signed 32-bit count of seconds reaches.
    void theDaysCode_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("day");
        QTest::addColumn<QString>("code");
        QTest::newRow("1970-01-01") << 1970 << 1 << 1 << "ZNRFDM92";
        QTest::newRow("2000-01-01") << 2000 << 1 << 1 << "75AJXGX6";
        QTest::newRow("a leap day") << 2024 << 2 << 29 << "EGCHS9A9";
        QTest::newRow("2026-12-14") << 2026 << 12 << 14 << "ZTCHHBJP";
        QTest::newRow("the day after") << 2026 << 12 << 15 << "MBBGT55S";
        QTest::newRow("past 32-bit seconds") << 2038 << 1 << 19 << "YJN25XRR";
    }
    void theDaysCode()
    {
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(int, day);
        QFETCH(QString, code);
        // The day's seed goes through the same scrambleCode as any other seed, so a daily code is
        // an ordinary code.
        QCOMPARE(QString::fromStdString(scrambleCode(dailySeed(year, unsigned(month), unsigned(day)))), code);
    }

    // The rows show how typed text is cleaned: letters are folded to capitals, and spaces, dashes,
    // line breaks and no-break spaces are dropped before length is counted. A comma is kept and
    // counted, so that row has length 9 with the comma as the offending character.
    void readingWhatAPlayerTyped_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<CodeProblem>("problem");
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("offending");
        QTest::newRow("as shown") << "26BQ524G" << CodeProblem::none << "26BQ524G" << 8 << "";
        QTest::newRow("small letters") << "26bq524g" << CodeProblem::none << "26BQ524G" << 8 << "";
        QTest::newRow("spaces, dashes, a line break") << " 26BQ-524G\n" << CodeProblem::none << "26BQ524G" << 8 << "";
        QTest::newRow("grouped with no-break spaces") << "26BQ\u00a0524G" << CodeProblem::none << "26BQ524G" << 8 << "";
        QTest::newRow("nothing") << "" << CodeProblem::empty << "" << 0 << "";
        QTest::newRow("only spaces") << "  -  " << CodeProblem::empty << "" << 0 << "";
        QTest::newRow("one short") << "26BQ524" << CodeProblem::wrongLength << "" << 7 << "";
        QTest::newRow("one too many") << "26BQ524GG" << CodeProblem::wrongLength << "" << 9 << "";
        QTest::newRow("a zero") << "26BQ5240" << CodeProblem::notInAlphabet << "" << 8 << "0";
        QTest::newRow("a letter O") << "26BO524G" << CodeProblem::notInAlphabet << "" << 8 << "O";
        QTest::newRow("a one") << "26B1524G" << CodeProblem::notInAlphabet << "" << 8 << "1";
        // A small l is reported as capital L, so the offending character is the one after case
        // folding.
        QTest::newRow("a small l") << "26Bl524G" << CodeProblem::notInAlphabet << "" << 8 << "L";
        // Too short and holding a character outside the alphabet, this row shows the alphabet
        // check wins over the length check.
        QTest::newRow("a letter I, and short") << "I6BQ52" << CodeProblem::notInAlphabet << "" << 6 << "I";
        // The accented letter reaches the reader as UTF-8 bytes, and the reader must report it as
        // one code point, not as a byte.
        QTest::newRow("an accented letter") << "26BQ524\u00c9" << CodeProblem::notInAlphabet << "" << 8 << "\u00c9";
        QTest::newRow("a stray comma") << "26BQ,524G" << CodeProblem::notInAlphabet << "" << 9 << ",";
        // Both rows have the right length and only alphabet characters, so only the check
        // character can reject them.
        QTest::newRow("one mistyped") << "26BQ534G" << CodeProblem::wrongCheck << "" << 8 << "";
        QTest::newRow("two swapped") << "26QB524G" << CodeProblem::wrongCheck << "" << 8 << "";
    }
    void readingWhatAPlayerTyped()
    {
        QFETCH(QString, typed);
        QFETCH(CodeProblem, problem);
        QFETCH(QString, code);
        QFETCH(int, length);
        QFETCH(QString, offending);
        const CodeReading read = readScrambleCode(typed.toStdString());
        QCOMPARE(read.problem, problem);
        // On any problem the cleaned code comes back empty, as the rows' empty code column
        // requires.
        QCOMPARE(QString::fromStdString(read.code), code);
        // A seed is present exactly when there is no problem.
        QCOMPARE(read.seed.has_value(), problem == CodeProblem::none);
        // Length is compared only for the two problems where the rows give a count that matters;
        // for the others it is left unchecked.
        if (problem == CodeProblem::wrongLength || problem == CodeProblem::notInAlphabet)
            QCOMPARE(read.length, length);
        // An empty offending column stands for no character, which the reader must report as 0;
        // otherwise the first code point is expected.
        const char32_t expected = offending.isEmpty() ? 0 : offending.toUcs4().front();
        QCOMPARE(read.offending, expected);
    }

    // The check character catches every single mistyped character and every swap of two
    // neighbours, in codes at both ends of the range and between.
    void theCheckCatchesOneSlip()
    {
        // The first seed, one in between and the last.
        for (ScrambleSeed seed : {ScrambleSeed(0), ScrambleSeed(123456789), ScrambleSeed(27512614110)}) {
            const std::string code = scrambleCode(seed);
            for (std::size_t at = 0; at < code.size(); ++at) {
                // Each other alphabet character in each place must give wrongCheck, never a code
                // that reads as a different seed.
                for (char c : CodeAlphabet) {
                    if (c == code[at])
                        continue;
                    std::string slip = code;
                    slip[at] = c;
                    QCOMPARE(readScrambleCode(slip).problem, CodeProblem::wrongCheck);
                }
                // Swapping two equal neighbours leaves the code as it was, so such pairs are
                // skipped.
                if (at + 1 < code.size() && code[at] != code[at + 1]) {
                    std::string swapped = code;
                    std::swap(swapped[at], swapped[at + 1]);
                    QCOMPARE(readScrambleCode(swapped).problem, CodeProblem::wrongCheck);
                }
            }
        }
    }

    // Watched again, a solve ends solved: its distances start at the shortest solution and
    // end at 0, and each step's block is the recorded turns applied one by one.
    void aSolveReplaysToSolved()
    {
        // The indexing below needs this seed's optimal solution to have at least three turns.
        SolveRecord game = solvedGame(9876543210);
        // Turns of one tick share it evenly.
        game.turns[1].seconds = game.turns[0].seconds;
        QCOMPARE(replayProblem(game), ReplayProblem::none);
        const Replay replay = replayOf(game);
        // One block per step: the shuffled start, then one after each turn.
        QCOMPARE(replay.blocks.size(), game.turns.size() + 1);
        QCOMPARE(replay.blocks.front(), shuffledBlock(game.shuffle));
        Board block = replay.blocks.front();
        for (std::size_t i = 0; i < game.turns.size(); ++i) {
            block.apply(game.turns[i].move);
            QCOMPARE(replay.moves[i], game.turns[i].move);
            QCOMPARE(replay.blocks[i + 1], block);
        }
        QVERIFY(replay.blocks.back().isSolved());
        // After the edit turns 0 and 1 share tick 3, taking its two halves and sitting at the
        // middle of each, 3.25 and 3.75; turn 2 has tick 5 alone and sits at 5.5. Ticks are scaled
        // by 967 and the expected value truncated, so int(3.25 * 967) is 3142.
        QCOMPARE(replay.atMs[0], int(3.25 * 967));
        QCOMPARE(replay.atMs[1], int(3.75 * 967));
        QCOMPARE(replay.atMs[2], int(5.5 * 967));
        // One distance per block, so the first entry is the shuffled start's distance.
        const std::vector<int> distances = distancesToSolved(replay.blocks);
        QCOMPARE(distances.front(), *game.shortest);
        QCOMPARE(distances.back(), 0);
        // A shortest solution loses no move: each turn brings the block one nearer.
        for (std::size_t i = 1; i < distances.size(); ++i)
            QCOMPARE(distances[i], distances[i - 1] - 1);
    }

    // Each row names one change to a solved game of seed 31 and the problem replayProblem must
    // report. An unsolved end is accepted when the result says the limit was reached, and a game
    // with no code is accepted too.
    void aGameThatCannotBeWatched_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<ReplayProblem>("problem");
        QTest::newRow("as kept") << "" << ReplayProblem::none;
        QTest::newRow("a turn missing") << "drop a turn" << ReplayProblem::notSolved;
        QTest::newRow("a shuffle move missing") << "drop a shuffle move" << ReplayProblem::shuffleNotWhole;
        QTest::newRow("another code") << "another code" << ReplayProblem::codeDisagrees;
        QTest::newRow("a code that reads as none") << "broken code" << ReplayProblem::codeDisagrees;
        QTest::newRow("a limit reached, unsolved") << "limit" << ReplayProblem::none;
        QTest::newRow("no code at all") << "no code" << ReplayProblem::none;
    }
    void aGameThatCannotBeWatched()
    {
        QFETCH(QString, fault);
        QFETCH(ReplayProblem, problem);
        SolveRecord game = solvedGame(31);
        // The limit row drops a turn as well, so it differs from the missing-turn row only in the
        // recorded result.
        if (fault == "drop a turn" || fault == "limit")
            game.turns.pop_back();
        if (fault == "limit")
            game.result = SolveResult::limitReached;
        if (fault == "drop a shuffle move")
            game.shuffle.pop_back();
        if (fault == "another code")
            game.code = scrambleCode(32);
        if (fault == "broken code")
            game.code = "2222232Y";
        if (fault == "no code")
            game.code.clear();
        QCOMPARE(replayProblem(game), problem);
    }

    // Each kind's name must read back as the same kind, so a kind survives being stored by name;
    // an unknown name gives an empty optional.
    void kindsAreNamedForTheHistory()
    {
        for (ScrambleKind kind : {ScrambleKind::fresh, ScrambleKind::retry, ScrambleKind::daily})
            QCOMPARE(scrambleKindNamed(nameOf(kind)), std::optional<ScrambleKind>(kind));
        QCOMPARE(scrambleKindNamed("weekly"), std::optional<ScrambleKind>());
    }
};

// No QApplication is created, since these tests need neither widgets nor an event loop.
QTEST_APPLESS_MAIN(TestScrambleRules)
#include "test_scramble_rules.moc"
