// The cash-flow side of the balance configurator: the FT and FB data templates and the
// screen variants built on demand for each column set.
#include "config/balance/CatalogConturi.h"
#include "config/balance/TConfiguratorBalanta.h"
#include "config/balance/TMyStringList.h"
#include "config/framework/IFereastraPrincipala.h"
#include "core/bank/TBancaDeDate.h"
#include "core/doclink/TDXBLink.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace kpv {

namespace {

// A text shorter than the prefix does not match, and an empty prefix matches every text;
// OrdineColoane relies on the latter for its last group.
bool ContulIncepeCu(const std::string& Text, const std::string& Prefix) {
    return Text.compare(0, Prefix.size(), Prefix) == 0;
}

std::string InlocuiesteToate(std::string Text, const std::string& Ce, const std::string& Cu) {
    // The search resumes after the inserted text, so a replacement that contains Ce is not
    // replaced again. Ce must not be empty: find would match at every step and the loop would not
    // end.
    for (std::size_t Pozitie = 0; (Pozitie = Text.find(Ce, Pozitie)) != std::string::npos; Pozitie += Cu.size())
        Text.replace(Pozitie, Ce.size(), Cu);
    return Text;
}

struct TRandFlux {
    const char* Cod;
    const char* Text;
    const char* CodRand;
    bool Titlu; // a heading: its amount cells show 0
};

// Apart from the headings OP0, V0 and F0, the row codes are those CreeazaSablonFlux declares, and
// the two lists must stay in step. The headings have no data row to refer to.
constexpr TRandFlux RanduriFlux[] = {
    {"OP0", "I. Numerar din activitatea operationala", "01", true},
    {"OP1", "1. Incasari", "02", false},
    {"OP2", "2. Plati", "03", false},
    {"OP3", "3. Numerar net din activitatea operationala", "04", false},
    {"V0", "II. Numerar din activitatea de investitii", "05", true},
    {"V1", "1. Incasari", "06", false},
    {"V2", "2. Plati", "07", false},
    {"V3", "3. Numerar net din activitatea de investitii", "08", false},
    {"F0", "III. Numerar din activitatea de finantare", "09", true},
    {"F1", "1. Incasari", "10", false},
    {"F2", "2. Plati", "11", false},
    {"F3", "3. Numerar net din activitatea de finantare", "12", false},
    {"CD", "IV. Cresterea (descresterea) neta de numerar si echivalent de numerar", "13", false},
    {"NI", "V. Numerar si echivalent de numerar la inceputul perioadei", "14", false},
    {"NS", "VI. Numerar si echivalent de numerar la sfarsitul perioadei", "15", false},
    {"D", "1. Depozite", "16", false},
    {"DST", "2. Disponibilitati la banci in strainatate", "17", false},
    {"DRV", "3. Diferente din reevaluare", "18", false},
};

const char* const MesajFaraConturi =
    "Nici un cont din lista de conturi pentru intocmirea situatiei privind fluxurile de trezorerie nu a fost "
    "activat in \"Configurare->Rulaje pe conturile de fluxuri\". Va rugam bifati cel putin un cont din lista mai "
    "sus mentionata pentru a putea genera situatia fluxurilor de trezorerie!";

// The analytic column order: the entries moved group by group, each group sorted as
// text without regard to case, the entries that fit no group last.
std::vector<std::string> OrdineColoane(std::vector<std::string> Ramase) {
    // An entry goes to the first group whose prefix it matches, so narrow prefixes stand before
    // wider ones: 770 before 7, 531 before 5. The entries 5121, T5, 7701, 5311, TOTAL come out as
    // TOTAL, 5311, 7701, T5, 5121. TOTAL must stay first, because ConstruiesteVariantaFlux puts
    // the total formula into the first amount column.
    static const char* const Grupuri[] = {"TOTAL", "531", "5311", "770", "7", "T5", "5", ""};
    std::vector<std::string> Coloane;
    for (const char* Grup : Grupuri) {
        std::vector<std::string> DinGrup;
        // The negated test moves the group's entries to the tail, where they can be cut off, while
        // both parts keep their relative order.
        auto Rest = std::stable_partition(Ramase.begin(), Ramase.end(),
                                          [Grup](const std::string& Cont) { return !ContulIncepeCu(Cont, Grup); });
        DinGrup.assign(Rest, Ramase.end());
        Ramase.erase(Rest, Ramase.end());
        std::stable_sort(DinGrup.begin(), DinGrup.end(),
                         [](const std::string& A, const std::string& B) { return CompareTextFaraMajuscule(A, B) < 0; });
        Coloane.insert(Coloane.end(), DinGrup.begin(), DinGrup.end());
    }
    return Coloane;
}

} // namespace

