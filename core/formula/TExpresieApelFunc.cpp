/*
 * Holds a function call node whose depth, printed text and collected references all come from
 * walking its arguments in order.
 */
#include "core/formula/TExpresieApelFunc.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace kpv {

namespace {
// One level above the deepest argument: no arguments give 1, depths 1 and 3 give 4. A null
// argument throws before the node exists.
int AdancimeArgumente(const TListaExpresii& Argumente) {
    int Adancime = 0;
    for (const auto& Argument : Argumente) {
        if (!Argument)
            throw std::invalid_argument("TExpresieApelFunc: argument lipsa");
        Adancime = std::max(Adancime, Argument->Adancime());
    }
    return Adancime + 1;
}
} // namespace

// The base class is initialised first, so the depth is computed before Argumente is moved away.
TExpresieApelFunc::TExpresieApelFunc(std::string Nume, TListaExpresii Argumente)
    : TExpresie(AdancimeArgumente(Argumente)), Nume_(std::move(Nume)), Argumente_(std::move(Argumente)) {}

std::string TExpresieApelFunc::Tipareste() const {
    std::string Argumente;
    for (std::size_t I = 0; I < Argumente_.size(); ++I) {
        if (I > 0)
            Argumente += ',';
        Argumente += Argumente_[I]->Tipareste();
    }
    return Nume_ + "(" + Argumente + ")";
}

void TExpresieApelFunc::ColecteazaReferinte(TListaExpresiiRef& Lista) {
    for (auto& Argument : Argumente_)
        Argument->ColecteazaReferinte(Lista);
}

} // namespace kpv
