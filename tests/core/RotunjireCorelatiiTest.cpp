#include "core/rounding/RotunjireCorelatii.h"

#include "core/bank/TBancaDeDate.h"
#include "core/cells/HelperRotunjiri.h"
#include "core/cells/IListaReferinta.h"
#include "core/checks/TListaFormuleDeValidat.h"
#include "core/rounding/CeluleRotunjibile.h"
#include "support/Asteptari.h"
#include "support/RotunjireDeReferinta.h"
#include "tests/core/UnitateCorelatii.h"
#include "support/SumeDeTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <random>
#include <stdexcept>

namespace kpv {

using corelatii::TUnitateCorelatii;
using referinta::TEgalitateDePastrat;
using referinta::TListaEgalitatiDePastrat;

namespace {

// Tenths of a unit, as money: Zecimi(12) is 1,2.
constexpr Currency Zecimi(std::int64_t N) { return N * (Bani::Scala / 10); }

// A unit with every table the checks read, all values 0, current in its bank.
class RotunjireUnitate : public ::testing::Test {
protected:
    void SetUp() override {
        Banca_.SetUnitateCurenta(Unitate_.Unitate);
        Banca_.SetModificat(false);
    }

    TValoareLa V(const std::string& Tabel, const std::string& Linie, const std::string& Coloana) {
        return Unitate_.Valoare(Tabel, Linie, Coloana);
    }

