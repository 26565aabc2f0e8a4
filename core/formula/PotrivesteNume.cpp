/*
 * Compares a name with a pattern on lower-cased copies of both. A pattern without wildcards asks
 * for plain equality, while the others are walked one UTF-8 character at a time, over the whole
 * text or piece by piece. Blanks are trimmed only in the walk, so plain equality still counts
 * them.
 */
#include "core/formula/PotrivesteNume.h"

#include "core/formula/TextFormula.h"
#include "core/formula/TReferintaDate.h"

#include <string>

namespace kpv {

namespace {

// Control characters count as blanks too. The unsigned cast keeps UTF-8 bytes above 127 from
// looking negative and being trimmed.
std::string_view FaraSpatii(std::string_view Text) {
    while (!Text.empty() && static_cast<unsigned char>(Text.front()) <= ' ')
        Text.remove_prefix(1);
    while (!Text.empty() && static_cast<unsigned char>(Text.back()) <= ' ')
        Text.remove_suffix(1);
    return Text;
}

// Both texts already lower-cased; the walk stops at the pattern's first '*'.
bool PotrivireCaractere(std::string_view NumeMici, std::string_view SablonMic) {
    const std::string_view Nume = FaraSpatii(NumeMici);
    const std::string_view Sablon = FaraSpatii(SablonMic);
    std::size_t N = 0;
    for (std::size_t P = 0; P < Sablon.size();) {
        // Tested before the name's length, so "5*" also matches "5".
        if (Sablon[P] == '*')
            return true;
        if (N >= Nume.size())
            return false;
        const std::size_t Lp = LungimeCaracterUtf8(Sablon, P);
        const std::size_t Ln = LungimeCaracterUtf8(Nume, N);
        // '?' takes a whole character: against a two-byte letter, P moves by 1 and N by 2.
        if (!(Sablon[P] == '?' && Lp == 1) && Sablon.substr(P, Lp) != Nume.substr(N, Ln))
            return false;
        P += Lp;
        N += Ln;
    }
    return true;
}

} // namespace

bool ContineWildcard(std::string_view Text) { return Text.find_first_of("*?") != std::string_view::npos; }

bool PotrivesteNume(std::string_view Nume, std::string_view Sablon) {
    if (Sablon == "*")
        return true;
    const std::string NumeMic = LitereMici(Nume);
    const std::string SablonMic = LitereMici(Sablon);
    if (!ContineWildcard(SablonMic))
        return NumeMic == SablonMic;
    if (NumeMic.find('/') == std::string::npos)
        return PotrivireCaractere(NumeMic, SablonMic);

    const auto BucatiNume = ImparteDupaCaracter(NumeMic, '/');
    const auto BucatiSablon = ImparteDupaCaracter(SablonMic, '/');
    if (BucatiNume.size() != BucatiSablon.size())
        return false;
    for (std::size_t I = 0; I < BucatiNume.size(); ++I) {
        if (!PotrivireCaractere(BucatiNume[I], BucatiSablon[I]))
            return false;
    }
    return true;
}

} // namespace kpv
