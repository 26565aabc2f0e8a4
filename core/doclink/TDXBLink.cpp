/*
 * Gives DXB formulas access to the current statement's bank by registering a function that
 * compiles its argument as an expression.
 */
#include "core/doclink/TDXBLink.h"

#include "core/bank/TBancaDeDate.h"

#include <stdexcept>

namespace kpv {

TDXBLink::TDXBLink() {
    // The callback keeps this, so it relies on the link staying at its address; the deleted copy
    // operations preserve that.
    Functii_.Adauga("data_reff", AjutorDataReff, [this](const std::vector<TValoareDXB>& Argumente, Currency& Rezultat) {
        FunctiaDataReff(Argumente, Rezultat);
    });
}

TDXBLink::~TDXBLink() = default;

TDXBLink& TDXBLink::CuTitlu(const std::string&) { return *this; }

void TDXBLink::FunctiaDataReff(const std::vector<TValoareDXB>& Argumente, Currency& Rezultat) const {
    if (Argumente.empty())
        throw std::runtime_error("Functia \"data_reff\" are nevoie de 1 argument");
    const std::string Formula = ValoareDXBCaText(Argumente.front());
    const PCelulaDate Celula = BancaDeDate().CompileazaExpresie(Formula, Formula, true);
    Rezultat = Celula ? Celula->Valoare() : 0;
}

} // namespace kpv
