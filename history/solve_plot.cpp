/*
 * Draws a chart of each recorded game's time in play order. Each game gets a dot, except a game
 * that reached the limit, which gets a cross in a band above the chart; the running mean of 12 is
 * drawn as a line. setGames stores the games and their means, updates the accessible description
 * and repaints. paintEvent computes one Scale and hands it to the axis, mean and game painters.
 * All of them place games through pointOf, so gameNear's hover test matches what was drawn.
 * Tooltips follow pointer moves as well as tooltip events.
 */
#include "history/solve_plot.h"

#include "view/fonts.h"
#include "view/plot_parts.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>

#include <algorithm>
#include <cmath>

using namespace tessaro;

namespace {

// Room around the chart area for the axes' numbers and, below them, the legend.
constexpr int LeftMargin = 40; // at least; a longer word for "limit" takes more
constexpr int RightMargin = 12;
constexpr int BandTop = 4;     // the crosses of the games that reached the limit
constexpr int BandHeight = 14;
constexpr int ChartTop = 26;   // the top of the time axis
constexpr int BelowChart = 36; // game numbers, then the legend

constexpr double PointRadius = 3.5;
constexpr int CrossHalf = 4;
// How near the pointer must come to a game to tell about it.
constexpr double PointingReach = 8;

QFont plotFont()
{
    return fonts::named(QStringLiteral("MS Sans Serif"), 8.25);
}

QString timeLabel(int seconds)
{
    return QString::fromStdString(statisticsTime(seconds, 0));
}

void drawCross(QPainter& painter, QPointF at, int half)
{
    painter.save();
    // Sharp, so each cross is one piece of its colour at every scale.
    painter.setRenderHint(QPainter::Antialiasing, false);
    // The square caps reach half the pen width, 1 pixel, past ±half at each end of both arms.
    painter.setPen(QPen(SolvePlot::limitColor(), 2, Qt::SolidLine, Qt::SquareCap));
    painter.drawLine(at + QPointF(-half, -half), at + QPointF(half, half));
    painter.drawLine(at + QPointF(-half, half), at + QPointF(half, -half));
    painter.restore();
}

void drawPoint(QPainter& painter, QPointF at)
{
    // Unlike drawCross, this does not save the painter, so callers keep NoPen and the point brush
    // afterwards.
    painter.setPen(Qt::NoPen);
    painter.setBrush(SolvePlot::pointColor());
    painter.drawEllipse(at, PointRadius, PointRadius);
}

} // namespace

SolvePlot::SolvePlot(QWidget* parent)
    : QWidget(parent)
{
    // The static runs readAsChart once, for the first SolvePlot made; the comma operator only
    // gives the static a value.
    static const bool readable = (plot::readAsChart("SolvePlot"), true);
    Q_UNUSED(readable);
    setObjectName(QStringLiteral("solvePlot"));
    // Without a held button, pointer moves arrive only with tracking on, and the tooltips need
    // them.
    setMouseTracking(true);
    setFont(plotFont());
    setAccessibleName(tr("Times of the games"));
    // Run now so the empty-history wording is in place before setGames is ever called.
    describe();
}

void SolvePlot::setGames(std::vector<SolveRecord> games)
{
    m_games = std::move(games);
    // Recomputed together with the games so that m_means[k] belongs to game k, as paintMeans
    // assumes when it places it.
    m_means = runningMeansOf12(m_games);
    describe();
    update();
}

void SolvePlot::describe()
{
    // The points themselves are for the eye; the table beside them reads each game.
    setAccessibleDescription(m_games.empty()
                                 ? tr("No games are recorded yet.")
                                 : tr("The times of all %1 games in the order they were played, with the mean of 12 "
                                      "as a line; the table below lists each game.")
                                       .arg(m_games.size()));
}

int SolvePlot::leftMargin() const
{
    // At least 40 pixels, and wider when the translated "limit" plus a 9-pixel gap needs more: a
    // 35-pixel word gives 44.
    return std::max(LeftMargin, fontMetrics().horizontalAdvance(tr("limit")) + 9);
}

QRect SolvePlot::axes() const
{
    // Example: a 400 by 300 widget with the 40-pixel margin gives axes at x 40, width 348, y 26,
    // height 238.
    return QRect(leftMargin(), ChartTop, width() - leftMargin() - RightMargin, height() - BelowChart - ChartTop);
}

QRect SolvePlot::chartArea() const
{
    // With room for the points that sit on the axes.
    return QRect(leftMargin() - 5, BandTop, width() - leftMargin() - RightMargin + 10, height() - BelowChart + 5 - BandTop);
}

QRect SolvePlot::limitBand() const
{
    return QRect(leftMargin(), BandTop, width() - leftMargin() - RightMargin, BandHeight);
}

