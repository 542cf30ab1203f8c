#include "controls/picture_box.h"

#include "controls/accessibility.h"
#include "controls/box_border.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>

namespace {
AccessibleKind readingOf(const QWidget* control)
{
    switch (static_cast<const PictureBox*>(control)->reading()) {
    case PictureBox::Reading::Button:
        return {QAccessible::Button, [](QWidget* box) { static_cast<PictureBox*>(box)->pressAsClick(); }};
    case PictureBox::Reading::Picture: return {QAccessible::Graphic};
    case PictureBox::Reading::Decoration: break;
    }
    // A filler: screen readers pass over one without a name.
    return {QAccessible::Client};
}

} // namespace

PictureBox::PictureBox(const QString& name, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(name);
    static const bool readable = (readAs("PictureBox", readingOf), true);
    Q_UNUSED(readable);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::setBackColor(const QColor& color)
{
    m_backColor = color;
    update();
}

void PictureBox::setBorderStyle(int style)
{
    if (m_borderStyle == style)
        return;
    m_borderStyle = style;
    update();
}

void PictureBox::setAppearance(int appearance)
{
    if (m_appearance == appearance)
        return;
    m_appearance = appearance;
    update();
}

void PictureBox::setPicture(const QImage& picture, const QString& source, const QString& requested)
{
    m_pictureName = source;
    m_requestedName = requested;
    m_picture = picture.convertToFormat(QImage::Format_RGB32);
    // A picture drawn at twice the size fits the box's usual size in window pixels; a larger
    // picture is clipped to the place rather than spread over the controls beside it.
    if (m_sizing == Sizing::Fit && !m_picture.isNull())
        resize(m_picture.deviceIndependentSize().toSize().boundedTo(m_place));
    update();
}

void PictureBox::setSizing(Sizing sizing)
{
    m_sizing = sizing;
    m_place = size();
}

void PictureBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // The back colour shows only where the picture does not reach.
    const bool covered = !m_picture.isNull()
                         && (m_sizing == Sizing::Tile
                             || QRectF(QPointF(0, 0), m_picture.deviceIndependentSize()).contains(QRectF(rect())));
    if (!covered)
        p.fillRect(rect(), m_backColor);
    if (!m_picture.isNull()) {
        // At 1.25, 1.5 or 1.75 screen pixels to a window pixel the picture drawn at twice the
        // size is made smaller, smoothly; one shown larger keeps its pixels as they are.
        if (m_picture.devicePixelRatio() > devicePixelRatioF())
            p.setRenderHint(QPainter::SmoothPixmapTransform);
        if (m_sizing == Sizing::Tile)
            p.fillRect(rect(), QBrush(m_picture));
        else
            p.drawImage(0, 0, m_picture);
    }
    paintBoxBorder(p, rect(), m_borderStyle, m_appearance);
}

void PictureBox::pressAsClick()
{
    // Through the event system, so that whatever watches the player's clicks sees this one,
    // and a disabled box drops it as it drops the mouse's.
    const QPointF centre = QRectF(rect()).center();
    QMouseEvent press(QEvent::MouseButtonPress, centre, mapToGlobal(centre), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(this, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, centre, mapToGlobal(centre), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(this, &release);
}

void PictureBox::mouseMoveEvent(QMouseEvent* event)
{
    emit mouseMoved();
    event->accept();
}

void PictureBox::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    m_pressed = true;
    emit mousePressed();
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !m_pressed) {
        event->ignore();
        return;
    }
    m_pressed = false;
    emit mouseReleased();
    if (rect().contains(event->position().toPoint()) && isEnabled())
        emit clicked();
}
