#include "view/slide_title.h"

#include "view/fonts.h"
#include "view/slide_units.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QtMath>

#include <algorithm>

namespace {

// The lower-case letters as capitals of the same font scaled to seven tenths, which is what the
// font's own small capitals are, without loading the font at a second size.
constexpr double SmallCapital = 0.7;

int titlePixelSize(QSize slideSize) { return qMax(1, qRound(48 * 4 * slideUnit(slideSize))); }
double baselineOf(QSize slideSize) { return slideSize.height() / 6.0; } // about a sixth down

} // namespace

SlideTitle slideTitle(QSize slideSize)
{
    SlideTitle t;
    t.font = fonts::named(QStringLiteral("Copperplate Gothic Bold"), 12, true);
    t.font.setPixelSize(titlePixelSize(slideSize));
    // A slide is a picture scaled to the window: its letters keep their drawn shapes instead of
    // being fitted to the pixel grid.
    t.font.setHintingPreference(QFont::PreferNoHinting);
    t.font.setCapitalization(QFont::MixedCase);
    const QString title = QStringLiteral("Tessaro");
    t.capital = title.left(1);
    t.smallCapitals = title.mid(1).toUpper();

    const QFontMetricsF metrics(t.font);
    t.capitalWidth = metrics.horizontalAdvance(t.capital);
    const double width = t.capitalWidth + SmallCapital * metrics.horizontalAdvance(t.smallCapitals);
    t.at = QPointF((slideSize.width() - width) / 2.0, baselineOf(slideSize));
    t.shadow = QPointF(8 * slideUnit(slideSize), 8 * slideUnit(slideSize));
    t.covered = QRectF(t.at.x() - 1, t.at.y() - metrics.ascent() - 1, width + t.shadow.x() + 2,
                       metrics.ascent() + metrics.descent() + t.shadow.y() + 2);
    return t;
}

void paintSlideTitle(QPainter& p, const SlideTitle& title)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(title.font);
    auto draw = [&](QPointF at) {
        p.drawText(at, title.capital);
        p.save();
        p.translate(at.x() + title.capitalWidth, at.y());
        p.scale(SmallCapital, SmallCapital);
        p.drawText(QPointF(0, 0), title.smallCapitals);
        p.restore();
    };
    p.setPen(Qt::black);
    draw(title.at + title.shadow);
    p.setPen(QColor(20, 20, 200));
    draw(title.at);
    p.restore();
}

QRect slideTitlePlace(QSize slideSize, QSize pictureSize)
{
    const int top = qFloor(baselineOf(slideSize)) - titlePixelSize(slideSize);
    return QRect(QPoint((slideSize.width() - pictureSize.width()) / 2, top), pictureSize);
}

QSize slideTitlePictureSize(QSize slideSize)
{
    const QRectF covered = slideTitle(slideSize).covered;
    const double middle = slideSize.width() / 2.0;
    // As wide each way from the middle, and as even or odd as the slide, so that it centres on
    // whole pixels.
    int width = 2 * qCeil(std::max(middle - covered.left(), covered.right() - middle));
    width += (slideSize.width() - width) % 2;
    const int top = slideTitlePlace(slideSize, {}).top();
    return QSize(width, qCeil(covered.bottom()) - top);
}
