#include "core/doclink/TProcFunctieDXB.h"

#include <cstdint>

namespace kpv {

std::string ValoareDXBCaText(const TValoareDXB& Valoare)
{
    if (const auto* text = std::get_if<std::string>(&Valoare))
        return *text;
    const Currency suma = std::get<Currency>(Valoare);
    // Unsigned, so that the most negative amount has a magnitude too.
    const std::uint64_t marime =
        suma < 0 ? 0 - static_cast<std::uint64_t>(suma) : static_cast<std::uint64_t>(suma);
    const auto scala = static_cast<std::uint64_t>(Bani::Scala);
    std::string text = (suma < 0 ? "-" : "") + std::to_string(marime / scala);
    std::string zecimale = std::to_string(marime % scala);
    zecimale.insert(0, 4 - zecimale.size(), '0');
    while (!zecimale.empty() && zecimale.back() == '0')
        zecimale.pop_back();
    if (!zecimale.empty())
        text += "," + zecimale;
    return text;
}

} // namespace kpv
