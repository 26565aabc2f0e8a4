/*
 * Turns an argument of a document function into text, whichever of its two types it holds.
 */
#include "core/doclink/TProcFunctieDXB.h"

#include "core/cells/TextBani.h"

namespace kpv {

std::string ValoareDXBCaText(const TValoareDXB& Valoare) {
    if (const auto* Text = std::get_if<std::string>(&Valoare))
        return *Text;
    return Bani::Text(std::get<Currency>(Valoare), Bani::ScriereSimpla(','));
}

} // namespace kpv
