#pragma once

class QKeyEvent;

// The switch of the marks on the faces: the key M, without Ctrl, Alt or Meta, in the welcome
// window, the main window and the Keys and Best Times windows; and the player's choice, kept
// for their next run in their own settings (shell/player_settings.h), never in the game folder.
namespace marks_switch {

bool isKey(const QKeyEvent* event);

// Off until the player first switches marks on.
bool keptChoice();
// The choice is written once M has been left alone for a moment, not once for every press: a
// player who holds or drums on the key would have the game write and flush the file a thousand
// times over, and wait for it.
void keep(bool shown);
// Writes a choice that is still waiting; the program does so before it ends.
void keepNow();

} // namespace marks_switch
