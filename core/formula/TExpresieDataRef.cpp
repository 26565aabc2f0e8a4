#include "core/formula/TExpresieDataRef.h"

#include <utility>

namespace kpv {

TExpresieDataRef::TExpresieDataRef(std::string Referinta) : TExpresie(1), m_Referinta(std::move(Referinta)) {}

std::string TExpresieDataRef::Tipareste() const
{
    return "{" + m_Referinta + "}";
}

void TExpresieDataRef::ColecteazaReferinte(TListaExpresiiRef& Lista)
{
    Lista.push_back(this);
}

} // namespace kpv
