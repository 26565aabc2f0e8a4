// libFuzzer target over the formula compiler: each input is compiled, strictly and
// tolerantly, against a small bank with chained and circular formulas, and the cell it
// gives is read, written, marked and explained. Any input must end in a cell or in one
// of the engine's own errors; see tests/support/CompilareInvariante.h.

#include "tests/support/CompilareInvariante.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Date, std::size_t Marime) {
    const std::string text(reinterpret_cast<const char*>(Date), Marime);
    const std::string Problema = kpv::compilare_invariante::VerificaCompilare(text);
    if (!Problema.empty()) {
        std::fprintf(stderr, "%s\n", Problema.c_str());
        std::abort();
    }
    return 0;
}
