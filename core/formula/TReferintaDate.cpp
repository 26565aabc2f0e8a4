#include "core/formula/TReferintaDate.h"

#include "core/formula/EFormula.h"

namespace kpv {

std::vector<std::string> ImparteDupaCaracter(std::string_view Text, char Separator)
{
    std::vector<std::string> bucati;
    std::string bucata;
    for (const char c : Text) {
        if (c == Separator) {
            bucati.push_back(std::move(bucata));
            bucata.clear();
        } else {
            bucata.push_back(c);
        }
    }
    if (!bucata.empty())
        bucati.push_back(std::move(bucata));
    return bucati;
}

TReferintaDate DescompuneReferinta(const std::string& Text)
{
    const auto segmente = ImparteDupaCaracter(Text, '@');
    if (segmente.size() != 3) {
        throw EFormula("\"" + Text + "\" nu reprezinta o expresie valida deoarece contine "
                       + std::to_string(segmente.size()) + " segmente delimitate de \"@\" in loc de 3");
    }
    const auto linieColoana = ImparteDupaCaracter(segmente[0], '/');
    if (linieColoana.size() != 2) {
        throw EFormula("\"" + segmente[0] + "\" (prima sectiune din \"" + Text
                       + "\") nu reprezinta o referinta corecta de tipul linie/coloana");
    }
    return TReferintaDate{linieColoana[0], linieColoana[1], segmente[1], segmente[2]};
}

std::string NormalizeazaReferinta(std::string_view Text)
{
    std::string fara;
    for (const char c : Text) {
        if (c == '@' && !fara.empty() && fara.back() == '@')
            continue;
        fara.push_back(c);
    }
    std::string rezultat;
    for (char c : fara) {
        if (c == '\\')
            c = '/';
        if (c == '/' && !rezultat.empty() && rezultat.back() == '/')
            continue;
        rezultat.push_back(c);
    }
    return rezultat;
}

std::string UnitateEfectiva(const std::string& Unitate, const std::optional<std::string>& CodUnitateCurenta)
{
    if (Unitate != ".")
        return Unitate;
    return CodUnitateCurenta ? *CodUnitateCurenta : std::string("*");
}

} // namespace kpv
