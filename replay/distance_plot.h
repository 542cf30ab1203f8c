#pragma once

#include <QColor>
#include <QWidget>

#include <optional>
#include <vector>

// How far a watched game stood from solved after each of its moves: a line from the shuffled
// block's distance down to solved, red where a move brought the block no closer, with a dot at
// the step on show. A click on the plot asks for the step under it.
class DistancePlot : public QWidget {
    Q_OBJECT
public:
    explicit DistancePlot(QWidget* parent = nullptr);

    // Quarter turns to solved at each step, step 0 the shuffled block. Until they come the
    // plot says they are being worked out.
    void setDistances(std::vector<int> distances);
    const std::optional<std::vector<int>>& distances() const { return m_distances; }
    void setStep(int step);
    int step() const { return m_step; }

    // Each colour marks one thing only, and nothing else in the chart area is drawn in it.
    static QColor closerColor() { return QColor(40, 70, 200); }
    static QColor notCloserColor() { return QColor(200, 30, 30); }
    static QColor stepColor() { return QColor(230, 140, 0); }

    // Where the line and the step's dot are drawn; the axes' numbers and the legend lie outside.
    QRect chartArea() const;
    // The middle of step `step` on the line, in the plot's pixels; none before the distances.
    std::optional<QPointF> pointOf(int step) const;

signals:
    void stepChosen(int step);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    int leftMargin() const;
    QRect axes() const;
    // The distance at the top of the axis, and between its ticks.
    struct Scale {
        int top = 1;
        int step = 1;
    };
    Scale scale() const;
    double xOf(int step) const;
    double yOf(int distance, const Scale& s) const;
    void describe();

    void paintAxes(QPainter& painter, const Scale& s);
    void paintLine(QPainter& painter, const Scale& s);
    void paintLegend(QPainter& painter);

    std::optional<std::vector<int>> m_distances;
    int m_step = 0;
};
