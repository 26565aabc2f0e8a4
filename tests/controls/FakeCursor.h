#pragma once

#include "ui/controls/TVokMouseInWindowThread.h"

#include <QPoint>

namespace kpv {

// Stands in for the system's cursor while it lives; counts the watchers' looks.
class FakeCursor {
public:
    FakeCursor() {
        m_previous = kpv::SetVokCursorProbe([this] {
            ++m_looks;
            return m_pos;
        });
    }
    ~FakeCursor() { kpv::SetVokCursorProbe(m_previous); }

    void MoveTo(QPoint p) { m_pos = p; }
    int Looks() const { return m_looks; }

private:
    QPoint m_pos;
    int m_looks = 0;
    kpv::TVokCursorProbe m_previous;
};

} // namespace kpv
