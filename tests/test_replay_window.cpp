// A recorded game watched again: the blocks it shows step by step, the distances to solved,
// the playback at the player's pace on the test's clock, and what a screen reader hears.
#include "spoken_words.h"
#include "window_fixture.h"

#include "controls/spoken_notice.h"
#include "history/solve_record.h"
#include "replay/distance_plot.h"
#include "replay/replay_steps.h"
#include "replay/replay_window.h"
#include "view/picture_names.h"
#include "view/spoken.h"

#include <QLabel>
#include <QPointer>
#include <QThreadPool>

#include <map>

using namespace tessaro;

namespace {

constexpr ScrambleSeed Seed = 123456789;
// Where the wasted pair goes in: before the game's third move.
constexpr int WastedAt = 2;

// The scramble solved by a shortest solution, one move a tick; "two moves wasted" turns a line
// away from solved and straight back before its third move, three moves in one tick; "two
// moves no closer" does the same with a turn that leaves the block as far from solved.
SolveRecord fixture(const QByteArray& name)
{
    SolveRecord game;
    game.finishedAt = "2026-12-14T15:04:05.123Z";
    game.code = scrambleCode(Seed);
    game.shuffle = scrambleMoves(Seed);
    const Board shuffled = shuffledBlock(game.shuffle);
    const std::vector<TurnCommand> shortest = Solver::solveOptimally(shuffled);
    int second = 3;
    for (TurnCommand move : shortest)
        game.turns.push_back({move, second++});
    if (name == "two moves wasted" || name == "two moves no closer") {
        Board before = shuffled;
        for (int k = 0; k < WastedAt; ++k)
            before.apply(shortest[size_t(k)]);
        const int distance = Solver::distanceToSolved(before);
        const int wanted = name == "two moves wasted" ? distance + 1 : distance;
        const auto turn = std::find_if(AllTurnCommands.begin(), AllTurnCommands.end(), [&](TurnCommand c) {
            Board b = before;
            b.apply(c);
            return Solver::distanceToSolved(b) == wanted;
        });
        if (turn == AllTurnCommands.end())
            qFatal("no turn for %s", name.constData());
        const int at = game.turns[WastedAt].seconds;
        game.turns.insert(game.turns.begin() + WastedAt, {{*turn, at}, {partnerOf(*turn), at}});
    } else if (name != "shortest") {
        qFatal("no fixture %s", name.constData());
    }
    game.moves = int(game.turns.size());
    game.shortest = int(shortest.size());
    game.seconds = game.turns.back().seconds + 1;
    if (replayProblem(game) != ReplayProblem::none)
        qFatal("fixture %s cannot be watched", name.constData());
    return game;
}

void addFixtureRows()
{
    QTest::addColumn<QByteArray>("fixture");
    QTest::newRow("shortest") << QByteArray("shortest");
    QTest::newRow("two moves wasted") << QByteArray("two moves wasted");
    QTest::newRow("two moves no closer") << QByteArray("two moves no closer");
}

// The blocks as the history has them: the shuffle's block, then each turn applied in turn.
std::vector<Board> historyBlocks(const SolveRecord& game)
{
    std::vector<Board> blocks{shuffledBlock(game.shuffle)};
    for (const TimedTurn& t : game.turns) {
        blocks.push_back(blocks.back());
        blocks.back().apply(t.move);
    }
    return blocks;
}

// The sixteen pictures on show by the names they were asked for (a screen of two pixels to one
// reads them drawn at twice the size), and those the block should show.
QStringList shownPictures(const ReplayWindow& w)
{
    QStringList names;
    for (const BoxPlace& place : BlockBoxPlaces)
        names << named<PictureBox>(&w, QString::fromLatin1(place.name.data(), qsizetype(place.name.size())))->requestedName();
    return names;
}
QStringList picturesOf(const Board& block)
{
    QStringList names;
    for (int b = 0; b < BlockBoxCount; ++b)
        names << QString::fromStdString(blockPictureName(block, BlockBox(b)));
    return names;
}

QString stepLine(const ReplayWindow& w)
{
    return named<QLabel>(&w, "replayStep")->text();
}

QString distanceWords(int d)
{
    return d == 0 ? "Solved." : d == 1 ? "1 move to solved." : QString("%1 moves to solved.").arg(d);
}

// The centre of the pixels of exactly `color` within `area` (plot pixels), if any.
std::optional<QPointF> centreOf(const QImage& image, const QColor& color, const QRect& area)
{
    const qreal ratio = image.devicePixelRatio();
    double sx = 0, sy = 0;
    int count = 0;
    for (int y = qRound(area.top() * ratio); y < qRound((area.bottom() + 1) * ratio) && y < image.height(); ++y)
        for (int x = qRound(area.left() * ratio); x < qRound((area.right() + 1) * ratio) && x < image.width(); ++x)
            if (image.pixel(x, y) == color.rgb()) {
                sx += x + 0.5;
                sy += y + 0.5;
                ++count;
            }
    if (count == 0)
        return std::nullopt;
    return QPointF(sx / count / ratio, sy / count / ratio);
}

// Whether any pixel within `area` is mostly the red of a move that brought the block no closer.
bool anyRedIn(const QImage& image, const QRect& area)
{
    const qreal ratio = image.devicePixelRatio();
    for (int y = qRound(area.top() * ratio); y < qRound((area.bottom() + 1) * ratio) && y < image.height(); ++y)
        for (int x = qRound(area.left() * ratio); x < qRound((area.right() + 1) * ratio) && x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() > 150 && c.green() < 110 && c.blue() < 110)
                return true;
        }
    return false;
}