    TBancaDeDate Banca_;
    TUnitateCorelatii Unitate_{Banca_, "0001"};
};

// Check 25: the trial balance's 560 at 1,2 and the three cash-flow values at 0,4. Rounded
// separately the right side reads 0; the run flips the first of the three (all cost 0,6)
// so that the check still holds.
TEST_F(RotunjireUnitate, KeepsATotalThatPlainRoundingBreaks) {
    V("BALANTA", "560", "SID") = Zecimi(12);
    V("FT", "NI", "5601") = V("FT", "NI", "5602") = V("FB", "NI", "560") = Zecimi(4);

    std::vector<std::string> Corelatii, Runde;
    TProgresRotunjire Progres;
    Progres.Corelatie = [&](const std::string& Text) { Corelatii.push_back(Text); };
    Progres.Runda = [&](const std::string& Text) { Runde.push_back(Text); };
    const TRezultatRotunjire Rezultat = RotunjesteCuCorelatii(Banca_, Progres);

    EXPECT_EQ(Rezultat.TotaluriNepastrate, 0);
    EXPECT_EQ(V("BALANTA", "560", "SID"), Unitati(1));
    EXPECT_EQ(V("FT", "NI", "5601"), Unitati(1));
    EXPECT_EQ(V("FT", "NI", "5602"), 0);
    EXPECT_EQ(V("FB", "NI", "560"), 0);
    EXPECT_EQ(Rezultat.ValoriModificate, 4);
    EXPECT_TRUE(Banca_.Modificat());
    EXPECT_FALSE(ModRotunjire());

    ASSERT_EQ(Corelatii.size(), 276u);
    EXPECT_EQ(Corelatii.front(), "Rotunjesc cu respectarea corelatiei 1/276");
    EXPECT_EQ(Corelatii.back(), "Rotunjesc cu respectarea corelatiei 276/276");
    EXPECT_EQ(Runde, (std::vector<std::string>{"Runda 1 din max. 3 runde", "Runda 1.1 din max. 3 runde"}));
}

// Check 9: 5121 at 1 and both cash-flow values at 0,5; rounded separately the right side
// reads 2; flipping its first term makes it 1.
TEST_F(RotunjireUnitate, FlipsTheEarliestOfEquallyCheapValues) {
    V("BALANTA", "5121", "SID") = Unitati(1);
    V("FT", "NI", "5121") = V("FB", "NI", "5121") = Zecimi(5);

    EXPECT_EQ(RotunjesteCuCorelatii(Banca_).TotaluriNepastrate, 0);
    EXPECT_EQ(V("BALANTA", "5121", "SID"), Unitati(1));
    EXPECT_EQ(V("FT", "NI", "5121"), 0);
    EXPECT_EQ(V("FB", "NI", "5121"), Unitati(1));
}

TEST_F(RotunjireUnitate, WholeValuesStayAsTheyAreAndTheBankStaysUnmodified) {
    std::mt19937 Generator(11);
    Unitate_.UmpleConsistent([&] { return Unitati(std::uniform_int_distribution<int>(-500, 5000)(Generator)); });
    const std::vector<Currency> Inainte = Unitate_.ToateValorile();

    const TRezultatRotunjire Rezultat = RotunjesteCuCorelatii(Banca_);

    EXPECT_EQ(Rezultat.TotaluriNepastrate, 0);
    EXPECT_EQ(Rezultat.ValoriModificate, 0);
    EXPECT_EQ(Unitate_.ToateValorile(), Inainte);
    EXPECT_FALSE(Banca_.Modificat());
}

// Negative values round towards zero from ,5 down and are never flipped (a flip would cost
// more than one unit): the right side of check 9 cannot reach its target and is counted.
TEST_F(RotunjireUnitate, NegativeValuesAreNeverFlippedAndALostTotalIsCounted) {
    V("BALANTA", "5121", "SID") = -Zecimi(16);
    V("FT", "NI", "5121") = V("FB", "NI", "5121") = -Zecimi(8);
    V("BALANTA", "510", "SIC") = -Zecimi(4);
    // Not read by any check, so never flipped: written in its plain direction.
    V("BALANTA", "560", "SIC") = Zecimi(25);

    const TRezultatRotunjire Rezultat = RotunjesteCuCorelatii(Banca_);

    EXPECT_EQ(Rezultat.TotaluriNepastrate, 1);
    EXPECT_EQ(V("BALANTA", "5121", "SID"), -Unitati(1));
    EXPECT_EQ(V("FT", "NI", "5121"), 0);
    EXPECT_EQ(V("FB", "NI", "5121"), 0);
    EXPECT_EQ(V("BALANTA", "510", "SIC"), 0);
    EXPECT_EQ(V("BALANTA", "560", "SIC"), Unitati(3));
    EXPECT_TRUE(Banca_.Modificat());
}

// Only the current unit is written; the other unit keeps its values.
TEST_F(RotunjireUnitate, OnlyTheCurrentUnitIsWritten) {
    TUnitateCorelatii Alta{Banca_, "0002"};
    Alta.Valoare("BILANT", "RPE1", "1") = Zecimi(17);
    V("BILANT", "RPE1", "1") = Zecimi(17);

    RotunjesteCuCorelatii(Banca_);

    EXPECT_EQ(V("BILANT", "RPE1", "1"), Unitati(2));
    EXPECT_EQ(Alta.Valoare("BILANT", "RPE1", "1"), Zecimi(17));
}

// A read-only computed cell of the tests' own kind, which the network does not know.
class CelulaDeProba : public ICelulaDate {
public:
    bool EsteText() const override { return false; }
    std::string CaText() const override { return ""; }
    bool CaBoolean() const override { return false; }
    void SetValoare(Currency) override {}
    bool EsteReadOnly() const override { return true; }
    std::string TextReferinta() const override { return "!!exp"; }
    bool EsteCelulaStocata() const override { return false; }
    void Marcheaza() override {}
    bool EsteMarcata() const override { return false; }
};

// A cell that raises once the rounding mode is on.
class CelulaCareCade : public CelulaDeProba {
public:
    Currency Valoare() const override {
        if (ModRotunjire())
            throw std::runtime_error("Cade in rotunjire");
        return Zecimi(3);
    }
    void ConstruiesteReferinte(IListaReferinta& Lista, int, int) override { Lista.AdaugaSemnGrafic("x"); }
    std::string Descriere() const override { return "cade"; }
};

TEST_F(RotunjireUnitate, AnErrorDuringTheRunSwitchesTheModeOffAndWritesNothing) {
    V("BILANT", "RPE1", "1") = Zecimi(17);
    Unitate_.Unitate->Tabele().Cauta("DSP")->Linii().Cauta("01")->InlocuiesteCelula(0,
                                                                                    std::make_shared<CelulaCareCade>());

    EXPECT_THROW_MESAJ(RotunjesteCuCorelatii(Banca_), std::runtime_error, "Cade in rotunjire");
    EXPECT_FALSE(ModRotunjire());
    EXPECT_EQ(V("BILANT", "RPE1", "1"), Zecimi(17));
    EXPECT_FALSE(Banca_.Modificat());
}

// A value at the edge of the money range stops the final write; what was written before it
// stays written and the bank is marked modified.
TEST_F(RotunjireUnitate, AFailedFinalWriteStillMarksWhatItWrote) {
    V("BILANT", "RPE1", "1") = Zecimi(17);
    V("BALANTA", "510", "SIC") = std::numeric_limits<Currency>::max();

    EXPECT_THROW(RotunjesteCuCorelatii(Banca_), EDepasireBani);
    EXPECT_FALSE(ModRotunjire());
    EXPECT_EQ(V("BILANT", "RPE1", "1"), Unitati(2));
    EXPECT_TRUE(Banca_.Modificat());
}

// Randomized statements with four-decimal values: after the run every stored value is whole
// and within one unit of where it was; the totals reported as lost are the check sides that
// a recount finds off their rounded exact value, and never more than plain rounding loses.
TEST(RotunjireAleatoare, LostTotalsMatchARecountAndNeverExceedPlainRounding) {
    const TListaFormuleDeValidat Formule;
    auto Laturi = [&](TBancaDeDate& Banca) {
        std::vector<Currency> Valori;
        for (int I = 0; I < Formule.Count(); ++I)
            for (const std::string* Text : {&Formule.Item(I).Stanga, &Formule.Item(I).Dreapta}) {
                const PCelulaDate Celula = Banca.CompileazaExpresie(*Text, "recount", true);
                Valori.push_back(Celula ? Celula->Valoare() : 0);
            }
        return Valori;
    };
    auto Construieste = [](TBancaDeDate& Banca, unsigned Samanta) {
        auto Unitate = std::make_unique<TUnitateCorelatii>(Banca, "0001", corelatii::TDimensiuni{.Clasificari = 2});
        std::mt19937 Generator(Samanta);
        std::uniform_int_distribution<Currency> Fractiune(0, Bani::Scala - 1);
        std::uniform_int_distribution<int> Intregi(0, 40);
        Unitate->UmpleConsistent([&] { return Unitati(Intregi(Generator)) + Fractiune(Generator); });
        Banca.SetUnitateCurenta(Unitate->Unitate);
        Banca.SetModificat(false);
        return Unitate;
    };

    int PierduteRulare = 0;
    int PierdutePlain = 0;
    for (unsigned Samanta = 1; Samanta <= 12; ++Samanta) {
        SCOPED_TRACE("samanta " + std::to_string(Samanta));
        TBancaDeDate Banca;
        auto Unitate = Construieste(Banca, Samanta);
        const std::vector<Currency> Inainte = Unitate->ToateValorile();
        std::vector<Currency> Tinte = Laturi(Banca);
        for (Currency& Tinta : Tinte)
            Tinta = RotunjesteLaUnitati(Tinta, false);

        const TRezultatRotunjire Rezultat = RotunjesteCuCorelatii(Banca);

        const std::vector<Currency> Dupa = Unitate->ToateValorile();
        ASSERT_EQ(Dupa.size(), Inainte.size());
        int Schimbate = 0;
        for (std::size_t I = 0; I < Dupa.size(); ++I) {
            ASSERT_EQ(Dupa[I] % Bani::Scala, 0) << "valoarea " << I;
            ASSERT_LT(std::abs(Dupa[I] - Inainte[I]), Bani::Scala) << "valoarea " << I;
            Schimbate += Dupa[I] != Inainte[I];
        }
        EXPECT_EQ(Rezultat.ValoriModificate, Schimbate);
        EXPECT_TRUE(Banca.Modificat());

        const std::vector<Currency> Laturile = Laturi(Banca);
        int Recount = 0;
        for (std::size_t I = 0; I < Tinte.size(); ++I)
            Recount += Laturile[I] != Tinte[I];
        EXPECT_EQ(Rezultat.TotaluriNepastrate, Recount);

        // The same statement rounded value by value.
        TBancaDeDate BancaPlain;
        auto Plain = Construieste(BancaPlain, Samanta);
        for (TTabelDate& Tabel : Plain->Unitate->Tabele())
            for (TLinieDate& Linie : Tabel.Linii())
                for (int C = 0; C < Linie.NumarSloturi(); ++C)
                    Linie.SetValoareDirect(C, RotunjesteLaUnitati(Linie.Valoare(C), false));
        const std::vector<Currency> LaturilePlain = Laturi(BancaPlain);
        int P = 0;
        for (std::size_t I = 0; I < Tinte.size(); ++I)
            P += LaturilePlain[I] != Tinte[I];
        EXPECT_LE(Recount, P);

        PierduteRulare += Recount;
        PierdutePlain += P;
    }
    EXPECT_LT(PierduteRulare, PierdutePlain);
}

// ---- The parts of a run

// One table "T" (column "1"; rows X, Y, Z) in the current unit.
class EgalitatiMici : public ::testing::Test {
protected:
    void SetUp() override {
        auto Noua = std::make_unique<TUnitate>(&Banca_);
        Noua->SetCod("0001");
        Unitate_ = &Banca_.Unitati().Adauga(std::move(Noua));
        corelatii::AdaugaTabel(*Unitate_, "T", {"1"}, {"X", "Y", "Z"});
        Banca_.SetUnitateCurenta(Unitate_);
    }
    void TearDown() override { ModRotunjire() = false; }