std::unique_ptr<TSablonTabelDate> TConfiguratorBalanta::CreeazaSablonFlux(const TMyStringList& Conturi,
                                                                          const std::string& Cod) {
    auto Sablon = std::make_unique<TSablonTabelDate>();
    for (const std::string& Cont : Conturi.Simboluri()) {
        // TOTAL adds T5 and the 531 accounts, and T5 adds the other accounts beginning with 5, so
        // the two parts do not overlap. For 5311, 5121 and 7701, T5 is {5121} and TOTAL is
        // {T5}+{5311}; 7701 enters neither.
        if (Cont == "TOTAL") {
            std::string Formula = "{T5}";
            for (const std::string& Alt : Conturi.Simboluri())
                if (Alt.compare(0, 3, "531") == 0)
                    Formula += "+{" + Alt + "}";
            Sablon->AdaugaColoana("TOTAL", "TOTAL", Formula);
        } else if (Cont == "T5") {
            std::string Formula;
            for (const std::string& Alt : Conturi.Simboluri())
                if (ContulIncepeCu(Alt, "5") && !ContulIncepeCu(Alt, "531"))
                    Formula += (Formula.empty() ? "{" : "+{") + Alt + "}";
            Sablon->AdaugaColoana("T5", "Total 5xx", Formula);
        } else {
            Sablon->AdaugaColoana(Cont, Cont);
        }
    }

    Sablon->AdaugaLinie("OP1", "1. Incasari");
    Sablon->AdaugaLinie("OP2", "2. Plati");
    Sablon->AdaugaLinie("OP3", "3. Numerar net din activitatea operationala", "{OP1}-{OP2}");
    Sablon->AdaugaLinie("V1", "1. Incasari");
    Sablon->AdaugaLinie("V2", "2. Plati");
    Sablon->AdaugaLinie("V3", "3. Numerar net din activitatea de investitii", "{V1}-{V2}");
    Sablon->AdaugaLinie("F1", "1. Incasari");
    Sablon->AdaugaLinie("F2", "2. Plati");
    Sablon->AdaugaLinie("F3", "3. Numerar net din activitatea de finantare", "{F1}-{F2}");
    // CD and NS build on computed rows: net amounts of 70, -20 and 10 give 60 in CD, and with 40
    // in NI, NS gives 100.
    Sablon->AdaugaLinie("CD", "Cresterea (descresterea) neta de numerar si echivalent de numerar", "{OP3}+{V3}+{F3}");
    Sablon->AdaugaLinie("NI", "Numerar si echivalent de numerar la inceputul perioadei");
    Sablon->AdaugaLinie("NS", "Numerar si echivalent de numerar la sfarsitul perioadei", "{CD}+{NI}");
    Sablon->AdaugaLinie("D", "Depozite");
    Sablon->AdaugaLinie("DST", "Disponibilitati la banci din strainatate");
    Sablon->AdaugaLinie("DRV", "Disponibilitati din reevaluare");

    // Financing accounts: the net amount is payments less receipts.
    for (const char* Finantare : {"7701", "7702"}) {
        if (Conturi.IndexOf(Finantare) < 0)
            continue;
        // The shared tail of both references: for 7701 in FT the OP3 cell gets
        // {OP2/7701@FT@}-{OP1/7701@FT@}. Receipts of 100 and payments of 30 make that -70, where
        // the row formula {OP1}-{OP2} would make 70.
        const std::string C = std::string("/") + Finantare + "@" + Cod + "@}";
        Sablon->AdaugaReferintaIncrucisata("OP3", Finantare, "{OP2" + C + "-{OP1" + C);
        Sablon->AdaugaReferintaIncrucisata("V3", Finantare, "{V2" + C + "-{V1" + C);
        Sablon->AdaugaReferintaIncrucisata("F3", Finantare, "{F2" + C + "-{F1" + C);
    }
    return Sablon;
}

void TConfiguratorBalanta::ConstruiesteVariantaFlux(TTabelGUI& Gui, const std::string& Cod,
                                                    const std::vector<std::string>& Coloane) {
    Gui.TitluMare = "SITUATIA FLUXURILOR DE TREZORERIE";
    Gui.TitluMic = "la data de...";
    Gui.TitluDreaptaSus = Cod == "FT" ? "cod 03" : "cod 04 - banci";
    Gui.PrintPortrait = Coloane.size() < 3;

    Gui.AdaugaColoana("Denumirea indicatorului", 250, TipColoanaText);
    Gui.AdaugaColoana("Cod rand", 35, TipColoanaText);
    // Kept apart from the titles, because a column may show one name and read another: T5 is
    // titled 5xx, and ZERO has no title at all.
    std::vector<std::string> CoduriReferinta;
    for (const std::string& Coloana : Coloane) {
        std::string Titlu = Coloana;
        std::string CodReferinta = Coloana;
        if (Coloana == "T5")
            Titlu = "5xx";
        else if (Coloana == "ZERO")
            Titlu.clear();
        // "ZERO*" matches no column of the table, so these cells show 0.
        if (Coloana == "ZERO" || (Cod == "FB" && Coloana == "531"))
            CodReferinta = "ZERO*";
        Gui.AdaugaColoana(Titlu, 100, TipColoanaSuma);
        CoduriReferinta.push_back(CodReferinta);
    }

    // In these patterns %0:s stands for the row code and %1:s for the table id, so row OP1 of FT
    // starts with {OP1/TOTAL@FT@.}-{OP1/532@FT@.}. Another code leaves the text empty, which the
    // first row that is not a heading turns into an error.
    std::string FormulaTotal;
    if (Cod == "FT")
        FormulaTotal = "{%0:s/TOTAL@%1:s@.}-{%0:s/532@%1:s@.}-{%0:s/542@%1:s@.}-{%0:s/5125@%1:s@.}";
    else if (Cod == "FB")
        FormulaTotal = "{%0:s/TOTAL@%1:s@.}-{%0:s/5125@%1:s@.}-{%0:s/5112@%1:s@.}";

    for (const TRandFlux& Rand : RanduriFlux) {
        TLinieTabelGui& Linie = Gui.AdaugaLinie();
        Linie.Cod = Rand.Cod;
        Linie.Texte[0] = Rand.Text;
        Linie.Texte[1] = Rand.CodRand;
        for (std::size_t C = 0; C < CoduriReferinta.size(); ++C)
            Linie.Texte[C + 2] =
                Rand.Titlu ? "0" : "{" + std::string(Rand.Cod) + "/" + CoduriReferinta[C] + "@" + Cod + "@.}";
        if (Rand.Titlu)
            continue;
        // The screen's total leaves out the accounts the official form does not count.
        if (FormulaTotal.empty())
            throw std::runtime_error("Nu cunosc codul FX=" + Cod);
        // Replaces the plain reference in the first amount column, so Coloane has to begin with
        // TOTAL, as the sorted order and both fixed lists do.
        Linie.Texte.at(2) = InlocuiesteToate(InlocuiesteToate(FormulaTotal, "%0:s", Rand.Cod), "%1:s", Cod);
    }
}

