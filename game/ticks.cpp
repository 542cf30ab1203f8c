#include "game/ticks.h"

#include <QTimer>

#include <algorithm>

namespace {

class TimerTicker final : public Ticker {
public:
    TimerTicker(const char* name, int intervalMs)
    {
        m_intervalMs = intervalMs;
        m_timer.setObjectName(QLatin1String(name));
        m_timer.setInterval(intervalMs);
        // A coarse timer may stretch an interval by 5 %; the clock's 967 ms must hold.
        m_timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            // The rest of a paused interval is over: whole intervals again from now.
            if (m_timer.interval() != m_intervalMs)
                m_timer.start(m_intervalMs);
            if (onTick)
                onTick();
        });
    }

    void start() override
    {
        m_left = -1;
        if (!m_timer.isActive())
            m_timer.start(m_intervalMs);
    }
    void stop() override
    {
        m_left = -1;
        m_timer.stop();
    }
    void pause() override
    {
        if (!m_timer.isActive())
            return;
        m_left = std::max(0, m_timer.remainingTime());
        m_timer.stop();
    }
    void resume() override
    {
        if (m_left < 0 || m_timer.isActive())
            return;
        m_timer.start(m_left);
        m_left = -1;
    }
    bool isActive() const override { return m_timer.isActive(); }

private:
    QTimer m_timer;
    int m_intervalMs = 0;
    // What a pause left of the interval; -1 while not paused.
    int m_left = -1;
};

class RealTicks final : public TickSource {
public:
    std::unique_ptr<Ticker> make(const char* name, int intervalMs) override
    {
        return std::make_unique<TimerTicker>(name, intervalMs);
    }
};

} // namespace

TickSource& realTicks()
{
    static RealTicks ticks;
    return ticks;
}
