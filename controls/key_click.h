#pragma once

#include <QAbstractButton>

// A key that stands for a button clicks it only where the mouse could: a button switched off
// (disabled, hidden) ignores its key as it ignores the mouse.
inline void clickByKey(QAbstractButton* button)
{
    if (button->isEnabled() && button->isVisibleTo(button->window()))
        button->click();
}
