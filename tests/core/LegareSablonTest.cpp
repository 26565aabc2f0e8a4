// A table made by binding its template's parsed formulas against the same table made by
// compiling every completed formula text: the same cells, values, explanations and
// errors, for formulas and codes the configurators never write as well as for theirs.
#include "tests/support/TabelPrinText.h"

#include "core/bank/TBancaDeDate.h"
#include "core/bank/TCelulaDateBazaImp.h"
#include "core/bank/TCelulaDateBazaImpDyn.h"
#include "core/bank/TSumaDeCelule.h"
#include "core/bank/TUnitate.h"
#include "core/cells/TCellDataConst.h"
#include "core/templates/TSablonTabelDate.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace kpv {

using namespace tabel_prin_text;

namespace {

struct TFormuleCaz {
    std::vector<std::pair<std::string, std::string>> Coloane;                   // code, formula
    std::vector<std::pair<std::string, std::string>> Linii;                     // code, formula
    std::vector<std::tuple<std::string, std::string, std::string>> Incrucisate; // row, column, formula
};

void Completeaza(TSablonTabelDate& Sablon, const TFormuleCaz& Caz) {
    for (const auto& [Cod, Formula] : Caz.Coloane)
        Sablon.AdaugaColoana(Cod, "Coloana " + Cod, Formula);
    for (const auto& [Cod, Formula] : Caz.Linii)
        Sablon.AdaugaLinie(Cod, "Linia " + Cod, Formula);
    for (const auto& [Linie, Coloana, Formula] : Caz.Incrucisate)
        Sablon.AdaugaReferintaIncrucisata(Linie, Coloana, Formula);
}

// A bank with a unit that holds ALT (rows 01, 02, columns C1, C2) for cross references;
// CodUnitate names the unit the table is made in.
struct TBancaCuAlt {
    explicit TBancaCuAlt(const std::string& CodUnitate, bool PrinText) {
        auto Noua = std::make_unique<TUnitate>(&Banca);
        Noua->SetCod(CodUnitate);
        Unitate = &Banca.Unitati().Adauga(std::move(Noua));
        AltSablon.AdaugaColoana("C1", "Unu");
        AltSablon.AdaugaColoana("C2", "Doi");
        AltSablon.AdaugaLinie("01", "Prima");
        AltSablon.AdaugaLinie("02", "A doua");
        Creeaza("ALT", AltSablon, PrinText);
    }
    // The error text of the creation, empty when it succeeds.
    std::string Creeaza(const std::string& Id, const TSablonTabelDate& Sablon, bool PrinText) {
        try {
            if (PrinText)
                CreeazaTabelPrinText(*Unitate, Id, Sablon, "Titlu");
            else
                Unitate->AdaugaTabelDinSablon(Id, Sablon, "Titlu");
        } catch (const std::exception& Eroare) {
            return Eroare.what();
        }
        return {};
    }

