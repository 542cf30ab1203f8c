// What the history's rules say of a list of games: the averages as speed-solvers count them,
// the figures beside them, the moves' text and the CSV.
#include "history/history_csv.h"
#include "history/solve_statistics.h"

#include <QTest>

using namespace tessaro;

// Registering Average lets it be a data column for addColumn and QFETCH.
Q_DECLARE_METATYPE(tessaro::Average)

namespace {

// "12 15 x 9": times in seconds, x a game that reached the clock's limit.
std::vector<SolveRecord> gamesFrom(const QString& times)
{
    std::vector<SolveRecord> games;
    // Empty parts are skipped, so "" gives no games. Each "x" is a limit game of 3600 seconds; any
    // other part is read by toInt.
    for (const QString& t : times.split(' ', Qt::SkipEmptyParts)) {
        SolveRecord g;
        if (t == "x") {
            g.result = SolveResult::limitReached;
            g.seconds = 3600;
        } else {
            g.seconds = t.toInt();
        }
        games.push_back(g);
    }
    return games;
}

Average secondsAverage(double s) { return {Average::Kind::seconds, s}; }
Average dnf() { return {Average::Kind::dnf, 0}; }
// A default-constructed Average stands for too few games.
Average tooFew() { return {}; }

} // namespace

class TestHistoryRules : public QObject {
    Q_OBJECT
private slots:
    // Worked cases: "10 20 30 40 90" drops 10 and 90, giving 90 / 3 = 30. "10 10 30 40 50" drops
    // one 10 and 50, giving 80 / 3. For twelve, 1 and 100 go and 2 to 11 sum to 65, giving 6.5.
    // With a limit, it and 2 go, leaving 3 to 12, or 7.5.
    void trimmedMeans_data()
    {
        QTest::addColumn<QString>("times");
        QTest::addColumn<int>("window");
        QTest::addColumn<Average>("expected");
        QTest::newRow("no games") << "" << 5 << tooFew();
        QTest::newRow("fewer than five") << "10 20 30 40" << 5 << tooFew();
        QTest::newRow("five: best and worst dropped") << "10 20 30 40 90" << 5 << secondsAverage(30);
        QTest::newRow("only the last five count") << "1 1 1 10 20 30 40 90" << 5 << secondsAverage(30);
        QTest::newRow("ties: one of each dropped") << "20 20 20 20 20" << 5 << secondsAverage(20);
        QTest::newRow("tied best") << "10 10 30 40 50" << 5 << secondsAverage(80.0 / 3);
        QTest::newRow("one limit is the worst, dropped") << "10 20 x 30 40" << 5 << secondsAverage(30);
        QTest::newRow("two limits: DNF") << "10 x 20 x 30" << 5 << dnf();
        QTest::newRow("an old limit has left the window") << "x x 10 20 30 40 50" << 5 << secondsAverage(30);
        QTest::newRow("twelve") << "1 2 3 4 5 6 7 8 9 10 11 100" << 12 << secondsAverage(6.5);
        QTest::newRow("eleven of twelve") << "1 2 3 4 5 6 7 8 9 10 11" << 12 << tooFew();
        QTest::newRow("twelve, one limit") << "x 2 3 4 5 6 7 8 9 10 11 12" << 12 << secondsAverage(7.5);
        QTest::newRow("twelve, two limits: DNF") << "x 2 3 4 5 6 7 8 9 10 11 x" << 12 << dnf();
    }
    void trimmedMeans()
    {
        QFETCH(QString, times);
        QFETCH(int, window);
        QFETCH(Average, expected);
        const Average got = trimmedMean(gamesFrom(times), window);
        QCOMPARE(int(got.kind), int(expected.kind));
        // QCOMPARE on doubles is fuzzy, so 80.0 / 3 matches however it is summed.
        QCOMPARE(got.seconds, expected.seconds);
    }

    void figuresOfAHistory()
    {
        std::vector<SolveRecord> games = gamesFrom("40 x 30 50 20 60");
        // Moves: 30 over 10 (+20), none known, 25 over 20 (+5), 33 over 12 (+21), 18 over 9 (+9).
        const int moves[] = {30, 0, 25, 33, 18, 70};
        const std::optional<int> shortest[] = {10, std::nullopt, 20, 12, 9, std::nullopt};
        for (std::size_t i = 0; i < games.size(); ++i) {
            games[i].moves = moves[i];
            games[i].shortest = shortest[i];
        }
        const SolveStatistics s = statisticsOf(games);
        QCOMPARE(s.games, 6);
        // Six games but five solves: the limit game counts as a game only. Its 3600 seconds stay
        // out of the best time and the mean, since 200 / 5 = 40.
        QCOMPARE(s.solves, 5);
        QCOMPARE(s.bestSeconds, 20);
        QCOMPARE(*s.meanOfAll, 40.0);
        // x 30 50 20 60: the limit and 20 dropped.
        QCOMPARE(s.meanOf5, secondsAverage(140.0 / 3));
        QCOMPARE(s.meanOf12, tooFew());
        QCOMPARE(s.fewestOverShortest->moves, 25);
        QCOMPARE(s.fewestOverShortest->shortest, 20);
        // Only the four games with a known shortest count. This leaves out the limit game and the
        // last game, whose 70 moves have no shortest.
        QCOMPARE(*s.meanMoves, (30 + 25 + 33 + 18) / 4.0);
        QCOMPARE(*s.meanShortest, (10 + 20 + 12 + 9) / 4.0);

        // With no games, every optional figure is empty rather than zero.
        const SolveStatistics none = statisticsOf({});
        QCOMPARE(none.games, 0);
        QVERIFY(!none.bestSeconds && !none.meanOfAll && !none.fewestOverShortest && !none.meanMoves);
    }

