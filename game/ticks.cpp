#include "game/ticks.h"

#include <QTimer>

namespace {

class TimerTicker final : public Ticker {
public:
    TimerTicker(const char* name, int intervalMs)
    {
        m_timer.setObjectName(QLatin1String(name));
        m_timer.setInterval(intervalMs);
        // A coarse timer may stretch an interval by 5 %; the clock's 967 ms must hold.
        m_timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            if (onTick)
                onTick();
        });
    }

    void start() override
    {
        if (!m_timer.isActive())
            m_timer.start();
    }
    void stop() override { m_timer.stop(); }
    bool isActive() const override { return m_timer.isActive(); }

private:
    QTimer m_timer;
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
