#pragma once

class QKeyEvent;

// The switch of the marks on the faces: the key M, without Ctrl, Alt or Meta, in the welcome
// window, the main window and the Keys and Best Times windows; and the player's choice, kept
// for their next run in their own settings ($XDG_CONFIG_HOME/tessaro/tessaro.conf), never in
// the game folder.
namespace marks_switch {

bool isKey(const QKeyEvent* event);

// Off until the player first switches marks on.
bool keptChoice();
void keep(bool shown);

} // namespace marks_switch