    void runningMeansStartAtTheTwelfthGame()
    {
        const std::vector<SolveRecord> games = gamesFrom("1 2 3 4 5 6 7 8 9 10 11 12 x x");
        // Entry i is the mean of the twelve games ending at i. Index 12 holds 2 to 12 and one x,
        // so the x and 2 drop, giving 7.5; index 13 holds two x, which is DNF.
        const std::vector<Average> means = runningMeansOf12(games);
        QCOMPARE(means.size(), games.size());
        for (int i = 0; i < 11; ++i)
            QCOMPARE(means[i], tooFew());
        QCOMPARE(means[11], secondsAverage(6.5));
        QCOMPARE(means[12], secondsAverage(7.5));
        QCOMPARE(means[13], dnf());
    }

    void timesAsShown_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("shown");
        QTest::newRow("whole") << 42.0 << 0 << "42";
        QTest::newRow("tenths") << 42.34 << 1 << "42.3";
        // Rounding comes before the split into minutes: 59.96 becomes 60.0, shown as 1:00.0.
        QTest::newRow("rounded up to the minute") << 59.96 << 1 << "1:00.0";
        QTest::newRow("minutes") << 62.25 << 1 << "1:02.3";
        // Minutes do not carry into hours, so 3600 seconds shows as 60:00.
        QTest::newRow("an hour") << 3600.0 << 0 << "60:00";
    }
    void timesAsShown()
    {
        QFETCH(double, seconds);
        QFETCH(int, decimals);
        QFETCH(QString, shown);
        QCOMPARE(QString::fromStdString(statisticsTime(seconds, decimals)), shown);
    }

    void movesTextReadsBackOrIsRefusedWhole_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("turns");
        QTest::addColumn<bool>("readable");
        QTest::newRow("moves") << "up1 dn3 lft2 rt1" << false << true;
        QTest::newRow("no moves") << "" << false << true;
        QTest::newRow("turns") << "up1@0 rt3@12" << true << true;
        QTest::newRow("unknown move") << "up1 up4" << false << false;
        QTest::newRow("double space") << "up1  dn3" << false << false;
        QTest::newRow("trailing space") << "up1 " << false << false;
        QTest::newRow("turn without time") << "up1@ rt3@2" << true << false;
        QTest::newRow("negative time") << "up1@-1" << true << false;
        QTest::newRow("time with a tail") << "up1@3s" << true << false;
        QTest::newRow("move as a turn") << "up1" << true << false;
    }
    void movesTextReadsBackOrIsRefusedWhole()
    {
        QFETCH(QString, text);
        QFETCH(bool, turns);
        QFETCH(bool, readable);
        const std::string t = text.toStdString();
        // turns picks the parser, where every turn needs "@" and a whole nonnegative second. A
        // readable text must write back identical; an unreadable one gives no value at all, not a
        // part.
        if (turns) {
            const auto read = turnsFromText(t);
            QCOMPARE(read.has_value(), readable);
            if (read)
                QCOMPARE(turnsText(*read), t);
        } else {
            const auto read = movesFromText(t);
            QCOMPARE(read.has_value(), readable);
            if (read)
                QCOMPARE(movesText(*read), t);
        }
    }

    // A field is quoted only for a comma, a quote or a line break, with inner quotes doubled.
    // UTF-8 text such as "Zoë" passes as it is.
    void csvQuotesOnlyWhatItMust_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("written");
        QTest::newRow("plain") << "up1 dn2" << "up1 dn2";
        QTest::newRow("comma") << "a,b" << "\"a,b\"";
        QTest::newRow("quote") << "say \"hi\"" << "\"say \"\"hi\"\"\"";
        QTest::newRow("line break") << "a\r\nb" << "\"a\r\nb\"";
        QTest::newRow("utf-8 passes") << "Zoë" << "Zoë";
    }
    void csvQuotesOnlyWhatItMust()
    {
        QFETCH(QString, field);
        QFETCH(QString, written);
        QCOMPARE(QString::fromStdString(csvField(field.toStdString())), written);
    }

    void csvHasAHeaderAndOneRecordPerGame()
    {
        SolveRecord g;
        g.finishedAt = "2026-12-14T15:04:05.123Z";
        g.seconds = 42;
        g.moves = 2;
        g.shortest = 2;
        g.shuffle = {TurnCommand::up1, TurnCommand::rt2};
        g.turns = {{TurnCommand::lft2, 10}, {TurnCommand::dn1, 42}};
        g.marks = true;
        g.code = "26BQ524G";
        g.kind = ScrambleKind::retry;
        SolveRecord limit;
        limit.finishedAt = "2026-12-14T16:00:00.000Z";
        limit.result = SolveResult::limitReached;
        limit.seconds = 3600;
        const std::vector<SolveRecord> games = {g, limit};
        // CRLF ends each line. The limit game writes "limit", zero moves, an empty shortest, empty
        // shuffle, turns and code, and the kind "new".
        QCOMPARE(QString::fromStdString(historyCsv(games)),
                 "finished_utc,result,seconds,moves,shortest,marks,paused,shuffle,turns,code,kind\r\n"
                 "2026-12-14T15:04:05.123Z,solved,42,2,2,1,0,up1 rt2,lft2@10 dn1@42,26BQ524G,retry\r\n"
                 "2026-12-14T16:00:00.000Z,limit,3600,0,,0,0,,,,new\r\n");
    }
};

// Only plain functions are tested, so no QApplication is created.
QTEST_APPLESS_MAIN(TestHistoryRules)
#include "test_history_rules.moc"
