/*
 * Runs the correlation checks on units whose tables agree, then changes single values and verifies
 * which results, texts and counters follow. The usual path is to build a TUnitateCorelatii in a
 * bank, fill it, make it the bank's current unit and evaluate through TValideazaFormule, whose
 * results are read back by check index. Results hold the latest evaluation of a check, while the
 * counters add up over all evaluations, and several tests rely on that difference. The tests of
 * the comparison operators and of the error class names need no bank.
 */
#include "core/checks/TValideazaFormule.h"

#include "core/bank/TBancaDeDate.h"
#include "core/bank/TCellDataBi.h"
#include "core/cells/EroareAritmetica.h"
#include "core/cells/TCellDataConst.h"
#include "tests/core/UnitateCorelatii.h"
#include "support/SumeDeTest.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <stdexcept>

namespace kpv {

using corelatii::TUnitateCorelatii;

namespace {

// Every value whole, drawn from a fixed seed, so every check holds.
std::function<Currency()> ValoriIntregi(unsigned Samanta = 7) {
    // The generator is shared because std::function copies its callable: every copy goes on with
    // the same sequence, and the generator lives as long as the last copy. The standard leaves the
    // algorithm of uniform_int_distribution open, so the amounts may differ between libraries;
    // tests should rely on relations and not on drawn numbers.
    auto Generator = std::make_shared<std::mt19937>(Samanta);
    return [Generator] { return Unitati(std::uniform_int_distribution<int>(0, 50000)(*Generator)); };
}

// The index of the first check whose ok message is Mesaj.
int IndexDupaMesaj(const TValideazaFormule& Validare, const std::string& Mesaj) {
    // Checks are looked up by message where their position is not obvious. Throwing on an unknown
    // message makes the test fail at once instead of reading a result at a bad index.
    for (int I = 0; I < Validare.NumarFormule(); ++I)
        if (Validare.Formule().Item(I).MesajOk == Mesaj)
            return I;
    throw std::out_of_range(Mesaj);
}

// GoogleTest creates a new fixture for each test, so changes to the unit do not carry over. The
// bank must stay the first member, since members are built in declaration order and the other two
// receive it.
class ValidareCorelatii : public ::testing::Test {
protected:
    void SetUp() override {
        // Validare_ already exists when the current unit is set, so these tests also rely on the
        // unit being looked up at evaluation and not at construction.
        Unitate_.UmpleConsistent(ValoriIntregi());
        Banca_.SetUnitateCurenta(Unitate_.Unitate);
    }

