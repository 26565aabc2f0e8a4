#include "core/formula/TExpresieConstantaText.h"

#include <utility>

namespace kpv {

TExpresieConstantaText::TExpresieConstantaText(std::string Text) : TExpresie(1), m_Text(std::move(Text)) {}

std::string TExpresieConstantaText::Tipareste() const
{
    // An apostrophe would end a text opened by one; only double-quoted texts can hold it.
    const char ghilimea = m_Text.find('\'') == std::string::npos ? '\'' : '"';
    return ghilimea + m_Text + ghilimea;
}

void TExpresieConstantaText::ColecteazaReferinte(TListaExpresiiRef&) {}

} // namespace kpv
