/*
 * Draws each replay step's quarter-turn distance to solved as a line chart, with a dot at the step
 * on show. The distances are optional: until setDistances gives them, painting shows only a
 * "working out" note and the accessible description says the same. scale() picks a round top and
 * tick step from the largest distance. axes() gives the plotting rectangle, and xOf and yOf map
 * into it for painting, pointOf and clicks alike. A click maps back to the nearest step and emits
 * stepChosen; the dot moves only when the owner then calls setStep.
 */
#include "replay/distance_plot.h"

#include "view/fonts.h"
#include "view/plot_parts.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// Room around the chart area: the heading above, the numbers left and below, then the legend.
constexpr int LeftMargin = 30; // at least; wide numbers take more
// Fixed room right of, above and below the axes rectangle; the left room grows with the widest
// tick number.
constexpr int RightMargin = 14;
constexpr int ChartTop = 26;
constexpr int BelowChart = 38;

// Radius of the step dot, used for the chart, the legend's sample and the extra reach of
// chartArea.
constexpr double StepRadius = 4.5;

QString movesText(int moves)
{
    return moves == 1 ? DistancePlot::tr("1 move") : DistancePlot::tr("%1 moves").arg(moves);
}

// A round step that labels 0 to `highest` with no more than `most` ticks.
int roundStep(int highest, int most)
{
    // The first step whose tick count fits wins: for highest 14 and most 6, 14/1 and 14/2 are too
    // many and 14/5 = 2 fits, so the step is 5.
    for (int step : {1, 2, 5, 10, 20, 25, 50, 100, 200, 250, 500, 1000, 2000, 5000, 10000})
        if (highest / step <= most)
            return step;
    // Reached only when even 10000 leaves more than `most` ticks; the ticks then exceed `most`.
    return 10000;
}

} // namespace

DistancePlot::DistancePlot(QWidget* parent)
    : QWidget(parent)
{
    // A function-local static is initialised once, so readAsChart runs on the first construction
    // only, however many plots are made.
    static const bool readable = (plot::readAsChart("DistancePlot"), true);
    Q_UNUSED(readable);
    setObjectName(QStringLiteral("distancePlot"));
    setFont(fonts::named(QStringLiteral("MS Sans Serif"), 8.25));
    setAccessibleName(tr("Distance to solved"));
    // With no distances yet this sets the "Being worked out." description.
    describe();
}

void DistancePlot::setDistances(std::vector<int> distances)
{
    m_distances = std::move(distances);
    // The description is rebuilt before the repaint, so both speak of the same distances.
    describe();
    update();
}

void DistancePlot::setStep(int step)
{
    // Same step: nothing to repaint.
    if (m_step == step)
        return;
    m_step = step;
    update();
}

void DistancePlot::describe()
{
    // Said once, when the distances come; the step on show is the window's to say.
    if (!m_distances || m_distances->empty()) {
        setAccessibleDescription(tr("Being worked out."));
        return;
    }
    // Every move that was not a step closer costs one, and one more for each step away.
    const std::vector<int>& d = *m_distances;
    // There are size - 1 moves, and the net gain is front - back; for 8 moves from 6 to 0, lost =
    // 8 - 6 = 2.
    const int lost = int(d.size()) - 1 - (d.front() - d.back());
    //: %1 and %2 are numbers of moves; %3 is "no move", "1 move" or "3 moves".
    setAccessibleDescription(tr("Moves to solved after each move: %1 at the start, %2 at the end; %3 lost.")
                                 .arg(d.front())
                                 .arg(d.back())
                                 .arg(lost == 0 ? tr("no move") : movesText(lost)));
}

int DistancePlot::leftMargin() const
{
    const Scale s = scale();
    // The top tick is the largest number shown, so its width plus 12 pixels of gap sizes the
    // margin; the margin is never below 30.
    return std::max(LeftMargin, fontMetrics().horizontalAdvance(QString::number(s.top)) + 12);
}

QRect DistancePlot::axes() const
{
    // Recomputed on each call from the widget's size and the current scale, so a resize or new
    // distances move it with no stored state.
    return QRect(leftMargin(), ChartTop, width() - leftMargin() - RightMargin, height() - BelowChart - ChartTop);
}

