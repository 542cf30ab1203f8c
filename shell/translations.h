#pragma once

#include <QStringList>

// Installs the game's translation for the system's language (LC_ALL, LC_MESSAGES, LANG), taken
// from the first of `folders` that holds one, and Qt's own for the standard texts Qt shows
// (a text box's menu). Under the C locale or English nothing is looked for: the texts in the
// code are the English ones.
void installTranslations(const QStringList& folders);
