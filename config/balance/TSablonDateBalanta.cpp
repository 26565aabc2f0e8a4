/*
 * Declares the columns, then walks the chart of accounts once and adds a row for each account. An
 * account without sub-accounts gets a row with no formula. Any other gets a row formula over its
 * nearest sub-accounts, followed by separate cross references for its two initial balances.
 */
#include "config/balance/TSablonDateBalanta.h"

#include "config/balance/TListaConturiBalanta.h"

#include <string>
#include <vector>

namespace kpv {

namespace {

// "{a/COL@BALANTA@}+{b/COL@BALANTA@}..." over the accounts.
std::string SumaPeColoana(const std::vector<const TContBalanta*>& Conturi, const std::string& Coloana) {
    std::string Suma;
    for (const TContBalanta* Cont : Conturi) {
        if (!Suma.empty())
            Suma += '+';
        Suma += "{" + Cont->Simbol + "/" + Coloana + "@BALANTA@}";
    }
    return Suma;
}

} // namespace

TSablonDateBalanta::TSablonDateBalanta() {
    AdaugaColoana("SID", "Sold initial debitor");
    AdaugaColoana("SIC", "Sold initial creditor");
    AdaugaColoana("SFD", "Sold final debitor");
    AdaugaColoana("SFC", "Sold final creditor");
    AdaugaColoana("TD", "Total debit", "{SID}+{SFD}");
    AdaugaColoana("TC", "Total credit", "{SIC}+{SFC}");

    // The catalogue is already in text order of the symbols, which the nearest
    // sub-accounts rely on.
    const TListaConturiBalanta& Conturi = ConturiBalanta();
    for (int I = 0; I < Conturi.Count(); ++I) {
        const TContBalanta& Cont = Conturi.Cont(I);
        const std::vector<const TContBalanta*> Subconturi = Conturi.SubconturiApropiate(I);
        if (Subconturi.empty()) {
            AdaugaLinie(Cont.Simbol, Cont.Denumire);
            continue;
        }
        // Nearest sub-accounts 401 and 404 would give "{401}+{404}". Deeper levels are left out
        // because the nearest ones already contain them, and naming both would count them twice.
        std::string Formula;
        for (const TContBalanta* Sub : Subconturi) {
            if (!Formula.empty())
                Formula += '+';
            Formula += "{" + Sub->Simbol + "}";
        }
        AdaugaLinie(Cont.Simbol, Cont.Denumire, Formula);

        // Initial balances are netted: only the larger side keeps the difference.
        const std::string Debit = SumaPeColoana(Subconturi, "SID");
        const std::string Credit = SumaPeColoana(Subconturi, "SIC");
        // Both cells receive both sums, since netting one side needs the other. The inner
        // parentheses keep each sum together as one argument.
        AdaugaReferintaIncrucisata(Cont.Simbol, "SID", "sold_debitor((" + Debit + "),(" + Credit + "))");
        AdaugaReferintaIncrucisata(Cont.Simbol, "SIC", "sold_creditor((" + Debit + "),(" + Credit + "))");
    }
}

} // namespace kpv
