// Measures the game's windows against the reference program, side by side in one run, on the X
// display named by DISPLAY (scripts/bench.sh starts a private Xvfb without a window manager).
//
// It watches the X server rather than polling a screen: every new top-level window gets a DAMAGE
// object the moment it is created, before the program can draw into it, so the first damage
// report after the window is mapped is the program's first paint, and the last report after a
// click is the last repaint that click caused. Clicks go in through XTEST, as a mouse's would.
//
//   window_bench --game DIR/tessaro --reference PATH [--runs N] [--callgrind-runs N]
//                [--turn-rounds N] [--memory-runs N] [--clock-seconds S] [--no-clock] [--trace]
//                [--keep-counts DIR] [--scale F] [--marks-presses N]
// --scale F expects both programs to run at QT_SCALE_FACTOR=F (scripts/bench.sh sets it), so
// their windows, and every place clicked on them, are F times larger on the screen.
// --trace prints every map and damage report to standard error, to see what "painted" means.
// --keep-counts leaves each callgrind run's counts in DIR, for callgrind_annotate.
// --marks-presses N presses M N times over N * 2 ms in the main window (0: not at all).
#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

double nowMs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
    bool intersects(const Rect& o) const { return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h; }
};

// Screen pixels to a window pixel (--scale).
double scale = 1;
int onScreen(int windowPixels) { return int(std::lround(windowPixels * scale)); }
Rect onScreen(const Rect& r) { return {onScreen(r.x), onScreen(r.y), onScreen(r.w), onScreen(r.h)}; }

// Twips to window pixels, as the game places its controls.
int px(int twips) { return (twips * 2 + 15) / 30; }
Rect twips(int left, int top, int width, int height) { return {px(left), px(top), px(width), px(height)}; }
// A control's centre on the screen, from its window's corner.
int centreX(const Rect& r) { return onScreen(r.x + r.w / 2); }
int centreY(const Rect& r) { return onScreen(r.y + r.h / 2); }

// The places a benchmark clicks, from the game's layout.
const Rect LoadTheGame = twips(7560, 7560, 1935, 255);
const Rect PracticeButton = twips(10320, 7320, 1045, 255);
const Rect NewGameButton = twips(9835, 7680, 1530, 255);
const Rect StartButton = twips(10080, 7320, 1215, 615);
const Rect HelpButton = twips(515, 8040, 1575, 334);
const Rect ReadMeButton = twips(515, 6720, 1575, 300);
const Rect CloseButton = twips(26, 7640, 5940, 374);
const Rect CubeC22 = twips(5058, 3401, 1126, 1086);
const Rect ArrowLft3 = twips(6423, 5921, 585, 1095);
const Rect ArrowRt3 = twips(6422, 7410, 585, 1095);
const Rect ClockBox = twips(5396, 216, 1089, 450);
const Rect ReferenceButton{336, 284, 129, 33};

constexpr int WelcomeW = 800, WelcomeH = 600;
constexpr int MainW = 792, MainH = 573;
constexpr int ReferenceW = 800, ReferenceH = 600;

struct TopWindow {
    bool mapped = false;
    Rect geometry;
    double mappedAt = -1;
    double firstPaintAt = -1;
    double lastDamageAt = -1;
};

bool trace = false;

