#pragma once
// A document function offered to DXB formulas: its name (lower case), the help text the
// functions list shows, and the procedure that computes it.
#include "core/doclink/TProcFunctieDXB.h"

#include <string>

namespace kpv {

struct TFunctieDisponibila {
    std::string Nume;
    std::string Ajutor;
    TProcFunctieDXB Procedura;
};

} // namespace kpv
