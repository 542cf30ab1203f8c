#include "shell/keys_slide.h"

#include "controls/accessibility.h"
#include "view/arrow_pad.h"
#include "view/fonts.h"
#include "view/slide_units.h"
#include "view/spoken.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QVariantAnimation>

namespace {

const QColor Page(255, 255, 235);
const QColor Olive(128, 128, 0);
const QColor Edge(153, 51, 102);

QFont slideFont(double points, bool bold, double unit)
{
    QFont f = fonts::named(QStringLiteral("Times New Roman"), 12, bold);
    f.setPixelSize(qMax(1, qRound(points * 4 * unit)));
    return f;
}

// Its word's ink.
QRectF paintClickBox(QPainter& p, const QRect& box, double unit)
{
    p.fillRect(box, Olive);
    const int edge = qMax(1, qRound(6 * unit));
    p.fillRect(QRect(box.left(), box.top(), box.width(), edge), Edge);
    p.fillRect(QRect(box.left(), box.bottom() - edge + 1, box.width(), edge), Edge);
    p.fillRect(QRect(box.left(), box.top(), edge, box.height()), Edge);
    p.fillRect(QRect(box.right() - edge + 1, box.top(), edge, box.height()), Edge);

    //: On the box the viewer clicks for the next part of the slide.
    const QString word = QCoreApplication::translate("KeysSlide", "Click");
    const QFont font = slideFont(24, false, unit);
    const QFontMetricsF fm(font);
    // Centre the ink, not the line box: the word has no descenders.
    const QRectF ink = fm.tightBoundingRect(word);
    const double x = box.left() + (box.width() - fm.horizontalAdvance(word)) / 2.0;
    const double baseline = box.top() + (box.height() - ink.height()) / 2.0 - ink.top();
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(QPointF(x, baseline), word);
    return ink.translated(x, baseline);
}

// What the build's heading and text take; its heading on one line, however long.
QRectF paintBuild(QPainter& p, const KeysBuild& build, int number, double top, double unit, double left,
                  double right)
{
    const QFont headingFont = slideFont(24, true, unit);
    const QFont bodyFont = slideFont(19, false, unit);
    const QFontMetricsF headingMetrics(headingFont);

    // A numbered olive disc beside the heading.
    const double disc = headingMetrics.height() * 1.05;
    const QRectF discRect(left, top, disc, disc);
    p.setPen(Qt::NoPen);
    p.setBrush(Olive);
    p.drawEllipse(discRect);
    p.setPen(Page);
    p.setFont(slideFont(19, true, unit));
    p.drawText(discRect, Qt::AlignCenter, QString::number(number));

    const double textLeft = left + disc + 60 * unit;
    const double width = right - textLeft;
    p.setFont(headingFont);
    p.setPen(Edge);
    const QRectF headingRect(textLeft, top + (disc - headingMetrics.height()) / 2.0, width,
                             headingMetrics.height());
    p.drawText(headingRect, Qt::AlignLeft | Qt::AlignVCenter, build.heading);
    const QRectF headingUsed(textLeft, headingRect.top(), headingMetrics.horizontalAdvance(build.heading),
                             headingRect.height());

    p.setFont(bodyFont);
    p.setPen(QColor(40, 40, 24));
    const QRectF bodyArea(textLeft, top + disc + 24 * unit, width, 1e6);
    const QRectF used = p.boundingRect(bodyArea, Qt::TextWordWrap, build.text);
    p.drawText(bodyArea, Qt::TextWordWrap, build.text);
    return headingUsed.united(used);
}

// To a screen reader the slide is a picture read out by its texts; a press shows the next.
AccessibleKind slideReading(const QWidget*)
{
    return {QAccessible::Graphic, [](QWidget* show) { static_cast<KeysShow*>(show)->advance(); }};
}

} // namespace

const QList<KeysBuild>& keysBuilds()
{
    // Made on first use, after the program has installed its translation; the turn keys are
    // named as the keyboard in use then labels them.
    static const QStringList caps = turnKeyCaps();
    static const QList<KeysBuild> builds = {
        {QCoreApplication::translate("KeysSlide", "Turn the whole block"),
         QCoreApplication::translate("KeysSlide",
                                     "Turn all three rows the same way, or all three columns the same way: "
                                     "the whole block turns as one, and a solved block stays solved.")},
        {QCoreApplication::translate("KeysSlide", "Set one cube right"),
         QCoreApplication::translate("KeysSlide",
                                     "Turn a row, then a column, then the row back, then the column back. "
                                     "Only the cube where that row and column cross has changed: the way to "
                                     "set one cube right without disturbing the others.")},
        {QCoreApplication::translate("KeysSlide", "Play from the keyboard"),
         //: %1 to %12 are the turn keys as the player's keyboard labels them (Q W E, A S D, 1 2 3,
         //: Z X C on a US keyboard); the other key names are the characters the keys type; the
         //: button names are the buttons' captions.
         QCoreApplication::translate("KeysSlide",
                                     "%1 %2 %3 turn rows 1-3 up, %4 %5 %6 turn them down; %7 %8 %9 turn columns 1-3 left, "
                                     "%10 %11 %12 turn them right. In practice, H shows the next move of a shortest "
                                     "solution, Shift+H plays it through, Ctrl+Z undoes a turn and Ctrl+Y redoes it. Ctrl+N New Game, "
                                     "Ctrl+P Practice, Ctrl+S Start, P Pause, Ctrl+M Mute, Ctrl+Q Quit, Ctrl+H Statistics, "
                                     "Ctrl+K Play a code, Ctrl+D Daily scramble, F1 Read me (Escape or F1 closes it); "
                                     "in the small windows Return is OK and Escape closes.")
             .arg(caps[0], caps[1], caps[2], caps[3], caps[4], caps[5], caps[6], caps[7], caps[8], caps[9],
                  caps[10], caps[11])},
        {QCoreApplication::translate("KeysSlide", "Marks on the faces"),
         QCoreApplication::translate("KeysSlide", "M shows or hides a mark on every face, one shape for each colour."),
         true},
        //: For a player who cannot see the block: what the keys say through a screen reader.
        {QCoreApplication::translate("KeysSlide", "Play by ear"),
         //: "The block" is the keyboard focus over the nine cubes; Start is the button's caption.
         QCoreApplication::translate("KeysSlide",
                                     "Tab and Shift+Tab go between the block and the buttons; Space or Return "
                                     "presses a button. On the block, Return or Space starts a game while Start "
                                     "shows; the arrow keys move a cursor from cube to cube, and I or Return shows "
                                     "the six faces of its cube. B says the whole block, T the time. A screen reader "
                                     "such as Orca speaks all this, every turn and hint, and the marks and the sound "
                                     "going on and off.")},
    };
    return builds;
}

