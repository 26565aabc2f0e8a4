#include "core/doclink/TProcFunctieDXB.h"

#include <cstdint>

namespace kpv {

std::string ValoareDXBCaText(const TValoareDXB& Valoare) {
    if (const auto* Text = std::get_if<std::string>(&Valoare))
        return *Text;
    const Currency Suma = std::get<Currency>(Valoare);
    // Unsigned, so that the most negative amount has a magnitude too.
    const std::uint64_t Marime = Suma < 0 ? 0 - static_cast<std::uint64_t>(Suma) : static_cast<std::uint64_t>(Suma);
    const auto Scala = static_cast<std::uint64_t>(Bani::Scala);
    std::string Text = (Suma < 0 ? "-" : "") + std::to_string(Marime / Scala);
    std::string Zecimale = std::to_string(Marime % Scala);
    Zecimale.insert(0, 4 - Zecimale.size(), '0');
    while (!Zecimale.empty() && Zecimale.back() == '0')
        Zecimale.pop_back();
    if (!Zecimale.empty())
        Text += "," + Zecimale;
    return Text;
}

} // namespace kpv
