/*
 * Connects each of the twelve arrow boxes to the pad. Hovering gives the box a border, pressing
 * and releasing switch its appearance, and releases and clicks go out again as released and
 * clicked with that arrow's TurnCommand. The other methods act directly on the boxes held in
 * m_arrows.
 */
#include "view/arrow_pad.h"

#include "controls/picture_box.h"

#include <QToolTip>

using namespace tessaro;

ArrowPad::ArrowPad(const std::array<PictureBox*, TurnCommandCount>& arrows, QObject* parent)
    : QObject(parent)
    , m_arrows(arrows)
{
    for (TurnCommand c : AllTurnCommands) {
        PictureBox* a = arrow(c);
        // The border set here stays until clearBorders or unmarkHint resets it to 0.
        connect(a, &PictureBox::mouseMoved, this, [a] { a->setBorderStyle(1); });
        connect(a, &PictureBox::mousePressed, this, [this, c] { showPressed(c); });
        // The pressed look is undone before released is emitted, so the box is back to normal when
        // listeners run.
        connect(a, &PictureBox::mouseReleased, this, [this, c] {
            showReleased(c);
            emit released(c);
        });
        connect(a, &PictureBox::clicked, this, [this, c] { emit clicked(c); });
    }
}

void ArrowPad::setEnabled(bool enabled, const ArrowOrder& order)
{
    for (TurnCommand c : order)
        arrow(c)->setEnabled(enabled);
}

void ArrowPad::clearBorders()
{
    for (TurnCommand c : AllTurnCommands)
        arrow(c)->setBorderStyle(0);
}

void ArrowPad::showPressed(TurnCommand command)
{
    arrow(command)->setAppearance(1);
}

void ArrowPad::showReleased(TurnCommand command)
{
    arrow(command)->setAppearance(0);
}

void ArrowPad::markHint(TurnCommand command, const QString& text)
{
    PictureBox* a = arrow(command);
    a->setBorderStyle(1);
    a->setToolTip(text);
    // The tooltip is placed at the bottom centre of the arrow, converted to screen coordinates.
    QToolTip::showText(a->mapToGlobal(QPoint(a->width() / 2, a->height())), text, a);
}

void ArrowPad::unmarkHint(TurnCommand command)
{
    arrow(command)->setBorderStyle(0);
    arrow(command)->setToolTip(QString());
    QToolTip::hideText();
}
