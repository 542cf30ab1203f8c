/*
 * Centres the caption through fonts::drawText, which may draw it scaled from another size.
 */
#include "view/game_button.h"

#include "view/fonts.h"

void GameButton::paintCaption(QPainter& painter, const QRect& box)
{
    fonts::drawText(painter, box, Qt::AlignCenter, text(), font());
}