SolvePlot::Scale SolvePlot::scale() const
{
    // Only solved games set the scale; crosses for the limit sit in their own band whatever their
    // time.
    int highest = 0;
    for (const SolveRecord& g : m_games)
        if (g.result == SolveResult::solved)
            highest = std::max(highest, g.seconds);
    // A round step that needs no more than five ticks to reach the slowest solve.
    static constexpr int Steps[] = {1, 2, 5, 10, 15, 20, 30, 60, 120, 300, 600, 900, 1800, 3600, 7200};
    Scale s;
    // With no solved game, s keeps Scale's defaults.
    if (highest == 0)
        return s;
    for (int step : Steps) {
        s.step = step;
        // Example: a slowest solve of 95 s needs 7 ticks at step 15, so the loop goes on to 20,
        // which needs 5. Past 7200, the loop ends on 7200 however many ticks that takes.
        if ((highest + step - 1) / step <= 5)
            break;
    }
    // Rounds the slowest solve up to a whole step: 95 with step 20 gives 100.
    s.top = std::max(1, (highest + s.step - 1) / s.step) * s.step;
    return s;
}

QPointF SolvePlot::pointOf(int game, const Scale& s) const
{
    const QRect area = axes();
    // Each game gets an equal column and sits in its middle. With 348 pixels and 4 games, game 0
    // is at 40 + 43.5.
    const double x = area.left() + (game + 0.5) * area.width() / double(m_games.size());
    const SolveRecord& g = m_games[game];
    if (g.result == SolveResult::limitReached)
        return {x, limitBand().center().y() + 0.5};
    // bottom is one past the last pixel row of the axes, so 0 s lands on the time axis line and
    // s.top on the top.
    const double bottom = area.bottom() + 1.0, top = area.top();
    // A time the game cannot have kept (another program's row) stays on the axis.
    return {x, bottom - (bottom - top) * std::clamp(g.seconds, 0, s.top) / s.top};
}

void SolvePlot::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    plot::paintFrame(painter, *this);

    // No scale is computed here, so only the frame and a message are drawn.
    if (m_games.empty()) {
        painter.setPen(plot::Words);
        fonts::drawText(painter, axes(), Qt::AlignCenter, tr("No games yet"), font());
        return;
    }
    const Scale s = scale();
    paintAxes(painter, s);
    // Means are drawn before the games, so dots and crosses lie over the line.
    paintMeans(painter, s);
    paintGames(painter, s);
    paintLegend(painter);
}

void SolvePlot::paintAxes(QPainter& painter, const Scale& s)
{
    const QRect area = axes();
    const double bottom = area.bottom() + 1.0, top = area.top();
    const int textHeight = fontMetrics().height();
    for (int v = 0; v <= s.top; v += s.step) {
        // Rounded, then moved half a pixel, so a 1-pixel grid line covers exactly one pixel row.
        const double y = std::round(bottom - (bottom - top) * v / s.top) - 0.5;
        // No grid line at 0, where the time axis is drawn instead.
        if (v > 0) {
            painter.setPen(QPen(plot::Grid, 1));
            painter.drawLine(QPointF(area.left(), y), QPointF(area.right() + 1, y));
        }
        painter.setPen(plot::Words);
        fonts::drawText(painter, QRect(0, int(y) - textHeight / 2, leftMargin() - 5, textHeight),
                        Qt::AlignRight | Qt::AlignVCenter, timeLabel(v), font());
    }
    // The "limit" label beside the band appears only when some game reached the limit.
    if (std::any_of(m_games.begin(), m_games.end(), [](const SolveRecord& g) { return g.result == SolveResult::limitReached; })) {
        painter.setPen(limitColor());
        const QRect band = limitBand();
        fonts::drawText(painter, QRect(0, band.center().y() - textHeight / 2, leftMargin() - 5, textHeight),
                        Qt::AlignRight | Qt::AlignVCenter, tr("limit"), font());
    }
    painter.setPen(QPen(plot::Axis, 1));
    painter.drawLine(QPointF(area.left() - 0.5, top), QPointF(area.left() - 0.5, bottom - 0.5));
    painter.drawLine(QPointF(area.left() - 0.5, bottom - 0.5), QPointF(area.right() + 1, bottom - 0.5));

    // Game numbers: 1, then round numbers that leave room between them.
    const int n = int(m_games.size());
    int step = 1;
    // Example: with 45 games, steps 1, 2 and 5 give more than 8 labels (45 / 5 = 9), so step 10
    // labels 1, 10, 20, 30 and 40.
    for (int candidate : {1, 2, 5, 10, 20, 50, 100, 200, 500, 1000, 2000, 5000, 10000}) {
        step = candidate;
        if (n / candidate <= 8)
            break;
    }
    // Far enough left that the first label always fits.
    int lastRight = -1000;
    for (int k = 1; k <= n; ++k) {
        if (k != 1 && k % step != 0)
            continue;
        const QString label = QString::number(k);
        const int w = fontMetrics().horizontalAdvance(label);
        const int x = int(std::round(pointOf(k - 1, s).x()));
        // A label within 6 pixels of the last one drawn is skipped, and so is its tick.
        if (x - w / 2 < lastRight + 6)
            continue;
        painter.setPen(QPen(plot::Axis, 1));
        painter.drawLine(QPointF(x + 0.5, bottom - 0.5), QPointF(x + 0.5, bottom + 2.5));
        painter.setPen(plot::Words);
        fonts::drawText(painter, QRect(x - w / 2 - 2, int(bottom) + 3, w + 4, textHeight), Qt::AlignCenter, label,
                        font());
        lastRight = x + w / 2;
    }
}

