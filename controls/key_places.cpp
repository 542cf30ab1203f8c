#include "controls/key_places.h"

#include "controls/platform_keymap.h"
#include "controls/wayland_frames.h"

#include <QGuiApplication>
#include <QKeyEvent>

#include <xkbcommon/xkbcommon.h>

std::uint32_t keyPlace(const QKeyEvent* event)
{
    // Elsewhere the scan code means something else, or nothing; offscreen may still have an X
    // connection of its own.
    static const bool placesKnown = onWayland() || QGuiApplication::platformName() == QLatin1String("xcb");
    return placesKnown ? event->nativeScanCode() : 0;
}

namespace {

QString levelText(xkb_keymap* keymap, std::uint32_t layout, std::uint32_t keycode, std::uint32_t level)
{
    // A key with fewer layouts than the keymap falls back to its first, as XKB's default does.
    if (layout >= xkb_keymap_num_layouts_for_key(keymap, keycode))
        layout = 0;
    const xkb_keysym_t* syms = nullptr;
    if (xkb_keymap_key_get_syms_by_level(keymap, keycode, layout, level, &syms) != 1)
        return {};
    const char32_t c = xkb_keysym_to_utf32(syms[0]);
    if (c < 0x20 || c == 0x7f)
        return {};
    return QString::fromUcs4(&c, 1);
}

} // namespace

QString keyCap(xkb_keymap* keymap, std::uint32_t layout, std::uint32_t keycode)
{
    // The digit row: a French 2 types "é" and shows both, and the player knows it as the 2.
    const QString levels[] = {levelText(keymap, layout, keycode, 0), levelText(keymap, layout, keycode, 1)};
    for (const QString& text : levels)
        if (!text.isEmpty() && text.front().isDigit())
            return text;
    for (const QString& text : levels)
        if (!text.isEmpty() && text.front().isLetter())
            return text.toUpper();
    return levels[0].trimmed();
}

std::vector<QString> keyCaps(const std::vector<std::uint32_t>& keycodes)
{
    std::vector<QString> caps(keycodes.size());
    xkb_context* context = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
    if (!context)
        return caps;
    const PlatformKeymap keymap = platformKeymap(context);
    if (keymap.keymap) {
        for (size_t i = 0; i < keycodes.size(); ++i)
            caps[i] = keyCap(keymap.keymap.get(), keymap.layout, keycodes[i]);
    }
    xkb_context_unref(context);
    return caps;
}
