// The statistics window over a history of the test's own: the figures for a few small sets of
// games, the plot as drawn, the table a screen reader reads, the CSV export and what the window
// says when the history or the export goes wrong.
#include "spoken_words.h"
#include "window_fixture.h"

#include "history/history_csv.h"
#include "history/history_store.h"
#include "history/solve_plot.h"
#include "history/statistics_window.h"
#include "scramble/scramble_moves.h"

#include <QAccessible>
#include <QFileDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolTip>

#include <ctime>
#include <map>

using namespace tessaro;

namespace {

// Each game finishes a minute after the one before, from 15:00 UTC.
SolveRecord game(int number, int seconds, int moves, std::optional<int> shortest, bool limit = false)
{
    // The minute field is the game number padded to two digits, so game 7 finishes at 15:07:05.123
    // UTC.
    SolveRecord g;
    g.finishedAt = QStringLiteral("2026-12-14T15:%1:05.123Z").arg(number, 2, 10, QChar('0')).toStdString();
    // A game that reaches the limit still keeps its seconds and moves; the fixtures give such
    // games 999 seconds.
    g.result = limit ? SolveResult::limitReached : SolveResult::solved;
    g.seconds = seconds;
    g.moves = moves;
    g.shortest = shortest;
    // Every game has the same three-move shuffle, which the export writes as "up1 lft3 dn2".
    g.shuffle = {TurnCommand::up1, TurnCommand::lft3, TurnCommand::dn2};
    // Two turns, the second at seconds minus one, so a 40-second game exports its turns as "dn2@3
    // rt3@39".
    g.turns = {{TurnCommand::dn2, 3}, {TurnCommand::rt3, seconds - 1}};
    return g;
}

// The games a test records, with the seven label texts the window should show for them.
struct Fixture {
    std::vector<SolveRecord> games;
    // bestTime, meanOf5, meanOf12, meanOfAll, solves, fewestMoves, meanMoves
    QStringList figures;
};

// The en dash the window shows where there is no figure to give.
const QString Dash = QStringLiteral("\u2013");

// Builds the games and expected figures for a named set; an unknown name stops the whole run, so a
// mistyped data row cannot pass quietly.
Fixture fixture(const QByteArray& name)
{
    Fixture f;
    if (name == "seven with a limit") {
        // Best is 28. Mean of all covers the six solves only: 249 / 6 = 41.5. The closest to
        // shortest is game 7, 26 against 24, a gap of 2. Mean moves counts only solves with a
        // known shortest (games 1, 2, 3, 5 and 7): 141 / 5 = 28.2 moves against 99 / 5 = 19.8.
        f.games = {game(1, 40, 30, 20), game(2, 35, 25, 18), game(3, 52, 41, 22), game(4, 999, 60, 21, true),
                   game(5, 28, 19, 15), game(6, 61, 44, std::nullopt), game(7, 33, 26, 24)};
        // Games 2, 6 and 7 carry the marks and paused flags that the table's Notes column lists.
        f.games[1].marks = true;
        f.games[5].paused = true;
        f.games[6].marks = f.games[6].paused = true;
        f.games[2].code = "26BQ524G";
        f.games[2].kind = ScrambleKind::retry;
        f.games[4].code = "ZTCHHBJP";
        f.games[4].kind = ScrambleKind::daily;
        // Of 5: 52, 61, 33 once the limit and 28 are dropped.
        f.figures = QStringList{"28 seconds", "48.7 seconds", Dash, "41.5 seconds", "6 solved of 7",
                                "26 moves, shortest 24", "28.2 moves, shortest 19.8"};
    } else if (name == "two limits in twelve") {
        // A zero marks a limit game (the 5th and 10th), which is recorded with 999 seconds.
        const int times[] = {70, 64, 80, 59, 0, 66, 75, 90, 62, 0, 68, 72, 85, 61};
        // Mean of 5 is over games 10 to 14: the limit and 61 are dropped, leaving (68 + 72 + 85) /
        // 3 = 75.0, which is shown as 1:15.0. The last twelve hold both limits, so one is left
        // after the worst is dropped and the mean is DNF. The twelve solves sum to 852, so 852 /
        // 12 = 71.0. No game has a shortest, so both move figures are dashes.
        for (int k = 0; k < 14; ++k)
            f.games.push_back(game(k + 1, times[k] ? times[k] : 999, 50 + k, std::nullopt, times[k] == 0));
        f.figures = QStringList{"59 seconds", "1:15.0", "DNF", "1:11.0", "12 solved of 14", Dash, Dash};
    } else if (name == "thirteen solved") {
        // Seconds run from 20 to 32. Mean of 5 drops 28 and 32: (29 + 30 + 31) / 3 = 30.0. Mean of
        // 12 covers 21 to 32, drops both ends, and leaves 265 / 10 = 26.5. All thirteen average
        // 26.0, and game 1, 20 moves against 15, is the closest.
        for (int k = 0; k < 13; ++k)
            f.games.push_back(game(k + 1, 20 + k, 20 + k, 15));
        f.figures = QStringList{"20 seconds", "30.0 seconds", "26.5 seconds", "26.0 seconds", "13 solved of 13",
                                "20 moves, shortest 15", "26.0 moves, shortest 15.0"};
    } else if (name == "none") {
        // With no games at all, only the Games label has a figure to give.
        f.figures = QStringList{Dash, Dash, Dash, Dash, "0 solved of 0", Dash, Dash};
    } else {
        qFatal("no fixture %s", name.constData());
    }
    return f;
}

// One row per fixture, shared by the figures and plot tests.
void addFixtureRows()
{
    QTest::addColumn<QByteArray>("fixture");
    for (const char* name : {"seven with a limit", "two limits in twelve", "thirteen solved", "none"})
        QTest::newRow(name) << QByteArray(name);
}

// The number of games that reached the limit; the plot draws these as crosses, not points.
int limitsIn(const std::vector<SolveRecord>& games)
{
    return int(std::count_if(games.begin(), games.end(), [](const SolveRecord& g) { return g.result == SolveResult::limitReached; }));
}

// The pieces of one colour in `image` within `area` (in window pixels), touching corners joining
// them; their centres in window pixels, left to right.
QList<QPointF> blobsOf(const QImage& image, const QColor& color, const QRect& area)
{
    // The area is turned into device pixels and clipped to the image; at ratio 2, a 100 by 50 area
    // at (10, 20) becomes 200 by 100 at (20, 40).
    const qreal ratio = image.devicePixelRatio();
    const QRect within = QRect(QPoint(qRound(area.left() * ratio), qRound(area.top() * ratio)),
                               QSize(qRound(area.width() * ratio), qRound(area.height() * ratio)))
                             .intersected(image.rect());
    const QRgb wanted = color.rgb();
    // A one-bit map of pixels already taken into a piece, so no pixel is counted twice or starts a
    // second piece.
    QImage seen(image.size(), QImage::Format_Mono);
    seen.fill(0);
    QList<QPointF> centres;
    for (int y = within.top(); y <= within.bottom(); ++y) {
        for (int x = within.left(); x <= within.right(); ++x) {
            // A pixel counts only when its RGB equals the colour exactly, so pixels blended with
            // the background stay out of every piece.
            if (image.pixel(x, y) != wanted || seen.pixelIndex(x, y))
                continue;
            // A stack for a depth-first fill; each pixel is marked when it is pushed, so it can
            // never be pushed twice.
            QList<QPoint> todo{{x, y}};
            seen.setPixel(x, y, 1);
            qreal sx = 0, sy = 0;
            int count = 0;
            while (!todo.isEmpty()) {
                const QPoint p = todo.takeLast();
                sx += p.x();
                sy += p.y();
                ++count;
                // All eight neighbours are tried, which is what lets pixels touching only at
                // corners, such as a cross's arms, join one piece.
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const QPoint q(p.x() + dx, p.y() + dy);
                        if (within.contains(q) && !seen.pixelIndex(q) && image.pixel(q) == wanted) {
                            seen.setPixel(q, 1);
                            todo << q;
                        }
                    }
            }
            // The centre is the mean pixel index plus half a pixel, divided back by the ratio; at
            // ratio 2, pixels 10 and 11 give (10.5 + 0.5) / 2 = 5.5.
            centres << QPointF((sx / count + 0.5) / ratio, (sy / count + 0.5) / ratio);
        }
    }
    // Sorting by x puts the pieces in game order, since the callers read them left to right as
    // games 1, 2, 3 and so on.
    std::sort(centres.begin(), centres.end(), [](QPointF a, QPointF b) { return a.x() < b.x(); });
    return centres;
}

