#include "shell/welcome_slide.h"

#include "view/fonts.h"
#include "view/slide_title.h"
#include "view/slide_units.h"
#include "view/stored_picture.h"

#include <QCoreApplication>
#include <QGlyphRun>
#include <QPainter>
#include <QTextLayout>
#include <QtMath>

#include <cmath>

namespace {

// The title as the generator stored it for this many screen pixels to a window pixel, the same
// drawing: at twice the pixels its letters are too large for Qt's glyph cache and would be
// filled as outlines, shadow and title, and at either ratio the font at the title's size need
// not be loaded. Drawn from its text at other ratios, or where the picture is missing.
void paintTitle(QPainter& p, QSize size)
{
    const qreal ratio = p.device()->devicePixelRatioF();
    if (ratio == 1 || ratio == 2) {
        const QImage stored = storedPicture(QString::fromLatin1(SlideTitlePicture), ratio);
        const QSize logical = stored.deviceIndependentSize().toSize();
        if (!stored.isNull() && stored.devicePixelRatio() == ratio && stored.size() == logical * ratio) {
            p.drawImage(slideTitlePlace(size, logical).topLeft(), stored);
            return;
        }
    }
    paintSlideTitle(p, slideTitle(size));
}

// Draws one line with its baseline at `at`, each letter moved to the nearest whole screen pixel,
// half a screen pixel at most. Unhinted letters are drawn afresh for every fraction of a pixel
// they land on: left where they fall, the paragraph's repeated letters would be drawn two or
// three times over.
void drawLineOnWholePixels(QPainter& p, QPointF at, const QString& text)
{
    QTextLayout layout(text, p.font(), p.device());
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    const QTransform toScreen = p.deviceTransform();
    const bool straight = toScreen.type() <= QTransform::TxScale;
    for (QGlyphRun run : layout.glyphRuns()) {
        QList<QPointF> positions = run.positions();
        if (straight) {
            for (QPointF& g : positions) {
                const qreal onScreen = std::round(toScreen.m11() * (at.x() + g.x()) + toScreen.dx());
                g.setX((onScreen - toScreen.dx()) / toScreen.m11() - at.x());
            }
            run.setPositions(positions);
        }
        p.drawGlyphRun(QPointF(at.x(), at.y() - line.ascent()), run);
    }
}

} // namespace

QRectF paintWelcomeSlide(QPainter& p, QSize size, const QRect& exposed)
{
    const QRect slide(QPoint(0, 0), size);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.fillRect(slide, QBrush(storedPicture(QStringLiteral("paper.bmp"), p.device()->devicePixelRatioF())));
    // The texts end above 62 % of the height; a repaint below (the button's) is paper only.
    if (!exposed.intersects(QRect(0, 0, size.width(), qCeil(0.62 * size.height()))))
        return {};

    const double unit = slideUnit(size);
    auto fontAt = [unit](const char* family, double points, bool bold) {
        QFont f = fonts::named(QString::fromLatin1(family), 12, bold);
        f.setPixelSize(qMax(1, qRound(points * 4 * unit)));
        // A slide is a picture scaled to the window: its letters keep their drawn shapes
        // instead of being fitted to the pixel grid, which also spares the hinter's work.
        f.setHintingPreference(QFont::PreferNoHinting);
        // Its lines are in a monospaced font without kerning: laid out from the font's own
        // advances they come out as the text shaper would set them, which would cost more than
        // drawing them.
        f.setStyleStrategy(QFont::StyleStrategy(f.styleStrategy() | QFont::PreferNoShaping));
        return f;
    };

    paintTitle(p, size);

    // The paragraph, centred, five lines with baselines from 46 % to 59 % of the height; the
    // label opens the first line.
    const QFont label = fontAt("Lucida Console", 18, true);
    const QFont body = fontAt("Lucida Console", 14, false);
    const QStringList lines = welcomeSlideLines();
    p.setPen(QColor(153, 0, 51));
    const double firstBaseline = 0.46 * size.height();
    const double lineStep = (0.59 - 0.46) * size.height() / 4.0;

    const QString labelText = welcomeSlideLabel();
    const QString firstLineRest = QLatin1Char(' ') + lines.value(0);
    const int labelWidth = QFontMetrics(label).horizontalAdvance(labelText);
    const int restWidth = QFontMetrics(body).horizontalAdvance(firstLineRest);
    double x = (size.width() - labelWidth - restWidth) / 2.0;
    p.setFont(label);
    drawLineOnWholePixels(p, QPointF(x, firstBaseline), labelText);
    p.setFont(body);
    drawLineOnWholePixels(p, QPointF(x + labelWidth, firstBaseline), firstLineRest);
    const QFontMetrics bodyMetrics(body);
    // The lines' boxes: as high as the label's line, as wide as each line.
    const QFontMetrics labelMetrics(label);
    QRectF paragraph(x, firstBaseline - labelMetrics.ascent(), labelWidth + restWidth, labelMetrics.height());
    for (int i = 1; i < lines.size(); ++i) {
        const int lineWidth = bodyMetrics.horizontalAdvance(lines[i]);
        const double lineX = (size.width() - lineWidth) / 2.0;
        const double baseline = firstBaseline + lineStep * i;
        drawLineOnWholePixels(p, QPointF(lineX, baseline), lines[i]);
        paragraph |= QRectF(lineX, baseline - bodyMetrics.ascent(), lineWidth, bodyMetrics.height());
    }
    return paragraph;
}

QString welcomeSlideLabel()
{
    return QCoreApplication::translate("WelcomeSlide", "How to play:");
}

QStringList welcomeSlideLines()
{
    //: The slide's paragraph after "How to play:", in five lines no longer than these; the
    //: slide has room for no more.
    return QCoreApplication::translate("WelcomeSlide",
                                       "In this game you will find 9 cubes arranged in 3 columns\n"
                                       "and 3 rows, each cube has 6 colors in its faces. Your task is to turn\n"
                                       "the cubes until the 9 cubes have the same color in the same face. The\n"
                                       "difficulty is that you can’t turn any cube individually, but you have\n"
                                       "to turn a complete row or a complete column.")
        .split(QLatin1Char('\n'));
}
