#pragma once
// Holds a grid's update open for a scope: the grid is laid out once, when the scope ends,
// however it ends. An error of the closing layout goes to the grid's exception handler.
#include "ui/controls/grid/TVokVirtualGrid.h"
#include "ui/controls/grid/VokEventGuard.h"

#include <exception>

namespace kpv {

class TActualizareGrila {
public:
    explicit TActualizareGrila(TVokVirtualGrid& Grid) : Grid_(Grid) { Grid_.BeginUpdate(); }
    ~TActualizareGrila() {
        try {
            Grid_.EndUpdate();
        } catch (...) {
            VokReportException(std::current_exception());
        }
    }
    TActualizareGrila(const TActualizareGrila&) = delete;
    TActualizareGrila& operator=(const TActualizareGrila&) = delete;

private:
    TVokVirtualGrid& Grid_;
};

} // namespace kpv