    TValoareLa V(const std::string& Linie) { return {*Unitate_->Tabele().Cauta("T")->Linii().Cauta(Linie), 0}; }
    bool Inversat(const std::string& Linie) { return Unitate_->Tabele().Cauta("T")->Linii().Cauta(Linie)->Inversat(0); }

    TBancaDeDate Banca_;
    TUnitate* Unitate_ = nullptr;
};

TEST_F(EgalitatiMici, AnEqualityCollectsItsStoredCellsOnce) {
    V("X") = Zecimi(3);
    V("Y") = Zecimi(14);
    Unitate_->Tabele().Cauta("T")->Linii().Cauta("X")->SetInversat(0, true);

    const TEgalitateDePastrat Egalitate("2*{X/1@T@.}+sold_debitor({Y/1@T@.},{X/1@T@.})-{Z/1@T@.}", Banca_);

    EXPECT_EQ(Egalitate.ValoareExacta(), Zecimi(6) + Zecimi(11));
    EXPECT_EQ(Egalitate.Tinta(), Unitati(2));
    ASSERT_EQ(Egalitate.Rotunjibile().size(), 3u);
    const TTabelDate& T = *Unitate_->Tabele().Cauta("T");
    std::vector<std::string> Ordine;
    for (const auto& Celula : Egalitate.Rotunjibile())
        Ordine.push_back(Celula->IdCelula());
    const auto Id = [&](const char* Linie) { return std::to_string(T.Linii().Cauta(Linie)->Identitate()) + ":0"; };
    EXPECT_EQ(Ordine, (std::vector<std::string>{Id("X"), Id("Y"), Id("Z")}));
    EXPECT_TRUE(std::is_sorted(Egalitate.IdCelule().begin(), Egalitate.IdCelule().end()));
    EXPECT_TRUE(Egalitate.ContineCelula(Id("Z")));
    EXPECT_FALSE(Inversat("X")) << "collecting clears the flip flags";

    // The walk itself keeps repetitions and stops at a negative budget.
    TListaRotunjibile Gasite;
    ColecteazaRotunjibile(Egalitate.Celula(), BugetColectare, Gasite);
    EXPECT_EQ(Gasite.size(), 4u);
    Gasite.clear();
    ColecteazaRotunjibile(Egalitate.Celula(), -1, Gasite);
    EXPECT_TRUE(Gasite.empty());
}

TEST_F(EgalitatiMici, ASideWithoutCellsCountsAsKept) {
    const TEgalitateDePastrat Egalitate("{X/1@LIPSA@.}", Banca_);
    EXPECT_TRUE(Egalitate.Rotunjibile().empty());
    EXPECT_EQ(Egalitate.ValoareCurenta(), 0);
    EXPECT_EQ(Egalitate.Tinta(), 0);
}

// Which value the second equality ("{X/1@T@.}+{Y/1@T@.}") flips, by what the first
// equality and a later one read.
struct TCazInversare {
    const char* Nume;
    Currency X, Y;
    const char* Prima;  // settled before the one kept
    const char* Ultima; // still unsettled
    bool XInversat, YInversat;
};
const TCazInversare CazuriInversare[] = {
    {"the earlier of two equal costs", Zecimi(4), Zecimi(4), "{Z/1@T@.}", "{Z/1@T@.}", true, false},
    {"the cheaper value", Zecimi(3), Zecimi(4), "{Z/1@T@.}", "{Z/1@T@.}", false, true},
    {"not one a settled equality reads", Zecimi(4), Zecimi(4), "{X/1@T@.}", "{Z/1@T@.}", false, true},
    {"not one that moves an unsettled equality away", Zecimi(4), Zecimi(4), "{Z/1@T@.}", "{X/1@T@.}", false, true},
    {"none when every candidate is refused", Zecimi(4), Zecimi(4), "{X/1@T@.}", "{Y/1@T@.}", false, false},
};

TEST_F(EgalitatiMici, AFlipMovesNoSettledEqualityAndHelpsEveryUnsettledOne) {
    for (const TCazInversare& C : CazuriInversare) {
        SCOPED_TRACE(C.Nume);
        V("X") = C.X;
        V("Y") = C.Y;
        TListaEgalitatiDePastrat Toate;
        TListaEgalitatiDePastrat Stabilite;
        TEgalitateDePastrat& Prima = Toate.Adauga(std::make_unique<TEgalitateDePastrat>(C.Prima, Banca_));
        TEgalitateDePastrat& Suma = Toate.Adauga(std::make_unique<TEgalitateDePastrat>("{X/1@T@.}+{Y/1@T@.}", Banca_));
        Toate.Adauga(std::make_unique<TEgalitateDePastrat>(C.Ultima, Banca_));
        ModRotunjire() = true;
        Toate.RetineValorile();
        Stabilite.Adauga(Prima);
        EXPECT_TRUE(Stabilite.Contine(&Prima));
        EXPECT_FALSE(Stabilite.Contine(&Suma));

        Suma.Pastreaza(Stabilite, Toate, {});

        EXPECT_EQ(Inversat("X"), C.XInversat);
        EXPECT_EQ(Inversat("Y"), C.YInversat);
        EXPECT_EQ(Suma.ValoareCurenta() == Suma.Tinta(), C.XInversat || C.YInversat);
        EXPECT_EQ(Prima.ValoareCurenta(), Prima.UltimaValoare());
        ModRotunjire() = false;
    }
}

TEST_F(EgalitatiMici, TheListIndexesEqualitiesByTheCellsTheyRead) {
    TListaEgalitatiDePastrat Toate;
    TEgalitateDePastrat& A = Toate.Adauga(std::make_unique<TEgalitateDePastrat>("{X/1@T@.}+{Y/1@T@.}", Banca_));
    TEgalitateDePastrat& B = Toate.Adauga(std::make_unique<TEgalitateDePastrat>("{Y/1@T@.}", Banca_));
    const std::string IdY = B.IdCelule().at(0);
    EXPECT_EQ(Toate.CuCelula(IdY), (std::vector<TEgalitateDePastrat*>{&A, &B}));
    EXPECT_TRUE(Toate.CuCelula("nu:exista").empty());
    EXPECT_EQ(Toate.Numar(), 2);
    EXPECT_EQ(&Toate.Element(1), &B);
    EXPECT_THROW(Toate.Element(2), std::out_of_range);
}

// ---- The network run against the reference run

// Twice the value of the cell it holds, explained as a pointer to it: a kind of cell the
// network does not know.
class CelulaDubla : public CelulaDeProba {
public:
    explicit CelulaDubla(PCelulaDate Operand) : Operand_(std::move(Operand)) {}
    Currency Valoare() const override { return 2 * Operand_->Valoare(); }
    void ConstruiesteReferinte(IListaReferinta& Lista, int, int) override { Lista.AdaugaPointerCelula(Operand_, ""); }
    std::string Descriere() const override { return "dubla"; }

private:
    PCelulaDate Operand_;
};

// Table T of the current unit: rows A to H hold values in columns 1 and 2; S, U, V and W
// hold computed cells: sums, a product, functions, a wildcard sum and an unknown kind.
struct TUnitateFormule {
    explicit TUnitateFormule(unsigned Samanta, Currency Maxim = Unitati(50)) {
        auto Noua = std::make_unique<TUnitate>(&Banca);
        Noua->SetCod("0001");
        TUnitate& Unitate = Banca.Unitati().Adauga(std::move(Noua));
        Banca.SetUnitateCurenta(&Unitate);
        Tabel = &corelatii::AdaugaTabel(Unitate, "T", {"1", "2"},
                                        {"A", "B", "C", "D", "E", "F", "G", "H", "S", "U", "V", "W"});
        std::mt19937 Generator(Samanta);
        std::uniform_int_distribution<Currency> Valori(-Maxim / 3, Maxim);
        for (TLinieDate& Linie : Tabel->Linii())
            for (int C = 0; C < 2; ++C)
                Linie.SetValoareDirect(C, Valori(Generator));
        const auto Pune = [&](const char* Linie, int Coloana, PCelulaDate Celula) {
            Tabel->Linii().Cauta(Linie)->InlocuiesteCelula(Coloana, std::move(Celula));
        };
        const auto Formula = [&](const char* Text) { return Banca.CompileazaExpresie(Text, Text, false); };
        Pune("S", 0, Formula("{A/1@T@.}+{B/1@T@.}-{C/1@T@.}"));
        Pune("S", 1, Formula("{A/2@T@.}*{B/2@T@.}"));
        Pune("U", 0, Formula("daca_plus({S/1@T@.}-{D/1@T@.})"));
        Pune("U", 1, Formula("{S/1@T@.}+{E/2@T@.}-5"));
        Pune("V", 0, Formula("{*/2@T@.}"));
        Pune("W", 0, std::make_shared<CelulaDubla>(Formula("{F/1@T@.}+{G/2@T@.}")));
    }

