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
                auto Pacer = std::make_unique<StepPacer>();
                Last = Pacer.get();
                return Pacer;
            });
        }
        ~Scope() { SetVokTickPacerFactory(nullptr); }
        StepPacer* Last = nullptr;
    };

    bool Wait() override {
        std::unique_lock Lock(Mutex_);
        ++Parked_;
        Changed_.notify_all();
        Changed_.wait(Lock, [this] { return Stopped_ || Released_ >= Parked_; });
        return !Stopped_;
    }
    void Stop() override {
        std::lock_guard Lock(Mutex_);
        Stopped_ = true;
        Changed_.notify_all();
    }

    // Waits until the thread has started and waits for its first turn.
    void AwaitStart() {
        std::unique_lock Lock(Mutex_);
        Changed_.wait(Lock, [this] { return Parked_ >= 1; });
    }
    // Lets the thread run one more turn and waits until it is done.
    void Step() {
        std::unique_lock Lock(Mutex_);
        ++Released_;
        Changed_.notify_all();
        Changed_.wait(Lock, [this] { return Parked_ > Released_ || Stopped_; });
    }
    bool Stopped() {
        std::lock_guard Lock(Mutex_);
        return Stopped_;
    }

private:
    std::mutex Mutex_;
    std::condition_variable Changed_;
    int Parked_ = 0;   // times the thread came to wait: the turns it ran, plus one
    int Released_ = 0; // turns the test let go
    bool Stopped_ = false;
};

} // namespace kpv
