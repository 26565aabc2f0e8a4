/*
 * Checks how value cells behave when read, written, marked and explained, from a cell stored in a
 * row up to nested formulas. Formulas are built by the fixture's small helpers over the BILANT
 * table, and computed cells work out their value again at each read from whatever the rows then
 * hold. Writes and marks travel the other way, from a formula down to the positions it uses, or
 * are dropped where no single position could take them. Amounts are whole numbers of
 * ten-thousandths, so 10000 stands for 1. The rounding mode is shared by the process, and the
 * fixture switches it off after each test.
 */
#include "tests/core/BancaDeTest.h"

#include "core/bank/TCellDataBi.h"
#include "core/bank/TCelulaDateBazaImp.h"
#include "core/bank/TCelulaDateBazaImpDyn.h"
#include "core/bank/TSumaDeCelule.h"
#include "core/cells/HelperRotunjiri.h"
#include "core/cells/IListaReferinta.h"
#include "core/cells/TBaseFuncCellData.h"
#include "core/cells/TCellDataConst.h"
#include "core/cells/TCellDataConstText.h"
#include "core/cells/TCellDataUni.h"
#include "core/cells/TListaCeluleDateBazaImp.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <stdexcept>

namespace kpv {

namespace {

// Records a cell's explanation as texts: tokens as they are, pointers as "<sign>[what]"
// (a stored cell by its reference text, any other cell by its description), binary
// operations as "op(<left> <operator> <right>)".
class ListaDeTest : public IListaReferinta {
public:
    // The text and the cell are pushed together, so one index serves both vectors in a list filled
    // this way; entries without a cell push null. Returning null is enough for the walks tested
    // here.
    TElementReferinta* AdaugaPointerCelula(const PCelulaDate& Celula, const std::string& Semn) override {
        const std::string Ce = Celula->EsteCelulaStocata() ? Celula->TextReferinta() : "<" + Celula->Descriere() + ">";
        Elemente.push_back(Semn + "[" + Ce + "]");
        Celule.push_back(Celula);
        return nullptr;
    }
    TElementReferinta* AdaugaSemnGrafic(const std::string& Text) override {
        Elemente.push_back(Text);
        Celule.push_back(nullptr);
        return nullptr;
    }
    int Numar() const override { return static_cast<int>(Elemente.size()); }
    // Work lists must be of this same class, because AdaugaOperatieDin casts its operands back to
    // it to reach their texts.
    std::unique_ptr<IListaReferinta> ListaDeLucru() const override { return std::make_unique<ListaDeTest>(); }
    TElementReferinta* AdaugaOperatieDin(IListaReferinta& Stanga, IListaReferinta& Dreapta,
                                         const std::string& Operator) override {
        auto& S = dynamic_cast<ListaDeTest&>(Stanga);
        auto& D = dynamic_cast<ListaDeTest&>(Dreapta);
        // The first text of each side stands for the whole operand: "2" and "[01/C1@BILANT@0001]"
        // give "op(2 * [01/C1@BILANT@0001])". An empty side would make at() throw, so the caller
        // must have filled both.
        Elemente.push_back("op(" + S.Elemente.at(0) + " " + Operator + " " + D.Elemente.at(0) + ")");
        Celule.push_back(nullptr);
        // Clearing both sides mirrors a real merge: the operands now live in the combined element,
        // and texts left behind could be added a second time.
        S.Elemente.clear();
        D.Elemente.clear();
        return nullptr;
    }

    std::vector<std::string> Elemente;
    std::vector<PCelulaDate> Celule;
};

// Walks the cell into a fresh list. Adancime is the depth the walk starts from and Maxim the depth
// at which it stops opening cells.
std::vector<std::string> Explica(const PCelulaDate& Celula, int Adancime = 0, int Maxim = 2) {
    ListaDeTest Lista;
    Celula->ConstruiesteReferinte(Lista, Adancime, Maxim);
    return Lista.Elemente;
}

std::string MesajLaCitire(const std::function<void()>& Operatie) {
    try {
        Operatie();
    } catch (const std::exception& Eroare) {
        return Eroare.what();
    }
    // A call that does not raise gives this text, so a missing error shows up as a plain mismatch
    // in the comparison.
    return "(nicio eroare)";
}

// The text a call returns, or the text of the error it raises.
std::string TextSauEroare(const std::function<std::string()>& Operatie) {
    // Lets one column of expected texts cover both the classes that answer and those that refuse.
    try {
        return Operatie();
    } catch (const std::exception& Eroare) {
        return Eroare.what();
    }
}

// Fixture over BancaMica's bank, with helpers that build formula nodes by hand. Ref makes
// operands, while Bi, Compus, Set and Functie combine them.
class Celule : public BancaMica {
protected:
    // A reference to a BILANT position, as the compiler resolves one.
    PCelulaDate Ref(const std::string& Linie, const std::string& Coloana) {
        // The reference keeps a row and a column index, not the cell now found there, so it sees a
        // later replacement. The parameter hides the method of the same name, hence this->.
        return std::make_shared<TCelulaDateBazaImpDyn>(&this->Linie(Linie), Bilant_->IndexColoana(Coloana));
    }
    // Builds the plain node. Neither the operator nor the operands are examined yet, so a wrong
    // operator is accepted here and reported at the first read.
    PCelulaDate Bi(PCelulaDate A, const std::string& Operator, PCelulaDate B, const std::string& Nume = "F") {
        return std::make_shared<TCellDataBi>(std::move(A), Nume, Operator, std::move(B));
    }
    PCelulaDate Compus(PCelulaDate A, const std::string& Operator, PCelulaDate B, const std::string& Nume = "F") {
        // Makes the binary node first and then asks it for its flat form. Plus and minus give a
        // sum, and a product comes back as the same node.
        auto Nod = std::dynamic_pointer_cast<IOperatieBinara>(Bi(std::move(A), Operator, std::move(B), Nume));
        return Nod->CaSerie();
    }
    PCelulaDate Set(std::initializer_list<PCelulaDate> Membri) {
        auto Set = std::make_shared<TListaCeluleDateBazaImp>();
        for (const PCelulaDate& Membru : Membri)
            Set->Adauga(Membru);
        return Set;
    }
    PCelulaDate Functie(int Tip, std::vector<PCelulaDate> Argumente) {
        return std::make_shared<TBaseFuncCellData>(std::move(Argumente), Tip);
    }

