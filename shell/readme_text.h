#pragma once

#include <QString>

class QPlainTextEdit;

// The read-me text of the main window in the player's language: hard lines (30 in English)
// joined by CR LF; a bullet line opens with a middle dot and a tab.
QString readMeText();

// Puts the read-me text into its box, with tab stops every eight average characters as a
// plain edit box has them.
void showReadMeText(QPlainTextEdit* box);
