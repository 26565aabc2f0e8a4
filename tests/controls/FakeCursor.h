#pragma once

#include "ui/controls/TVokMouseInWindowThread.h"

#include <QPoint>

namespace kpv {

// Stands in for the system's cursor while it lives; counts the watchers' looks.
class FakeCursor {
public:
    FakeCursor() {
        Previous_ = kpv::SetVokCursorProbe([this] {
            ++Looks_;
            return Pos_;
        });
    }
    ~FakeCursor() { kpv::SetVokCursorProbe(Previous_); }

    void MoveTo(QPoint P) { Pos_ = P; }
    int Looks() const { return Looks_; }

private:
    QPoint Pos_;
    int Looks_ = 0;
    kpv::TVokCursorProbe Previous_;
};

} // namespace kpv
