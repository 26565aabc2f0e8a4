#include "ui/controls/grid/TVokTickTackThread.h"

#include "core/servicii/TServicii.h"
#include "ui/controls/grid/VokMessages.h"

#include <QCoreApplication>
#include <QEvent>

#include <condition_variable>
#include <mutex>

namespace kpv {
namespace {

// A turn every kInterval; Stop wakes the sleeper at once.
class SleepPacer final : public TVokTickPacer {
public:
    bool Wait() override {
        std::unique_lock lock(m_mutex);
        return !m_wake.wait_for(lock, TVokTickTackThread::kInterval, [this] { return m_stopped; });
    }
    void Stop() override {
        {
            std::lock_guard lock(m_mutex);
            m_stopped = true;
        }
        m_wake.notify_all();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stopped = false;
};

TVokTickPacerFactory DefaultPacerFactory() {
    return [] { return std::make_unique<SleepPacer>(); };
}

struct TRitmProgram final : TServicii::TParte {
    TVokTickPacerFactory Factory = DefaultPacerFactory();
};

TVokTickPacerFactory& PacerFactory() { return Servicii().Parte<TRitmProgram>().Factory; }

} // namespace

void SetVokTickPacerFactory(TVokTickPacerFactory factory) {
    PacerFactory() = factory ? std::move(factory) : DefaultPacerFactory();
}

TVokTickTackThread::TVokTickTackThread(QObject* target) : m_target(target), m_pacer(PacerFactory()()) {
    m_thread = std::thread([this] { Execute(); });
}

TVokTickTackThread::~TVokTickTackThread() {
    SetActiv(false);
    Terminate();
    m_thread.join();
}

void TVokTickTackThread::SetActiv(bool value) {
    std::unique_lock lock(m_lock);
    m_activ = value;
}

bool TVokTickTackThread::Activ() const {
    std::shared_lock lock(m_lock);
    return m_activ;
}

void TVokTickTackThread::Terminate() { m_pacer->Stop(); }

void TVokTickTackThread::Execute() {
    // The first look comes one period after the start, so that the flag set right after
    // creation is seen the same way every time.
    while (m_pacer->Wait()) {
        std::shared_lock lock(m_lock);
        if (m_activ) QCoreApplication::postEvent(m_target, new QEvent(kWmVokTickTack));
    }
}

} // namespace kpv
