/*
 * Alternates a paced wait with one look at the active flag, posting an event to the target when
 * the flag is set. The pacer comes from a factory kept among the program's services and is taken
 * once, in the constructor, so installing another factory leaves running threads as they are.
 * Teardown clears the flag, stops the pacer and joins, in that order.
 */
#include "ui/controls/grid/TVokTickTackThread.h"

#include "core/servicii/TServicii.h"
#include "ui/controls/grid/VokMessages.h"

#include <QCoreApplication>
#include <QEvent>

#include <condition_variable>
#include <mutex>

namespace kpv {
namespace {

// A turn every Interval; Stop wakes the sleeper at once.
class SleepPacer final : public TVokTickPacer {
public:
    bool Wait() override {
        std::unique_lock Lock(Mutex_);
        // wait_for returns the predicate's value, so a timeout gives true and a stop gives false.
        // A Stop made before the wait also ends it at once, and a spurious wake-up just sleeps on.
        return !Wake_.wait_for(Lock, TVokTickTackThread::Interval, [this] { return Stopped_; });
    }
    void Stop() override {
        {
            // Set under the mutex, so a sleeper between its check and its sleep cannot miss the
            // wake-up.
            std::lock_guard Lock(Mutex_);
            Stopped_ = true;
        }
        Wake_.notify_all();
    }

private:
    std::mutex Mutex_;
    std::condition_variable Wake_;
    bool Stopped_ = false;
};

TVokTickPacerFactory DefaultPacerFactory() {
    return [] { return std::make_unique<SleepPacer>(); };
}

struct TRitmProgram final : TServicii::TParte {
    TVokTickPacerFactory Factory = DefaultPacerFactory();
};

TVokTickPacerFactory& PacerFactory() { return Servicii().Parte<TRitmProgram>().Factory; }

} // namespace

void SetVokTickPacerFactory(TVokTickPacerFactory Factory) {
    PacerFactory() = Factory ? std::move(Factory) : DefaultPacerFactory();
}

TVokTickTackThread::TVokTickTackThread(QObject* Target) : Target_(Target), Pacer_(PacerFactory()()) {
    // Started in the body, once the members Execute uses are built.
    Thread_ = std::thread([this] { Execute(); });
}

TVokTickTackThread::~TVokTickTackThread() {
    SetActiv(false);
    Terminate();
    Thread_.join();
}

void TVokTickTackThread::SetActiv(bool Value) {
    std::unique_lock Lock(Lock_);
    Activ_ = Value;
}

bool TVokTickTackThread::Activ() const {
    std::shared_lock Lock(Lock_);
    return Activ_;
}

void TVokTickTackThread::Terminate() { Pacer_->Stop(); }

void TVokTickTackThread::Execute() {
    // The first look comes one period after the start, so that the flag set right after
    // creation is seen the same way every time.
    while (Pacer_->Wait()) {
        std::shared_lock Lock(Lock_);
        if (Activ_)
            QCoreApplication::postEvent(Target_, new QEvent(WmVokTickTack));
    }
}

} // namespace kpv