int firstBuildOnSlide(int shownBuilds)
{
    const QList<KeysBuild>& builds = keysBuilds();
    int first = 0;
    for (int i = 1; i < qMin(shownBuilds, int(builds.size())); ++i)
        if (builds[i].clearsSlide)
            first = i;
    return first;
}

KeysSlideText paintKeysSlide(QPainter& p, QSize size, int shownBuilds, qreal lastBuildOpacity)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const double unit = slideUnit(size);
    p.fillRect(QRect(QPoint(0, 0), size), Page);
    KeysSlideText text;
    // Whole pixels, so the edge stays crisp at any size.
    text.clickBox = QRect(QPoint(qRound(0.42 * size.width()), qRound(0.90 * size.height())),
                          QPoint(qRound(0.63 * size.width()) - 1, qRound(0.97 * size.height()) - 1));
    text.clickWord = paintClickBox(p, text.clickBox.toRect(), unit);

    const QList<KeysBuild>& builds = keysBuilds();
    const int count = qBound(0, shownBuilds, int(builds.size()));
    const double left = 0.07 * size.width();
    const double right = 0.91 * size.width();
    double top = 0.05 * size.height();
    text.room = QRectF(QPointF(left, top), QPointF(right, text.clickBox.top()));
    for (int i = firstBuildOnSlide(count); i < count; ++i) {
        p.setOpacity(i == count - 1 ? qBound(0.0, lastBuildOpacity, 1.0) : 1.0);
        const QRectF used = paintBuild(p, builds[i], i + 1, top, unit, left, right);
        text.builds = text.builds.united(used);
        top = used.bottom() + 0.025 * size.height();
    }
    p.restore();
    return text;
}

QImage drawKeysSlide(QSize size, int shownBuilds)
{
    QImage slide(size, QImage::Format_RGB32);
    QPainter p(&slide);
    paintKeysSlide(p, size, shownBuilds);
    return slide;
}

KeysShow::KeysShow(QWidget* parent)
    : QWidget(parent)
    , m_fade(new QVariantAnimation(this))
{
    setObjectName(QStringLiteral("keyyshow"));
    static const bool readable = (readAs("KeysShow", slideReading), true);
    Q_UNUSED(readable);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(tr("Keys"));
    m_fade->setStartValue(0.0);
    m_fade->setEndValue(1.0);
    m_fade->setDuration(400);
    m_fade->setEasingCurve(QEasingCurve::OutCubic);
    connect(m_fade, &QVariantAnimation::valueChanged, this, qOverload<>(&QWidget::update));
}

void KeysShow::showBuilds(int count)
{
    m_shownBuilds = count;
    // A screen reader reads the slide as its texts.
    QStringList shown;
    for (int i = firstBuildOnSlide(count); i < count; ++i)
        shown << keysBuilds()[i].heading + QStringLiteral(". ") + keysBuilds()[i].text;
    describe(this, shown.join(QLatin1Char('\n')));
    update();
}

void KeysShow::setBackColor(const QColor& color)
{
    m_backColor = color;
    update();
}

void KeysShow::activate()
{
    m_fade->stop();
    m_playing = true;
    showBuilds(0);
}

void KeysShow::advance()
{
    if (!m_playing) {
        activate();
        return;
    }
    if (m_shownBuilds < keysBuilds().size()) {
        m_fade->stop();
        m_fade->start();
        showBuilds(m_shownBuilds + 1);
        return;
    }
    // The last slide stays as it is until the show is played again.
    m_playing = false;
    emit showEnded();
}

void KeysShow::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), m_backColor);
    const bool fading = m_fade->state() == QAbstractAnimation::Running;
    const qreal opacity = fading ? m_fade->currentValue().toReal() : 1.0;
    p.setClipRect(slideRect());
    paintKeysSlide(p, KeysSlideSize, m_shownBuilds, opacity);
}

void KeysShow::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        advance();
}

void KeysShow::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Right:
    case Qt::Key_Down:
    case Qt::Key_PageDown:
        advance();
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}
