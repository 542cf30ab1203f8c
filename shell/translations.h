#pragma once

#include <QStringList>

#include <memory>

class QLocale;
class QTranslator;

// Installs the game's translation for the system's language (LC_ALL, LC_MESSAGES, LANG), taken
// from the first of `folders` that holds one, and Qt's own for the standard texts Qt shows
// (a text box's menu). Under the C locale or English nothing is looked for: the texts in the
// code are the English ones.
void installTranslations(const QStringList& folders);

// The game's translation for `locale`, from the first of `folders` that holds a file of its
// name, or none: the game then speaks English. A file that is not byte for byte the one the
// build compiled is refused, with a line on standard error naming it and why: Qt reads a
// translation without checking it, and a damaged one can end the program.
std::unique_ptr<QTranslator> gameTranslation(const QLocale& locale, const QStringList& folders);