    TBancaDeDate Banca;
    TUnitate* Unitate = nullptr;
    TSablonTabelDate AltSablon;
};

std::string Unite(const std::vector<std::string>& Diferente) {
    std::string Text;
    for (const std::string& D : Diferente)
        Text += D + "\n";
    return Text;
}

struct TCaz {
    const char* Nume;
    TFormuleCaz Formule;
    std::string CodUnitate = "0001";
    std::string IdTabel = "T";
};

// Each case made both ways: the same error (or none) and the same cells after it.
TEST(LegareSablon, TheSameCellsAsTheCompiledText) {
    const std::vector<TCaz> Cazuri = {
        {"sume, constante, operatori si functii",
         {{{"C1", ""}, {"C2", ""}, {"TOT", "{C1}+{C2}"}, {"DIF", "{C1}-({C2}-{TOT})*2"}},
          {{"01", ""},
           {"02", ""},
           {"03", "{01}+{02}-{01}"},
           {"04", "daca_plus({01}-{02})"},
           {"05", "sold_debitor(({01}+{02}),({02}))"},
           {"06", "{01}*3/{02} div 2"},
           {"07", "'text'"},
           {"08", "-{01}+{02}"},
           {"09", "(-{01})+{02}"},
           {"10", "not {01}"},
           {"11", "7 mod {02}"}},
          {}}},
        {"stelute si semne de intrebare",
         {{{"C1", ""}, {"C2", ""}, {"CT", "{C*}"}, {"CQ", "{C?}+{X*}"}},
          {{"01", ""}, {"02", ""}, {"10", ""}, {"1S", "{0*}"}, {"2S", "{1?}-{9*}"}, {"3S", "{*}"}},
          {}}},
        {"referinte incrucisate",
         {{{"C1", ""}, {"C2", "{C1}"}},
          {{"01", "{02}"}, {"02", ""}},
          {{"01", "C1", "{01/C2@ALT@}+{02/C1@ALT@}"},
           {"02", "C2", "{0*/C*@ALT@}"},
           {"02", "C1", "{01/C1@T@}*{02/C2@T@}"},
           {"01", "C2", "{01/C1@A*@}-{*/*@ALT@}"}}}},
        {"referinta incrucisata cu unitatea scrisa", {{{"C1", ""}}, {{"01", ""}}, {{"01", "C1", "{01/C1@ALT@.}"}}}},
        {"linie lipsa", {{{"C1", ""}}, {{"01", "{01}+{99}"}}, {}}},
        {"coloana lipsa", {{{"C1", ""}, {"C2", "{C9}"}}, {{"01", ""}}, {}}},
        {"tabel lipsa in referinta incrucisata", {{{"C1", ""}}, {{"01", ""}}, {{"01", "C1", "{01/C1@NUE@}"}}}},
        {"functie necunoscuta", {{{"C1", ""}}, {{"01", ""}, {"02", "nu_exista({01})"}}, {}}},
        {"text care nu se analizeaza", {{{"C1", ""}}, {{"01", ""}, {"02", "{01}+"}}, {}}},
        {"referinta cu @ in formula de linie", {{{"C1", ""}}, {{"01", ""}, {"02", "{01@x}"}}, {}}},
        {"referinta cu bara in formula de coloana", {{{"C1", ""}, {"C2", "{01/C1}"}}, {{"01", ""}}, {}}},
        {"coduri pe care referinta nu le poarta", {{{"C-1", ""}, {"C2", "{C2}"}}, {{"01", "{02}"}, {"0-2", ""}}, {}}},
        {"unitate cu cod neobisnuit", {{{"C1", ""}, {"C2", "{C1}"}}, {{"01", "{02}"}, {"02", ""}}, {}}, "U*"},
        {"unitate cu cod punct", {{{"C1", ""}, {"C2", "{C1}"}}, {{"01", "{02}"}, {"02", ""}}, {}}, "."},
        {"tabel cu stea in nume", {{{"C1", ""}, {"C2", "{C1}"}}, {{"01", "{02}"}, {"02", ""}}, {}}, "0001", "T*"},
        {"coloana repetata", {{{"C1", ""}, {"c1", "{C1}"}, {"C2", "{c1}"}}, {{"01", "{02}"}, {"02", ""}}, {}}},
        {"referinta circulara", {{{"C1", ""}}, {{"01", "{02}"}, {"02", "{01}"}}, {}}},
    };
    for (const TCaz& Caz : Cazuri) {
        TSablonTabelDate Sablon;
        Completeaza(Sablon, Caz.Formule);
        TBancaCuAlt Legata(Caz.CodUnitate, false), PrinText(Caz.CodUnitate, true);
        // Twice in the bank that binds: the second table binds forms parsed for the first.
        for (const std::string& Id : {Caz.IdTabel, Caz.IdTabel + "B"}) {
            const std::string Eroare = Legata.Creeaza(Id, Sablon, false);
            EXPECT_EQ(Eroare, PrinText.Creeaza(Id, Sablon, true)) << Caz.Nume << " " << Id;
        }
        PuneAceleasiValori(*Legata.Unitate, *PrinText.Unitate);
        // First the values as a save reads them, before any cell is asked for.
        EXPECT_EQ(ScrisSauEroare(Legata.Banca), ScrisSauEroare(PrinText.Banca)) << Caz.Nume;
        EXPECT_EQ(Unite(Diferente(*Legata.Unitate, *PrinText.Unitate)), "") << Caz.Nume;
    }
}

// A template's text changed after tables were made from it: the next table follows the
// new text.
TEST(LegareSablon, AChangedTextIsParsedAgain) {
    TSablonTabelDate Sablon;
    Sablon.AdaugaColoana("C1", "Unu");
    Sablon.AdaugaLinie("01", "Prima");
    Sablon.AdaugaLinie("02", "A doua", "{01}");
    TBancaCuAlt Legata("0001", false), PrinText("0001", true);
    Legata.Creeaza("T1", Sablon, false);
    PrinText.Creeaza("T1", Sablon, true);
    Sablon.Linii.Linie(1).Formula = "{01}*2";
    Legata.Creeaza("T2", Sablon, false);
    PrinText.Creeaza("T2", Sablon, true);
    PuneAceleasiValori(*Legata.Unitate, *PrinText.Unitate);
    EXPECT_EQ(ScrisSauEroare(Legata.Banca), ScrisSauEroare(PrinText.Banca));
    EXPECT_EQ(Unite(Diferente(*Legata.Unitate, *PrinText.Unitate)), "");
    const TLinieDate& Linie = Legata.Unitate->Tabele().Cauta("T2")->Linii().Linie(1);
    EXPECT_EQ(Linie.CelulaPtr(0)->Valoare(), Linie.Tabel()->Linii().Linie(0).Valoare(0) * 2);
}

} // namespace

