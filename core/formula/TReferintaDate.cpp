/*
 * Cuts a data reference into its parts by plain splitting, first at "@" and then its first piece
 * at "/", and refuses any other piece count with a message that quotes the text. Normalising is a
 * separate step that the splitting does not run, so a doubled separator counts there as an empty
 * piece.
 */
#include "core/formula/TReferintaDate.h"

#include "core/formula/EFormula.h"

namespace kpv {

std::vector<std::string> ImparteDupaCaracter(std::string_view Text, char Separator) {
    std::vector<std::string> Bucati;
    std::string Bucata;
    for (const char C : Text) {
        if (C == Separator) {
            Bucati.push_back(std::move(Bucata));
            Bucata.clear();
        } else {
            Bucata.push_back(C);
        }
    }
    // "a/b@T@" therefore gives two pieces and DescompuneReferinta refuses it, while "/b@T@U"
    // passes with an empty row name.
    if (!Bucata.empty())
        Bucati.push_back(std::move(Bucata));
    return Bucati;
}

TReferintaDate DescompuneReferinta(const std::string& Text) {
    const auto Segmente = ImparteDupaCaracter(Text, '@');
    if (Segmente.size() != 3) {
        throw EFormula("\"" + Text + "\" nu reprezinta o expresie valida deoarece contine " +
                       std::to_string(Segmente.size()) + " segmente delimitate de \"@\" in loc de 3");
    }
    const auto LinieColoana = ImparteDupaCaracter(Segmente[0], '/');
    if (LinieColoana.size() != 2) {
        throw EFormula("\"" + Segmente[0] + "\" (prima sectiune din \"" + Text +
                       "\") nu reprezinta o referinta corecta de tipul linie/coloana");
    }
    return TReferintaDate{LinieColoana[0], LinieColoana[1], Segmente[1], Segmente[2]};
}

std::string NormalizeazaReferinta(std::string_view Text) {
    std::string Fara;
    for (const char C : Text) {
        if (C == '@' && !Fara.empty() && Fara.back() == '@')
            continue;
        Fara.push_back(C);
    }
    std::string Rezultat;
    for (char C : Fara) {
        // The backslash is converted before the comparison, so mixed runs shrink too: "a\/b"
        // becomes "a/b".
        if (C == '\\')
            C = '/';
        if (C == '/' && !Rezultat.empty() && Rezultat.back() == '/')
            continue;
        Rezultat.push_back(C);
    }
    return Rezultat;
}

std::string UnitateEfectiva(const std::string& Unitate, const std::optional<std::string>& CodUnitateCurenta) {
    if (Unitate != ".")
        return Unitate;
    return CodUnitateCurenta ? *CodUnitateCurenta : std::string("*");
}

} // namespace kpv
