/*
 * Paints a push button by hand, with a flat fill, a two-colour edge, a centred icon and caption,
 * and a dotted focus ring, and lets plain Return or Enter click it.
 */
#include "controls/command_button.h"

#include "controls/box_border.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionButton>

CommandButton::CommandButton(const QString& name, const QString& caption, const QColor& backColor, QWidget* parent)
    : QPushButton(caption, parent)
    , m_backColor(backColor)
{
    setObjectName(name);
    // The button never takes the focus by mouse or Tab.
    setFocusPolicy(Qt::NoFocus);
}

void CommandButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), m_backColor);
    const bool down = isDown();
    // Light and dark swap while the button is held, so the raised edge reads as sunken.
    const QColor light = down ? QColor(64, 64, 64) : QColor(255, 255, 255);
    const QColor dark = down ? QColor(255, 255, 255) : QColor(64, 64, 64);
    // Kept one pixel in: on a 75×23 button the dark edges fall on column 73 and row 21.
    fillEdges(p, rect().adjusted(0, 0, -1, -1), light, dark);

    // While the button is held its contents shift one pixel right and down.
    const QRect inner = rect().adjusted(1, 1, -1, -1).translated(down ? 1 : 0, down ? 1 : 0);
    if (!icon().isNull()) {
        const QPixmap pm = icon().pixmap(iconSize(), devicePixelRatioF());
        const QSize size = pm.deviceIndependentSize().toSize();
        // Centred by the pixmap's size in window pixels, so a 16×16 icon at ratio 2 gives a 32×32
        // pixmap that is placed 8 pixels up and left of the centre.
        p.drawPixmap(inner.center() - QPoint(size.width() / 2, size.height() / 2), pm);
    }
    if (!text().isEmpty()) {
        p.setPen(isEnabled() ? palette().color(QPalette::ButtonText) : QColor(128, 128, 128));
        paintCaption(p, inner);
    }
    if (hasFocus()) {
        p.setPen(QPen(palette().color(QPalette::ButtonText), 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(inner.adjusted(2, 2, -3, -3));
    }
}

void CommandButton::keyPressEvent(QKeyEvent* event)
{
    // Outside a dialog a push button leaves Return alone; here it presses like Space.
    const bool plain = !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    // Shift may be held; Ctrl, Alt or Meta send the key on to QPushButton.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && plain) {
        // A held key clicks once; its repeats are still consumed.
        if (!event->isAutoRepeat())
            click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void CommandButton::paintCaption(QPainter& painter, const QRect& box)
{
    painter.setFont(font());
    painter.drawText(box, Qt::AlignCenter, text());
}
