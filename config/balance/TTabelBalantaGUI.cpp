/*
 * Builds the trial-balance screen in its constructor: titles, columns, one row per account, then
 * the total. While the account rows are added, the accounts without sub-accounts are also
 * collected into one total formula with a marker in place of the column. The marker is replaced at
 * the end, once for each balance column.
 */
#include "config/balance/TTabelBalantaGUI.h"

#include "config/balance/TListaConturiBalanta.h"

#include <array>
#include <string>

namespace kpv {

namespace {

constexpr std::array<const char*, 4> ColoaneSold{"SID", "SIC", "SFD", "SFC"};

// With "SID", "{401/%:0s@BALANTA@.}" becomes "{401/SID@BALANTA@.}". The search resumes after each
// marker, so inserted text is not searched again.
std::string InlocuiesteColoana(const std::string& Sablon, const std::string& Coloana) {
    static const std::string Marcaj = "%:0s";
    std::string Rezultat;
    std::size_t Pozitie = 0;
    for (std::size_t Gasit; (Gasit = Sablon.find(Marcaj, Pozitie)) != std::string::npos;
         Pozitie = Gasit + Marcaj.size())
        Rezultat.append(Sablon, Pozitie, Gasit - Pozitie).append(Coloana);
    Rezultat.append(Sablon, Pozitie, std::string::npos);
    return Rezultat;
}

} // namespace

TTabelBalantaGUI::TTabelBalantaGUI() {
    TitluMare = "BALANTA SINTETICA";
    TitluDreaptaSus = "Balanta";
    PrintPortrait = true;

    static constexpr TDescriereColoana DescriereColoane[] = {
        {"Simbol", 150, TipColoanaText},
        {"Denumire", 300, TipColoanaText},
        {"Debitor", 100, TipColoanaSuma, "Sold initial"},
        {"Creditor", 100, TipColoanaSuma, "Sold initial"},
        {"Debitor", 100, TipColoanaSuma, "Sold final"},
        {"Creditor", 100, TipColoanaSuma, "Sold final"},
    };
    AdaugaColoane(DescriereColoane);

    const TListaConturiBalanta& Conturi = ConturiBalanta();
    // The total adds only the accounts without sub-accounts, so that no balance is
    // counted both in a synthetic account and in its sub-accounts.
    std::string SablonTotal;
    for (int I = 0; I < Conturi.Count(); ++I) {
        const TContBalanta& Cont = Conturi.Cont(I);
        TLinieTabelGui& Linie = AdaugaLinie();
        Linie.Texte[0] = Cont.Simbol;
        Linie.Texte[1] = Cont.Denumire;
        // Columns 0 and 1 hold the symbol and name, so balance C goes to column C + 2. The order
        // of ColoaneSold must therefore match the column descriptions above.
        for (std::size_t C = 0; C < ColoaneSold.size(); ++C)
            Linie.Texte[C + 2] = "{" + Cont.Simbol + "/" + ColoaneSold[C] + "@BALANTA@.}";
        if (Conturi.EsteFrunza(I)) {
            if (!SablonTotal.empty())
                SablonTotal += '+';
            SablonTotal += "{" + Cont.Simbol + "/%:0s@BALANTA@.}";
        }
    }
    // Without any leaf account the total cells would otherwise hold an empty text.
    if (SablonTotal.empty())
        SablonTotal = "0";

    TLinieTabelGui& Total = AdaugaLinie();
    Total.Texte[0] = "TOTAL";
    Total.Texte[1] = "Total balanta";
    for (std::size_t C = 0; C < ColoaneSold.size(); ++C)
        Total.Texte[C + 2] = InlocuiesteColoana(SablonTotal, ColoaneSold[C]);
}

} // namespace kpv
