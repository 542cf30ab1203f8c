/*
 * Painting shared by the game's plots: background and frame, a centred legend row, and registering
 * a widget class so screen readers present it as a chart.
 */
#include "view/plot_parts.h"

#include "controls/accessibility.h"
#include "controls/system_colors.h"
#include "view/fonts.h"

#include <QPainter>
#include <QWidget>

#include <algorithm>

namespace plot {

namespace {

AccessibleKind chartReading(const QWidget*)
{
    return {QAccessible::Chart};
}

} // namespace

void readAsChart(const char* className)
{
    readAs(className, chartReading);
}

void paintFrame(QPainter& painter, const QWidget& plot)
{
    painter.fillRect(plot.rect(), system_colors::window());
    painter.setPen(Frame);
    // Shrunk by one so the one-pixel pen's right and bottom edges stay inside the widget.
    painter.drawRect(plot.rect().adjusted(0, 0, -1, -1));
    painter.setRenderHint(QPainter::Antialiasing);
}

void paintLegend(QPainter& painter, const QWidget& plot, int chartLeft, int chartWidth,
                 const std::vector<LegendEntry>& entries)
{
    constexpr int Sample = 16, Gap = 14;
    const QFontMetrics metrics = plot.fontMetrics();
    int total = 0;
    // Each entry takes a 16-pixel sample, 4 pixels, its words and a 14-pixel gap, and the last gap
    // is dropped. Words 40 and 60 wide give 74 + 94 − 14 = 154.
    for (const LegendEntry& e : entries)
        total += Sample + 4 + metrics.horizontalAdvance(e.words) + Gap;
    total -= Gap;
    const int textHeight = metrics.height();
    const int y = plot.height() - textHeight - 3;
    // When the row is wider than the chart, it still starts 4 pixels from the plot's edge.
    int x = std::max(4, chartLeft + (chartWidth - total) / 2);
    for (const LegendEntry& e : entries) {
        painter.save();
        e.sample(painter, QPointF(x + Sample / 2.0, y + textHeight / 2.0));
        painter.restore();
        x += Sample + 4;
        const int w = metrics.horizontalAdvance(e.words);
        painter.setPen(Words);
        fonts::drawText(painter, QRect(x, y, w + 2, textHeight), Qt::AlignLeft | Qt::AlignVCenter, e.words, plot.font());
        x += w + Gap;
    }
}

} // namespace plot