void TConfiguratorBalanta::ArataFlux(TBancaDeDate& Banca, const std::string& Cod, bool DeRaportat) {
    TMyStringList Conturi;
    if (Cod != "FB") {
        IncarcaConturiTrezorerie([&Conturi](const std::string& Simbol) { Conturi.InsertSymbol(Simbol); });
        Conturi.InsertSymbol("7701");
        Conturi.InsertSymbol("7702");
    } else {
        IncarcaConturiBanci([&Conturi](const std::string& Simbol) { Conturi.InsertSymbol(Simbol); });
    }

    // Keep the accounts the unit ticked, or that carry a balance or a cash-flow amount;
    // over all units every account stays.
    if (Banca.UnitateCurenta()) {
        // Runs backwards because a deletion shifts the entries after I, which have already been
        // tested.
        for (int I = Conturi.Count() - 1; I >= 0; --I) {
            const std::string Simbol = Conturi[I];
            const std::string Formula =
                InlocuiesteToate("{%s/R@AMRULAJ@.}+{%s/*@BALANTA@.}+{*/%s*@F?@.}", "%s", Simbol);
            const PCelulaDate Celula = Banca.CompileazaExpresie(Formula, "Am rulaje pe contul " + Simbol, true);
            if (Celula && Celula->Valoare() == 0)
                Conturi.Delete(I);
        }
    }

    IFereastraPrincipala* Fereastra = FereastraPrincipala();
    // Tested before TOTAL and T5 go in, since with them the list could not be empty. The method
    // ends here even when there is no window to show the warning.
    if (Conturi.Count() == 0) {
        if (Fereastra)
            Fereastra->Mesaje().Ask(MesajFaraConturi, kpv::TMessageKind::Warning, kpv::ButtonOk);
        return;
    }
    Conturi.InsertSymbol("TOTAL");
    Conturi.InsertSymbol("T5");

    std::vector<std::string> Coloane = OrdineColoane(Conturi.Simboluri());
    std::string Cheie;
    if (DeRaportat && Cod == "FT") {
        // The fixed columns do not depend on the unit, so one key serves every unit. The three
        // ZERO entries keep untitled columns in place on the form.
        Cheie = "RaportatFT";
        Coloane = {"TOTAL", "531", "7701", "7702", "ZERO", "ZERO", "ZERO", "T5"};
    } else if (DeRaportat) {
        Cheie = "RaportatFB";
        Coloane = {"TOTAL", "531", "T5"};
    } else {
        // The analytic key spells out the columns, such as FT.TOTAL.5311.7701.T5.5121, so units
        // with the same accounts share a layout. The code leads it because FT and FB differ in
        // title and total formula even over equal columns.
        Cheie = Cod;
        for (const std::string& Coloana : Coloane)
            Cheie += "." + Coloana;
    }

    TVariantaFlux* Varianta = VarianteFlux_->Cauta(Cheie);
    if (!Varianta) {
        // The layout is finished before it joins the cache: if building throws, Noua frees it and
        // a later call cannot find a half-built variant.
        auto Noua = std::make_unique<TVariantaFlux>(Cheie);
        ConstruiesteVariantaFlux(Noua->Gui, Cod, Coloane);
        Varianta = &VarianteFlux_->Adauga(std::move(Noua));
    }

    if (!Fereastra)
        return;
    auto Link = std::make_unique<TDXBLink>();
    Link->CuTitlu("Flux de trezorerie");
    Fereastra->OpenTableScreen(Varianta->Gui, Banca.UnitateCurenta(), std::move(Link));
}

} // namespace kpv
