#pragma once

#include <QColor>
#include <QPointF>
#include <QString>

#include <functional>
#include <vector>

class QPainter;
class QWidget;

// What the game's plots share: their colours, their frame, how a screen reader takes them, and
// the legend along their foot.
namespace plot {

inline const QColor Frame(128, 128, 128);
inline const QColor Axis(64, 64, 64);
inline const QColor Grid(226, 226, 226);
inline const QColor Words(0, 0, 0);

// Widgets of class `className` read as a chart.
void readAsChart(const char* className);

// The plot's background and frame; what is drawn after is antialiased.
void paintFrame(QPainter& painter, const QWidget& plot);

struct LegendEntry {
    QString words;
    // Draws the entry's sample, centred on the point it is given.
    std::function<void(QPainter&, QPointF)> sample;
};

// The entries in a row along the plot's foot, centred under the chart from `chartLeft`,
// `chartWidth` wide.
void paintLegend(QPainter& painter, const QWidget& plot, int chartLeft, int chartWidth,
                 const std::vector<LegendEntry>& entries);

} // namespace plot
