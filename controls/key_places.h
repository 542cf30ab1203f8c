#pragma once

// Where a key sits on the keyboard, and what the player's keyboard prints on it. X11 and
// Wayland both give a key's place as its XKB key code (the Linux input code plus 8), the same
// key for the same place on every layout.
#include <QString>

#include <cstdint>
#include <vector>

class QKeyEvent;
struct xkb_keymap;

// The XKB key code of the key, or 0 where the platform gives none (offscreen, or an event a
// program made up); then only its character tells which key it was.
std::uint32_t keyPlace(const QKeyEvent* event);

// What the player's keyboard prints on each of these keys, from the layout in use now; an empty
// text where that cannot be learnt (no X11 or Wayland keyboard, a dead key).
std::vector<QString> keyCaps(const std::vector<std::uint32_t>& keycodes);

// The label of one key in `layout` of `keymap`: the digit of its plain or shifted level, as a
// French keyboard's 1 shows the digit over its "&"; else the letter, in capitals; else its plain
// character.
QString keyCap(xkb_keymap* keymap, std::uint32_t layout, std::uint32_t keycode);
