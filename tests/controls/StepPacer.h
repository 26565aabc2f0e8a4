#pragma once

#include "ui/controls/grid/TVokTickTackThread.h"

#include <condition_variable>
#include <memory>
#include <mutex>

namespace kpv {

// Paces a tick thread by hand: the thread runs one turn per Step(). Installed while it
// lives as the pacer of the next tick thread started; the thread owns the pacer, so a test
// reaches it through Last() only while that thread lives.
class StepPacer final : public TVokTickPacer {
public:
    // Serves as the factory of every tick thread started while `scope` lives.
    class Scope {
    public:
        Scope() {
            SetVokTickPacerFactory([this] {
                auto pacer = std::make_unique<StepPacer>();
                last = pacer.get();
                return pacer;
            });
        }
        ~Scope() { SetVokTickPacerFactory(nullptr); }
        StepPacer* last = nullptr;
    };

    bool Wait() override {
        std::unique_lock lock(m_mutex);
        ++m_parked;
        m_changed.notify_all();
        m_changed.wait(lock, [this] { return m_stopped || m_released >= m_parked; });
        return !m_stopped;
    }
    void Stop() override {
        std::lock_guard lock(m_mutex);
        m_stopped = true;
        m_changed.notify_all();
    }

    // Waits until the thread has started and waits for its first turn.
    void AwaitStart() {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return m_parked >= 1; });
    }
    // Lets the thread run one more turn and waits until it is done.
    void Step() {
        std::unique_lock lock(m_mutex);
        ++m_released;
        m_changed.notify_all();
        m_changed.wait(lock, [this] { return m_parked > m_released || m_stopped; });
    }
    bool Stopped() {
        std::lock_guard lock(m_mutex);
        return m_stopped;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    int m_parked = 0;    // times the thread came to wait: the turns it ran, plus one
    int m_released = 0;  // turns the test let go
    bool m_stopped = false;
};

} // namespace kpv
