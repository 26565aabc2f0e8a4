/*
 * Checks how formula text becomes a tree of cells, using the small bank set up by the base
 * fixture. Tests compile a formula under a fixed name, then look at the kind of cell produced, its
 * value or its error message. Many change the bank after compiling, because a compiled cell reads
 * the positions it refers to each time its value is asked for. Errors come at two moments, when
 * the formula is compiled or when its value is read, and the tests keep the two apart. Amounts are
 * in ten-thousandths, so 35000 means 3.5.
 */
#include "tests/core/BancaReferinte.h"

#include "core/bank/TCellDataBi.h"
#include "core/bank/TCelulaDateBazaImpDyn.h"
#include "core/bank/TSumaDeCelule.h"
#include "core/cells/HelperRotunjiri.h"
#include "core/cells/TCellDataConst.h"
#include "core/cells/TCellDataConstText.h"
#include "core/cells/TCellDataUni.h"
#include "core/formula/EFormula.h"
#include "core/formula/TParserExp.h"
#include "support/Asteptari.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

namespace kpv {

namespace {

class CompilatorFormule : public BancaReferinte {
protected:
    PCelulaDate Compileaza(const std::string& Text, bool Tolerant = false) {
        // The fixed name turns up again in the descriptions and formula names that the tests
        // compare.
        return Banca_.CompileazaExpresie(Text, "Formula test", Tolerant);
    }
    std::string EroareLaCompilare(const std::string& Text, bool Tolerant = false) {
        return MesajulErorii([&] { Compileaza(Text, Tolerant); });
    }
    // Reads the bank at the moment of the call, so an expectation written with it follows earlier
    // changes to the position. Tests that need a fixed number store one first.
    Currency V(const std::string& Linie, const std::string& Coloana = "C1") {
        return Valoare("0001", "BILANT", Linie, Coloana);
    }
    // "+row" or "-row" per term of a sum of BILANT C1 positions of unit 0001.
    std::vector<std::string> Termeni(const PCelulaDate& Celula) {
        const auto Suma = std::dynamic_pointer_cast<TSumaDeCelule>(Celula);
        std::vector<std::string> Rezultat;
        // The marker is returned in place of a list, so that a comparison fails with a readable
        // text and no null pointer is used.
        if (!Suma)
            return {"(nu e suma)"};
        for (int I = 0; I < Suma->Numar(); ++I) {
            const auto Termen = Suma->Termen(I);
            const auto Pozitie = std::dynamic_pointer_cast<TCelulaDateBazaImpDyn>(Termen->Celula());
            // A term that points to a position is shown by its row code alone; its column, table
            // and unit are dropped. Other terms are shown by their description.
            const std::string Ce = Pozitie ? Pozitie->Linie()->Cod() : Termen->Celula()->Descriere();
            Rezultat.push_back((Termen->Plus() ? "+" : "-") + Ce);
        }
        return Rezultat;
    }
};

TEST_F(CompilatorFormule, ValuesOfCompiledFormulas) {
    const Currency U = Bani::Scala;
    const struct {
        std::string Formula;
        Currency Asteptat;
    } Cazuri[] = {
        {"5", 5 * U},
        {"007", 7 * U},
        {"-5", -5 * U},
        {"not 5", 5 * U},
        {"2*3+4", 10 * U},
        {"10-2-3", 5 * U},
        {"10-(2-3)", 11 * U},
        {"7/2", 35000},
        {"7 div 2", 3 * U},
        {"7%2", 3 * U},
        {"7 mod 2", 1 * U},
        {"{01/c1@bilant@0001}*2", 2 * V("01")},
        {"{01/*@bilant@0001}-{01/c2@bilant@0001}", V("01")},
        {"({01/c1@bilant@0001}+{02/c1@bilant@0001})*0", 0},
    };
    for (const auto& Caz : Cazuri) {
        SCOPED_TRACE(Caz.Formula);
        EXPECT_EQ(Compileaza(Caz.Formula)->Valoare(), Caz.Asteptat);
    }
}

TEST_F(CompilatorFormule, AChainOfPlusAndMinusIsOneFlatSumNamedAfterTheFormula) {
    const PCelulaDate C = Compileaza("{01/c1@bilant@0001}+{02/c1@bilant@0001}-{03/c1@bilant@0001}");
    EXPECT_EQ(Termeni(C), (std::vector<std::string>{"+01", "+02", "-03"}));
    EXPECT_EQ(C->Descriere(), "Suma: Formula test");
    EXPECT_TRUE(C->EsteReadOnly());
    EXPECT_EQ(C->Valoare(), V("01") + V("02") - V("03"));

    // Writes straight into the stored amount after compiling; the sum must show the new value
    // without being compiled again.
    Valoare("0001", "BILANT", "02", "C1") = Bani::DinUnitati(1000);
    EXPECT_EQ(C->Valoare(), V("01") + Bani::DinUnitati(1000) - V("03"));

    // A term follows whatever now occupies its position, and the rounding mode.
    Celula("0001", "BILANT", "03", "C1") = Compileaza("5");
    EXPECT_EQ(C->Valoare(), V("01") + Bani::DinUnitati(1000) - Bani::DinUnitati(5));
    Valoare("0001", "BILANT", "01", "C1") = 15000;
    // With rounding on, 1.5 counts as 2, so the sum is 2 + 1000 - 5 = 997. The value is kept in a
    // variable and the mode switched off before the check, because the mode is not part of the
    // cell and would go on affecting later reads.
    ModRotunjire() = true;
    const Currency Rotunjita = C->Valoare();
    ModRotunjire() = false;
    EXPECT_EQ(Rotunjita, Bani::DinUnitati(2 + 1000 - 5));
}

TEST_F(CompilatorFormule, AChainOfAHundredThousandTermsIsOneFlatSum) {
    // Terms alternate +01, -02, +03, ...: 100,000 of them, far past the nesting bound.
    const int Numar = 100000;
    std::string Text = "{01/c1@bilant@0001}";
    for (int I = 1; I < Numar; ++I)
        Text += I % 3 == 1 ? "-{02/c1@bilant@0001}" : (I % 3 == 2 ? "+{03/c1@bilant@0001}" : "+{01/c1@bilant@0001}");
    const PCelulaDate Celula = Compileaza(Text);
    const auto Suma = std::dynamic_pointer_cast<TSumaDeCelule>(Celula);
    ASSERT_TRUE(Suma);
    ASSERT_EQ(Suma->Numar(), Numar);
    // Rows 01, 02 and 03 take turns, starting with 01. Of 100,000 terms, row 01 gets 100002 / 3 =
    // 33334, and rows 02 and 03 get 33333 each, which is what the integer divisions give.
    const Currency Fiecare = (Numar + 2) / 3;
    EXPECT_EQ(Celula->Valoare(), Fiecare * V("01") - (Numar + 1) / 3 * V("02") + Numar / 3 * V("03"));

    // The tree prints back as one chain that parses again.
    const auto Arbore = TParserExp::Analizeaza(Text);
    // Depth 2 means the chain is one node with its operands directly below it. A tree with one
    // level per operator would go far past the limit.
    EXPECT_EQ(Arbore->Adancime(), 2);
    // Compares the printed form with the print of its own parse, not with the source text, which
    // may be spaced or bracketed differently.
    EXPECT_EQ(TParserExp::Analizeaza(Arbore->Tipareste())->Tipareste(), Arbore->Tipareste());

    // Real nesting is still bounded.
    const std::string Adanc = std::string(1025, '(') + "{01/c1@bilant@0001}" + std::string(1025, ')');
    EXPECT_EQ(EroareLaCompilare(Adanc), "Expresia are prea multe niveluri (cel mult 1024)");
}

TEST_F(CompilatorFormule, ParenthesisedChainsMergeIntoTheSumWithTheirSigns) {
    const std::string A = "{01/c1@bilant@0001}", B = "{02/c1@bilant@0001}", C = "{03/c1@bilant@0001}";
    const struct {
        std::string Formula;
        std::vector<std::string> Termeni;
    } Cazuri[] = {
        {A + "-(" + B + "-" + C + ")", {"+01", "-02", "+03"}},
        {"(" + A + "-" + B + ")-(" + C + "+" + A + ")", {"+01", "-02", "-03", "-01"}},
        {A + "-(" + B + "-(" + C + "-" + A + "))", {"+01", "-02", "+03", "-01"}},
    };
    for (const auto& Caz : Cazuri) {
        SCOPED_TRACE(Caz.Formula);
        EXPECT_EQ(Termeni(Compileaza(Caz.Formula)), Caz.Termeni);
    }

    // A product stays one term; a negated chain stays a unary node over its own sum.
    const auto Suma = std::dynamic_pointer_cast<TSumaDeCelule>(Compileaza(A + "+2*" + B + "-(-(" + C + "+" + A + "))"));
    ASSERT_TRUE(Suma);
    ASSERT_EQ(Suma->Numar(), 3);
    EXPECT_TRUE(std::dynamic_pointer_cast<TCellDataBi>(Suma->Termen(1)->Celula()));
    EXPECT_TRUE(std::dynamic_pointer_cast<TCellDataUni>(Suma->Termen(2)->Celula()));
    // The outer minus is kept as the sign of the term and the inner one in the unary cell. The two
    // cancel out, which is why rows 03 and 01 are added in the total below.
    EXPECT_FALSE(Suma->Termen(2)->Plus());
    EXPECT_EQ(Suma->Valoare(), V("01") + 2 * V("02") + V("03") + V("01"));
}

TEST_F(CompilatorFormule, NodeKindsBecomeTheirCells) {
    EXPECT_TRUE(std::dynamic_pointer_cast<TCellDataBi>(Compileaza("2*{01/c1@bilant@0001}")));
    EXPECT_TRUE(std::dynamic_pointer_cast<TCellDataUni>(Compileaza("-({01/c1@bilant@0001}+1)")));
    EXPECT_TRUE(std::dynamic_pointer_cast<TCellDataConst>(Compileaza("12")));
    const PCelulaDate Text = Compileaza("'abc'");
    // Must stop here on failure, as the lines below use the cell.
    ASSERT_TRUE(std::dynamic_pointer_cast<TCellDataConstText>(Text));
    EXPECT_EQ(Text->CaText(), "abc");
    // A text compiles without complaint and can be read as text; only asking for its amount fails.
    EXPECT_EQ(MesajulErorii([&] { Text->Valoare(); }), "Nu stiu converti string la currency");

    // A binary node keeps the formula's name.
    const auto Bi = std::dynamic_pointer_cast<TCellDataBi>(Compileaza("2*3"));
    ASSERT_TRUE(Bi);
    EXPECT_EQ(Bi->NumeFormula(), "Formula test");
}

TEST_F(CompilatorFormule, StoredValueTimesTwo) {
    // 12500 is 1.25, so the result is 2.5: the fraction has to survive the multiplication.
    Valoare("0001", "BILANT", "01", "C1") = 12500;
    EXPECT_EQ(Compileaza("2*{01/c1@bilant@0001}")->Valoare(), 25000);
}

TEST_F(CompilatorFormule, CompilationErrors) {
    // These fail before any value is read. Function names are reported in lower case, so "FaraAsa"
    // comes back as "faraasa". The twenty-digit number is refused here because it is no valid
    // integer, whereas a number that only overflows when scaled to an amount compiles and fails on
    // reading.
    const struct {
        std::string Formula;
        bool Tolerant;
        std::string Mesaj;
    } Cazuri[] = {
        {"true", false, "'true' is not a valid integer value"},
        {"1+false", false, "'false' is not a valid integer value"},
        {"99999999999999999999", false, "'99999999999999999999' is not a valid integer value"},
        {"faraasa(1)", false, "NU pot identifica functia \"faraasa\""},
        {"FaraAsa()", false, "NU pot identifica functia \"faraasa\""},
        {"{01/c1@cont@0001}", false, "Nu exista tabelul: cont"},
        {"{01/c1@cont@0001}*2", false, "Nu exista tabelul: cont"},
        // The right operand is compiled first: its error is the one raised.
        {"{99/c1@bilant@0001}*{01/c9@bilant@0001}", false, "Coloana c9 nu exista"},
        {"{99/c1@bilant@0001}+{01/c9@bilant@0001}", false, "Coloana c9 nu exista"},
        {"{99/c1@bilant@0001}-({01/c1@bilant@0009}+1)", false, "Nu exista unitatea 0009"},
        {"{01/c1@bilant@0001}+", false, "EOF"},
        {"({01/c1@bilant@0001}", false, "EOF in paranteza"},
    };
    for (const auto& Caz : Cazuri) {
        SCOPED_TRACE(Caz.Formula);
        EXPECT_EQ(EroareLaCompilare(Caz.Formula, Caz.Tolerant), Caz.Mesaj);
    }
    // In tolerant mode the reference to a missing table counts as 0 and the formula still
    // compiles.
    EXPECT_EQ(Compileaza("{01/c1@cont@0001}*2", true)->Valoare(), 0);
    // Neither the failed compilations nor the tolerant one may mark the bank as changed.
    EXPECT_FALSE(Banca_.Modificat());
}

TEST_F(CompilatorFormule, ErrorsOfTheValueSurfaceWhenRead) {
    // These compile, and the error appears only when the value is read. Dividing by zero with "/"
    // gives one message for 1/0 and another for 0/0, and "mod" has its own. 922337203685477 still
    // fits as an amount, so adding 1 to it or doubling it overflows in the operation, while
    // 922337203685478 is too large by itself.
    const struct {
        std::string Formula;
        std::string Mesaj;
    } Cazuri[] = {
        {"1/0", "Floating point division by zero"},
        {"0/0", "Invalid floating point operation"},
        {"1 mod 0", "Division by zero"},
        {"922337203685478", "Depasire de capacitate in calculul valorilor"},
        {"922337203685477+1", "Depasire de capacitate in calculul valorilor"},
        {"922337203685477*2", "Depasire de capacitate in calculul valorilor"},
        {"-(922337203685477+922337203685477)", "Depasire de capacitate in calculul valorilor"},
        {"'a'+1", "Nu stiu converti string la currency"},
    };
    for (const auto& Caz : Cazuri) {
        SCOPED_TRACE(Caz.Formula);
        const PCelulaDate Celula = Compileaza(Caz.Formula);
        EXPECT_EQ(MesajulErorii([&] { Celula->Valoare(); }), Caz.Mesaj);
    }

    // The largest possible amount in row 01 makes the addition overflow, both with an explicit
    // plus and when a wildcard adds up the columns of the row.
    Valoare("0001", "BILANT", "01", "C1") = std::numeric_limits<Currency>::max();
    const PCelulaDate Suma = Compileaza("{01/c1@bilant@0001}+{02/c1@bilant@0001}");
    EXPECT_EQ(MesajulErorii([&] { Suma->Valoare(); }), "Depasire de capacitate in calculul valorilor");
    const PCelulaDate Set = Compileaza("{01/*@bilant@0001}");
    EXPECT_EQ(MesajulErorii([&] { Set->Valoare(); }), "Depasire de capacitate in calculul valorilor");
}

TEST_F(CompilatorFormule, FormulasInPositionsChainAndACycleFailsOnEveryRead) {
    Celula("0001", "BILANT", "03", "C1") = Compileaza("{01/c1@bilant@0001}+{02/c1@bilant@0001}");
    const PCelulaDate Dublu = Compileaza("2*{03/c1@bilant@0001}");
    EXPECT_EQ(Dublu->Valoare(), 2 * (V("01") + V("02")));
    // The change has to pass through two formulas, the sum stored in row 03 and the doubling above
    // it, leaving twice row 02.
    Valoare("0001", "BILANT", "01", "C1") = 0;
    EXPECT_EQ(Dublu->Valoare(), 2 * V("02"));

    // The two positions now refer to each other. Storing them raises no error, since compiling a
    // reference does not read its value.
    Celula("0001", "BILANT", "01", "C2") = Compileaza("{02/c2@bilant@0001}+1");
    Celula("0001", "BILANT", "02", "C2") = Compileaza("{01/c2@bilant@0001}+1");
    const PCelulaDate Unu = Compileaza("{01/c2@bilant@0001}");
    const PCelulaDate Doi = Compileaza("{02/c2@bilant@0001}");
    // The second pass shows that a failed read leaves nothing behind that would change the outcome
    // of the next one, whichever end of the cycle it starts from.
    for (int Citire = 0; Citire < 2; ++Citire) {
        EXPECT_EQ(MesajulErorii([&] { Unu->Valoare(); }), "Referinta circulara");
        EXPECT_EQ(MesajulErorii([&] { Doi->Valoare(); }), "Referinta circulara");
    }
    // Every other call that goes through the positions stops at the cycle too.
    const PCelulaDate Negat = Compileaza("-{03/c2@bilant@0001}");
    // The shortest cycle: the formula is put in the very position it refers to.
    Celula("0001", "BILANT", "03", "C2") = Negat;
    EXPECT_EQ(MesajulErorii([&] { Negat->EsteReadOnly(); }), "Referinta circulara");
    EXPECT_EQ(MesajulErorii([&] { Negat->SetValoare(1); }), "Referinta circulara");
    EXPECT_EQ(MesajulErorii([&] { Unu->Marcheaza(); }), "Referinta circulara");
    EXPECT_EQ(MesajulErorii([&] { Unu->EsteMarcata(); }), "Referinta circulara");
    // Breaking the cycle makes both readable again.
    Celula("0001", "BILANT", "02", "C2") = Compileaza("4");
    EXPECT_EQ(Unu->Valoare(), Bani::DinUnitati(5));
}

TEST_F(CompilatorFormule, CompilingTwiceGivesIndependentCells) {
    const PCelulaDate A = Compileaza("{01/c1@bilant@0001}+1");
    const PCelulaDate B = Compileaza("{01/c1@bilant@0001}+1");
    // Compares pointers, not amounts: the same text must give a new cell on each compilation.
    EXPECT_NE(A, B);
    EXPECT_EQ(A->Valoare(), B->Valoare());
}

} // namespace

} // namespace kpv