    TBancaDeDate Banca_;
    // The extra accounts and the second classification enlarge the tables without adding checks:
    // the count is 138 here, as with the default dimensions used further down.
    TUnitateCorelatii Unitate_{Banca_, "0001", {.ConturiInPlus = 3, .Clasificari = 2}};
    TValideazaFormule Validare_{&Banca_};
};

TEST_F(ValidareCorelatii, ConsistentStatementPassesEveryCheck) {
    // An ASSERT, because the loops and totals below mean little if the list of checks has another
    // length.
    ASSERT_EQ(Validare_.NumarFormule(), 138);
    EXPECT_EQ(Validare_.Sumar(), "[ am identificat 0 corelatii cu eroare ]");
    for (int I = 0; I < Validare_.NumarFormule(); ++I) {
        // Before the first run each check already has a result, waiting and with the check's name
        // as its text.
        EXPECT_EQ(Validare_.Rezultat(I).Stare, TStareCorelatie::Asteapta);
        EXPECT_EQ(Validare_.Rezultat(I).Text, Validare_.Formule().Item(I).Nume);
    }
    EXPECT_FALSE(Validare_.ToateEvaluate());

    Validare_.VerificaToate();

    // The flag remains set after VerificaToate returns, so it does not mean that a run is still
    // going on.
    EXPECT_TRUE(Validare_.InLucru());
    EXPECT_TRUE(Validare_.ToateEvaluate());
    for (int I = 0; I < Validare_.NumarFormule(); ++I) {
        SCOPED_TRACE(Validare_.Rezultat(I).Text);
        EXPECT_EQ(Validare_.Rezultat(I).Stare, TStareCorelatie::Respectata);
        EXPECT_EQ(Validare_.Rezultat(I).Stanga, Validare_.Rezultat(I).Dreapta);
    }
    EXPECT_EQ(Validare_.NumarVerificari(), 138);
    EXPECT_EQ(Validare_.NumarErori(), 0);
    EXPECT_EQ(Validare_.Sumar(), "[ Am verificat 138 corelatii, 138 sunt ok, 0 sunt cu eroare. ]");
    EXPECT_EQ(Validare_.PozitieProgres(), 138);
}

// The values the checks read really come from the tables: each side's value is the sum the
// check names, and breaking one stored value fails exactly the checks that read it.
TEST_F(ValidareCorelatii, ResultsCarryBothValuesAndTheMessages) {
    // Currency counts ten-thousandths, so the added 5000 is 0,50. 5.000,00 - 3.765,50 = 1.234,50
    // equals ACTN and check 0 holds, while TCP at 1.200,00 breaks check 2. The last change breaks
    // the opening balance check of account 5121, which makes two errors and 138 - 2 = 136 passes.
    Unitate_.Valoare("BILANT", "T_ACTIVE", "1") = Unitati(5000);
    Unitate_.Valoare("BILANT", "TD", "1") = Unitati(3765) + 5000; // 3.765,50
    Unitate_.Valoare("BILANT", "ACTN", "1") = Unitati(1234) + 5000;
    Unitate_.Valoare("BILANT", "TCP", "1") = Unitati(1200);
    Unitate_.Valoare("FT", "NI", "5121") += Unitati(1);

    Validare_.VerificaToate();

    EXPECT_EQ(Validare_.NumarErori(), 2);
    EXPECT_EQ(Validare_.Sumar(), "[ Am verificat 138 corelatii, 136 sunt ok, 2 sunt cu eroare. ]");

    const TRezultatCorelatie& Rd40 = Validare_.Rezultat(0);
    EXPECT_EQ(Rd40.Stare, TStareCorelatie::Respectata);
    EXPECT_EQ(Rd40.Text, "Bilant: Rd 40 col 1 = Rd 21 col 1 - Rd 39 col 1: 1.234,50=1.234,50");

    const TRezultatCorelatie& Rd47 = Validare_.Rezultat(2);
    EXPECT_EQ(Rd47.Stare, TStareCorelatie::Incalcata);
    EXPECT_EQ(Rd47.Text, "UPS: Bilant: Rd 40 col 1 = Rd 47 col 1: 1.234,50=1.200,00");
    EXPECT_EQ(Rd47.Stanga, Unitati(1234) + 5000);
    EXPECT_EQ(Rd47.Dreapta, Unitati(1200));

    const int Cont5121 =
        IndexDupaMesaj(Validare_, "Balanta: S.I. ct.5121 = S.I. ct.5121 Sit.fluxuri trez.+Sit.fluxuri banci");
    EXPECT_EQ(Validare_.Rezultat(Cont5121).Stare, TStareCorelatie::Incalcata);
    // The balance on the left is untouched and one addend on the right grew by 1, so the sides
    // differ by exactly that amount.
    EXPECT_EQ(Validare_.Rezultat(Cont5121).Dreapta - Validare_.Rezultat(Cont5121).Stanga, Unitati(1));
    // Searching backwards from position 0 can match only at the start, so this tests the prefix
    // and leaves out the generated amounts. The failing text is a message of its own, spaced
    // differently from the ok message used for the lookup.
    EXPECT_EQ(Validare_.Rezultat(Cont5121).Text.rfind("UPS: Balanta: S.I. ct.5121 = S.I.ct. 5121 ", 0), 0u);
}

// Per budget: each funding source's copy of a check reads only that source's tables.
TEST_F(ValidareCorelatii, BudgetCopiesReadTheirOwnSource) {
    // Changes CH/07/5101, the second classification, so the test also shows that totals include
    // more than the first one.
    Unitate_.Valoare("CH/07/" + TUnitateCorelatii::Clasificare(1), "98763", "CE") += Unitati(10);

    Validare_.VerificaToate();

    // Collects the messages of all checks that did not hold. If another source's copy read this
    // table, its message would appear as an extra entry and the comparison would fail.
    std::set<std::string> Esuate;
    for (int I = 0; I < Validare_.NumarFormule(); ++I)
        if (Validare_.Rezultat(I).Stare != TStareCorelatie::Respectata)
            Esuate.insert(Validare_.Formule().Item(I).MesajOk);
    EXPECT_EQ(Esuate,
              (std::set<std::string>{
                  "Buget credite interne: Total cheltuieli din Contul de rezultat patrimonial = "
                  "Total cheltuieli Anexa 7",
                  "Buget credite interne: Cheltuieli din cont executie = Suma cheltuieli din rez.patrimonial"}));
}

// A check that differs by one ten-thousandth fails though its text shows equal amounts.
TEST_F(ValidareCorelatii, NoToleranceBelowTheShownDecimals) {
    Unitate_.Valoare("BILANT", "ACTN", "2") = Unitati(60);
    Unitate_.Valoare("BILANT", "TCP", "2") = Unitati(60) + 1;
    // Only check 3 is run, so both counters are 1, while the progress position is the index plus
    // one, 4.
    Validare_.VerificaFormula(3);
    EXPECT_EQ(Validare_.Rezultat(3).Stare, TStareCorelatie::Incalcata);
    const std::string Text = Validare_.Rezultat(3).Text;
    // The check's name contains ": " too, so the last one is taken as the start of the amounts,
    // and 2 skips the separator.
    const std::string Valori = Text.substr(Text.rfind(": ") + 2);
    EXPECT_EQ(Valori, "60,00=60,00");
    EXPECT_EQ(Validare_.NumarErori(), 1);
    EXPECT_EQ(Validare_.NumarVerificari(), 1);
    EXPECT_EQ(Validare_.PozitieProgres(), 4);
}

// The budget checks stay in the list without their tables: a missing table reads as 0 on both
// sides and the check holds. A missing column in an existing table is an error instead, as the
// next test shows.
TEST(ValidareFaraBuget, ChecksOnMissingBudgetTablesCompareZeroWithZero) {
    TBancaDeDate Banca;
    TUnitateCorelatii Unitate{Banca, "0001", {.CuBuget = false}};
    Unitate.UmpleConsistent(ValoriIntregi(3));
    Banca.SetUnitateCurenta(Unitate.Unitate);

    TValideazaFormule Validare(&Banca);
    Validare.VerificaToate();

    EXPECT_EQ(Validare.NumarErori(), 0);
    // The last of the 138 checks, counted from 0.
    const TRezultatCorelatie& Ultima = Validare.Rezultat(137);
    EXPECT_EQ(Ultima.Text,
              "Buget de stat: Cheltuieli din cont executie = Suma cheltuieli din rez.patrimonial: 0,00=0,00");
}

// A check whose evaluation raises is shown with the error's class and message and counts as
// a failing check, so the statement is not called clean.
TEST(ValidareCuExceptii, MissingColumnIsReportedWithItsMessage) {
    TBancaDeDate Banca;
    auto Noua = std::make_unique<TUnitate>(&Banca);
    Noua->SetCod("0001");
    TUnitate& Unitate = Banca.Unitati().Adauga(std::move(Noua));
    // Only column 1 exists. Checks 0 and 2 read it and compare zeros, while 1 and 3 need column 2
    // and raise, hence two errors out of four.
    corelatii::AdaugaTabel(Unitate, "BILANT", {"1"}, {"ACTN", "T_ACTIVE", "TD", "TCP", "RPE1", "RPE2"});
    Banca.SetUnitateCurenta(&Unitate);

    TValideazaFormule Validare(&Banca);
    std::vector<int> Anuntate;
    // Called with the index of each check as it is evaluated, including those that end in an
    // error.
    Validare.LaSchimbare = [&](int Index) { Anuntate.push_back(Index); };
    for (int I = 0; I < 4; ++I)
        Validare.VerificaFormula(I);

    EXPECT_EQ(Anuntate, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(Validare.Rezultat(0).Stare, TStareCorelatie::Respectata);
    const TRezultatCorelatie& Rd40col2 = Validare.Rezultat(1);
    EXPECT_EQ(Rd40col2.Stare, TStareCorelatie::Eroare);
    EXPECT_EQ(Rd40col2.Text,
              "Bilant: Rd 40 col 2 = Rd 21 col 2 - Rd 39 col 2: Exception cu mesajul Coloana 2 nu exista");
    EXPECT_EQ(Rd40col2.MesajEroare, "Coloana 2 nu exista");
    // After an error there are no two sides to show, so readers must test AreValori before using
    // Stanga and Dreapta.
    EXPECT_FALSE(Rd40col2.AreValori);
    EXPECT_EQ(Validare.NumarVerificari(), 4);
    EXPECT_EQ(Validare.NumarErori(), 2);
    EXPECT_EQ(Validare.Sumar(), "[ Am verificat 4 corelatii, 2 sunt ok, 2 sunt cu eroare. ]");
    EXPECT_EQ(Validare.PozitieProgres(), 4);

    // Evaluated again, the message is added to the text it shows.
    Validare.VerificaFormula(1);
    EXPECT_EQ(Validare.Rezultat(1).Text,
              "Bilant: Rd 40 col 2 = Rd 21 col 2 - Rd 39 col 2: Exception cu mesajul Coloana 2 nu exista"
              ": Exception cu mesajul Coloana 2 nu exista");
    // Errors are counted by evaluation and not by check: the same check failing again raises 2 to
    // 3.
    EXPECT_EQ(Validare.NumarErori(), 3);
}

TEST(ValidareCuExceptii, ArithmeticErrorInAReadCellKeepsItsClassName) {
    TBancaDeDate Banca;
    TUnitateCorelatii Unitate{Banca, "0001"};
    Unitate.UmpleConsistent(ValoriIntregi());
    Banca.SetUnitateCurenta(Unitate.Unitate);
    // Rd 47 col 1 computed by a formula that divides by zero.
    TLinieDate& Tcp = *Unitate.Unitate->Tabele().Cauta("BILANT")->Linii().Cauta("TCP");
    // Cell 0 is column 1, so TCP now holds 1 / 0 and the error appears when check 2 reads it.
    // Check 0 uses other rows of the same column and still holds, so 137 pass.
    Tcp.InlocuiesteCelula(
        0, std::make_shared<TCellDataBi>(TCellDataConst::Create(1), "TCP", "/", TCellDataConst::Create(0)));

    TValideazaFormule Validare(&Banca);
    Validare.VerificaToate();

    EXPECT_EQ(Validare.Rezultat(2).Stare, TStareCorelatie::Eroare);
    EXPECT_EQ(Validare.Rezultat(2).Text,
              "Bilant: Rd 40 col 1 = Rd 47 col 1: EZeroDivide cu mesajul Floating point division by zero");
    EXPECT_EQ(Validare.NumarErori(), 1);
    EXPECT_EQ(Validare.Sumar(), "[ Am verificat 138 corelatii, 137 sunt ok, 1 sunt cu eroare. ]");
}

// Counters add up over every unit run; the results show the last unit's outcome.
TEST(ValidareMaiMultorUnitati, ErrorsAreSummedOverUnits) {
    TBancaDeDate Banca;
    std::vector<std::unique_ptr<TUnitateCorelatii>> Lista;
    for (const char* Cod : {"0001", "0002", "0003"}) {
        Lista.push_back(std::make_unique<TUnitateCorelatii>(Banca, Cod));
        // Each unit gets a new generator with the same seed, so the three start with equal amounts
        // and differ only by the changes below.
        Lista.back()->UmpleConsistent(ValoriIntregi());
    }
    // One broken check in each of the first two units and none in the third. The first change is a
    // single ten-thousandth, enough to count as an error.
    Lista[0]->Valoare("DSP", "01", "INC") += 1;
    Lista[1]->Valoare("BALANTA", "510", "SFD") += Unitati(2);

    TValideazaFormule Validare(&Banca);
    Validare.SetInLucru(true);
    for (const auto& Unitate : Lista) {
        // The same TValideazaFormule serves all units; switching the bank's current unit is what
        // changes the data it reads.
        Banca.SetUnitateCurenta(Unitate->Unitate);
        for (int I = 0; I < Validare.NumarFormule(); ++I)
            Validare.VerificaFormula(I);
    }

    EXPECT_EQ(Validare.NumarErori(), 2);
    EXPECT_EQ(Validare.NumarVerificari(), 3 * 138);
    // The third unit was run last and overwrote the earlier outcomes, so every result holds
    // although the counters report 2 errors in 414 evaluations.
    for (int I = 0; I < Validare.NumarFormule(); ++I)
        EXPECT_EQ(Validare.Rezultat(I).Stare, TStareCorelatie::Respectata) << Validare.Rezultat(I).Text;
}

TEST(ValidareNeevaluate, OnlyWaitingChecksAreEvaluated) {
    TBancaDeDate Banca;
    TUnitateCorelatii Unitate{Banca, "0001"};
    Unitate.UmpleConsistent(ValoriIntregi());
    Banca.SetUnitateCurenta(Unitate.Unitate);
    TValideazaFormule Validare(&Banca);

    Validare.VerificaFormula(0);
    Validare.VerificaFormula(1);
    // A check marked as in evaluation still has no outcome, so VerificaNeevaluate must pick it up
    // along with the waiting ones: 2 already done plus 136 gives 138.
    Validare.MarcheazaInEvaluare(2);
    EXPECT_EQ(Validare.Rezultat(2).Stare, TStareCorelatie::InEvaluare);
    EXPECT_FALSE(Validare.ToateEvaluate());

    // Changed after the first two checks ran, which do not read this balance, so the one error
    // must come from the later call.
    Unitate.Valoare("BALANTA", "5412", "SFD") += Unitati(1);
    Validare.VerificaNeevaluate();

    EXPECT_TRUE(Validare.ToateEvaluate());
    EXPECT_EQ(Validare.NumarVerificari(), 138);
    EXPECT_EQ(Validare.NumarErori(), 1);
}

TEST(ValidareBancaProcesului, WithoutABankArgumentTheCurrentStatementIsChecked) {
    // This bank is shared by the whole process, so the test starts from a reset one. The validator
    // below is built without an argument and has to find the same bank.
    TBancaDeDate& Banca = ReseteazaBancaDeDate();
    TUnitateCorelatii Unitate{Banca, "0001"};
    Unitate.UmpleConsistent(ValoriIntregi());
    Banca.SetUnitateCurenta(Unitate.Unitate);
    Unitate.Valoare("BILANT", "ACTN", "1") += 1;

    TValideazaFormule Validare;
    Validare.VerificaFormula(0);
    EXPECT_EQ(Validare.NumarErori(), 1);
    // Resets the shared bank again so that later tests do not find this unit in it.
    ReseteazaBancaDeDate();
}

TEST(ComparaDupaOperator, EachOperatorExactlyAndUnknownNeverHolds) {
    struct Caz {
        Currency Stanga;
        const char* Operator;
        Currency Dreapta;
        bool Tine;
    };
    // The operator must match as a whole text: "==", an empty text and " =" are unknown and give
    // false even for equal amounts. The numbers are raw Currency values, compared exactly and with
    // their sign.
    const Caz Cazuri[] = {
        {5, "=", 5, true},   {5, "=", 6, false},  {5, "<", 6, true},   {6, "<", 6, false},
        {7, ">", 6, true},   {6, ">", 6, false},  {6, "<=", 6, true},  {7, "<=", 6, false},
        {6, ">=", 6, true},  {5, ">=", 6, false}, {5, "<>", 6, true},  {6, "<>", 6, false},
        {6, "==", 6, false}, {6, "", 6, false},   {6, " =", 6, false}, {-1, "<", 0, true},
    };
    for (const Caz& C : Cazuri)
        EXPECT_EQ(ComparaDupaOperator(C.Stanga, C.Operator, C.Dreapta), C.Tine)
            << C.Stanga << " " << C.Operator << " " << C.Dreapta;
}

// These names go into the result text before "cu mesajul", so changing one changes what the
// reports show. Any other standard error here is plain "Exception".
TEST(NumeClasaEroare, ArithmeticErrorsKeepTheirClassNames) {
    EXPECT_EQ(NumeClasaEroare(EImpartireLaZero()), "EZeroDivide");
    EXPECT_EQ(NumeClasaEroare(EOperatieInvalida()), "EInvalidOp");
    EXPECT_EQ(NumeClasaEroare(EImpartireIntregLaZero()), "EDivByZero");
    EXPECT_EQ(NumeClasaEroare(EDepasireBani()), "EOverflow");
    EXPECT_EQ(NumeClasaEroare(std::runtime_error("x")), "Exception");
}

} // namespace

} // namespace kpv
