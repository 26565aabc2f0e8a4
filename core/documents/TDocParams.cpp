/*
 * Stores named values and puts them in place of their "%name%" marks in a text. Names are
 * normalised once, when they are set, while the search ignores case by itself.
 */
#include "core/documents/TDocParams.h"

#include "core/formula/TextFormula.h"

#include <stdexcept>

namespace kpv {

void TDocParams::SetParametru(const std::string& Nume, const std::string& Valoare) {
    const std::string Cheie = LitereMici(Taie(Nume));
    if (Cheie.empty())
        throw std::runtime_error("Nu ai specificat numele parametrului");
    for (auto& [NumeParametru, ValoareParametru] : Parametri_)
        if (NumeParametru == Cheie) {
            ValoareParametru = Valoare;
            return;
        }
    Parametri_.emplace_back(Cheie, Valoare);
}

std::string TDocParams::SubstituieParametri(std::string Text) const {
    // Each pass works on the result of the one before, so order matters: with a = "%b%" set before
    // b = "5", "%a%" becomes "5"; set the other way round, it stays "%b%".
    for (const auto& [Nume, Valoare] : Parametri_)
        Text = InlocuiesteToate(Text, "%" + Nume + "%", Valoare);
    return Text;
}

std::string InlocuiesteToate(const std::string& Text, const std::string& Cautat, const std::string& Valoare) {
    if (Cautat.empty())
        return Text;
    // Positions found in the lowered copy cut the original, so lowering must keep the length.
    const std::string TextMic = LitereMici(Text);
    const std::string CautatMic = LitereMici(Cautat);
    std::string Rezultat;
    std::size_t De = 0;
    for (std::size_t Gasit = TextMic.find(CautatMic); Gasit != std::string::npos; Gasit = TextMic.find(CautatMic, De)) {
        Rezultat.append(Text, De, Gasit - De);
        Rezultat += Valoare;
        De = Gasit + Cautat.size();
    }
    Rezultat.append(Text, De, std::string::npos);
    return Rezultat;
}

} // namespace kpv
