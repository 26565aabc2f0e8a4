#include "core/formula/TExpresieConstantaText.h"

#include <utility>

namespace kpv {

TExpresieConstantaText::TExpresieConstantaText(std::string Text) : TExpresie(1), Text_(std::move(Text)) {}

std::string TExpresieConstantaText::Tipareste() const {
    // An apostrophe would end a text opened by one; only double-quoted texts can hold it.
    const char Ghilimea = Text_.find('\'') == std::string::npos ? '\'' : '"';
    return Ghilimea + Text_ + Ghilimea;
}

void TExpresieConstantaText::ColecteazaReferinte(TListaExpresiiRef&) {}

} // namespace kpv
