#pragma once
// The hourglass for the life of the object, restored on every way out.
#include <QGuiApplication>

namespace kpv {

class TCursorAsteptare {
public:
    TCursorAsteptare() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TCursorAsteptare() { QGuiApplication::restoreOverrideCursor(); }
    TCursorAsteptare(const TCursorAsteptare&) = delete;
    TCursorAsteptare& operator=(const TCursorAsteptare&) = delete;
};

} // namespace kpv
