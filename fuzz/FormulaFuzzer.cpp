// libFuzzer target over the formula parser and the reference text functions.
// Any input must end in a tree or in one of the parser's messages; see
// tests/support/FormulaInvariante.h for the properties checked.

#include "tests/support/FormulaInvariante.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Date, std::size_t Marime) {
    const std::string text(reinterpret_cast<const char*>(Date), Marime);

    std::string Problema = kpv::formula_invariante::VerificaFormula(text);
    // The same bytes as a reference text and as a name against a pattern.
    if (Problema.empty())
        Problema = kpv::formula_invariante::VerificaReferinta(kpv::formula_invariante::LitereMiciAscii(text));
    const std::size_t Mijloc = Marime / 2;
    kpv::PotrivesteNume(text.substr(0, Mijloc), text.substr(Mijloc));

    if (!Problema.empty()) {
        std::fprintf(stderr, "%s\n", Problema.c_str());
        std::abort();
    }
    return 0;
}
