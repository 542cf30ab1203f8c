// A weston module for the Wayland tests: a pointer that the test clicks with and a keyboard that
// it types on. The headless back end has no input devices, so this adds a seat with both and
// reads lines from the pipe named in TESSARO_WESTON_CLICKS: "x y" moves the pointer there and
// clicks the left button; "key N" presses and releases the key of Linux input code N; "layout L"
// gives the keyboard XKB layout L (us at first). Until the first click the pointer waits in the
// screen's bottom right corner, where no more than its tip shows.
#include <libweston/libweston.h>
#include <linux/input-event-codes.h>
#include <xkbcommon/xkbcommon.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include <fcntl.h>
#include <unistd.h>

// Exported by libweston 10 for its back ends, but declared only in its own sources.
extern "C" {
void weston_seat_init(weston_seat* seat, weston_compositor* compositor, const char* name);
int weston_seat_init_pointer(weston_seat* seat);
int weston_seat_init_keyboard(weston_seat* seat, xkb_keymap* keymap);
void weston_seat_update_keymap(weston_seat* seat, xkb_keymap* keymap);
void notify_key(weston_seat* seat, const timespec* time, uint32_t key, wl_keyboard_key_state state,
                weston_key_state_update update_state);
void notify_motion_absolute(weston_seat* seat, const timespec* time, double x, double y);
void notify_button(weston_seat* seat, const timespec* time, int32_t button, wl_pointer_button_state state);
void notify_pointer_frame(weston_seat* seat);
}

namespace {

struct Clicks {
    weston_seat seat{};
    char pending[256] = {};
    size_t used = 0;
};

void moveTo(Clicks& c, int x, int y)
{
    timespec now{};
    weston_compositor_get_time(&now);
    notify_motion_absolute(&c.seat, &now, x, y);
    notify_pointer_frame(&c.seat);
}

void click(Clicks& c, int x, int y)
{
    moveTo(c, x, y);
    timespec now{};
    weston_compositor_get_time(&now);
    for (const auto state : {WL_POINTER_BUTTON_STATE_PRESSED, WL_POINTER_BUTTON_STATE_RELEASED}) {
        notify_button(&c.seat, &now, BTN_LEFT, state);
        notify_pointer_frame(&c.seat);
    }
}

void typeKey(Clicks& c, uint32_t key)
{
    for (const auto state : {WL_KEYBOARD_KEY_STATE_PRESSED, WL_KEYBOARD_KEY_STATE_RELEASED}) {
        timespec now{};
        weston_compositor_get_time(&now);
        notify_key(&c.seat, &now, key, state, STATE_UPDATE_AUTOMATIC);
    }
}

// The compositor sends the new keymap to every client's keyboard.
void setLayout(Clicks& c, const char* layout)
{
    const xkb_rule_names names = {"evdev", "pc105", layout, "", ""};
    if (xkb_keymap* keymap = xkb_keymap_new_from_names(c.seat.compositor->xkb_context, &names,
                                                        XKB_KEYMAP_COMPILE_NO_FLAGS)) {
        weston_seat_update_keymap(&c.seat, keymap);
        xkb_keymap_unref(keymap);
    }
}

int readable(int fd, uint32_t, void* data)
{
    Clicks& c = *static_cast<Clicks*>(data);
    const ssize_t n = read(fd, c.pending + c.used, sizeof c.pending - 1 - c.used);
    if (n <= 0)
        return 0;
    c.used += size_t(n);
    c.pending[c.used] = '\0';
    char* line = c.pending;
    for (char* end; (end = std::strchr(line, '\n')); line = end + 1) {
        *end = '\0';
        int x = 0, y = 0;
        unsigned key = 0;
        char layout[32] = {};
        if (std::sscanf(line, "%d %d", &x, &y) == 2)
            click(c, x, y);
        else if (std::sscanf(line, "key %u", &key) == 1)
            typeKey(c, key);
        else if (std::sscanf(line, "layout %31s", layout) == 1)
            setLayout(c, layout);
    }
    // The start of the next line waits for its end; one that fills the buffer is dropped.
    c.used = std::strlen(line);
    if (c.used == sizeof c.pending - 1)
        c.used = 0;
    std::memmove(c.pending, line, c.used);
    return 0;
}

} // namespace

extern "C" WL_EXPORT int wet_module_init(weston_compositor* compositor, int*, char**)
{
    const char* path = std::getenv("TESSARO_WESTON_CLICKS");
    if (!path)
        return -1;
    // Opened for writing too, so that the pipe never reads as ended between two writers.
    const int fd = open(path, O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return -1;
    // The seat is there from the start: a client binds a seat that comes later only after a while.
    auto* clicks = new Clicks;
    weston_seat_init(&clicks->seat, compositor, "tessaro-test");
    weston_seat_init_pointer(&clicks->seat);
    weston_seat_init_keyboard(&clicks->seat, nullptr);
    if (!wl_list_empty(&compositor->output_list)) {
        const weston_output* output = wl_container_of(compositor->output_list.next, output, link);
        moveTo(*clicks, output->x + output->width - 1, output->y + output->height - 1);
    }
    wl_event_loop_add_fd(wl_display_get_event_loop(compositor->wl_display), fd, WL_EVENT_READABLE, readable, clicks);
    return 0;
}
