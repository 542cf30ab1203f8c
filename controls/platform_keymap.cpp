/*
 * Reads the desktop's current XKB keymap and active layout by the route each window system offers.
 * On X11 it uses Qt's own connection and the XKB extension's core keyboard, taking the effective
 * group from a fresh state. On Wayland it opens a connection of its own, binds the first seat,
 * asks for its keyboard and compiles the keymap text the compositor sends, taking one roundtrip
 * each for the globals, the seat's capabilities and the keymap. Where a step fails, the result is
 * an empty PlatformKeymap.
 */
#include "controls/platform_keymap.h"

#include "controls/wayland_frames.h"

#include <QGuiApplication>

#include <wayland-client.h>
#include <xkbcommon/xkbcommon-x11.h>
#include <xkbcommon/xkbcommon.h>

#include <cstring>

#include <sys/mman.h>
#include <unistd.h>

// Drops the reference that xkb_x11_keymap_new_from_device or xkb_keymap_new_from_buffer returned.
void XkbKeymapRelease::operator()(xkb_keymap* keymap) const
{
    xkb_keymap_unref(keymap);
}

namespace {

PlatformKeymap x11Keymap(xkb_context* context)
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    // The extension must be set up before the other xkb_x11 calls; a server without it yields no
    // keymap.
    if (!connection
        || !xkb_x11_setup_xkb_extension(connection, XKB_X11_MIN_MAJOR_XKB_VERSION, XKB_X11_MIN_MINOR_XKB_VERSION,
                                        XKB_X11_SETUP_XKB_EXTENSION_NO_FLAGS, nullptr, nullptr, nullptr, nullptr))
        return {};
    const std::int32_t device = xkb_x11_get_core_keyboard_device_id(connection);
    // A negative id means there is no core keyboard.
    if (device < 0)
        return {};
    PlatformKeymap found;
    found.keymap.reset(xkb_x11_keymap_new_from_device(context, connection, device, XKB_KEYMAP_COMPILE_NO_FLAGS));
    if (!found.keymap)
        return {};
    // If no state can be made, the layout stays 0.
    if (xkb_state* state = xkb_x11_state_new_from_device(found.keymap.get(), connection, device)) {
        found.layout = xkb_state_serialize_layout(state, XKB_STATE_LAYOUT_EFFECTIVE);
        xkb_state_unref(state);
    }
    return found;
}

// A connection of its own to the compositor: Qt keeps its seat to itself. The compositor sends
// every new keyboard its keymap at once.
struct WaylandKeymapReader {
    xkb_context* context = nullptr;
    wl_seat* seat = nullptr;
    bool hasKeyboard = false;
    // Filled only by a keymap event; otherwise its keymap stays null.
    PlatformKeymap found;

    static void global(void* data, wl_registry* registry, std::uint32_t name, const char* interface, std::uint32_t)
    {
        auto* self = static_cast<WaylandKeymapReader*>(data);
        // Only the first seat is bound, at version 1.
        if (!self->seat && std::strcmp(interface, wl_seat_interface.name) == 0)
            self->seat = static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
    }
    // Each entry of a listener must be callable, so events this reader ignores get empty handlers.
    static void globalRemove(void*, wl_registry*, std::uint32_t) {}
    static void capabilities(void* data, wl_seat*, std::uint32_t caps)
    {
        // Set from the capability bitmask; a later capabilities event overwrites it.
        static_cast<WaylandKeymapReader*>(data)->hasKeyboard = caps & WL_SEAT_CAPABILITY_KEYBOARD;
    }
    static void keymap(void* data, wl_keyboard*, std::uint32_t format, std::int32_t fd, std::uint32_t size)
    {
        auto* self = static_cast<WaylandKeymapReader*>(data);
        // A keymap in another format is skipped, but its descriptor is still closed.
        if (format == WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1 && size > 0) {
            void* text = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
            if (text != MAP_FAILED) {
                // The text ends in a NUL that the size counts.
                const size_t length = strnlen(static_cast<const char*>(text), size);
                self->found.keymap.reset(xkb_keymap_new_from_buffer(self->context, static_cast<const char*>(text),
                                                                    length, XKB_KEYMAP_FORMAT_TEXT_V1,
                                                                    XKB_KEYMAP_COMPILE_NO_FLAGS));
                // Unmapped whether or not compiling succeeded.
                munmap(text, size);
            }
        }
        // The received descriptor belongs to this client and is closed in every case.
        close(fd);
    }
    static void enter(void*, wl_keyboard*, std::uint32_t, wl_surface*, wl_array*) {}
    static void leave(void*, wl_keyboard*, std::uint32_t, wl_surface*) {}
    static void key(void*, wl_keyboard*, std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t) {}
    static void modifiers(void*, wl_keyboard*, std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t,
                          std::uint32_t)
    {
    }
    static void repeatInfo(void*, wl_keyboard*, std::int32_t, std::int32_t) {}
};

PlatformKeymap waylandKeymap(xkb_context* context)
{
    // With a null name libwayland uses the display named by the environment.
    wl_display* display = wl_display_connect(nullptr);
    if (!display)
        return {};
    WaylandKeymapReader reader;
    reader.context = context;
    // Static, because libwayland keeps pointers to the listeners.
    static const wl_registry_listener registryListener = {&WaylandKeymapReader::global,
                                                          &WaylandKeymapReader::globalRemove};
    // The seat is bound at version 1, so the name event, added in a later version, never arrives
    // and its entry can stay null.
    static const wl_seat_listener seatListener = {&WaylandKeymapReader::capabilities, nullptr};
    static const wl_keyboard_listener keyboardListener = {
        &WaylandKeymapReader::keymap,    &WaylandKeymapReader::enter,     &WaylandKeymapReader::leave,
        &WaylandKeymapReader::key,       &WaylandKeymapReader::modifiers, &WaylandKeymapReader::repeatInfo};
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &registryListener, &reader);
    // Delivers the globals, which binds the seat.
    wl_display_roundtrip(display);
    if (reader.seat) {
        wl_seat_add_listener(reader.seat, &seatListener, &reader);
        // Delivers the seat's capabilities.
        wl_display_roundtrip(display);
        if (reader.hasKeyboard) {
            wl_keyboard* keyboard = wl_seat_get_keyboard(reader.seat);
            wl_keyboard_add_listener(keyboard, &keyboardListener, &reader);
            // Delivers the keymap event for the new keyboard.
            wl_display_roundtrip(display);
            // Objects are destroyed before the connection they belong to.
            wl_keyboard_destroy(keyboard);
        }
        wl_seat_destroy(reader.seat);
    }
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    // Moved, since PlatformKeymap holds a unique_ptr.
    return std::move(reader.found);
}

} // namespace

PlatformKeymap platformKeymap(xkb_context* context)
{
    // Wayland is checked first; X11 is asked only on the xcb platform.
    if (onWayland())
        return waylandKeymap(context);
    return QGuiApplication::platformName() == QLatin1String("xcb") ? x11Keymap(context) : PlatformKeymap{};
}
