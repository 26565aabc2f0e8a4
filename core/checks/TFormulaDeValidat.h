#pragma once
// One correlation check: two formula texts compared by an operator, with the texts shown
// when the comparison holds and when it fails. The formulas stay texts; they are compiled
// each time the check is evaluated.
#include <string>

namespace kpv {

struct TFormulaDeValidat {
    std::string Stanga;      // left formula text
    std::string Dreapta;     // right formula text
    std::string Operator;    // "=", "<", ">", "<=", ">=" or "<>"
    std::string MesajOk;     // shown when the check holds
    std::string MesajEroare; // shown when it fails
    std::string Nume;        // caption before the check has run

    bool operator==(const TFormulaDeValidat&) const = default;
};

} // namespace kpv
