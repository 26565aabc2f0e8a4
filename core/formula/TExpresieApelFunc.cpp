#include "core/formula/TExpresieApelFunc.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace kpv {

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
    : TExpresie(AdancimeArgumente(Argumente)), m_Nume(std::move(Nume)), m_Argumente(std::move(Argumente))
{
}

std::string TExpresieApelFunc::Tipareste() const
{
    std::string argumente;
    for (std::size_t i = 0; i < m_Argumente.size(); ++i) {
        if (i > 0)
            argumente += ',';
        argumente += m_Argumente[i]->Tipareste();
    }
    return m_Nume + "(" + argumente + ")";
}

void TExpresieApelFunc::ColecteazaReferinte(TListaExpresiiRef& Lista)
{
    for (auto& argument : m_Argumente)
        argument->ColecteazaReferinte(Lista);
}

} // namespace kpv