QImage drawnPlot(StatisticsWindow& w)
{
    // The grab keeps the widget's device pixel ratio; RGB32 makes pixel() return opaque values
    // that compare equal to QColor::rgb().
    return w.plot->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QString cell(const QTableWidget* table, int row, int column)
{
    const QTableWidgetItem* item = table->item(row, column);
    // A visible "(none)" in place of a missing item, so a failed comparison shows what was absent.
    return item ? item->text() : QStringLiteral("(none)");
}

QByteArray bytesOf(const QString& file)
{
    QFile f(file);
    // As with cell(): an unreadable file compares as "(none)".
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(none)");
}

QFileDialog* exportDialog()
{
    // Null when no export dialog is open, which is what exportWritesTheHistory relies on after
    // Save.
    return loadedWindow<QFileDialog>("exportDialog");
}

// The whole name typed into the dialog, and Save.
void save(QFileDialog* dialog, const QString& file)
{
    // The dialog's file name field, found by its object name.
    named<QLineEdit>(dialog, "fileNameEdit")->setText(file);
    // accept() is virtual, so the file dialog's own accept runs just as its Save button would run
    // it.
    static_cast<QDialog*>(dialog)->accept();
}

// The file's records as Python's csv module reads them.
QJsonArray csvRecords(const QString& file)
{
    // With strict=True, bad quoting makes Python raise and exit nonzero; stdout is then empty and
    // the result is an empty array that cannot match.
    QProcess python;
    python.start("python3", {"-c",
                             "import csv, json, sys\n"
                             "with open(sys.argv[1], newline='', encoding='utf-8') as f:\n"
                             "    print(json.dumps(list(csv.reader(f, strict=True))))\n",
                             file});
    // A timeout or a failure only warns; the comparison against the empty result is what fails.
    if (!python.waitForFinished(60000) || python.exitCode() != 0)
        qWarning("python3: %s", python.readAllStandardError().constData());
    return QJsonDocument::fromJson(python.readAllStandardOutput()).array();
}

} // namespace