    std::vector<Currency> Valori() const {
        std::vector<Currency> Toate;
        for (const TLinieDate& Linie : Tabel->Linii())
            for (int C = 0; C < 2; ++C) {
                Toate.push_back(Linie.Valoare(C));
                Toate.push_back(Linie.Inversat(C));
            }
        return Toate;
    }

    TBancaDeDate Banca;
    TTabelDate* Tabel = nullptr;
};

const std::vector<std::string>& LaturiDeProba() {
    static const std::vector<std::string> Laturi{
        "{A/1@T@.}+{B/1@T@.}-{C/1@T@.}",
        "{S/1@T@.}",
        "{S/2@T@.}+{D/1@T@.}",
        "sold_debitor({U/1@T@.},{A/2@T@.})",
        "{*/1@T@.}",
        "-({E/1@T@.}-{F/2@T@.})+3",
        "{U/2@T@.}-{V/1@T@.}",
        "{X/1@LIPSA@.}",
        "{G/1@T@.}*2+{H/2@T@.}",
        "{A/1@T@.}+{A/1@T@.}-{B/2@T@.}",
        "{A/1@T@.}-{A/1@T@.}+{C/2@T@.}",
        "daca_plus({H/1@T@.}-{G/2@T@.})",
        "{W/1@T@.}+{B/1@T@.}",
        "{D/2@T@.}+{E/1@T@.}+{H/1@T@.}",
    };
    return Laturi;
}

struct TRulare {
    int Nepastrate = 0;
    std::vector<Currency> Valori;
    std::vector<std::string> Progres;
};

template <class TPastrare>
TRulare Ruleaza(TUnitateFormule& Unitate, TPastrare&& Pastrare) {
    TRulare Rulare;
    TProgresRotunjire Progres;
    Progres.Corelatie = [&](const std::string& Text) { Rulare.Progres.push_back(Text); };
    Progres.Runda = [&](const std::string& Text) { Rulare.Progres.push_back(Text); };
    Rulare.Nepastrate = Pastrare(Unitate.Banca, Progres);
    ScrieValorileRotunjite(Unitate.Banca);
    Rulare.Valori = Unitate.Valori();
    return Rulare;
}

TEST(PastreazaLaturile, FlipsWhatTheReferenceRunFlipsOnEveryKindOfCell) {
    int Inversari = 0;
    for (unsigned Samanta = 1; Samanta <= 60; ++Samanta) {
        SCOPED_TRACE("samanta " + std::to_string(Samanta));
        TUnitateFormule PentruReferinta(Samanta), PentruRetea(Samanta);
        const TRulare Referinta = Ruleaza(PentruReferinta, [](TBancaDeDate& Banca, const TProgresRotunjire& Progres) {
            return referinta::PastreazaLaturile(Banca, LaturiDeProba(), Progres);
        });
        TPastrareLaturi Pastrare;
        const TRulare Retea = Ruleaza(PentruRetea, [&](TBancaDeDate& Banca, const TProgresRotunjire& Progres) {
            Pastrare = PastreazaLaturile(Banca, LaturiDeProba(), Progres);
            return Pastrare.Nepastrate;
        });
        EXPECT_FALSE(Pastrare.Retea.DoarCelule);
        EXPECT_EQ(Pastrare.Retea.Oricand, 1) << "W's cell";
        EXPECT_EQ(Retea.Nepastrate, Referinta.Nepastrate);
        EXPECT_EQ(Retea.Valori, Referinta.Valori);
        EXPECT_EQ(Retea.Progres, Referinta.Progres);
        Inversari += static_cast<int>(Referinta.Progres.size());
    }
    EXPECT_GT(Inversari, 60 * 14 + 200) << "the seeds make rounds to compare";
}

// Values so large that sums of them come near the edge of the money range: the network
// reads every side through its cell and still flips what the reference run flips.
TEST(PastreazaLaturile, NearTheEdgeOfTheMoneyRangeReadsTheCellsAndStillMatches) {
    const Currency Mare = std::numeric_limits<Currency>::max() / 3 / Bani::Scala * Bani::Scala;
    for (const Currency Fractie : {Zecimi(4), Zecimi(6)}) {
        SCOPED_TRACE(Fractie);
        const std::vector<std::string> Laturi{"{A/1@T@.}+{B/1@T@.}", "{C/1@T@.}-{A/1@T@.}", "{B/1@T@.}+{C/1@T@.}"};
        const auto Pregatita = [&](TUnitateFormule& Unitate) {
            TTabelDate& T = *Unitate.Tabel;
            T.Linii().Cauta("A")->SetValoareDirect(0, Mare + Fractie);
            T.Linii().Cauta("B")->SetValoareDirect(0, Mare / 2 + Zecimi(6));
            T.Linii().Cauta("C")->SetValoareDirect(0, Zecimi(7));
            return &Unitate;
        };
        TUnitateFormule PentruReferinta(1), PentruRetea(1);
        const TRulare Referinta =
            Ruleaza(*Pregatita(PentruReferinta), [&](TBancaDeDate& Banca, const TProgresRotunjire& Progres) {
                return referinta::PastreazaLaturile(Banca, Laturi, Progres);
            });
        TPastrareLaturi Pastrare;
        const TRulare Retea =
            Ruleaza(*Pregatita(PentruRetea), [&](TBancaDeDate& Banca, const TProgresRotunjire& Progres) {
                Pastrare = PastreazaLaturile(Banca, Laturi, Progres);
                return Pastrare.Nepastrate;
            });
        EXPECT_TRUE(Pastrare.Retea.DoarCelule);
        EXPECT_EQ(Retea.Nepastrate, Referinta.Nepastrate);
        EXPECT_EQ(Retea.Valori, Referinta.Valori);
        EXPECT_EQ(Retea.Progres, Referinta.Progres);
        EXPECT_GT(Referinta.Progres.size(), Laturi.size());
    }
}

// A side whose sum leaves the money range raises what the reference run raises.
TEST(PastreazaLaturile, ASideThatOverflowsRaisesAsTheReferenceRunDoes) {
    const Currency Mare = std::numeric_limits<Currency>::max() / 2;
    const std::vector<std::string> Laturi{"{A/1@T@.}", "{A/1@T@.}+{B/1@T@.}+{C/1@T@.}"};
    for (const bool Referinta : {true, false}) {
        TUnitateFormule Unitate(1);
        for (const char* Linie : {"A", "B", "C"})
            Unitate.Tabel->Linii().Cauta(Linie)->SetValoareDirect(0, Mare);
        if (Referinta)
            EXPECT_THROW(referinta::PastreazaLaturile(Unitate.Banca, Laturi), EDepasireBani);
        else
            EXPECT_THROW(PastreazaLaturile(Unitate.Banca, Laturi), EDepasireBani);
        EXPECT_FALSE(ModRotunjire());
    }
}

// The network finds each side's stored values in the order and without the repetitions of
// the walk the reference run makes, and clears their flip flags.
TEST(PastreazaLaturile, FindsTheStoredValuesTheWalkFinds) {
    TUnitateFormule Unitate(3);
    for (TLinieDate& Linie : Unitate.Tabel->Linii())
        Linie.SetInversat(0, true);
    TReteaRotunjire Retea;
    for (const std::string& Latura : LaturiDeProba()) {
        SCOPED_TRACE(Latura);
        const PCelulaDate Celula = Unitate.Banca.CompileazaExpresie(Latura, Latura, true);
        TListaRotunjibile Gasite;
        ColecteazaRotunjibile(Celula, BugetColectare, Gasite);
        std::vector<std::string> Asteptate;
        for (const auto& Gasita : Gasite)
            if (std::find(Asteptate.begin(), Asteptate.end(), Gasita->IdCelula()) == Asteptate.end())
                Asteptate.push_back(Gasita->IdCelula());
        for (TLinieDate& Linie : Unitate.Tabel->Linii())
            Linie.SetInversat(0, true);

        const int Index = Retea.AdaugaLatura(Celula);
        std::vector<std::string> Ale;
        for (const int Frunza : Retea.Rotunjibile(Index)) {
            EXPECT_FALSE(Retea.Inversata(Frunza));
            Ale.push_back(Retea.IdFrunza(Frunza));
        }
        EXPECT_EQ(Ale, Asteptate);
    }
}

// The cases of the reference's parts, on the network run: the second side keeps its target
// by the flip the rules allow.
TEST_F(EgalitatiMici, TheNetworkRunFlipsOnlyWhatTheRulesAllow) {
    for (const TCazInversare& C : CazuriInversare) {
        SCOPED_TRACE(C.Nume);
        V("X") = C.X;
        V("Y") = C.Y;
        const TPastrareLaturi Pastrare = PastreazaLaturile(Banca_, {C.Prima, "{X/1@T@.}+{Y/1@T@.}", C.Ultima});
        EXPECT_EQ(Inversat("X"), C.XInversat);
        EXPECT_EQ(Inversat("Y"), C.YInversat);
        EXPECT_EQ(Pastrare.Nepastrate, C.XInversat || C.YInversat ? 0 : 1);
        EXPECT_FALSE(ModRotunjire());
    }
}

} // namespace

} // namespace kpv
