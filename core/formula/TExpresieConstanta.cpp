#include "core/formula/TExpresieConstanta.h"

#include <utility>

namespace kpv {

TExpresieConstanta::TExpresieConstanta(std::string Text) : TExpresie(1), m_Text(std::move(Text)) {}

std::string TExpresieConstanta::Tipareste() const
{
    return m_Text;
}

void TExpresieConstanta::ColecteazaReferinte(TListaExpresiiRef&) {}

} // namespace kpv