// Each test gets its own history file and store from init(); the window is made on first open()
// and destroyed in cleanup().
class TestStatisticsWindow : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // One file per test function and data row, inside m_dir.
    QString m_file;
    std::unique_ptr<HistoryStore> m_store;
    // Built on *m_store, so it must go before the store does.
    std::unique_ptr<StatisticsWindow> m_window;

    // finish() follows all the records, as it does in newGamesAppear, before any window reads
    // them.
    void record(const std::vector<SolveRecord>& games)
    {
        for (const SolveRecord& g : games)
            m_store->record(g);
        m_store->finish();
    }

    // The window open on the history, with what it read.
    StatisticsWindow& open()
    {
        // Made once per test and then reused, so a test that opens the window again sees the same
        // widgets.
        if (!m_window)
            m_window = std::make_unique<StatisticsWindow>(*m_store);
        m_window->show();
        m_window->activateWindow();
        // Only a warning: QVERIFY returns from the function it is in, which cannot be done from
        // one that returns a reference.
        if (!QTest::qWaitForWindowActive(m_window.get()))
            qWarning("the statistics window is not active");
        // Called after showing, so whatever reading the showing started is done before the test
        // looks at the window.
        m_store->finish();
        return *m_window;
    }

    StatisticsWindow& openOn(const QByteArray& name)
    {
        record(fixture(name).games);
        return open();
    }