// Where a key the player presses goes: the window's focused control.
QWidget* focusIn(QWidget& window)
{
    return window.focusWidget() ? window.focusWidget() : &window;
}

QImage drawn(QWidget* w)
{
    return w->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

class TestReplayWindow : public QObject {
    Q_OBJECT

    ManualClock m_clock;
    QPointer<ReplayWindow> m_window;

    ReplayWindow& open(const SolveRecord& game)
    {
        m_window = new ReplayWindow(game, m_clock);
        m_window->show();
        if (!QTest::qWaitForWindowExposed(m_window))
            qWarning("the replay window is not exposed");
        return *m_window;
    }

    ReplayWindow& openWithDistances(const SolveRecord& game)
    {
        ReplayWindow& w = open(game);
        if (!QTest::qWaitFor([&] { return w.distances().has_value(); }, 120000))
            qWarning("no distances");
        return w;
    }

private slots:
    void cleanup() { delete m_window; }

    // The distances come from another thread; a window closed before they come is let be.
    void closedBeforeTheDistancesCome()
    {
        auto* w = new ReplayWindow(fixture("shortest"), m_clock);
        w->show();
        QVERIFY(!w->distances());
        QVERIFY(named<QLabel>(w, "replayStep")->text() == "Shuffled block");
        delete w;
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
    }

    void eachStepShowsTheHistorysBlock_data() { addFixtureRows(); }
    void eachStepShowsTheHistorysBlock()
    {
        QFETCH(QByteArray, fixture);
        const SolveRecord game = ::fixture(fixture);
        const std::vector<Board> blocks = historyBlocks(game);
        const int last = int(game.turns.size());
        QVERIFY(blocks.back().isSolved());
        ReplayWindow& w = open(game);
        QCOMPARE(w.moveCount(), last);

        // What is wrong with the step on show, if it is not `step` as the history has it.
        const auto wrongAt = [&](int step) -> QString {
            if (w.step() != step)
                return QString("step %1 shown for %2").arg(w.step()).arg(step);
            if (w.shownBlock() != blocks[size_t(step)])
                return QString("another block at step %1").arg(step);
            const QStringList shown = shownPictures(w), wanted = picturesOf(blocks[size_t(step)]);
            if (shown != wanted)
                return QString("step %1 shows %2 for %3").arg(step).arg(shown.join(' '), wanted.join(' '));
            return {};
        };
        QCOMPARE(wrongAt(0), QString());
        QVERIFY2(stepLine(w).startsWith("Shuffled block"), qPrintable(stepLine(w)));
        for (int k = 1; k <= last; ++k) {
            QTest::keyClick(focusIn(w), Qt::Key_Right);
            QCOMPARE(wrongAt(k), QString());
            QVERIFY2(stepLine(w).startsWith(QString("Move %1 of %2: %3").arg(k).arg(last).arg(spokenText(
                         nextMoveName(game.turns[size_t(k) - 1].move)))),
                     qPrintable(stepLine(w)));
        }
        QVERIFY(w.shownBlock().isSolved());
        QTest::keyClick(focusIn(w), Qt::Key_Right);
        QCOMPARE(wrongAt(last), QString());
        QVERIFY(!named<CommandButton>(&w, "replayforward")->isEnabled());

        for (int k = last - 1; k >= 0; --k) {
            QTest::keyClick(focusIn(w), Qt::Key_Left);
            QCOMPARE(wrongAt(k), QString());
        }
        QTest::keyClick(focusIn(w), Qt::Key_Left);
        QCOMPARE(wrongAt(0), QString());
        QVERIFY(!named<CommandButton>(&w, "replayback")->isEnabled());

        // Jumps redraw the whole block.
        QTest::keyClick(focusIn(w), Qt::Key_End);
        QCOMPARE(wrongAt(last), QString());
        QTest::keyClick(focusIn(w), Qt::Key_Home);
        QCOMPARE(wrongAt(0), QString());
        // The buttons do as the keys.
        clickOn(named<CommandButton>(&w, "replayforward"));
        QCOMPARE(wrongAt(1), QString());
        clickOn(named<CommandButton>(&w, "replayback"));
        QCOMPARE(wrongAt(0), QString());
    }

    // From the shortest solution's length down to solved, further from it only where a move
    // was wasted; red where a move brought the block no closer and nowhere else; the step on
    // show marked.
    void distancesRunFromShortestToSolved_data() { addFixtureRows(); }
    void distancesRunFromShortestToSolved()
    {
        QFETCH(QByteArray, fixture);
        const SolveRecord game = ::fixture(fixture);
        const int last = int(game.turns.size());
        ReplayWindow& w = openWithDistances(game);
        const std::vector<int> d = *w.distances();
        QCOMPARE(int(d.size()), last + 1);
        QCOMPARE(d.front(), *game.shortest);
        QCOMPARE(d.back(), 0);
        std::vector<int> rises;
        for (int k = 1; k <= last; ++k)
            if (d[size_t(k)] > d[size_t(k) - 1])
                rises.push_back(k);
        QCOMPARE(rises, fixture == "two moves wasted" ? std::vector<int>{WastedAt + 1} : std::vector<int>{});

        DistancePlot* plot = named<DistancePlot>(&w, "distancePlot");
        QCOMPARE(plot->distances(), w.distances());
        const bool wasted = fixture != "shortest";
        QCOMPARE(anyRedIn(drawn(plot), plot->chartArea()), wasted);
        QCOMPARE(QAccessible::queryAccessibleInterface(plot)->role(), QAccessible::Chart);
        QVERIFY2(plot->accessibleDescription().contains(
                     QString("%1 at the start, 0 at the end; %2 lost.").arg(d.front()).arg(wasted ? "2 moves" : "no move")),
                 qPrintable(plot->accessibleDescription()));

        QCOMPARE(stepLine(w), QString("Shuffled block \u00b7 %1 to solved").arg(d.front()));
        for (int step : {0, WastedAt + 1, last}) {
            QTest::keyClick(focusIn(w), step == 0 ? Qt::Key_Home : Qt::Key_End);
            while (w.step() > step)
                QTest::keyClick(focusIn(w), Qt::Key_Left);
            const std::optional<QPointF> dot = centreOf(drawn(plot), DistancePlot::stepColor(), plot->chartArea());
            QVERIFY(dot);
            const QPointF expected = *plot->pointOf(step);
            QVERIFY2(std::abs(dot->x() - expected.x()) < 1.5 && std::abs(dot->y() - expected.y()) < 1.5,
                     qPrintable(QString("step %1 drawn at %2,%3, not %4,%5").arg(step).arg(dot->x()).arg(dot->y())
                                    .arg(expected.x()).arg(expected.y())));
        }
        QVERIFY2(stepLine(w).endsWith("\u00b7 solved"), qPrintable(stepLine(w)));

        // A click on the plot goes to the step under it.
        const QPoint at = plot->pointOf(WastedAt)->toPoint();
        QTest::mouseClick(plot, Qt::LeftButton, {}, QPoint(at.x(), plot->chartArea().center().y()));
        QCOMPARE(w.step(), WastedAt);
    }

    // Each move comes when the player made it, counted from the clock's start, sooner by the
    // speed; Play at the end plays again from the shuffled block; a step stops the playback.
    void playbackKeepsThePlayersPace_data()
    {
        QTest::addColumn<QByteArray>("fixture");
        QTest::addColumn<int>("speed");
        QTest::addColumn<bool>("byButton");
        QTest::newRow("1x, shortest") << QByteArray("shortest") << 1 << false;
        QTest::newRow("1x, three in a tick") << QByteArray("two moves wasted") << 1 << false;
        QTest::newRow("2x by the button") << QByteArray("two moves wasted") << 2 << true;
        QTest::newRow("4x by its key") << QByteArray("two moves wasted") << 4 << false;
    }
    void playbackKeepsThePlayersPace()
    {
        QFETCH(QByteArray, fixture);
        QFETCH(int, speed);
        QFETCH(bool, byButton);
        const SolveRecord game = ::fixture(fixture);
        const std::vector<int> atMs = replayOf(game).atMs;
        const int last = int(atMs.size());
        ReplayWindow& w = open(game);
        CommandButton* play = named<CommandButton>(&w, "replayplay");
        CommandButton* speedButton = named<CommandButton>(&w, "replayspeed");

        QCOMPARE(speedButton->text(), QString("Speed 1\u00d7"));
        if (byButton) {
            for (int clicks = 0; w.speed() != speed && clicks < 3; ++clicks)
                clickOn(speedButton);
        } else {
            QTest::keyClick(focusIn(w), Qt::Key(Qt::Key_0 + speed));
        }
        QCOMPARE(w.speed(), speed);
        QCOMPARE(speedButton->text(), QString("Speed %1\u00d7").arg(speed));

        QTest::keyClick(focusIn(w), Qt::Key_Space);
        QVERIFY(w.isPlaying());
        QCOMPARE(play->text(), QString("Pause"));
        long long now = 0;
        const auto advanceTo = [&](long long ms) {
            m_clock.advance(ms - now);
            now = ms;
        };
        // Each move at its own time over the speed: none sooner, none later.
        for (int k = 0; k < last; ++k) {
            advanceTo(atMs[size_t(k)] / speed - 2);
            QCOMPARE(w.step(), k);
            advanceTo(atMs[size_t(k)] / speed + 2);
            QCOMPARE(w.step(), k + 1);
        }
        QVERIFY(!w.isPlaying());
        QCOMPARE(play->text(), QString("Play"));
        QVERIFY(w.shownBlock().isSolved());
        QVERIFY(!m_clock.isActive("replay"));

        QTest::keyClick(focusIn(w), Qt::Key_Space);
        QCOMPARE(w.step(), 0);
        QVERIFY(w.isPlaying());
        m_clock.advance(atMs[0] / speed + 2);
        QCOMPARE(w.step(), 1);
        QTest::keyClick(focusIn(w), Qt::Key_Right);
        QVERIFY(!w.isPlaying());
        QCOMPARE(w.step(), 2);
        m_clock.advance(atMs.back());
        QCOMPARE(w.step(), 2);
    }

    // A change of speed while it plays counts the next wait afresh at the new pace.
    void speedChangesWhilePlaying()
    {
        const SolveRecord game = ::fixture("shortest");
        const std::vector<int> atMs = replayOf(game).atMs;
        ReplayWindow& w = open(game);
        QTest::keyClick(focusIn(w), Qt::Key_Space);
        m_clock.advance(atMs[1] + 2);
        QCOMPARE(w.step(), 2);
        QTest::keyClick(focusIn(w), Qt::Key_4);
        const int gap = atMs[2] - atMs[1];
        m_clock.advance(gap / 4 - 2);
        QCOMPARE(w.step(), 2);
        m_clock.advance(4);
        QCOMPARE(w.step(), 3);
        QTest::keyClick(focusIn(w), Qt::Key_Space);
        QVERIFY(!w.isPlaying());
        m_clock.advance(atMs.back());
        QCOMPARE(w.step(), 3);
    }

    // Each step's words as a turn in the game says them, with where it stands; back to a step
    // says that step's words again.
    void eachStepIsSpoken()
    {
        const SolveRecord game = ::fixture("two moves wasted");
        const std::vector<Board> blocks = historyBlocks(game);
        const int last = int(game.turns.size());
        SpokenWords heard;
        ReplayWindow& w = openWithDistances(game);
        QCOMPARE(named<SpokenNotice>(&w, "replayspoken")->accessibleName(), QString("Moves"));
        const std::vector<int> d = *w.distances();
        QStringList shuffled{"Shuffled block."};
        for (const Phrase& p : blockDescription(blocks[0]))
            shuffled << spokenText(p);
        shuffled << distanceWords(d[0]);
        // As it opens: where the game begins, then before its distances were known.
        QCOMPARE(heard.take(), QStringList{shuffled.mid(0, shuffled.size() - 1).join(' ')});

        QStringList expected;
        for (int k = 1; k <= last; ++k) {
            const TurnCommand move = game.turns[size_t(k) - 1].move;
            expected << QString("Move %1 of %2. %3. %4 %5")
                            .arg(k)
                            .arg(last)
                            .arg(spokenText(arrowName(move)), spokenText(lineDescription(blocks[size_t(k)], move)),
                                 distanceWords(d[size_t(k)]));
            QTest::keyClick(focusIn(w), Qt::Key_Right);
        }
        QCOMPARE(heard.take(), expected);

        QTest::keyClick(focusIn(w), Qt::Key_Left);
        QTest::keyClick(focusIn(w), Qt::Key_Left);
        QTest::keyClick(focusIn(w), Qt::Key_Home);
        QCOMPARE(heard.take(), (QStringList{expected[last - 2], expected[last - 3], shuffled.join(' ')}));

        // Played, each move is said as it comes.
        QTest::keyClick(focusIn(w), Qt::Key_4);
        QTest::keyClick(focusIn(w), Qt::Key_Space);
        m_clock.advance(replayOf(game).atMs.back());
        QCOMPARE(heard.take(), expected);
    }

    void escapeAndCloseClose_data()
    {
        QTest::addColumn<bool>("byKey");
        QTest::newRow("Escape") << true;
        QTest::newRow("Close") << false;
    }
    void escapeAndCloseClose()
    {
        QFETCH(bool, byKey);
        ReplayWindow& w = open(::fixture("shortest"));
        QCOMPARE(w.objectName(), QString("replay"));
        QCOMPARE(w.windowTitle(), QString("Watch Again"));
        QCOMPARE(named<QLabel>(&w, "replayTitle")->text(),
                 QString("26BQ524G \u00b7 %1 seconds \u00b7 %2 moves \u00b7 shortest %2")
                     .arg(::fixture("shortest").seconds)
                     .arg(w.moveCount()));
        QTest::keyClick(focusIn(w), Qt::Key_Space);
        QVERIFY(m_clock.isActive("replay"));
        if (byKey)
            QTest::keyClick(focusIn(w), Qt::Key_Escape);
        else
            clickOn(named<CommandButton>(&w, "replayclose"));
        QVERIFY(!m_clock.isActive("replay"));
        QTRY_VERIFY(!m_window);
    }

    // Every control within the window, beside the block and not over it, and every caption
    // and step line within its control, at this screen's scale.
    void everythingFits()
    {
        const SolveRecord game = ::fixture("two moves wasted");
        ReplayWindow& w = openWithDistances(game);
        QCOMPARE(w.minimumSize(), w.maximumSize());
        const QRect block = named<PictureBox>(&w, "xc11")->geometry().united(named<PictureBox>(&w, "xc44")->geometry());
        const QRect plot = named<DistancePlot>(&w, "distancePlot")->geometry();
        QVERIFY(!block.intersects(plot));
        QLabel* line = named<QLabel>(&w, "replayStep");
        for (QWidget* control : QList<QWidget*>{named<DistancePlot>(&w, "distancePlot"), line, named<QLabel>(&w, "replayTitle")})
            QVERIFY2(w.rect().contains(control->geometry()), qPrintable(control->objectName()));
        QVERIFY(w.rect().contains(block));
        QVERIFY(block.bottom() < line->geometry().top() && plot.bottom() < line->geometry().top());

        const auto fits = [](QWidget* control, const QString& text) {
            const int wide = control->fontMetrics().horizontalAdvance(text);
            if (wide + 8 > control->width())
                qWarning("\"%s\" is %d pixels wide, in %d", qPrintable(text), wide, control->width());
            return wide + 8 <= control->width();
        };
        // Each button with every caption it can show.
        const std::map<QString, QStringList> otherCaptions{{"replayplay", {"Pause"}}, {"replayspeed", {"Speed 2\u00d7", "Speed 4\u00d7"}}};
        for (CommandButton* b : w.findChildren<CommandButton*>()) {
            QVERIFY2(w.rect().contains(b->geometry()) && !b->geometry().intersects(line->geometry()), qPrintable(b->objectName()));
            const auto other = otherCaptions.find(b->objectName());
            for (const QString& caption : QStringList{b->text()} + (other == otherCaptions.end() ? QStringList() : other->second))
                QVERIFY(fits(b, caption));
        }
        for (int step = 0; step <= w.moveCount(); ++step) {
            QVERIFY(fits(line, line->text()));
            QTest::keyClick(focusIn(w), Qt::Key_Right);
        }
        QVERIFY(fits(named<QLabel>(&w, "replayTitle"), named<QLabel>(&w, "replayTitle")->text()));
    }
};

QTEST_MAIN(TestReplayWindow)
#include "test_replay_window.moc"