class XServer {
public:
    XServer()
    {
        m_c = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(m_c))
            throw std::runtime_error("cannot connect to the X display in DISPLAY");
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_c)).data->root;
        const xcb_query_extension_reply_t* damage = xcb_get_extension_data(m_c, &xcb_damage_id);
        if (!damage || !damage->present)
            throw std::runtime_error("the X server has no DAMAGE extension");
        m_damageEvent = damage->first_event + XCB_DAMAGE_NOTIFY;
        free(xcb_damage_query_version_reply(m_c, xcb_damage_query_version(m_c, 1, 1), nullptr));
        const xcb_query_extension_reply_t* xtest = xcb_get_extension_data(m_c, &xcb_test_id);
        if (!xtest || !xtest->present)
            throw std::runtime_error("the X server has no XTEST extension");
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_c, m_root, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(m_c);
    }
    ~XServer() { xcb_disconnect(m_c); }

    // Reads what the server reports for up to `ms` milliseconds, or until `done` holds.
    bool waitFor(const std::function<bool()>& done, double ms)
    {
        const double until = nowMs() + ms;
        for (;;) {
            drain();
            if (done())
                return true;
            const double left = until - nowMs();
            if (left <= 0)
                return false;
            pollfd p{xcb_get_file_descriptor(m_c), POLLIN, 0};
            poll(&p, 1, int(std::ceil(std::min(left, 50.0))));
        }
    }
    void pause(double ms) { waitFor([] { return false; }, ms); }

    // Waits until no window has been damaged for `quietMs`; false when that never came.
    bool settle(double quietMs, double timeoutMs = 10000)
    {
        return waitFor([&] { return nowMs() - lastDamage() >= quietMs; }, timeoutMs);
    }

    double lastDamage() const
    {
        double last = -1;
        for (const auto& [id, w] : m_windows)
            last = std::max(last, w.lastDamageAt);
        return last;
    }

    // The mapped top-level window of that size, if any.
    TopWindow* mapped(int w, int h)
    {
        for (auto& [id, win] : m_windows)
            if (win.mapped && win.geometry.w == w && win.geometry.h == h)
                return &win;
        return nullptr;
    }
    bool anyMapped() const
    {
        for (const auto& [id, w] : m_windows)
            if (w.mapped)
                return true;
        return false;
    }

    // A window of that size mapped and painted; throws after `timeoutMs`.
    TopWindow& painted(int w, int h, double timeoutMs, const char* what)
    {
        TopWindow* found = nullptr;
        if (!waitFor([&] { return (found = mapped(w, h)) && found->firstPaintAt >= 0; }, timeoutMs))
            throw std::runtime_error(std::string("no painted window: ") + what);
        return *found;
    }

    void move(int x, int y)
    {
        if (trace)
            std::fprintf(stderr, "%12.3f move %d,%d\n", nowMs(), x, y);
        xcb_test_fake_input(m_c, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, m_root, int16_t(x), int16_t(y), 0);
        xcb_flush(m_c);
    }
    void pressAndRelease()
    {
        if (trace)
            std::fprintf(stderr, "%12.3f press\n", nowMs());
        xcb_test_fake_input(m_c, XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_test_fake_input(m_c, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_flush(m_c);
    }
    void click(int x, int y)
    {
        move(x, y);
        pressAndRelease();
    }

    // The key that types `keysym` on this server's keyboard, or 0.
    uint8_t keycodeOf(uint32_t keysym)
    {
        const xcb_setup_t* setup = xcb_get_setup(m_c);
        const int count = setup->max_keycode - setup->min_keycode + 1;
        xcb_get_keyboard_mapping_reply_t* map = xcb_get_keyboard_mapping_reply(
            m_c, xcb_get_keyboard_mapping(m_c, setup->min_keycode, uint8_t(count)), nullptr);
        if (!map)
            return 0;
        const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(map);
        uint8_t found = 0;
        for (int i = 0; i < count * map->keysyms_per_keycode && !found; ++i)
            if (syms[i] == keysym)
                found = uint8_t(setup->min_keycode + i / map->keysyms_per_keycode);
        free(map);
        return found;
    }
    void key(uint8_t keycode)
    {
        xcb_test_fake_input(m_c, XCB_KEY_PRESS, keycode, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_test_fake_input(m_c, XCB_KEY_RELEASE, keycode, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_flush(m_c);
    }

    // Damage rectangles inside `area` of window `win`, with the times they arrived.
    void watchArea(const TopWindow* win, Rect area) { m_watched = win; m_watchArea = area; m_areaHits.clear(); }
    const std::vector<double>& areaHits() const { return m_areaHits; }

private:
    void drain()
    {
        while (xcb_generic_event_t* e = xcb_poll_for_event(m_c)) {
            handle(e, nowMs());
            free(e);
        }
        if (xcb_connection_has_error(m_c))
            throw std::runtime_error("lost the X display");
    }

    void handle(xcb_generic_event_t* e, double t)
    {
        const uint8_t type = e->response_type & 0x7f;
        if (type == m_damageEvent) {
            auto* d = reinterpret_cast<xcb_damage_notify_event_t*>(e);
            auto it = m_windows.find(d->drawable);
            if (it == m_windows.end() || !it->second.mapped)
                return;
            TopWindow& w = it->second;
            if (trace)
                std::fprintf(stderr, "%12.3f damage 0x%x %dx%d+%d+%d\n", t, unsigned(d->drawable), d->area.width,
                             d->area.height, d->area.x, d->area.y);
            if (w.firstPaintAt < 0)
                w.firstPaintAt = t;
            w.lastDamageAt = t;
            if (&w == m_watched && Rect{d->area.x, d->area.y, d->area.width, d->area.height}.intersects(m_watchArea))
                m_areaHits.push_back(t);
            return;
        }
        switch (type) {
        case XCB_CREATE_NOTIFY: {
            auto* c = reinterpret_cast<xcb_create_notify_event_t*>(e);
            if (c->parent != m_root)
                return;
            // Watched from birth, so no drawing into it can come before the watch.
            TopWindow& w = m_windows[c->window];
            w = TopWindow{};
            w.geometry = {c->x, c->y, c->width, c->height};
            xcb_damage_create(m_c, xcb_generate_id(m_c), c->window, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
            xcb_flush(m_c);
            return;
        }
        case XCB_CONFIGURE_NOTIFY: {
            auto* c = reinterpret_cast<xcb_configure_notify_event_t*>(e);
            auto it = m_windows.find(c->window);
            if (it != m_windows.end())
                it->second.geometry = {c->x, c->y, c->width, c->height};
            return;
        }
        case XCB_MAP_NOTIFY: {
            auto* m = reinterpret_cast<xcb_map_notify_event_t*>(e);
            auto it = m_windows.find(m->window);
            if (trace)
                std::fprintf(stderr, "%12.3f map 0x%x\n", t, unsigned(m->window));
            if (it != m_windows.end()) {
                it->second.mapped = true;
                it->second.mappedAt = t;
            }
            return;
        }
        case XCB_UNMAP_NOTIFY: {
            auto* u = reinterpret_cast<xcb_unmap_notify_event_t*>(e);
            auto it = m_windows.find(u->window);
            if (it != m_windows.end())
                it->second.mapped = false;
            return;
        }
        case XCB_DESTROY_NOTIFY: {
            auto* d = reinterpret_cast<xcb_destroy_notify_event_t*>(e);
            auto it = m_windows.find(d->window);
            if (it != m_windows.end()) {
                if (&it->second == m_watched)
                    m_watched = nullptr;
                m_windows.erase(it);
            }
            return;
        }
        default:
            return;
        }
    }

    xcb_connection_t* m_c = nullptr;
    xcb_window_t m_root = 0;
    uint8_t m_damageEvent = 0;
    std::map<xcb_window_t, TopWindow> m_windows;
    const TopWindow* m_watched = nullptr;
    Rect m_watchArea;
    std::vector<double> m_areaHits;
};

class Child {
public:
    Child(const std::vector<std::string>& argv, const std::string& workingDir, const std::string& logFile)
    {
        m_pid = fork();
        if (m_pid < 0)
            throw std::runtime_error("fork failed");
        if (m_pid == 0) {
            if (!workingDir.empty() && chdir(workingDir.c_str()) != 0)
                _exit(127);
            if (FILE* log = std::fopen(logFile.c_str(), "a")) {
                dup2(fileno(log), 1);
                dup2(fileno(log), 2);
            }
            std::vector<char*> args;
            for (const std::string& a : argv)
                args.push_back(const_cast<char*>(a.c_str()));
            args.push_back(nullptr);
            execvp(args[0], args.data());
            _exit(127);
        }
    }
    ~Child() { stop(); }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    pid_t pid() const { return m_pid; }

    // Ends the program; a program under callgrind writes its counts on the way out.
    void stop(double graceMs = 60000)
    {
        if (m_pid <= 0)
            return;
        kill(m_pid, SIGTERM);
        const double until = nowMs() + graceMs;
        int status = 0;
        while (waitpid(m_pid, &status, WNOHANG) == 0) {
            if (nowMs() > until) {
                kill(m_pid, SIGKILL);
                waitpid(m_pid, &status, 0);
                break;
            }
            usleep(10000);
        }
        m_pid = -1;
    }

    // A figure of /proc/PID/status in KiB, such as "VmHWM" (the peak resident memory so far) or
    // "RssAnon" (resident memory that no file holds: heap, stacks, images drawn); -1 if absent.
    long statusKiB(const std::string& field) const
    {
        std::ifstream status("/proc/" + std::to_string(m_pid) + "/status");
        const std::string key = field + ":";
        std::string line;
        while (std::getline(status, line))
            if (line.rfind(key, 0) == 0)
                return std::strtol(line.c_str() + key.size(), nullptr, 10);
        return -1;
    }

private:
    pid_t m_pid = -1;
};

struct Options {
    std::string game, reference, workDir, keepCounts;
    int runs = 15;
    int callgrindRuns = 3;
    int turnRounds = 21;
    int memoryRuns = 5;
    int clockSeconds = 60;
    bool clock = true;
    int marksPresses = 1000;
};

class Bench {
public:
    explicit Bench(Options o) : m_o(std::move(o))
    {
        const auto slash = m_o.game.rfind('/');
        m_gameDir = slash == std::string::npos ? "." : m_o.game.substr(0, slash);
        m_log = m_o.workDir + "/programs.log";
    }

    // Start-up to the first paint of the first window, in milliseconds.
    double startupTime(bool game)
    {
        awaitNoWindows();
        const double t0 = nowMs();
        if (trace)
            std::fprintf(stderr, "%12.3f exec %s\n", t0, program(game).c_str());
        Child child({program(game)}, m_gameDir, m_log);
        const TopWindow& w = m_x.painted(onScreen(game ? WelcomeW : ReferenceW), onScreen(game ? WelcomeH : ReferenceH), 30000,
                                         game ? "the welcome window" : "the reference window");
        return w.firstPaintAt - t0;
    }

    // Instructions from exec to the first paint; with `intoGame`, on through "Press to continue"
    // to the first paint of the main window.
    double instructions(bool game, bool intoGame)
    {
        awaitNoWindows();
        const std::string out = m_o.workDir + "/callgrind.out";
        std::remove(out.c_str());
        Child child({"valgrind", "--tool=callgrind", "--callgrind-out-file=" + out, program(game)}, m_gameDir, m_log);
        const TopWindow& first = m_x.painted(onScreen(game ? WelcomeW : ReferenceW), onScreen(game ? WelcomeH : ReferenceH), 600000,
                                             "the first window under callgrind");
        if (intoGame) {
            m_x.click(first.geometry.x + centreX(LoadTheGame), first.geometry.y + centreY(LoadTheGame));
            m_x.painted(onScreen(MainW), onScreen(MainH), 600000, "the main window under callgrind");
        }
        child.stop(120000);
        double total = -1;
        {
            std::ifstream counts(out);
            std::string line;
            while (total < 0 && std::getline(counts, line))
                if (line.rfind("totals:", 0) == 0 || line.rfind("summary:", 0) == 0)
                    total = std::strtod(line.c_str() + line.find(':') + 1, nullptr);
        }
        if (total < 0)
            throw std::runtime_error("callgrind wrote no counts");
        if (!m_o.keepCounts.empty()) {
            char scaleTag[32] = "";
            if (scale != 1)
                std::snprintf(scaleTag, sizeof scaleTag, "scale%g-", scale);
            const std::string kept = m_o.keepCounts + "/" + scaleTag +
                                     (game ? (intoGame ? "into-game" : "game") : "reference") + "." +
                                     std::to_string(++m_keptRuns) + ".callgrind";
            if (std::rename(out.c_str(), kept.c_str()) != 0)
                throw std::runtime_error("cannot keep the counts as " + kept + ": " + std::strerror(errno));
        }
        return total;
    }

    struct Memory {
        double peakKiB, anonymousKiB;
    };

    // Peak resident memory and anonymous memory one second after the window that matters is
    // shown, in KiB.
    Memory memory(bool game)
    {
        awaitNoWindows();
        Child child({program(game)}, m_gameDir, m_log);
        if (game)
            intoTheGame();
        else
            m_x.painted(onScreen(ReferenceW), onScreen(ReferenceH), 30000, "the reference window");
        m_x.pause(1000);
        return {double(child.statusKiB("VmHWM")), double(child.statusKiB("RssAnon"))};
    }

    // A turn against a click on Help, alternately, in one game pinned to one core; and clicks on
    // the reference's button for scale. Latencies in milliseconds.
    void turns(std::vector<double>& turn, std::vector<double>& button, std::vector<double>& reference)
    {
        {
            awaitNoWindows();
            Child child(pinned(program(true)), m_gameDir, m_log);
            const TopWindow& main = intoTheGame();
            const int ox = main.geometry.x, oy = main.geometry.y;
            auto at = [&](const Rect& r, auto action) { action(ox + centreX(r), oy + centreY(r)); };
            auto clickAndSettle = [&](const Rect& r) {
                const double t0 = nowMs();
                at(r, [&](int x, int y) { m_x.click(x, y); });
                m_x.waitFor([&] { return m_x.lastDamage() > t0; }, 3000);
                m_x.settle(300);
            };
            clickAndSettle(PracticeButton);
            // Practice builds the solver's tables in the background for hints; let that pass.
            m_x.pause(2500);
            for (int i = 0; i < m_o.turnRounds; ++i) {
                // A cube in the inspector, so the turn has a picture to blank.
                clickAndSettle(CubeC22);
                turn.push_back(measuredClick(ox, oy, i % 2 ? ArrowRt3 : ArrowLft3));
                button.push_back(measuredClick(ox, oy, HelpButton));
                clickAndSettle(ReadMeButton);
                clickAndSettle(CloseButton);
            }
        }
        awaitNoWindows();
        Child child(pinned(program(false)), m_gameDir, m_log);
        const TopWindow& w = m_x.painted(onScreen(ReferenceW), onScreen(ReferenceH), 30000, "the reference window");
        m_x.settle(300);
        for (int i = 0; i < m_o.turnRounds; ++i)
            reference.push_back(measuredClick(w.geometry.x, w.geometry.y, ReferenceButton));
    }

    // The clock's ticks over `clockSeconds` of a game, as the repaints of its text box.
    std::vector<double> clockTicks()
    {
        awaitNoWindows();
        Child child({program(true)}, m_gameDir, m_log);
        const TopWindow& main = intoTheGame();
        const int ox = main.geometry.x, oy = main.geometry.y;
        m_x.click(ox + centreX(NewGameButton), oy + centreY(NewGameButton));
        m_x.pause(300);
        m_x.settle(300);
        m_x.click(ox + centreX(StartButton), oy + centreY(StartButton));
        const double started = nowMs();
        m_x.watchArea(&main, onScreen(ClockBox));
        // The first tick comes 967 ms after the shuffle's fortieth move, about 28 s after Start.
        auto ticks = [&] {
            std::vector<double> t;
            for (double hit : m_x.areaHits())
                if (hit > started + 2000 && (t.empty() || hit - t.back() > 300))
                    t.push_back(hit);
            return t;
        };
        if (!m_x.waitFor([&] { return !ticks().empty(); }, 60000))
            throw std::runtime_error("the clock never ticked after the shuffle");
        const double first = ticks().front();
        m_x.waitFor([&] { return nowMs() > first + m_o.clockSeconds * 1000.0 + 500; }, m_o.clockSeconds * 1000.0 + 5000);
        return ticks();
    }

    // A player drumming on M: `marksPresses` presses, one every 2 ms, in the main window; from
    // the last press to the last repaint it caused, in milliseconds.
    double marksBurst()
    {
        awaitNoWindows();
        Child child({program(true)}, m_gameDir, m_log);
        const TopWindow& main = intoTheGame();
        const uint8_t m = m_x.keycodeOf('m');
        if (!m)
            throw std::runtime_error("the keyboard has no M");
        // A block to mark, and a cube in the inspector; without a window manager the clicks are
        // also what gives the window the keys.
        for (const Rect& r : {PracticeButton, CubeC22}) {
            const double clicked = nowMs();
            m_x.click(main.geometry.x + centreX(r), main.geometry.y + centreY(r));
            m_x.waitFor([&] { return m_x.lastDamage() > clicked; }, 5000);
            m_x.settle(300);
        }
        double lastPress = 0;
        for (int i = 0; i < m_o.marksPresses; ++i) {
            m_x.key(m);
            if (trace)
                std::fprintf(stderr, "%12.3f key M\n", nowMs());
            lastPress = nowMs();
            m_x.pause(2);
        }
        // Each press repaints the block; a game still busy with the presses repaints on.
        m_x.waitFor([&] { return m_x.lastDamage() > lastPress; }, 5000);
        if (!m_x.settle(1000, 120000))
            throw std::runtime_error("the game never caught up with the presses of M");
        return std::max(0.0, m_x.lastDamage() - lastPress);
    }

    const Options& options() const { return m_o; }

private:
    std::string program(bool game) const { return game ? m_o.game : m_o.reference; }

    std::vector<std::string> pinned(const std::string& program) const
    {
        // The last core, where the display server is not pinned.
        const long cores = sysconf(_SC_NPROCESSORS_ONLN);
        if (cores < 2)
            return {program};
        return {"taskset", "-c", std::to_string(cores - 1), program};
    }

    const TopWindow& intoTheGame()
    {
        const TopWindow& welcome = m_x.painted(onScreen(WelcomeW), onScreen(WelcomeH), 30000, "the welcome window");
        m_x.click(welcome.geometry.x + centreX(LoadTheGame), welcome.geometry.y + centreY(LoadTheGame));
        const TopWindow& main = m_x.painted(onScreen(MainW), onScreen(MainH), 30000, "the main window");
        m_x.settle(300);
        return main;
    }

    // From the press of a click to the last repaint it causes.
    double measuredClick(int ox, int oy, const Rect& r)
    {
        m_x.move(ox + centreX(r), oy + centreY(r));
        // Hover looks come and go before the press.
        m_x.pause(150);
        m_x.settle(200);
        const double t0 = nowMs();
        m_x.pressAndRelease();
        if (!m_x.waitFor([&] { return m_x.lastDamage() > t0; }, 5000))
            throw std::runtime_error("a click caused no repaint");
        m_x.settle(300);
        if (trace)
            std::fprintf(stderr, "%12.3f measured %.2f ms\n", nowMs(), m_x.lastDamage() - t0);
        return m_x.lastDamage() - t0;
    }

    void awaitNoWindows()
    {
        if (!m_x.waitFor([&] { return !m_x.anyMapped(); }, 10000))
            throw std::runtime_error("a window of the previous run is still on the display");
    }

    Options m_o;
    std::string m_gameDir, m_log;
    int m_keptRuns = 0;
    XServer m_x;
};

struct Stats {
    double min, median, max;
};

Stats stats(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    const double median = n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
    return {v.front(), median, v.back()};
}

std::vector<double> ratios(const std::vector<double>& a, const std::vector<double>& b)
{
    std::vector<double> r;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i)
        r.push_back(a[i] / b[i]);
    return r;
}

// One line of the table: the medians of both programs and the spread of the pairwise ratios,
// against the target when there is one.
void row(const char* what, const char* format, double scale, const std::vector<double>& game,
         const std::vector<double>& reference, std::optional<double> target = std::nullopt)
{
    if (game.empty() || reference.empty())
        return;
    char a[32], b[32];
    std::snprintf(a, sizeof a, format, stats(game).median / scale);
    std::snprintf(b, sizeof b, format, stats(reference).median / scale);
    const Stats r = stats(ratios(game, reference));
    if (!target) {
        std::printf("%-46s %12s %12s   %5.2f %5.2f %5.2f   no target\n", what, a, b, r.min, r.median, r.max);
        return;
    }
    std::printf("%-46s %12s %12s   %5.2f %5.2f %5.2f   <= %.2f  %s\n", what, a, b, r.min, r.median, r.max, *target,
                r.median <= *target ? "met" : "MISSED");
}

int run(const Options& o)
{
    Bench bench(o);
    std::printf("Warming up...\n");
    std::fflush(stdout);
    bench.startupTime(true);
    bench.startupTime(false);

    // Every figure is measured A B A B ..., the game first, so drift hits both alike.
    std::vector<double> gameTime, refTime;
    for (int i = 0; i < o.runs; ++i) {
        gameTime.push_back(bench.startupTime(true));
        refTime.push_back(bench.startupTime(false));
    }
    std::printf("Start-up times done; counting instructions with callgrind (slow)...\n");
    std::fflush(stdout);
    std::vector<double> gameInstr, refInstr, intoInstr;
    for (int i = 0; i < o.callgrindRuns; ++i) {
        gameInstr.push_back(bench.instructions(true, false));
        refInstr.push_back(bench.instructions(false, false));
        intoInstr.push_back(bench.instructions(true, true));
    }
    std::printf("Instructions done; clicking...\n");
    std::fflush(stdout);
    std::vector<double> turn, help, refClick;
    if (o.turnRounds > 0)
        bench.turns(turn, help, refClick);
    std::vector<double> gamePeak, refPeak, gameAnon, refAnon;
    for (int i = 0; i < o.memoryRuns; ++i) {
        const auto game = bench.memory(true);
        const auto reference = bench.memory(false);
        gamePeak.push_back(game.peakKiB);
        refPeak.push_back(reference.peakKiB);
        gameAnon.push_back(game.anonymousKiB);
        refAnon.push_back(reference.anonymousKiB);
    }
    std::vector<double> ticks;
    if (o.clock) {
        std::printf("Playing a game for the clock (about %d s)...\n", 30 + o.clockSeconds);
        std::fflush(stdout);
        ticks = bench.clockTicks();
    }

    std::vector<double> marksLag;
    if (o.marksPresses > 0) {
        std::printf("Pressing M %d times...\n", o.marksPresses);
        std::fflush(stdout);
        for (int i = 0; i < 3; ++i)
            marksLag.push_back(bench.marksBurst());
    }

    std::printf("\nAt %g screen pixel%s to a window pixel (QT_SCALE_FACTOR=%g for both programs)\n", scale,
                scale == 1 ? "" : "s", scale);
    std::printf("%-46s %12s %12s   %-17s   %s\n", "Figure (game against reference)", "game", "reference",
                "ratio min med max", "target (median)");
    row("1. Start-up to first paint, time", "%.1f ms", 1, gameTime, refTime, 1.15);
    row("1. Start-up to first paint, instructions", "%.1f M", 1e6, gameInstr, refInstr, 1.30);
    row("2. Into the game (main window), instructions", "%.1f M", 1e6, intoInstr, refInstr, 1.50);
    row("3. A turn against a click on Help", "%.2f ms", 1, turn, help, 1.50);
    row("4. Anonymous memory 1 s after showing", "%.1f MiB", 1024, gameAnon, refAnon, 1.30);
    row("4. Peak resident memory 1 s after showing", "%.1f MiB", 1024, gamePeak, refPeak);

    if (!turn.empty()) {
        const Stats t = stats(turn);
        std::printf("\n3. A turn, press to last repaint: min %.2f, median %.2f, max %.2f ms; one 60 Hz frame is 16.67 ms "
                    "(%s). The reference's own button: median %.2f ms.\n",
                    t.min, t.median, t.max, t.median < 16.67 / 2 ? "well below" : t.median < 16.67 ? "below" : "ABOVE",
                    stats(refClick).median);
    }
    if (o.clock) {
        if (ticks.size() < 3) {
            std::printf("5. Clock: too few ticks seen (%zu)\n", ticks.size());
        } else {
            std::vector<double> gaps;
            for (size_t i = 1; i < ticks.size(); ++i)
                gaps.push_back(ticks[i] - ticks[i - 1]);
            const double mean = (ticks.back() - ticks.front()) / double(ticks.size() - 1);
            const double off = (mean - 967.0) / 967.0 * 100.0;
            const Stats g = stats(gaps);
            std::printf("5. Clock: %zu ticks over %.1f s of wall clock, %.2f ms a tick (single ticks %.1f to %.1f ms); "
                        "%+.3f %% from 967 ms, target within 0.2 %%: %s\n",
                        ticks.size(), (ticks.back() - ticks.front()) / 1000.0, mean, g.min, g.max, off,
                        std::abs(off) <= 0.2 ? "met" : "MISSED");
        }
    }
    if (!marksLag.empty()) {
        const Stats l = stats(marksLag);
        std::printf("6. %d presses of M in %.1f s: the last repaint %.0f ms after the last press (min %.0f, max %.0f; "
                    "no target).\n",
                    o.marksPresses, o.marksPresses * 2 / 1000.0, l.median, l.min, l.max);
    }
    std::printf("\nRuns: %d start-up pairs, %d callgrind triples, %d turn rounds, %d memory pairs.\n", o.runs,
                o.callgrindRuns, o.turnRounds, o.memoryRuns);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto next = [&]() -> std::string {
            if (i + 1 >= argc)
                throw std::invalid_argument(a + " needs a value");
            return argv[++i];
        };
        try {
            if (a == "--game")
                o.game = next();
            else if (a == "--reference")
                o.reference = next();
            else if (a == "--work-dir")
                o.workDir = next();
            else if (a == "--runs")
                o.runs = std::stoi(next());
            else if (a == "--callgrind-runs")
                o.callgrindRuns = std::stoi(next());
            else if (a == "--turn-rounds")
                o.turnRounds = std::stoi(next());
            else if (a == "--memory-runs")
                o.memoryRuns = std::stoi(next());
            else if (a == "--clock-seconds")
                o.clockSeconds = std::stoi(next());
            else if (a == "--no-clock")
                o.clock = false;
            else if (a == "--trace")
                trace = true;
            else if (a == "--keep-counts")
                o.keepCounts = next();
            else if (a == "--marks-presses")
                o.marksPresses = std::stoi(next());
            else if (a == "--scale")
                scale = std::stod(next());
            else
                throw std::invalid_argument("unknown option " + a);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "window_bench: %s\n", e.what());
            return 2;
        }
    }
    if (o.game.empty() || o.reference.empty() || o.workDir.empty()) {
        std::fprintf(stderr, "usage: window_bench --game DIR/tessaro --reference PATH --work-dir DIR [options]\n");
        return 2;
    }
    // The programs start in the game's folder; their paths must not depend on ours.
    for (std::string* path : {&o.game, &o.reference, &o.workDir, &o.keepCounts}) {
        if (path->empty())
            continue;
        char* full = realpath(path->c_str(), nullptr);
        if (!full) {
            std::fprintf(stderr, "window_bench: %s: %s\n", path->c_str(), std::strerror(errno));
            return 2;
        }
        *path = full;
        free(full);
    }
    signal(SIGPIPE, SIG_IGN);
    try {
        return run(o);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "window_bench: %s\n", e.what());
        return 1;
    }
}