void SolvePlot::paintMeans(QPainter& painter, const Scale& s)
{
    const QRect area = axes();
    const double bottom = area.bottom() + 1.0, top = area.top();
    painter.setPen(QPen(meanColor(), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    // A DNF or too few games breaks the line; a single mean between breaks is a short dash.
    QPolygonF run;
    // Example: means seconds, DNF, seconds, seconds give a short dash, then a two-point line.
    auto drawRun = [&] {
        if (run.size() == 1)
            painter.drawLine(run[0] - QPointF(4, 0), run[0] + QPointF(4, 0));
        else if (run.size() > 1)
            painter.drawPolyline(run);
        run.clear();
    };
    for (int k = 0; k < int(m_means.size()); ++k) {
        // Any kind other than seconds ends the run so far, leaving a gap in the line.
        if (m_means[k].kind != Average::Kind::seconds) {
            drawRun();
            continue;
        }
        // Clamped like the times, so a mean above the top stays on it.
        const double y = bottom - (bottom - top) * std::clamp<double>(m_means[k].seconds, 0, s.top) / s.top;
        // The x comes from pointOf, so each mean sits above its own game.
        run << QPointF(pointOf(k, s).x(), y);
    }
    // Draws the run still open after the last mean.
    drawRun();
}

void SolvePlot::paintGames(QPainter& painter, const Scale& s)
{
    for (int k = 0; k < int(m_games.size()); ++k) {
        const QPointF at = pointOf(k, s);
        if (m_games[k].result == SolveResult::limitReached)
            drawCross(painter, at, CrossHalf);
        else
            drawPoint(painter, at);
    }
}

void SolvePlot::paintLegend(QPainter& painter)
{
    // Each legend sample uses the chart's own drawing, so it matches the marks it names.
    plot::paintLegend(painter, *this, leftMargin(), axes().width(),
                      {{tr("Time"), drawPoint},
                       {tr("Mean of 12"),
                        [](QPainter& p, QPointF mid) {
                            p.setPen(QPen(meanColor(), 2, Qt::SolidLine, Qt::RoundCap));
                            p.drawLine(mid - QPointF(6, 0), mid + QPointF(6, 0));
                        }},
                       {tr("Limit reached"), [](QPainter& p, QPointF mid) { drawCross(p, mid, CrossHalf); }}});
}

std::optional<int> SolvePlot::gameNear(QPoint at) const
{
    if (m_games.empty())
        return std::nullopt;
    const Scale s = scale();
    std::optional<int> nearest;
    // Starting at the reach means only games within 8 pixels of the pointer count.
    double nearestDistance = PointingReach;
    for (int k = 0; k < int(m_games.size()); ++k) {
        const QPointF d = pointOf(k, s) - QPointF(at);
        const double distance = std::hypot(d.x(), d.y());
        // With <=, a later game at the same distance wins, so among overlapping marks the one
        // drawn last, on top, is chosen.
        if (distance <= nearestDistance) {
            nearest = k;
            nearestDistance = distance;
        }
    }
    return nearest;
}

QString SolvePlot::tipFor(int game) const
{
    const SolveRecord& g = m_games[game];
    if (g.result == SolveResult::limitReached)
        return tr("Game %1: limit reached at %2 seconds, %3 moves").arg(game + 1).arg(g.seconds).arg(g.moves);
    if (g.shortest)
        return tr("Game %1: %2 seconds, %3 moves, shortest %4").arg(game + 1).arg(g.seconds).arg(g.moves).arg(*g.shortest);
    return tr("Game %1: %2 seconds, %3 moves").arg(game + 1).arg(g.seconds).arg(g.moves);
}

void SolvePlot::showTipAt(QPoint at, QPoint global)
{
    const std::optional<int> game = gameNear(at);
    if (!game) {
        QToolTip::hideText();
        return;
    }
    const QPoint centre = pointOf(*game, scale()).toPoint();
    // The tip's rectangle is the same reach around the point, in widget coordinates, so the tip
    // goes once the pointer leaves that game.
    const int reach = int(PointingReach);
    // Stays while the pointer is on the same game, and goes when it leaves it.
    QToolTip::showText(global, tipFor(*game), this, QRect(centre, centre).adjusted(-reach, -reach, reach, reach));
}

void SolvePlot::mouseMoveEvent(QMouseEvent* event)
{
    // At once, not after the usual pause: the pointer goes from point to point.
    showTipAt(event->position().toPoint(), event->globalPosition().toPoint());
    // Passed on so the base widget still sees the move.
    QWidget::mouseMoveEvent(event);
}

void SolvePlot::leaveEvent(QEvent* event)
{
    QToolTip::hideText();
    QWidget::leaveEvent(event);
}

bool SolvePlot::event(QEvent* event)
{
    // Also handled here so a tip shows after the hover pause; returning true keeps QWidget from
    // showing its own tooltip instead.
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        showTipAt(help->pos(), help->globalPos());
        return true;
    }
    return QWidget::event(event);
}