namespace {

// A line formula that is a sum of single rows keeps no cell in its positions: their values
// are read from the template's sum, and asking for a position's cell makes the sum the
// formula compiles to, which the position keeps from then on.
TEST(LegareSablon, TheTemplatesSumsHoldNoCellsUntilAskedFor) {
    TSablonTabelDate Sablon;
    Sablon.AdaugaColoana("C1", "Unu");
    Sablon.AdaugaColoana("C2", "Doi");
    Sablon.AdaugaLinie("01", "Prima");
    Sablon.AdaugaLinie("02", "A doua");
    Sablon.AdaugaLinie("03", "Total", "{01}-{02}");
    TBancaCuAlt Banca("0001", false);
    ASSERT_EQ(Banca.Creeaza("T", Sablon, false), "");
    TTabelDate& Tabel = *Banca.Unitate->Tabele().Cauta("T");
    TLinieDate& Total = Tabel.Linii().Linie(2);
    Tabel.Linii().Linie(0).SetValoareDirect(1, 90000);
    Tabel.Linii().Linie(1).SetValoareDirect(1, 20000);
    ASSERT_TRUE(Total.EsteFormaSablon(0) && Total.EsteFormaSablon(1));
    EXPECT_FALSE(Total.EsteStocata(1));

    // Read and written through a reference, it stays without a cell.
    TCelulaDateBazaImpDyn Referinta(&Total, 1);
    EXPECT_EQ(Referinta.Valoare(), 70000);
    EXPECT_TRUE(Referinta.EsteReadOnly());
    Referinta.SetValoare(5);
    EXPECT_EQ(Referinta.Valoare(), 70000);
    EXPECT_TRUE(Total.EsteFormaSablon(1));

    // Asked for, its cell is the compiled sum, kept: the same object every time.
    ICelulaDate* Celula = Total.CelulaPtr(1);
    ASSERT_NE(dynamic_cast<TSumaDeCelule*>(Celula), nullptr);
    EXPECT_EQ(Celula->Descriere(), "Suma: T.Total");
    EXPECT_EQ(Celula->Valoare(), 70000);
    EXPECT_FALSE(Total.EsteFormaSablon(1));
    EXPECT_EQ(Total.CelulaPtr(1), Celula);
    EXPECT_TRUE(Total.EsteFormaSablon(0));

    // A cell put in its place takes it; its own stored cell gives it back its value.
    Total.InlocuiesteCelula(0, TCellDataConst::Create(4));
    EXPECT_FALSE(Total.EsteFormaSablon(0));
    EXPECT_EQ(TCelulaDateBazaImpDyn(&Total, 0).Valoare(), 40000);
    Total.InlocuiesteCelula(0, std::make_shared<TCelulaDateBazaImp>(&Total, 0));
    EXPECT_TRUE(Total.EsteStocata(0));
}

// A row made from a template line shares the line's title; a title of its own is kept.
TEST(LegareSablon, TheRowTitleIsTheTemplateLines) {
    TSablonTabelDate Sablon;
    Sablon.AdaugaColoana("C1", "Unu");
    Sablon.AdaugaLinie("01", "Prima");
    Sablon.AdaugaLinie("02", "A doua");
    TBancaCuAlt Banca("0001", false);
    ASSERT_EQ(Banca.Creeaza("T", Sablon, false), "");
    TTabelDate& Tabel = *Banca.Unitate->Tabele().Cauta("T");
    EXPECT_EQ(Tabel.Linii().Linie(1).Titlu(), "A doua");
    EXPECT_EQ(&Tabel.Linii().Linie(1).Titlu(), &Sablon.Linii.Linie(1).Titlu);
    Tabel.Linii().Linie(1).SetTitlu("Alta");
    EXPECT_EQ(Tabel.Linii().Linie(1).Titlu(), "Alta");
    // A row added where the template has another line keeps the title it was given.
    Tabel.Linii().Adauga(TLinieDate::Creeaza(&Tabel, "09", "Prima", 1));
    EXPECT_EQ(Tabel.Linii().Linie(2).Titlu(), "Prima");
}

} // namespace

} // namespace kpv
