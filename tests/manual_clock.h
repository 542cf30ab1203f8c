#pragma once

// Time for a game under test: nothing ticks until the test says so.
#include "game/ticks.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

class ManualClock final : public TickSource {
public:
    std::unique_ptr<Ticker> make(const char* name, int intervalMs) override
    {
        auto ticker = std::make_unique<Manual>(*this, name, intervalMs);
        m_tickers.push_back(ticker.get());
        return ticker;
    }

    // Lets `ms` pass, firing every tick that falls due on the way, in order.
    void advance(long long ms)
    {
        const long long until = m_now + ms;
        for (;;) {
            Manual* next = nullptr;
            for (Manual* t : m_tickers)
                if (t->active && t->due <= until && (!next || t->due < next->due))
                    next = t;
            if (!next)
                break;
            m_now = next->due;
            next->due += next->interval;
            if (next->onTick)
                next->onTick();
        }
        m_now = until;
    }

    // One tick of the named ticker now, if it runs; its next tick is a whole interval away.
    bool fire(const char* name)
    {
        for (Manual* t : m_tickers)
            if (t->name == name && t->active) {
                t->due = m_now + t->interval;
                if (t->onTick)
                    t->onTick();
                return true;
            }
        return false;
    }

    bool isActive(const char* name) const
    {
        return std::any_of(m_tickers.begin(), m_tickers.end(),
                           [&](const Manual* t) { return t->name == name && t->active; });
    }

private:
    struct Manual final : Ticker {
        Manual(ManualClock& clock, const char* name, int interval)
            : clock(clock), name(name), interval(interval)
        {
        }
        ~Manual() override { std::erase(clock.m_tickers, this); }
        void start() override
        {
            if (!active)
                due = clock.m_now + interval;
            active = true;
            left = -1;
        }
        void stop() override
        {
            active = false;
            left = -1;
        }
        void pause() override
        {
            if (!active)
                return;
            left = due - clock.m_now;
            active = false;
        }
        void resume() override
        {
            if (left < 0 || active)
                return;
            due = clock.m_now + left;
            left = -1;
            active = true;
        }
        bool isActive() const override { return active; }

        ManualClock& clock;
        std::string name;
        long long interval;
        bool active = false;
        long long due = 0;
        long long left = -1; // what a pause left of the interval

    };

    long long m_now = 0;
    std::vector<Manual*> m_tickers;
};