    // Needed because a failed assertion can leave a test while the mode is still on, and the next
    // test would then read rounded values.
    void TearDown() override { ModRotunjire() = false; }
};

// What every class answers to the questions that do not depend on its operands.
TEST_F(Celule, ConversionsAndIdentityOfEachClass) {
    struct Caz {
        const char* Clasa;
        PCelulaDate Celula;
        bool EsteText;
        std::string CaText;
        std::string CaBoolean;
        std::string TextReferinta;
        bool Stocata;
        std::string Descriere;
    };
    // Refusal texts are compared word for word. Stored cells, sums and functions each have a
    // wording of their own, so these two cover just the remaining numeric classes.
    const std::string B1 = "Nu pot converti de la currency la string";
    const std::string B2 = "Nu pot converti de la currency la boolean";
    // A position answers for its target in reference text, description and being stored, but
    // refuses conversions in its own words. A set of one takes its member's description, while a
    // set of two has none. A sum puts "Suma:" before its name.
    const Caz Cazuri[] = {
        {"stocata", Celula("01", "C1"), false, "Nu pot converti Currency la string",
         "Nu pot converti Currency la Boolean", "01/C1@BILANT@0001", true, "Bilant, linia 01, coloana Sold"},
        {"pozitie", Ref("02", "C2"), false, B1, B2, "02/C2@BILANT@0001", true, "Bilant, linia 02, coloana Rulaj"},
        {"set", Set({Ref("01", "C1"), Ref("02", "C1")}), false, B1, B2, "!!exp", false, ""},
        {"set de unul", Set({Ref("01", "C1")}), false, B1, B2, "!!exp", false, "Bilant, linia 01, coloana Sold"},
        {"constanta", TCellDataConst::Create(5), false, B1, B2, "!!exp", false, "constanta"},
        {"text", std::make_shared<TCellDataConstText>("abc"), true, "abc", "Nu stiu converti string la boolean",
         "!!expr", false, "constanta"},
        {"unar", std::make_shared<TCellDataUni>(Ref("01", "C1"), "-"), false, B1, B2, "!!exp", false, ""},
        {"binar", Bi(Ref("01", "C1"), "*", Ref("02", "C1"), "Produs"), false, B1, B2, "!!exp", false, "Produs"},
        {"suma", Compus(Ref("01", "C1"), "+", Ref("02", "C1"), "BILANT.Total"), false,
         "Nu pot converti currency la string", "Nu pot converti currency la boolean", "!!exp", false,
         "Suma: BILANT.Total"},
        {"suma fara nume", std::make_shared<TSumaDeCelule>(""), false, "Nu pot converti currency la string",
         "Nu pot converti currency la boolean", "!!exp", false, "Suma:"},
        {"functie", Functie(TBaseFuncCellData::DacaPlus, {Ref("01", "C1")}), false,
         "Nu pot converti currency in string", "Nu pot converti currency in boolean", "!!exp", false, "(func)"},
    };
    for (const Caz& C : Cazuri) {
        SCOPED_TRACE(C.Clasa);
        EXPECT_EQ(C.Celula->EsteText(), C.EsteText);
        // CaText returns a string or raises, and either outcome lands in the same expected column.
        EXPECT_EQ(TextSauEroare([&] { return C.Celula->CaText(); }), C.CaText);
        EXPECT_EQ(MesajLaCitire([&] { C.Celula->CaBoolean(); }), C.CaBoolean);
        EXPECT_EQ(C.Celula->TextReferinta(), C.TextReferinta);
        EXPECT_EQ(C.Celula->EsteCelulaStocata(), C.Stocata);
        EXPECT_EQ(C.Celula->Descriere(), C.Descriere);
    }
}

TEST_F(Celule, AStoredCellWritesIntoItsRowAndMarksTheBankModified) {
    PCelulaDate C = Celula("02", "C2");
    EXPECT_FALSE(C->EsteReadOnly());
    // The cell keeps no copy of the amount: the write shows up in the row's slot, and the bank
    // learns that it has changes to save.
    C->SetValoare(12345);
    EXPECT_EQ(Valoare("02", "C2"), 12345);
    EXPECT_EQ(C->Valoare(), 12345);
    EXPECT_TRUE(Banca_.Modificat());

    EXPECT_FALSE(C->EsteMarcata());
    C->Marcheaza();
    // The mark also lives in the row, under column index 1 for C2, and the cell reads it back from
    // there.
    EXPECT_TRUE(Linie("02").Marcat(1));
    EXPECT_TRUE(C->EsteMarcata());
}

TEST_F(Celule, TheRoundingModeReadsRoundedAndRefusesWrites) {
    PCelulaDate C = Celula("01", "C1");
    // Rounding has an interface of its own, reached by a cast. Cells that take no part in it give
    // null.
    auto Rotunjibila = std::dynamic_pointer_cast<ICelulaRotunjiri>(C);
    ASSERT_NE(Rotunjibila, nullptr);
    Valoare("01", "C1") = 125000;

    ModRotunjire() = true;
    // 12.5 rounds up to 13. With the inverted flag it goes the other way, to 12, while the stored
    // 125000 stays untouched.
    EXPECT_EQ(C->Valoare(), 130000);
    Rotunjibila->SetInversat(true);
    EXPECT_TRUE(Linie("01").Inversat(0));
    EXPECT_EQ(C->Valoare(), 120000);
    EXPECT_TRUE(C->EsteReadOnly());
    // In this mode the write is dropped without an error, and the bank is not marked as modified
    // by it.
    C->SetValoare(999);
    EXPECT_EQ(Valoare("01", "C1"), 125000);
    EXPECT_FALSE(Banca_.Modificat());
    // Through a reference, as every formula reads.
    EXPECT_EQ(Ref("01", "C1")->Valoare(), 120000);
    EXPECT_TRUE(Ref("01", "C1")->EsteReadOnly());

    ModRotunjire() = false;
    EXPECT_EQ(C->Valoare(), 125000);
    // Leaving the mode brings back the exact amount but keeps the flag, ready for the next time
    // the mode is on.
    EXPECT_TRUE(Rotunjibila->GetInversat());
}

TEST_F(Celule, IdentityAndTheCostOfAFlip) {
    auto Rotunjibila = [&](const PCelulaDate& C) { return std::dynamic_pointer_cast<ICelulaRotunjiri>(C); };
    // A second cell object at the same position is the same cell for the rounding pass.
    auto Alta = std::make_shared<TCelulaDateBazaImp>(&Linie("01"), 0);
    // The identity comes from the row and the column, not from the object's address, so two
    // objects at one position agree while another row or column differs.
    EXPECT_EQ(Rotunjibila(Celula("01", "C1"))->IdCelula(), Alta->IdCelula());
    EXPECT_NE(Rotunjibila(Celula("01", "C1"))->IdCelula(), Rotunjibila(Celula("02", "C1"))->IdCelula());
    EXPECT_NE(Rotunjibila(Celula("01", "C1"))->IdCelula(), Rotunjibila(Celula("01", "C2"))->IdCelula());
    EXPECT_EQ(Rotunjibila(Ref("01", "C1")), nullptr);

    struct Caz {
        Currency Valoare, Cost;
    };
    // The expected costs follow the remainder by 10000, taken with its sign. From 5000 up the cost
    // is the remainder itself, and below that it is 10000 less the remainder. So 7000 costs 7000,
    // 3000 costs 7000, an exact 20000 costs a full 10000, and -16000, with remainder -6000, costs
    // 16000.
    for (const Caz& C : {Caz{7000, 7000}, Caz{3000, 7000}, Caz{4000, 6000}, Caz{5000, 5000}, Caz{20000, 10000},
                         Caz{-16000, 16000}, Caz{-4000, 14000}}) {
        Valoare("03", "C2") = C.Valoare;
        ModRotunjire() = C.Valoare < 0; // the cost reads the raw value in either mode
        EXPECT_EQ(Rotunjibila(Celula("03", "C2"))->CostInversare(), C.Cost) << C.Valoare;
    }
}

TEST_F(Celule, AReferenceFollowsTheCellAtItsPosition) {
    PCelulaDate R = Ref("03", "C1");
    Valoare("03", "C1") = 40000;
    EXPECT_EQ(R->Valoare(), 40000);
    R->SetValoare(70000);
    EXPECT_EQ(Valoare("03", "C1"), 70000);

    // A formula takes the position: the reference now reads and writes through it.
    Valoare("01", "C1") = 10000;
    Valoare("02", "C1") = 20000;
    // Only the cell at the position is replaced; the 70000 in the slot beneath stays. The
    // reference made earlier is not rebuilt, yet from now on it answers as the sum: 10000 + 20000.
    Celula("03", "C1") = Compus(Ref("01", "C1"), "+", Ref("02", "C1"), "Total");
    EXPECT_EQ(R->Valoare(), 30000);
    EXPECT_TRUE(R->EsteReadOnly());
    EXPECT_FALSE(R->EsteCelulaStocata());
    EXPECT_EQ(R->Descriere(), "Suma: Total");
    // The sum is read-only, so the write is dropped and does not fall through to the hidden amount
    // under it.
    R->SetValoare(5);
    EXPECT_EQ(Valoare("03", "C1"), 70000);
    // The mark goes through the reference to the sum and on to the positions it adds up.
    R->Marcheaza();
    EXPECT_TRUE(Linie("01").Marcat(0) && Linie("02").Marcat(0));
}

TEST_F(Celule, ACircularReferenceFailsOnEveryRead) {
    // Row 01 refers to itself; rows 02 and 03 refer to each other.
    Celula("01", "C1") = Compus(Ref("01", "C1"), "+", TCellDataConst::Create(1));
    Celula("02", "C2") = Ref("03", "C2");
    Celula("03", "C2") = Compus(Ref("02", "C2"), "-", TCellDataConst::Create(1));
    // The second round shows that the failure repeats and that no partial result is remembered
    // from the first.
    for (int Citire = 0; Citire < 2; ++Citire) {
        EXPECT_EQ(MesajLaCitire([&] { Ref("01", "C1")->Valoare(); }), "Referinta circulara");
        // Reading 02 enters 03, whose sum asks for 02 again while 02 is still being evaluated, and
        // that is what raises.
        EXPECT_EQ(MesajLaCitire([&] { Ref("02", "C2")->Valoare(); }), "Referinta circulara");
        // Starting from the cell itself skips the reference that flags its position, so the walk
        // goes 02, then 03, and is caught on the second visit to 02.
        EXPECT_EQ(MesajLaCitire([&] { Celula("03", "C2")->Valoare(); }), "Referinta circulara");
    }
    // The error passes through several nested reads, and each must clear its flag on the way out.
    // One left set would make a later, valid read look circular.
    for (const TLinieDate& L : Bilant_->Linii())
        EXPECT_TRUE(L.NumarSloturi() == 2 && !L.InEvaluare(0) && !L.InEvaluare(1)) << L.Cod();

    // Another error clears the flags on its way out too.
    Celula("03", "C1") = Bi(TCellDataConst::Create(5), "/", TCellDataConst::Create(0));
    EXPECT_EQ(MesajLaCitire([&] { Ref("03", "C1")->Valoare(); }), "Floating point division by zero");
    EXPECT_FALSE(Linie("03").InEvaluare(0));
    // The same position read twice in one formula, not nested, is no cycle.
    Valoare("02", "C1") = 10000;
    // The first read clears its flag before the second begins, so both terms count: 10000 + 10000.
    EXPECT_EQ(Compus(Ref("02", "C1"), "+", Ref("02", "C1"))->Valoare(), 20000);
}

TEST_F(Celule, ASetOfCellsAddsItsMembers) {
    Valoare("01", "C1") = 10000;
    Valoare("02", "C1") = 25000;
    Valoare("03", "C1") = -5000;
    PCelulaDate Trei = Set({Ref("01", "C1"), Ref("02", "C1"), Ref("03", "C1")});
    // 10000 + 25000 - 5000.
    EXPECT_EQ(Trei->Valoare(), 30000);
    // With several members there is no single place for a written amount, so the set is read-only
    // and drops it.
    EXPECT_TRUE(Trei->EsteReadOnly());
    Trei->SetValoare(1);
    EXPECT_EQ(Valoare("01", "C1"), 10000);
    Trei->Marcheaza();
    EXPECT_TRUE(Linie("03").Marcat(0));

    // A set of one stands for its member and passes writes on to it.
    PCelulaDate Unul = Set({Ref("02", "C2")});
    EXPECT_FALSE(Unul->EsteReadOnly());
    Unul->SetValoare(42);
    EXPECT_EQ(Valoare("02", "C2"), 42);

    // An empty set is worth 0, which makes it a zero divisor in a formula. Writing to it is
    // harmless but has no effect.
    PCelulaDate Gol = std::make_shared<TListaCeluleDateBazaImp>();
    EXPECT_EQ(Gol->Valoare(), 0);
    EXPECT_TRUE(Gol->EsteReadOnly());
    EXPECT_NO_THROW(Gol->SetValoare(1));
}

TEST_F(Celule, ConstantsAndText) {
    PCelulaDate Cinci = TCellDataConst::Create(5);
    // The constant is given as a whole number and read in ten-thousandths: 5 becomes 50000. Its
    // explanation still shows the plain "5".
    EXPECT_EQ(Cinci->Valoare(), 50000);
    EXPECT_TRUE(Cinci->EsteReadOnly());
    // Writing and marking are silently ignored here, whereas the text constant below raises on a
    // write.
    Cinci->SetValoare(1);
    Cinci->Marcheaza();
    EXPECT_FALSE(Cinci->EsteMarcata());
    EXPECT_EQ(Explica(Cinci), (std::vector<std::string>{"5"}));
    // 2^62 fits in 64 bits, but ten thousand times as much does not, so the scaling has to raise
    // instead of wrapping round.
    EXPECT_THROW(TCellDataConst::Create(std::int64_t{1} << 62)->Valoare(), EDepasireBani);

    PCelulaDate Text = std::make_shared<TCellDataConstText>("abc");
    EXPECT_EQ(MesajLaCitire([&] { Text->Valoare(); }), "Nu stiu converti string la currency");
    EXPECT_EQ(MesajLaCitire([&] { Text->SetValoare(1); }), "Constantele sunt read-only");
    EXPECT_TRUE(Text->EsteReadOnly());
    // The start depth of 5 is already past the maximum of 2, yet a text still shows itself, since
    // it has nothing to open.
    EXPECT_EQ(Explica(Text, 5, 2), (std::vector<std::string>{"abc"}));
    // A text fails when the formula that uses it is read.
    EXPECT_EQ(MesajLaCitire([&] { Bi(Text, "*", Cinci)->Valoare(); }), "Nu stiu converti string la currency");
}

TEST_F(Celule, TheUnaryOperatorPassesWritesOn) {
    Valoare("01", "C1") = 30000;
    struct Caz {
        const char* Operator;
        Currency Citit;
        Currency Stocat; // after writing 100 through the operator
    };
    // Of these operators just "-" changes the sign, and it does so both ways: writing 100 stores
    // -100, so the next read gives 100. "not" and "neg" pass the amount through unchanged.
    for (const Caz& C : {Caz{"-", -30000, -100}, Caz{"not", 30000, 100}, Caz{"neg", 30000, 100}}) {
        // The previous case wrote through the operator, so the amount is set again.
        Valoare("01", "C1") = 30000;
        PCelulaDate Unar = std::make_shared<TCellDataUni>(Ref("01", "C1"), C.Operator);
        EXPECT_EQ(Unar->Valoare(), C.Citit) << C.Operator;
        EXPECT_FALSE(Unar->EsteReadOnly());
        Unar->SetValoare(100);
        EXPECT_EQ(Valoare("01", "C1"), C.Stocat) << C.Operator;
    }
    // Over a read-only operand the write goes nowhere.
    PCelulaDate PesteSuma = std::make_shared<TCellDataUni>(Compus(Ref("01", "C1"), "+", Ref("02", "C1")), "-");
    EXPECT_TRUE(PesteSuma->EsteReadOnly());
    PesteSuma->SetValoare(7);
    // 100 is what the last case of the loop stored, so the refused 7 has left no trace.
    EXPECT_EQ(Valoare("01", "C1"), 100);
    // The smallest 64-bit amount has no positive counterpart. Negating it raises before anything
    // is stored, and the slot keeps its 0.
    EXPECT_THROW(std::make_shared<TCellDataUni>(Ref("02", "C2"), "-")->SetValoare(std::numeric_limits<Currency>::min()),
                 EDepasireBani);
    EXPECT_EQ(Valoare("02", "C2"), 0);
}

TEST_F(Celule, BinaryOperatorsComputeWhenRead) {
    struct Caz {
        Currency A;
        const char* Operator;
        Currency B;
        Currency Rezultat;
    };
    // Results are rounded to the nearest ten-thousandth: 2/3 gives 6667, and 0.0003 * 0.5 is 1.5
    // ten-thousandths, so 2. "%" is whole division, like "div", and not a remainder. "div" and
    // "mod" first drop the fractions of both operands: -7.5 by 2 is worked as -7 by 2, giving -3
    // and -1, and 7.5 by 2.5 as 7 by 2, giving 3 and 1.
    const Caz Cazuri[] = {
        {10000, "/", 30000, 3333},
        {20000, "/", 30000, 6667},
        {15000, "*", 15000, 22500},
        {12500, "*", 20000, 25000},
        {3, "*", 5000, 2},
        {70000, "%", 20000, 30000},
        {70000, "div", 20000, 30000},
        {70000, "mod", 20000, 10000},
        {-75000, "div", 20000, -30000},
        {-75000, "mod", 20000, -10000},
        {75000, "div", 25000, 30000},
        {75000, "mod", 25000, 10000},
        {10000, "+", 20000, 30000},
        {10000, "-", 20000, -10000},
    };
    for (const Caz& C : Cazuri) {
        Valoare("01", "C1") = C.A;
        Valoare("02", "C1") = C.B;
        PCelulaDate Nod = Bi(Ref("01", "C1"), C.Operator, Ref("02", "C1"));
        EXPECT_EQ(Nod->Valoare(), C.Rezultat) << C.A << " " << C.Operator << " " << C.B;
        EXPECT_TRUE(Nod->EsteReadOnly());
        // A result cannot be written back to two operands, so the write is ignored.
        Nod->SetValoare(1);
        EXPECT_EQ(Valoare("01", "C1"), C.A);
    }

    // Errors surface when the cell is read, not when it is built.
    PCelulaDate Impartire = Bi(TCellDataConst::Create(5), "/", Ref("03", "C1"));
    EXPECT_EQ(MesajLaCitire([&] { Impartire->Valoare(); }), "Floating point division by zero");
    Valoare("03", "C1") = 20000;
    EXPECT_EQ(Impartire->Valoare(), 25000);
    // Zero over zero has a different message from five over zero, and whole division, on the next
    // check, has a third.
    EXPECT_EQ(MesajLaCitire([&] { Bi(TCellDataConst::Create(0), "/", TCellDataConst::Create(0))->Valoare(); }),
              "Invalid floating point operation");
    // The empty set counts as 0, so it is the divisor that fails here.
    EXPECT_EQ(MesajLaCitire([&] { Bi(TCellDataConst::Create(7), "mod", Set({}))->Valoare(); }), "Division by zero");
    EXPECT_EQ(MesajLaCitire([&] { Bi(TCellDataConst::Create(7), "^", TCellDataConst::Create(2))->Valoare(); }),
              "Nu cunosc operatorul ^");
    // Both operands fit once scaled: 9 * 10^18 is still under 2^63, about 9.22 * 10^18. Only their
    // product leaves the range.
    EXPECT_EQ(MesajLaCitire([&] {
                  Bi(TCellDataConst::Create(900000000000000), "*", TCellDataConst::Create(900000000000000))->Valoare();
              }),
              "Depasire de capacitate in calculul valorilor");

    PCelulaDate Produs = Bi(Ref("01", "C1"), "*", Ref("02", "C2"));
    PCelulaDate S, D;
    std::string Op;
    // Hands the operands and the operator out through its arguments and reports by its result
    // whether it did.
    EXPECT_TRUE(std::dynamic_pointer_cast<IOperatieBinara>(Produs)->Operanzi(S, D, Op));
    EXPECT_EQ(Op, "*");
    EXPECT_EQ(S->TextReferinta(), "01/C1@BILANT@0001");
    Produs->Marcheaza();
    EXPECT_TRUE(Linie("01").Marcat(0) && Linie("02").Marcat(1));
}

// Signs of a sum's terms, with the text of each term's position.
std::vector<std::string> Termeni(const PCelulaDate& Celula) {
    auto Serie = std::dynamic_pointer_cast<ISerieSuma>(Celula);
    // A cell that is not a sum gives this marker, so a formula that failed to flatten shows up as
    // a mismatch and not as a null access.
    if (!Serie)
        return {"(nu este suma)"};
    std::vector<std::string> Rezultat;
    for (int I = 0; I < Serie->Numar(); ++I)
        Rezultat.push_back((Serie->Termen(I)->Plus() ? "+" : "-") + Serie->Termen(I)->Celula()->TextReferinta());
    return Rezultat;
}

TEST_F(Celule, PlusAndMinusBecomeAFlatSum) {
    PCelulaDate A = Ref("01", "C1"), B = Ref("02", "C1"), C = Ref("03", "C1");
    struct Caz {
        const char* Formula;
        PCelulaDate Celula;
        std::vector<std::string> Termeni;
    };
    // A minus before brackets turns the signs inside: in {a}-({b}-{c}) the last term meets two
    // minuses and becomes plus. A product is not opened. It stays one term, shown as "!!exp"
    // because it has no position of its own.
    const Caz Cazuri[] = {
        {"{a}+{b}-{c}",
         Compus(Compus(A, "+", B), "-", C),
         {"+01/C1@BILANT@0001", "+02/C1@BILANT@0001", "-03/C1@BILANT@0001"}},
        {"{a}-({b}-{c})",
         Compus(A, "-", Compus(B, "-", C)),
         {"+01/C1@BILANT@0001", "-02/C1@BILANT@0001", "+03/C1@BILANT@0001"}},
        // Operands still binary are flattened when the outer node is.
        {"{a}-({b}+{c}), interior nebucat",
         Compus(A, "-", Bi(B, "+", C)),
         {"+01/C1@BILANT@0001", "-02/C1@BILANT@0001", "-03/C1@BILANT@0001"}},
        {"{a}*{b}+{c}", Compus(Bi(A, "*", B), "+", C), {"+!!exp", "+03/C1@BILANT@0001"}},
    };
    for (const Caz& K : Cazuri)
        EXPECT_EQ(Termeni(K.Celula), K.Termeni) << K.Formula;

    PCelulaDate Produs = Bi(A, "*", B);
    EXPECT_EQ(std::dynamic_pointer_cast<IOperatieBinara>(Produs)->CaSerie(), Produs);

    // The flat sum reads the values current at each read; writes do nothing.
    PCelulaDate Suma = Cazuri[0].Celula;
    // The name is the one given to the outermost node, here the helper's default.
    EXPECT_EQ(std::dynamic_pointer_cast<TSumaDeCelule>(Suma)->NumeFormula(), "F");
    Valoare("01", "C1") = 10000;
    Valoare("02", "C1") = 20000;
    Valoare("03", "C1") = 5000;
    EXPECT_EQ(Suma->Valoare(), 25000);
    Valoare("02", "C1") = 0;
    // 10000 + 0 - 5000, with no rebuilding after the change.
    EXPECT_EQ(Suma->Valoare(), 5000);
    Suma->SetValoare(100);
    EXPECT_EQ(Valoare("01", "C1"), 10000);
    EXPECT_FALSE(Suma->EsteMarcata());
    Suma->Marcheaza();
    EXPECT_TRUE(Suma->EsteMarcata() && Linie("03").Marcat(0));
}

// Whichever way a flat sum of positions is read, it is worth its terms added in order: the
// first running total out of range raises, even where the final total would fit.
TEST_F(Celule, AFlatSumOfPositionsIsWorthItsTermsAddedInOrder) {
    constexpr Currency Max = std::numeric_limits<Currency>::max();
    constexpr Currency Min = std::numeric_limits<Currency>::min();
    const std::string Depasire = "Depasire de capacitate in calculul valorilor";
    // One term of the sum: its sign, and the amount its position is worth.
    struct Termen {
        bool Plus;
        Currency Valoare;
        // The position holds a computed cell of that value instead of a stored one.
        bool Inlocuita = false;
    };
    struct Caz {
        const char* Nume;
        std::vector<Termen> Termeni;
        std::string Asteptat;
        bool Rotunjire = false;
    };
    // 10000 - 30000 + 5 is -19995. Max / 2 is 2^62 - 1, so two of them fit and the third does not.
    // Max + Max + 2 is 2^64, which wraps to 0 and would fool a check of the final figure alone.
    // Min can be subtracted from -1, giving Max, but not from the starting 0, so it may not be
    // negated first. In the rounding mode each term is rounded before adding: 10000 + 30000 -
    // 20000.
    const Caz Cazuri[] = {
        {"small terms, some subtracted", {{true, 10000}, {false, 30000}, {true, 5}}, "-19995"},
        {"up to the top of the range", {{true, Max - 1}, {true, 1}}, std::to_string(Max)},
        {"down to the bottom of the range", {{false, Max}, {false, 1}}, std::to_string(Min)},
        {"three terms just under 2^62", {{true, Max / 2}, {true, Max / 2}, {true, Max / 2}}, Depasire},
        {"a running total out of range, the final one in", {{true, Max}, {true, 1}, {false, 1}}, Depasire},
        {"a total of 0 modulo 2^64", {{true, Max}, {true, Max}, {true, 2}}, Depasire},
        {"the minimum subtracted", {{false, Min}}, Depasire},
        {"the minimum subtracted from -1", {{true, -1}, {false, Min}}, std::to_string(Max)},
        {"the minimum less itself", {{true, Min}, {false, Min}}, "0"},
        {"a replaced position among stored ones", {{true, 10}, {false, 20}, {true, 7, true}, {true, 5}}, "2"},
        {"a replaced position takes the running total out of range",
         {{true, Max}, {true, 1, true}, {false, 5}},
         Depasire},
        {"the rounding mode", {{true, 12345}, {true, 26000}, {false, 15000}}, "20000", true},
    };
    // Static so that it outlives the tables made from it, which stay in the fixture's unit after
    // the test body ends. Four rows are enough for the longest case.
    static const TSablonDeTest Sablon({{"C1", ""}, {"C2", ""}}, {{"1", ""}, {"2", ""}, {"3", ""}, {"4", ""}});
    // The terms down one column, across two (each term's flags at another distance from its
    // value), and followed by a cell (a sum that is not all positions).
    struct Asezare {
        const char* Nume;
        bool DouaColoane;
        bool ApoiOCelula;
    };
    const Asezare Asezari[] = {
        {"one column", false, false}, {"two columns", true, false}, {"then a cell", false, true}};
    int Tabele = 0;
    for (const Caz& K : Cazuri) {
        for (const Asezare& A : Asezari) {
            SCOPED_TRACE(std::string(K.Nume) + ", " + A.Nume);
            // All the tables go into one unit, which refuses a repeated id, so a running number
            // keeps them apart.
            TTabelDate& Tabel = CreeazaTabel(*Unitate_, "T" + std::to_string(++Tabele), Sablon);
            auto Suma = std::make_shared<TSumaDeCelule>("F");
            for (std::size_t I = 0; I < K.Termeni.size(); ++I) {
                const Termen& T = K.Termeni[I];
                TLinieDate& Linie = Tabel.Linii().Linie(static_cast<int>(I));
                // In the two-column layout odd terms go to C2, so neighbouring terms do not lie at
                // a constant distance in memory.
                const int Coloana = Tabel.IndexColoana(A.DouaColoane && I % 2 ? "C2" : "C1");
                // The amount is put in column C2 of BILANT and the position gets a reference to
                // it. Term 2 with 7, for example, reads BILANT 03/C2. The position's own slot is
                // left without that amount, so a sum that read the slot directly would be wrong.
                if (T.Inlocuita) {
                    Valoare("0" + std::to_string(I + 1), "C2") = T.Valoare;
                    Linie.InlocuiesteCelula(Coloana, Ref("0" + std::to_string(I + 1), "C2"));
                } else {
                    Linie.SetValoareDirect(Coloana, T.Valoare);
                }
                // A position is added as row and column index, so the sum can tell it apart from a
                // term given as a cell.
                Suma->AdaugaPozitie(T.Plus, Linie, Coloana);
            }
            // Adding 0 leaves the expected total alone but makes the sum a mixed one, which must
            // give the same answer and the same errors.
            if (A.ApoiOCelula)
                Suma->Adauga(true, TCellDataConst::Create(0));
            // The mode is on just for the read and off again before the next table is filled. An
            // error cannot skip the second assignment, since TextSauEroare turns it into text.
            ModRotunjire() = K.Rotunjire;
            EXPECT_EQ(TextSauEroare([&] { return std::to_string(Suma->Valoare()); }), K.Asteptat);
            ModRotunjire() = false;
        }
    }

    // A sign set afterwards counts as well.
    TTabelDate& Tabel = CreeazaTabel(*Unitate_, "SEMNE", Sablon);
    auto Suma = std::make_shared<TSumaDeCelule>("F");
    for (int I = 0; I < 2; ++I) {
        Tabel.Linii().Linie(I).SetValoareDirect(0, 10 * (I + 1));
        Suma->AdaugaPozitie(true, Tabel.Linii().Linie(I), 0);
    }
    // The terms are 10 and 20. With the second one's sign turned the sum is -10, and turning it
    // back gives 30, so the sign in force at the read is what counts.
    Suma->Termen(1)->SetPlus(false);
    EXPECT_EQ(Suma->Valoare(), -10);
    Suma->Termen(1)->SetPlus(true);
    EXPECT_EQ(Suma->Valoare(), 30);
}

TEST_F(Celule, BuiltInFunctions) {
    struct Caz {
        const char* Apel;
        int Tip;
        std::vector<std::int64_t> Argumente;
        Currency Rezultat;
    };
    // daca_plus gives its argument if it is positive and 0 otherwise. sold_debitor is the first
    // less the second, but not below 0, and sold_creditor the same the other way round.
    // sold_plusminus keeps the sign: 3 - 10 is -7. Arguments past the needed ones do not change
    // the result, as with the 99.
    const Caz Cazuri[] = {
        {"daca_plus(5)", TBaseFuncCellData::DacaPlus, {5}, 50000},
        {"daca_plus(0)", TBaseFuncCellData::DacaPlus, {0}, 0},
        {"daca_plus(1, 2)", TBaseFuncCellData::DacaPlus, {1, 2}, 10000},
        {"sold_debitor(10, 3)", TBaseFuncCellData::SoldDebitor, {10, 3}, 70000},
        {"sold_debitor(3, 10)", TBaseFuncCellData::SoldDebitor, {3, 10}, 0},
        {"sold_creditor(10, 3)", TBaseFuncCellData::SoldCreditor, {10, 3}, 0},
        {"sold_creditor(3, 10)", TBaseFuncCellData::SoldCreditor, {3, 10}, 70000},
        {"sold_plusminus(3, 10)", TBaseFuncCellData::SoldPlusMinus, {3, 10}, -70000},
        {"sold_plusminus(10, 3, 99)", TBaseFuncCellData::SoldPlusMinus, {10, 3, 99}, 70000},
    };
    for (const Caz& C : Cazuri) {
        std::vector<PCelulaDate> Argumente;
        for (std::int64_t N : C.Argumente)
            Argumente.push_back(TCellDataConst::Create(N));
        PCelulaDate Apel = Functie(C.Tip, Argumente);
        EXPECT_EQ(Apel->Valoare(), C.Rezultat) << C.Apel;
        EXPECT_TRUE(Apel->EsteReadOnly()) << C.Apel;
    }
    // daca_plus(-5), with the negative value from a unary minus as the compiler builds it.
    EXPECT_EQ(Functie(1, {std::make_shared<TCellDataUni>(TCellDataConst::Create(5), "-")})->Valoare(), 0);

    // Extra arguments are marked with the others.
    PCelulaDate Apel = Functie(TBaseFuncCellData::DacaPlus, {Ref("01", "C1"), Ref("02", "C2")});
    Apel->Marcheaza();
    EXPECT_TRUE(Linie("02").Marcat(1));

    // Too few arguments are accepted when the call is built and reported when it is read, with the
    // function's name and the number it needs.
    EXPECT_EQ(MesajLaCitire([&] { Functie(TBaseFuncCellData::DacaPlus, {})->Valoare(); }),
              "Functia \"daca_plus\" are nevoie de 1 argument");
    EXPECT_EQ(MesajLaCitire([&] { Functie(TBaseFuncCellData::SoldCreditor, {Ref("01", "C1")})->Valoare(); }),
              "Functia \"sold_creditor\" are nevoie de 2 argumente");
    // An unknown kind of function, unlike an unknown operator, is refused by the constructor, so
    // no such cell can exist.
    EXPECT_THROW(Functie(5, {}), std::invalid_argument);
}

TEST_F(Celule, TheExplanationOfEachClass) {
    PCelulaDate A = Ref("01", "C1"), B = Ref("02", "C1"), C = Ref("03", "C1");
    struct Caz {
        const char* Formula;
        PCelulaDate Celula;
        int Adancime;
        std::vector<std::string> Elemente;
    };
    // Below the maximum depth a cell opens into its parts. At the maximum a product or a set gives
    // one pointer to itself, shown by its description, while a function adds nothing. Two simple
    // operands merge into one "op(...)". Once a side needs more than one element, as a sum does,
    // the product is written out between brackets instead.
    const Caz Cazuri[] = {
        {"stocata la orice adancime", Celula("01", "C1"), 7, {"[01/C1@BILANT@0001]"}},
        {"referinta", A, 0, {"[01/C1@BILANT@0001]"}},
        {"referinta la maxim: tinta ei", A, 2, {"[01/C1@BILANT@0001]"}},
        {"{a}+{b}-{c}",
         Compus(Compus(A, "+", B), "-", C),
         0,
         {"+ [01/C1@BILANT@0001]", "+ [02/C1@BILANT@0001]", "- [03/C1@BILANT@0001]"}},
        {"2*{a}", Bi(TCellDataConst::Create(2), "*", A), 0, {"op(2 * [01/C1@BILANT@0001])"}},
        {"{a}*{b}", Bi(A, "*", B), 0, {"op([01/C1@BILANT@0001] * [02/C1@BILANT@0001])"}},
        {"({a}*{b})*({b}+{c})",
         Bi(Bi(A, "*", B), "*", Compus(B, "+", C)),
         0,
         {"(", "op([01/C1@BILANT@0001] * [02/C1@BILANT@0001])", "*", "+ [02/C1@BILANT@0001]", "+ [03/C1@BILANT@0001]",
          ")"}},
        {"binar la maxim", Bi(A, "/", B, "Cat"), 2, {"[<Cat>]"}},
        {"-{a}", std::make_shared<TCellDataUni>(A, "-"), 0, {"-", "[01/C1@BILANT@0001]"}},
        {"set de trei", Set({A, B, C}), 0, {"[01/C1@BILANT@0001]", "[02/C1@BILANT@0001]", "[03/C1@BILANT@0001]"}},
        {"set la maxim", Set({A, B}), 2, {"[<>]"}},
        {"set gol", Set({}), 0, {"0"}},
        {"sold_debitor({a},{b})",
         Functie(2, {A, B}),
         0,
         {"func", "(", "[01/C1@BILANT@0001]", ",", "[02/C1@BILANT@0001]", ")"}},
        {"functie la maxim", Functie(2, {A, B}), 2, {}},
        // Three levels deep: the walk stops with a pointer to the node reached at depth 2.
        {"-(-(-{a}))",
         std::make_shared<TCellDataUni>(std::make_shared<TCellDataUni>(std::make_shared<TCellDataUni>(A, "-"), "-"),
                                        "-"),
         0,
         {"-", "-", "[<>]"}},
    };
    // The walk starts at the case's depth and stops at the default maximum of 2.
    for (const Caz& K : Cazuri)
        EXPECT_EQ(Explica(K.Celula, K.Adancime), K.Elemente) << K.Formula;

    // Pointers hold the cells themselves: the set at the maximum points to the set.
    ListaDeTest Lista;
    PCelulaDate Doi = Set({A, B});
    Doi->ConstruiesteReferinte(Lista, 2, 2);
    // The comparison is of pointers, so a copy of the set with the same members would not pass.
    EXPECT_EQ(Lista.Celule.at(0), Doi);
}

} // namespace

} // namespace kpv
