#pragma once

#include <QColor>
#include <QPalette>
#include <QWidget>

// The control fills its background with `color`, under whatever it draws.
inline void paintBackground(QWidget* control, const QColor& color)
{
    QPalette pal = control->palette();
    pal.setColor(QPalette::Window, color);
    control->setPalette(pal);
    control->setAutoFillBackground(true);
}