private slots:
    void initTestCase()
    {
        // Three hours ahead of UTC, so that a time shown as it was in UTC is told apart.
        qputenv("TZ", "TST-3");
        tzset();
        QVERIFY(m_dir.isValid());
        // The export offers the home folder: one of the test's own.
        QVERIFY(QDir().mkpath(m_dir.filePath("home")));
        // QDir::home() follows HOME, so the export dialog's default folder lands in the temporary
        // directory.
        qputenv("HOME", QFile::encodeName(m_dir.filePath("home")));
    }

    void init()
    {
        // Spaces become dashes; the damaged row of historyProblems gets
        // "history-historyProblems-damaged.sqlite", a name its expected message then quotes.
        m_file = m_dir.filePath(QString("history-%1-%2.sqlite").arg(QTest::currentTestFunction(), QTest::currentDataTag())
                                    .replace(' ', '-'));
        m_store = std::make_unique<HistoryStore>(m_file);
    }

    void cleanup()
    {
        // Hides any tip left over, so the next test's tooltip checks start from none shown.
        QToolTip::hideText();
        // The window goes first, since it holds a reference to the store.
        m_window.reset();
        m_store.reset();
    }

    void figures_data() { addFixtureRows(); }
    void figures()
    {
        QFETCH(QByteArray, fixture);
        StatisticsWindow& w = openOn(fixture);
        // Listed in the same order as Fixture::figures.
        const QList<QLabel*> labels{w.bestTime, w.meanOf5, w.meanOf12, w.meanOfAll, w.solves, w.fewestMoves, w.meanMoves};
        QStringList shown;
        for (QLabel* label : labels)
            shown << label->text();
        QCOMPARE(shown, ::fixture(fixture).figures);
        // The fields are the same widgets found by their object names.
        QCOMPARE(w.bestTime, named<QLabel>(&w, "bestTime"));

        // A screen reader hears the caption with the value, and words for a dash.
        const QStringList captions{"Best time", "Mean of 5", "Mean of 12", "Mean of all", "Games", "Closest to shortest", "Mean moves"};
        for (int k = 0; k < labels.size(); ++k) {
            const QString text = labels[k]->text();
            // A dash is spoken as "fewer than 5 games" for the mean of 5, as "fewer than 12 games"
            // for the mean of 12, and as "none yet" elsewhere; "DNF" is spelt out.
            const QString spoken = text == Dash ? (k == 1 ? "fewer than 5 games" : k == 2 ? "fewer than 12 games" : "none yet")
                                   : text == "DNF" ? "DNF, did not finish"
                                                   : text;
            QCOMPARE(labels[k]->accessibleName(), captions[k] + ": " + spoken);
        }
    }

    // A point for each solve, a cross for each game that reached the limit, the mean's line
    // where there is a mean of 12; every game in the chart area, at any screen scale.
    void plotDrawsEachGame_data() { addFixtureRows(); }
    void plotDrawsEachGame()
    {
        QFETCH(QByteArray, fixture);
        const std::vector<SolveRecord> games = ::fixture(fixture).games;
        StatisticsWindow& w = openOn(fixture);
        const QImage image = drawnPlot(w);
        // The grab must carry the screen's ratio, or blobsOf would scale the chart area wrongly.
        QCOMPARE(image.devicePixelRatio(), w.plot->devicePixelRatioF());
        const QRect area = w.plot->chartArea();
        // One point per game that did not reach the limit: 7 - 1 = 6 for "seven with a limit".
        QCOMPARE(blobsOf(image, SolvePlot::pointColor(), area).size(), qsizetype(games.size()) - limitsIn(games));
        QCOMPARE(blobsOf(image, SolvePlot::limitColor(), area).size(), limitsIn(games));
        // A mean line is wanted only when some running mean of 12 has seconds; in "two limits in
        // twelve", every window of twelve holds a limit, so there is none.
        const std::vector<Average> means = runningMeansOf12(games);
        const bool anyMean = std::any_of(means.begin(), means.end(), [](const Average& a) { return a.kind == Average::Kind::seconds; });
        QCOMPARE(!blobsOf(image, SolvePlot::meanColor(), area).isEmpty(), anyMean);

        QCOMPARE(QAccessible::queryAccessibleInterface(w.plot)->role(), QAccessible::Chart);
        // The chart's description names how many games it covers.
        QVERIFY(w.plot->accessibleDescription().contains(
            games.empty() ? QString("No games") : QString("all %1 games").arg(games.size())));
    }

    // The points go up with the time: the slowest solve is highest, the fastest lowest.
    void plotPlacesTimes()
    {
        StatisticsWindow& w = openOn("seven with a limit");
        const QList<QPointF> points = blobsOf(drawnPlot(w), SolvePlot::pointColor(), w.plot->chartArea());
        QCOMPARE(points.size(), 6);
        // Games 1, 2, 3, 5, 6, 7: 40, 35, 52, 28, 61, 33 seconds.
        QVERIFY(points[4].y() < points[2].y() && points[2].y() < points[0].y() && points[0].y() < points[1].y()
                && points[1].y() < points[5].y() && points[5].y() < points[3].y());
        // The one cross is game 4, so it lies between game 3's point and game 5's; at 999 seconds
        // it sits above even the 61-second point.
        const QList<QPointF> cross = blobsOf(drawnPlot(w), SolvePlot::limitColor(), w.plot->chartArea());
        QCOMPARE(cross.size(), 1);
        QVERIFY(cross[0].x() > points[2].x() && cross[0].x() < points[3].x());
        QVERIFY(cross[0].y() < points[4].y());
    }

    void pointingAtAGameTellsIt()
    {
        StatisticsWindow& w = openOn("seven with a limit");
        const QImage image = drawnPlot(w);
        const QList<QPointF> points = blobsOf(image, SolvePlot::pointColor(), w.plot->chartArea());
        const QList<QPointF> crosses = blobsOf(image, SolvePlot::limitColor(), w.plot->chartArea());
        QCOMPARE(points.size(), 6);
        QCOMPARE(crosses.size(), 1);
        // Each piece found is paired with the tip for its game; the cross stands in for game 4,
        // between points[2] and points[3].
        const std::vector<std::pair<QPointF, QString>> expected{
            {points[0], "Game 1: 40 seconds, 30 moves, shortest 20"},
            {points[1], "Game 2: 35 seconds, 25 moves, shortest 18"},
            {points[2], "Game 3: 52 seconds, 41 moves, shortest 22"},
            {crosses[0], "Game 4: limit reached at 999 seconds, 60 moves"},
            {points[3], "Game 5: 28 seconds, 19 moves, shortest 15"},
            {points[4], "Game 6: 61 seconds, 44 moves"},
            {points[5], "Game 7: 33 seconds, 26 moves, shortest 24"},
        };
        for (const auto& [at, tip] : expected) {
            // A little off the centre, as a hand points.
            QTest::mouseMove(w.windowHandle(), w.plot->mapTo(&w, (at + QPointF(2, -2)).toPoint()));
            // The tip shows after a delay, so the check retries until it appears.
            QTRY_VERIFY(QToolTip::isVisible());
            QCOMPARE(QToolTip::text(), tip);
        }
        // Away from every game, nothing to tell.
        QTest::mouseMove(w.windowHandle(), w.plot->mapTo(&w, w.plot->chartArea().bottomRight() - QPoint(2, 30)));
        QTRY_VERIFY(!QToolTip::isVisible());
    }

    void tableListsEachGame()
    {
        StatisticsWindow& w = openOn("seven with a limit");
        // The same table that tableShowsTheNewest reaches as w.table, found here by its object
        // name.
        QTableWidget* table = named<QTableWidget>(&w, "solvesTable");
        QCOMPARE(table->rowCount(), 7);
        QStringList headers;
        for (int c = 0; c < table->columnCount(); ++c)
            headers << table->horizontalHeaderItem(c)->text();
        QCOMPARE(headers, QStringList({"Game", "Finished", "Seconds", "Moves", "Shortest", "Code", "Notes"}));
        const QStringList rows[] = {
            {"1", "40", "30", "20", Dash, ""},
            {"2", "35", "25", "18", Dash, "marks"},
            {"3", "52", "41", "22", "26BQ524G", "retry"},
            {"4", "limit reached", "60", "21", Dash, ""},
            {"5", "28", "19", "15", "ZTCHHBJP", "daily"},
            {"6", "61", "44", "not known", Dash, "paused"},
            {"7", "33", "26", "24", Dash, "marks, paused"},
        };
        for (int r = 0; r < 7; ++r) {
            // Column 1, Finished, is left out here and checked on its own below, since only part
            // of its text is fixed.
            const QStringList row{cell(table, r, 0), cell(table, r, 2), cell(table, r, 3),
                                  cell(table, r, 4), cell(table, r, 5), cell(table, r, 6)};
            QCOMPARE(row, rows[r]);
            // Local time: three hours after the UTC the history keeps.
            QVERIFY2(cell(table, r, 1).contains(QString("18:%1").arg(r + 1, 2, 10, QChar('0'))), qPrintable(cell(table, r, 1)));
        }
        // As a screen reader reads it.
        QAccessibleInterface* reading = QAccessible::queryAccessibleInterface(table);
        QVERIFY(reading && reading->tableInterface());
        QCOMPARE(reading->tableInterface()->rowCount(), 7);
        // Row 3, column 2 is game 4's Seconds cell, read out as its words rather than as 999.
        QCOMPARE(reading->tableInterface()->cellAt(3, 2)->text(QAccessible::Name), QString("limit reached"));

        // Nothing in it can be changed.
        const QRect second = table->visualItemRect(table->item(1, 3));
        // A double click, F2 and typing would each start an editor if items could be edited; with
        // no line edit found, none was opened.
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, second.center());
        QTest::keyClick(table, Qt::Key_F2);
        QTest::keyClicks(table, "99");
        QVERIFY(!table->findChild<QLineEdit*>());
        QCOMPARE(cell(table, 1, 3), QString("25"));
    }

    // The newest game is at the bottom, in view and current, however many came before.
    void tableShowsTheNewest()
    {
        StatisticsWindow& w = openOn("two limits in twelve");
        QTableWidget* table = w.table;
        QCOMPARE(table->rowCount(), 14);
        // With fourteen rows, the first is scrolled out of view and the last is in it.
        QVERIFY(!table->viewport()->rect().contains(table->visualItemRect(table->item(0, 0))));
        QVERIFY(table->viewport()->rect().contains(table->visualItemRect(table->item(13, 0))));
        QCOMPARE(table->currentRow(), 13);
    }

    // Read as it shows, and again after each game recorded while it is open.
    void newGamesAppear()
    {
        StatisticsWindow& w = openOn("seven with a limit");
        QCOMPARE(w.table->rowCount(), 7);
        m_store->record(game(8, 25, 17, 16));
        m_store->finish(); // recorded, and the reading it asks for
        m_store->finish(); // that reading's games
        QCOMPARE(w.table->rowCount(), 8);
        QCOMPARE(w.bestTime->text(), QString("25 seconds"));
        QCOMPARE(w.solves->text(), QString("7 solved of 8"));
        // Six points from before, plus the new solve.
        QCOMPARE(blobsOf(drawnPlot(w), SolvePlot::pointColor(), w.plot->chartArea()).size(), 7);

        // Closed, it reads nothing; shown again, everything.
        clickOn(w.okstatistics);
        QVERIFY(!w.isVisible());
        // Recorded while the window is hidden, this game is not read: the table keeps 8 rows until
        // the window is shown again.
        m_store->record(game(9, 24, 17, 16));
        m_store->finish();
        m_store->finish();
        QCOMPARE(w.table->rowCount(), 8);
        open();
        QCOMPARE(w.table->rowCount(), 9);
        QCOMPARE(w.bestTime->text(), QString("24 seconds"));
    }

    void keys()
    {
        StatisticsWindow& w = openOn("seven with a limit");
        // Opening puts the focus on the table.
        QCOMPARE(QApplication::focusWidget(), w.table);
        // Tab leaves the table for the buttons, in their order.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w.watch);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w.playcode);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w.exportcsv);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w.okstatistics);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w.table);
        // Escape from the table closes the window.
        QTest::keyClick(w.table, Qt::Key_Escape);
        QVERIFY(!w.isVisible());
    }

    // Watch Again, Return or a double click on a game asks for it to be watched; a game whose
    // moves do not hold together is refused with the reason, and nothing is asked.
    void watchingAGameAgain_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("said");
        QTest::newRow("whole, by the button") << "" << "button" << "";
        QTest::newRow("whole, by Return") << "" << "Return" << "";
        QTest::newRow("whole, by a double click") << "" << "double click" << "";
        QTest::newRow("a turn lost") << "turn" << "button"
                                     << "This game cannot be watched again: its moves do not solve the block.";
        QTest::newRow("a shuffle cut short") << "shuffle" << "Return"
                                             << "This game cannot be watched again: its shuffle was not kept whole.";
        QTest::newRow("another code") << "code" << "button"
                                      << "This game cannot be watched again: its shuffle is not the one its code gives.";
    }
    void watchingAGameAgain()
    {
        QFETCH(QString, fault);
        QFETCH(QString, how);
        QFETCH(QString, said);
        SolveRecord g = game(2, 40, 0, std::nullopt);
        // Code and shuffle both come from 31, so they agree; the turns are an optimal solution of
        // that shuffle, at 3 seconds each.
        g.code = scrambleCode(31);
        g.shuffle = scrambleMoves(31);
        g.turns.clear();
        for (TurnCommand move : Solver::solveOptimally(shuffledBlock(g.shuffle)))
            g.turns.push_back({move, 3});
        g.moves = int(g.turns.size());
        // Each damaged row breaks one thing: the last turn is dropped, the last shuffle move is
        // dropped, or the code is swapped for the one 32 gives.
        if (fault == "turn")
            g.turns.pop_back();
        else if (fault == "shuffle")
            g.shuffle.pop_back();
        else if (fault == "code")
            g.code = scrambleCode(32);
        // g is recorded second, so it is the newest game and row 1.
        record({game(1, 50, 3, 3), g});
        StatisticsWindow& w = open();
        QSignalSpy asked(&w, &StatisticsWindow::watchAsked);
        // The newest game, listed last, is the current one.
        QCOMPARE(w.table->currentRow(), 1);
        if (how == "button")
            clickOn(w.watch);
        else if (how == "Return")
            QTest::keyClick(w.table, Qt::Key_Return);
        else {
            // As the window system sends one: a click, then the second press as a double click.
            const QPoint at = w.table->visualItemRect(w.table->item(1, 0)).center();
            QTest::mouseClick(w.table->viewport(), Qt::LeftButton, {}, at);
            QTest::mousePress(w.table->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseDClick(w.table->viewport(), Qt::LeftButton, {}, at);
        }
        // The request is made once and only when no reason is expected; it carries the recorded
        // game, equal to g.
        QCOMPARE(asked.size(), said.isEmpty() ? 1 : 0);
        if (said.isEmpty())
            QCOMPARE(asked[0][0].value<SolveRecord>(), g);
        // isVisibleTo the window checks whether the reason is shown within the window itself.
        QCOMPARE(w.historyProblem->isVisibleTo(&w), !said.isEmpty());
        QCOMPARE(w.historyProblem->text(), said);
    }

    void playACodeAsksForOne()
    {
        StatisticsWindow& w = openOn("none");
        // With no games there is nothing to watch, yet Play a Code still asks.
        QVERIFY(!w.watch->isEnabled());
        QSignalSpy asked(&w, &StatisticsWindow::codeAsked);
        clickOn(w.playcode);
        QCOMPARE(asked.size(), 1);
    }

    void exportWritesTheHistory()
    {
        const std::vector<SolveRecord> games = fixture("seven with a limit").games;
        StatisticsWindow& w = openOn("seven with a limit");
        clickOn(w.exportcsv);
        QFileDialog* dialog = exportDialog();
        QVERIFY(dialog);
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->windowModality(), Qt::WindowModal);
        QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
        // The offered name is in the home folder, which initTestCase pointed into the temporary
        // directory.
        QCOMPARE(dialog->selectedFiles(), QStringList(QDir::home().filePath("tessaro-history.csv")));

        const QString file = m_dir.filePath("exported.csv");
        save(dialog, file);
        // Saving closes the dialog.
        QVERIFY(!exportDialog());

        // A header, then one record per game: an empty cell where there is no shortest, 1 or 0 for
        // the flags, and the kind as a word.
        QJsonArray expected{QJsonArray{"finished_utc", "result", "seconds", "moves", "shortest", "marks", "paused", "shuffle",
                                       "turns", "code", "kind"}};
        for (const SolveRecord& g : games)
            expected << QJsonArray{QString::fromStdString(g.finishedAt),
                                   g.result == SolveResult::solved ? "solved" : "limit",
                                   QString::number(g.seconds),
                                   QString::number(g.moves),
                                   g.shortest ? QString::number(*g.shortest) : QString(),
                                   g.marks ? "1" : "0",
                                   g.paused ? "1" : "0",
                                   "up1 lft3 dn2",
                                   QString("dn2@3 rt3@%1").arg(g.seconds - 1),
                                   QString::fromStdString(g.code),
                                   g.kind == ScrambleKind::retry ? "retry" : g.kind == ScrambleKind::daily ? "daily" : "new"};
        // Python's reading shows the quoting holds; the byte comparison then shows the window
        // writes exactly what historyCsv gives.
        QCOMPARE(csvRecords(file), expected);
        QCOMPARE(bytesOf(file), QByteArray::fromStdString(historyCsv(games)));
        QVERIFY(w.exported->isVisible());
        // The message names the file only, not its folder.
        QCOMPARE(w.exported->text(), QString("Written to exported.csv."));
        QVERIFY(!w.historyProblem->isVisible());
    }

    void exportThatFailsIsSaid()
    {
        StatisticsWindow& w = openOn("seven with a limit");
        // take() returns the lines spoken since the last take, as the empty check in
        // historyProblems relies on.
        SpokenWords heard;
        clickOn(w.exportcsv);
        // The folder does not exist, so the write fails with the system's reason.
        const QString file = m_dir.filePath("no-such-folder/exported.csv");
        save(exportDialog(), file);
        QVERIFY(!QFile::exists(file));
        const QString said = "The history could not be written to " + file + ": No such file or directory.";
        QVERIFY(w.historyProblem->isVisible());
        QCOMPARE(w.historyProblem->text(), said);
        QCOMPARE(heard.take(), QStringList(said));
        QVERIFY(!w.exported->isVisible());
        // The problem line sits below the table.
        QVERIFY(w.table->geometry().bottom() < w.historyProblem->geometry().top());

        // The next showing has nothing to say about it.
        clickOn(w.okstatistics);
        open();
        QVERIFY(!w.historyProblem->isVisible());
        QCOMPARE(w.table->rowCount(), 7);
    }

    // Whatever is wrong with the history, the window says so in one line, a screen reader
    // speaks it, and a file that is not the game's own is left as it was.
    void historyProblems_data()
    {
        QTest::addColumn<QByteArray>("kind");
        QTest::addColumn<QString>("said");
        // The expected text begins with a space because the message opens with the file's path.
        QTest::newRow("not a history") << QByteArray("text") << " is not a Tessaro history; it is left as it is, and games are not recorded.";
        QTest::newRow("too new") << QByteArray("version 99") << "The history was written by a newer Tessaro; it is left as it is, and games are not recorded.";
        // Only the start of the message is fixed: the copy's name begins with the store's file
        // name.
        QTest::newRow("damaged") << QByteArray("damaged") << "The history was damaged; it is kept as history-historyProblems-damaged-damaged-";
    }
    void historyProblems()
    {
        QFETCH(QByteArray, kind);
        QFETCH(QString, said);
        QByteArray before;
        if (kind == "text") {
            // Plain CSV text, not a database at all.
            before = "finished,seconds\r\n2026-12-14,40\r\n";
        } else if (kind == "damaged") {
            // 4096 bytes that start with the SQLite header and hold nothing readable after it.
            before = QByteArray("SQLite format 3\0", 16) + QByteArray(4080, '\x5a');
        } else {
            {
                // A real database with a newer user_version, written directly at m_file.
                QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "test");
                db.setDatabaseName(m_file);
                QVERIFY(db.open());
                QVERIFY(QSqlQuery(db).exec("PRAGMA user_version = 99"));
                QVERIFY(QSqlQuery(db).exec("CREATE TABLE solves (id INTEGER PRIMARY KEY, sometime TEXT)"));
            }
            // The inner block drops the last QSqlDatabase copy first, since removeDatabase expects
            // no connection still in use.
            QSqlDatabase::removeDatabase("test");
            // Read only after the connection has closed, so these are the bytes as left on disk.
            before = bytesOf(m_file);
        }
        // The version 99 file is already in place, so it is not overwritten.
        if (kind != "version 99") {
            QFile f(m_file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(before);
        }

        SpokenWords heard;
        StatisticsWindow& w = open();
        QVERIFY(w.historyProblem->isVisible());
        const QString line = w.historyProblem->text();
        QVERIFY2(line.contains(said), qPrintable(line));
        // The same sentence that historyProblemText gives for the store's status, the function
        // problemSentences checks.
        QCOMPARE(line, historyProblemText(m_store->status(), m_file));
        QCOMPARE(heard.take(), QStringList(line));
        QVERIFY(w.table->geometry().bottom() < w.historyProblem->geometry().top());
        QVERIFY(w.historyProblem->geometry().bottom() < w.exportcsv->geometry().top());
        // Nothing is listed from a history that cannot be used.
        QCOMPARE(w.table->rowCount(), 0);
        if (kind == "damaged")
            QCOMPARE(bytesOf(QFileInfo(m_file).dir().filePath(line.section(" kept as ", 1).section(',', 0, 0))), before);
        else
            QCOMPARE(bytesOf(m_file), before);

        // Still so when read again: not spoken again.
        m_store->read();
        m_store->finish();
        QCOMPARE(heard.take(), QStringList());
        // Shown again, said again, once.
        w.close();
        open();
        QCOMPARE(w.historyProblem->text(), line);
        QCOMPARE(heard.take(), QStringList(line));
    }

    void problemSentences_data()
    {
        using P = HistoryDatabase::Problem;
        QTest::addColumn<int>("problem");
        QTest::addColumn<QString>("detail");
        QTest::addColumn<QString>("said");
        // No problem gives an empty sentence.
        QTest::newRow("none") << int(P::none) << "" << "";
        // The detail carries the folder and the reason after a colon; the sentence puts the reason
        // in brackets.
        QTest::newRow("folder") << int(P::folderNotMade) << "/home/ann/.local/share/tessaro: Permission denied"
                                << "The history cannot be kept: the folder /home/ann/.local/share/tessaro cannot be made "
                                   "(Permission denied).";
        // A read-only history names the file passed in; its detail is empty.
        QTest::newRow("read-only") << int(P::readOnly) << "" << "The history /h/history.sqlite is read-only; games are not recorded.";
        QTest::newRow("failed") << int(P::failed) << "disk I/O error" << "The history /h/history.sqlite cannot be used: disk I/O error.";
    }
    void problemSentences()
    {
        QFETCH(int, problem);
        QFETCH(QString, detail);
        QFETCH(QString, said);
        // The problem is carried through the data row as an int and converted back here.
        QCOMPARE(historyProblemText({HistoryDatabase::Problem(problem), detail}, "/h/history.sqlite"), said);
    }
};

QTEST_MAIN(TestStatisticsWindow)
#include "test_statistics_window.moc"
