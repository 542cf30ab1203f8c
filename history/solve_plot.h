#pragma once

#include "history/solve_record.h"
#include "history/solve_statistics.h"

#include <QColor>
#include <QWidget>

#include <optional>
#include <vector>

// Every game of the history as a point, its time against its number, with the mean of 12 as a
// line through them; a game that reached the clock's limit is a cross above the rest. Pointing
// at a game tells its time and moves.
class SolvePlot : public QWidget {
    Q_OBJECT
public:
    explicit SolvePlot(QWidget* parent = nullptr);

    void setGames(std::vector<tessaro::SolveRecord> games);

    // Each colour marks one thing only, and nothing else in the chart area is drawn in it.
    static QColor pointColor() { return QColor(0, 140, 70); }
    static QColor limitColor() { return QColor(200, 30, 30); }
    static QColor meanColor() { return QColor(40, 70, 200); }

    // Where the points, the crosses and the mean's line are drawn; the axes' numbers and the
    // legend lie outside.
    QRect chartArea() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    bool event(QEvent* event) override;

private:
    // Room left of the axis for its labels.
    int leftMargin() const;
    struct Scale {
        int top = 60;  // seconds at the top of the axis
        int step = 15; // seconds between its ticks
    };
    Scale scale() const;
    QPointF pointOf(int game, const Scale& s) const;
    QRect axes() const; // the time axis on the left, the game numbers below
    QRect limitBand() const;
    std::optional<int> gameNear(QPoint at) const;
    QString tipFor(int game) const;
    void showTipAt(QPoint at, QPoint global);
    void describe();

    void paintAxes(QPainter& painter, const Scale& s);
    void paintMeans(QPainter& painter, const Scale& s);
    void paintGames(QPainter& painter, const Scale& s);
    void paintLegend(QPainter& painter);

    std::vector<tessaro::SolveRecord> m_games;
    std::vector<tessaro::Average> m_means;
};
