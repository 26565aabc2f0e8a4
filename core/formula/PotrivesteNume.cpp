#include "core/formula/PotrivesteNume.h"

#include "core/formula/TextFormula.h"
#include "core/formula/TReferintaDate.h"

#include <string>

namespace kpv {

namespace {

std::string_view FaraSpatii(std::string_view Text)
{
    while (!Text.empty() && static_cast<unsigned char>(Text.front()) <= ' ')
        Text.remove_prefix(1);
    while (!Text.empty() && static_cast<unsigned char>(Text.back()) <= ' ')
        Text.remove_suffix(1);
    return Text;
}

// Both texts already lower-cased; the walk stops at the pattern's first '*'.
bool PotrivireCaractere(std::string_view NumeMici, std::string_view SablonMic)
{
    const std::string_view nume = FaraSpatii(NumeMici);
    const std::string_view sablon = FaraSpatii(SablonMic);
    std::size_t n = 0;
    for (std::size_t p = 0; p < sablon.size();) {
        if (sablon[p] == '*')
            return true;
        if (n >= nume.size())
            return false;
        const std::size_t lp = LungimeCaracterUtf8(sablon, p);
        const std::size_t ln = LungimeCaracterUtf8(nume, n);
        if (!(sablon[p] == '?' && lp == 1) && sablon.substr(p, lp) != nume.substr(n, ln))
            return false;
        p += lp;
        n += ln;
    }
    return true;
}

} // namespace

bool ContineWildcard(std::string_view Text)
{
    return Text.find_first_of("*?") != std::string_view::npos;
}

bool PotrivesteNume(std::string_view Nume, std::string_view Sablon)
{
    if (Sablon == "*")
        return true;
    const std::string nume = LitereMici(Nume);
    const std::string sablon = LitereMici(Sablon);
    if (!ContineWildcard(sablon))
        return nume == sablon;
    if (nume.find('/') == std::string::npos)
        return PotrivireCaractere(nume, sablon);

    const auto bucatiNume = ImparteDupaCaracter(nume, '/');
    const auto bucatiSablon = ImparteDupaCaracter(sablon, '/');
    if (bucatiNume.size() != bucatiSablon.size())
        return false;
    for (std::size_t i = 0; i < bucatiNume.size(); ++i) {
        if (!PotrivireCaractere(bucatiNume[i], bucatiSablon[i]))
            return false;
    }
    return true;
}

} // namespace kpv