QRect DistancePlot::chartArea() const
{
    // With room for the dot on the axes.
    const int reach = int(std::ceil(StepRadius)) + 1;
    // Reach is ceil(4.5) + 1 = 6 pixels on every side, so a dot on any edge of the axes still lies
    // inside.
    return axes().adjusted(-reach, -reach, reach, reach);
}

DistancePlot::Scale DistancePlot::scale() const
{
    Scale s;
    // With no distances the default top of 1 and step of 1 are kept, so yOf never divides by zero.
    if (!m_distances || m_distances->empty())
        return s;
    // At least 1, so a game that stays solved still gets a top of 1 rather than 0.
    const int highest = std::max(1, *std::max_element(m_distances->begin(), m_distances->end()));
    s.step = roundStep(highest, 6);
    // The top is rounded up to a whole number of steps: highest 14 with step 5 gives (14 + 4) / 5
    // * 5 = 15.
    s.top = (highest + s.step - 1) / s.step * s.step;
    return s;
}

double DistancePlot::xOf(int step) const
{
    const QRect area = axes();
    const int last = m_distances ? int(m_distances->size()) - 1 : 0;
    // With one step, or none, the single point sits in the middle.
    if (last <= 0)
        return area.left() + area.width() / 2.0;
    // Steps run from the centre of the first pixel column to that of the last: width 101 and last
    // 4 put step 2 at left + 100 * 2 / 4 + 0.5 = left + 50.5.
    return area.left() + double(area.width() - 1) * step / last + 0.5;
}

double DistancePlot::yOf(int distance, const Scale& s) const
{
    const QRect area = axes();
    const double bottom = area.bottom() + 0.5, top = area.top() + 0.5;
    // Distance 0 lands on the centre of the bottom row and s.top on that of the top row; distances
    // above the top are clamped, so for top 15 a distance of 5 sits a third of the way up.
    return bottom - (bottom - top) * std::clamp(distance, 0, s.top) / s.top;
}

std::optional<QPointF> DistancePlot::pointOf(int step) const
{
    // An empty list fails the size test too, so any step gives none until there are distances.
    if (!m_distances || step < 0 || step >= int(m_distances->size()))
        return std::nullopt;
    return QPointF(xOf(step), yOf((*m_distances)[size_t(step)], scale()));
}

void DistancePlot::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    plot::paintFrame(painter, *this);

    painter.setPen(plot::Words);
    const int textHeight = fontMetrics().height();
    // The heading is drawn before the early return, so it shows while the distances are still
    // worked out.
    fonts::drawText(painter, QRect(8, 5, width() - 16, textHeight), Qt::AlignLeft | Qt::AlignVCenter,
                    tr("Moves to solved"), font());
    if (!m_distances || m_distances->empty()) {
        fonts::drawText(painter, axes(), Qt::AlignCenter, tr("Working out\u2026"), font());
        return;
    }
    const Scale s = scale();
    paintAxes(painter, s);
    paintLine(painter, s);
    paintLegend(painter);
}

void DistancePlot::paintAxes(QPainter& painter, const Scale& s)
{
    const QRect area = axes();
    const int textHeight = fontMetrics().height();
    for (int v = 0; v <= s.top; v += s.step) {
        // Snapping to a pixel centre keeps each one-pixel grid line sharp.
        const double y = std::round(yOf(v, s) - 0.5) + 0.5;
        // No grid line at 0: the horizontal axis is drawn there.
        if (v > 0) {
            painter.setPen(QPen(plot::Grid, 1));
            painter.drawLine(QPointF(area.left(), y), QPointF(area.right() + 1, y));
        }
        painter.setPen(plot::Words);
        fonts::drawText(painter, QRect(0, int(y) - textHeight / 2, leftMargin() - 6, textHeight),
                        Qt::AlignRight | Qt::AlignVCenter, QString::number(v), font());
    }
    painter.setPen(QPen(plot::Axis, 1));
    // The axes sit one pixel outside the axes rectangle, the left one in the column before it and
    // the bottom one in the row after it, so they never cover points at the extremes.
    const double left = area.left() - 0.5, bottom = area.bottom() + 1.5;
    painter.drawLine(QPointF(left, area.top()), QPointF(left, bottom));
    painter.drawLine(QPointF(left, bottom), QPointF(area.right() + 1, bottom));

    // Step numbers: 0, then round numbers that leave room between them.
    const int last = int(m_distances->size()) - 1;
    // With a single step, last is 0, the step is 1 and only the label 0 is drawn.
    const int step = roundStep(last, 8);
    // Far to the left, so the first label is always drawn.
    int lastRight = -1000;
    for (int k = 0; k <= last; k += step) {
        const QString label = QString::number(k);
        const int w = fontMetrics().horizontalAdvance(label);
        const int x = int(std::floor(xOf(k)));
        // A label starting within 6 pixels of the previous label's right edge is skipped, tick and
        // all; step 0 is never skipped.
        if (x - w / 2 < lastRight + 6)
            continue;
        painter.setPen(QPen(plot::Axis, 1));
        painter.drawLine(QPointF(x + 0.5, bottom), QPointF(x + 0.5, bottom + 3));
        painter.setPen(plot::Words);
        fonts::drawText(painter, QRect(x - w / 2 - 2, int(bottom) + 3, w + 4, textHeight), Qt::AlignCenter, label,
                        font());
        lastRight = x + w / 2;
    }
}

