#pragma once

#include "scores/table_file.h"

#include <QDeadlineTimer>
#include <QTimer>

#include <functional>
#include <utility>

// A change of the best times that finds another game saving is tried again from the event loop
// until the lock's patience runs out, so the window that asked goes on meanwhile. Each try is
// whole on its own: when the window or the program goes away between tries, the change was
// either made or never begun.
class PatientSave {
public:
    // One try that does not wait for the lock.
    using Attempt = std::function<tessaro::TableSave()>;
    using Finished = std::function<void(const tessaro::TableSave&)>;

    PatientSave()
    {
        m_retry.setSingleShot(true);
        m_retry.setInterval(RetryMs);
        m_retry.callOnTimeout([this] { tryOnce(); });
    }
    PatientSave(const PatientSave&) = delete;
    PatientSave& operator=(const PatientSave&) = delete;

    bool waiting() const { return bool(m_attempt); }

    // Tries at once. `finished` hears the outcome: at once when the lock is free or the change is
    // refused, otherwise once the lock comes free or the patience has run out (busy).
    void start(Attempt attempt, Finished finished)
    {
        m_attempt = std::move(attempt);
        m_finished = std::move(finished);
        m_giveUp = QDeadlineTimer(tessaro::TableLockPatience, Qt::PreciseTimer);
        tryOnce();
    }

    // No further try; `finished` is not called.
    void cancel()
    {
        m_retry.stop();
        m_attempt = nullptr;
        m_finished = nullptr;
    }

private:
    static constexpr int RetryMs = 20;

    void tryOnce()
    {
        const tessaro::TableSave save = m_attempt();
        if (save.problem == tessaro::TableProblem::busy && !m_giveUp.hasExpired()) {
            m_retry.start();
            return;
        }
        // `finished` may end the owner of this.
        const Finished finished = std::exchange(m_finished, nullptr);
        m_attempt = nullptr;
        finished(save);
    }

    Attempt m_attempt;
    Finished m_finished;
    QDeadlineTimer m_giveUp;
    QTimer m_retry;
};
