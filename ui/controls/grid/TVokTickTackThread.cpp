#include "ui/controls/grid/TVokTickTackThread.h"

#include "ui/controls/grid/VokMessages.h"

#include <QCoreApplication>
#include <QEvent>

namespace kpv::controls {

TVokTickTackThread::TVokTickTackThread(QObject* target) : m_target(target) {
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

void TVokTickTackThread::Terminate() {
    {
        std::lock_guard lock(m_sleepMutex);
        m_terminated = true;
    }
    m_wake.notify_all();
}

void TVokTickTackThread::Execute() {
    std::unique_lock sleep(m_sleepMutex);
    while (!m_terminated) {
        sleep.unlock();
        {
            std::shared_lock lock(m_lock);
            if (m_activ) QCoreApplication::postEvent(m_target, new QEvent(kWmVokTickTack));
        }
        sleep.lock();
        m_wake.wait_for(sleep, kInterval, [this] { return m_terminated; });
    }
}

} // namespace kpv::controls