void DistancePlot::paintLine(QPainter& painter, const Scale& s)
{
    const std::vector<int>& d = *m_distances;
    // Where the step on show is, first: the line and its dot go over it.
    const double at = xOf(m_step);
    painter.setPen(QPen(plot::Grid.darker(115), 1, Qt::DashLine));
    painter.drawLine(QPointF(std::floor(at) + 0.5, axes().top()), QPointF(std::floor(at) + 0.5, axes().bottom() + 1));

    for (size_t k = 1; k < d.size(); ++k) {
        // A segment is blue only when the distance falls; a level or rising one is red.
        const QColor color = d[k] < d[k - 1] ? closerColor() : notCloserColor();
        painter.setPen(QPen(color, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawLine(QPointF(xOf(int(k) - 1), yOf(d[k - 1], s)), QPointF(xOf(int(k)), yOf(d[k], s)));
    }
    // One distance gives no segment, so a round point stands for it.
    if (d.size() == 1) {
        painter.setPen(QPen(closerColor(), 2.5, Qt::SolidLine, Qt::RoundCap));
        painter.drawPoint(QPointF(xOf(0), yOf(d[0], s)));
    }
    // pointOf gives none when the step lies outside the distances, and then no dot is drawn.
    if (const std::optional<QPointF> dot = pointOf(m_step)) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(stepColor());
        painter.drawEllipse(*dot, StepRadius, StepRadius);
    }
}

void DistancePlot::paintLegend(QPainter& painter)
{
    // Each legend sample is a 12-pixel stroke in the same pen as the chart's segments.
    const auto line = [](QColor color) {
        return [color](QPainter& p, QPointF mid) {
            p.setPen(QPen(color, 2.5, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(mid - QPointF(6, 0), mid + QPointF(6, 0));
        };
    };
    // The legend starts at the axes' left edge and spans their width, and its samples match what
    // paintLine draws.
    plot::paintLegend(painter, *this, leftMargin(), axes().width(),
                      {{tr("Closer"), line(closerColor())},
                       {tr("Not closer"), line(notCloserColor())},
                       {tr("This step"), [](QPainter& p, QPointF mid) {
                            p.setPen(Qt::NoPen);
                            p.setBrush(stepColor());
                            p.drawEllipse(mid, StepRadius, StepRadius);
                        }}});
}

void DistancePlot::mousePressEvent(QMouseEvent* event)
{
    // Only left clicks count, and only once there are distances to choose among.
    if (event->button() == Qt::LeftButton && m_distances && !m_distances->empty()) {
        const QRect area = axes();
        const int last = int(m_distances->size()) - 1;
        const double x = event->position().x() - area.left();
        // The inverse of xOf: width 101, last 4 and x = 60 give 60 * 4 / 100 = 2.4, rounded to
        // step 2; max keeps the divisor at least 1 on a very narrow plot.
        const int step = last == 0 ? 0 : int(std::lround(x * last / std::max(1, area.width() - 1)));
        // Clicks left or right of the axes give the first or last step.
        emit stepChosen(std::clamp(step, 0, last));
    }
    // The base handler still runs, for left clicks and others alike.
    QWidget::mousePressEvent(event);
}
