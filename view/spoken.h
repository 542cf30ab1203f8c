#pragma once

#include "view/spoken_text.h"

#include <QString>
#include <QWidget>

// A phrase as the text a window gives to assistive technology.
inline QString spokenText(const tessaro::Phrase& phrase)
{
    return QString::fromStdString(tessaro::spoken(phrase));
}

// Setting a description announces it to a screen reader, so it is set only when it changes.
inline void describe(QWidget* control, const QString& description)
{
    if (control->accessibleDescription() != description)
        control->setAccessibleDescription(description);
}
