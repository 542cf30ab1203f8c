#pragma once

// The keyboard layout the desktop gives this program, read the way each window system hands it
// to its clients: from the X server's XKB extension, or from a Wayland seat's keyboard.
#include <cstdint>
#include <memory>

struct xkb_context;
struct xkb_keymap;

struct XkbKeymapRelease {
    void operator()(xkb_keymap* keymap) const;
};
using XkbKeymapPointer = std::unique_ptr<xkb_keymap, XkbKeymapRelease>;

struct PlatformKeymap {
    XkbKeymapPointer keymap; // null where none could be read
    std::uint32_t layout = 0; // the layout (XKB group) in use
};

// Asks the window system the windows are on; on any other platform, or when it will not tell,
// an empty keymap.
PlatformKeymap platformKeymap(xkb_context* context);
