#include "core/formula/TExpresieApelFunc.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace {
int AdancimeArgumente(const TListaExpresii& Argumente)
{
    int adancime = 0;
    for (const auto& argument : Argumente) {
        if (!argument)
            throw std::invalid_argument("TExpresieApelFunc: argument lipsa");
        adancime = std::max(adancime, argument->Adancime());
    }
    return adancime + 1;
}
} // namespace

TExpresieApelFunc::TExpresieApelFunc(std::string Nume, TListaExpresii Argumente)
    : TExpresie(AdancimeArgumente(Argumente)), Nume_(std::move(Nume)), Argumente_(std::move(Argumente))
{
}

std::string TExpresieApelFunc::Tipareste() const
{
    std::string argumente;
    for (std::size_t i = 0; i < Argumente_.size(); ++i) {
        if (i > 0)
            argumente += ',';
        argumente += Argumente_[i]->Tipareste();
    }
    return Nume_ + "(" + argumente + ")";
}

void TExpresieApelFunc::ColecteazaReferinte(TListaExpresiiRef& Lista)
{
    for (auto& argument : Argumente_)
        argument->ColecteazaReferinte(Lista);
}
