#pragma once

#include <QWidget>

// A control is switched on by enabling it and then showing it, and off by disabling it and
// then hiding it.
inline void switchOn(QWidget* w)
{
    w->setEnabled(true);
    w->show();
}

inline void switchOff(QWidget* w)
{
    w->setEnabled(false);
    w->hide();
}
