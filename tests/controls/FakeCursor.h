#pragma once

#include "ui/controls/TVokMouseInWindowThread.h"

#include <QPoint>

#include <mutex>

// Stands in for the system's cursor while it lives; counts the watchers' looks.
class FakeCursor {
public:
    FakeCursor() {
        m_previous = kpv::SetVokCursorProbe([this] {
            std::lock_guard guard(m_lock);
            ++m_looks;
            return m_pos;
        });
    }
    ~FakeCursor() { kpv::SetVokCursorProbe(m_previous); }

    void MoveTo(QPoint p) {
        std::lock_guard guard(m_lock);
        m_pos = p;
    }
    int Looks() {
        std::lock_guard guard(m_lock);
        return m_looks;
    }

private:
    std::mutex m_lock;
    QPoint m_pos;
    int m_looks = 0;
    kpv::TVokCursorProbe m_previous;
};
