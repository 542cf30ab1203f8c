#pragma once

#include "view/spoken_text.h"

#include <QCoreApplication>
#include <QString>
#include <QWidget>

#include <string>

// A phrase as the text a window gives to assistive technology, in the player's language.
inline QString spokenText(const tessaro::Phrase& phrase)
{
    const auto translated = [](const char* context, std::string_view text) {
        return QCoreApplication::translate(context, std::string(text).c_str()).toStdString();
    };
    return QString::fromStdString(tessaro::spoken(phrase, translated(tessaro::PhraseContext, phrase.pattern),
                                                  [&](tessaro::FaceColor c) {
                                                      return translated(tessaro::ColorWordContext, tessaro::colorName(c));
                                                  }));
}

// Setting a description announces it to a screen reader, so it is set only when it changes.
inline void describe(QWidget* control, const QString& description)
{
    if (control->accessibleDescription() != description)
        control->setAccessibleDescription(description);
}
