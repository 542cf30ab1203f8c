#pragma once

#include <functional>
#include <memory>

// The game's timers, behind an interface so that tests can drive a game with a clock of their
// own instead of waiting for real time.
class Ticker {
public:
    virtual ~Ticker() = default;
    // Ticks every interval from now on; a ticker already running keeps its schedule.
    virtual void start() = 0;
    virtual void stop() = 0;
    // Stops, keeping what was left of the interval; resume() ticks once that much has passed
    // again, then every interval. A pause of any length adds nothing, and a stop in between
    // forgets it.
    virtual void pause() = 0;
    virtual void resume() = 0;
    virtual bool isActive() const = 0;

    std::function<void()> onTick;
};

class TickSource {
public:
    virtual ~TickSource() = default;
    // A stopped ticker; the name tells tests and debuggers which one it is.
    virtual std::unique_ptr<Ticker> make(const char* name, int intervalMs) = 0;
};

// Real time, on the thread's event loop.
TickSource& realTicks();
