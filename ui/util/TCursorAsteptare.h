#pragma once
// The hourglass for the length of a scope: shown when made, taken away on every way out.
#include <QApplication>

namespace kpv {

class TCursorAsteptare {
public:
    TCursorAsteptare() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TCursorAsteptare() { QApplication::restoreOverrideCursor(); }
    TCursorAsteptare(const TCursorAsteptare&) = delete;
    TCursorAsteptare& operator=(const TCursorAsteptare&) = delete;
};

} // namespace kpv
