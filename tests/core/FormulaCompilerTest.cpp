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
        return Banca.CompileazaExpresie(Text, "Formula test", Tolerant);
    }
    std::string EroareLaCompilare(const std::string& Text, bool Tolerant = false) {
        return MesajulErorii([&] { Compileaza(Text, Tolerant); });
    }
    Currency V(const std::string& Linie, const std::string& Coloana = "C1") {
        return Valoare("0001", "BILANT", Linie, Coloana);
    }
    // "+row" or "-row" per term of a sum of BILANT C1 positions of unit 0001.
    std::vector<std::string> Termeni(const PCelulaDate& Celula) {
        const auto suma = std::dynamic_pointer_cast<TSumaDeCelule>(Celula);
        std::vector<std::string> rezultat;
        if (!suma)
            return {"(nu e suma)"};
        for (int i = 0; i < suma->Numar(); ++i) {
            const auto termen = suma->Termen(i);
            const auto pozitie = std::dynamic_pointer_cast<TCelulaDateBazaImpDyn>(termen->Celula());
            const std::string ce = pozitie ? pozitie->Linie()->Cod() : termen->Celula()->Descriere();
            rezultat.push_back((termen->Plus() ? "+" : "-") + ce);
        }
        return rezultat;
    }
};

TEST_F(CompilatorFormule, ValuesOfCompiledFormulas)
{
    const Currency u = Bani::Scala;
    const struct {
        std::string Formula;
        Currency Asteptat;
    } cazuri[] = {
        {"5", 5 * u},
        {"007", 7 * u},
        {"-5", -5 * u},
        {"not 5", 5 * u},
        {"2*3+4", 10 * u},
        {"10-2-3", 5 * u},
        {"10-(2-3)", 11 * u},
        {"7/2", 35000},
        {"7 div 2", 3 * u},
        {"7%2", 3 * u},
        {"7 mod 2", 1 * u},
        {"{01/c1@bilant@0001}*2", 2 * V("01")},
        {"{01/*@bilant@0001}-{01/c2@bilant@0001}", V("01")},
        {"({01/c1@bilant@0001}+{02/c1@bilant@0001})*0", 0},
    };
    for (const auto& caz : cazuri) {
        SCOPED_TRACE(caz.Formula);
        EXPECT_EQ(Compileaza(caz.Formula)->Valoare(), caz.Asteptat);
    }
}

TEST_F(CompilatorFormule, AChainOfPlusAndMinusIsOneFlatSumNamedAfterTheFormula)
{
    const PCelulaDate celula = Compileaza("{01/c1@bilant@0001}+{02/c1@bilant@0001}-{03/c1@bilant@0001}");
    EXPECT_EQ(Termeni(celula), (std::vector<std::string>{"+01", "+02", "-03"}));
    EXPECT_EQ(celula->Descriere(), "Suma: Formula test");
    EXPECT_TRUE(celula->EsteReadOnly());
    EXPECT_EQ(celula->Valoare(), V("01") + V("02") - V("03"));

    Valoare("0001", "BILANT", "02", "C1") = Bani::DinUnitati(1000);
    EXPECT_EQ(celula->Valoare(), V("01") + Bani::DinUnitati(1000) - V("03"));

    // A term follows whatever now occupies its position, and the rounding mode.
    Celula("0001", "BILANT", "03", "C1") = Compileaza("5");
    EXPECT_EQ(celula->Valoare(), V("01") + Bani::DinUnitati(1000) - Bani::DinUnitati(5));
    Valoare("0001", "BILANT", "01", "C1") = 15000;
    ModRotunjire() = true;
    const Currency rotunjita = celula->Valoare();
    ModRotunjire() = false;
    EXPECT_EQ(rotunjita, Bani::DinUnitati(2 + 1000 - 5));
}

TEST_F(CompilatorFormule, AChainOfAHundredThousandTermsIsOneFlatSum)
{
    // Terms alternate +01, -02, +03, ...: 100,000 of them, far past the nesting bound.
    const int numar = 100000;
    std::string text = "{01/c1@bilant@0001}";
    for (int i = 1; i < numar; ++i)
        text += i % 3 == 1 ? "-{02/c1@bilant@0001}" : (i % 3 == 2 ? "+{03/c1@bilant@0001}" : "+{01/c1@bilant@0001}");
    const PCelulaDate celula = Compileaza(text);
    const auto suma = std::dynamic_pointer_cast<TSumaDeCelule>(celula);
    ASSERT_TRUE(suma);
    ASSERT_EQ(suma->Numar(), numar);
    const Currency fiecare = (numar + 2) / 3;
    EXPECT_EQ(celula->Valoare(), fiecare * V("01") - (numar + 1) / 3 * V("02") + numar / 3 * V("03"));

    // The tree prints back as one chain that parses again.
    const auto arbore = TParserExp::Analizeaza(text);
    EXPECT_EQ(arbore->Adancime(), 2);
    EXPECT_EQ(TParserExp::Analizeaza(arbore->Tipareste())->Tipareste(), arbore->Tipareste());

    // Real nesting is still bounded.
    const std::string adanc = std::string(1025, '(') + "{01/c1@bilant@0001}" + std::string(1025, ')');
    EXPECT_EQ(EroareLaCompilare(adanc), "Expresia are prea multe niveluri (cel mult 1024)");
}

TEST_F(CompilatorFormule, ParenthesisedChainsMergeIntoTheSumWithTheirSigns)
{
    const std::string a = "{01/c1@bilant@0001}", b = "{02/c1@bilant@0001}", c = "{03/c1@bilant@0001}";
    const struct {
        std::string Formula;
        std::vector<std::string> Termeni;
    } cazuri[] = {
        {a + "-(" + b + "-" + c + ")", {"+01", "-02", "+03"}},
        {"(" + a + "-" + b + ")-(" + c + "+" + a + ")", {"+01", "-02", "-03", "-01"}},
        {a + "-(" + b + "-(" + c + "-" + a + "))", {"+01", "-02", "+03", "-01"}},
    };
    for (const auto& caz : cazuri) {
        SCOPED_TRACE(caz.Formula);
        EXPECT_EQ(Termeni(Compileaza(caz.Formula)), caz.Termeni);
    }

    // A product stays one term; a negated chain stays a unary node over its own sum.
    const auto suma = std::dynamic_pointer_cast<TSumaDeCelule>(Compileaza(a + "+2*" + b + "-(-(" + c + "+" + a + "))"));
    ASSERT_TRUE(suma);
    ASSERT_EQ(suma->Numar(), 3);
    EXPECT_TRUE(std::dynamic_pointer_cast<TCellDataBi>(suma->Termen(1)->Celula()));
    EXPECT_TRUE(std::dynamic_pointer_cast<TCellDataUni>(suma->Termen(2)->Celula()));
    EXPECT_FALSE(suma->Termen(2)->Plus());
    EXPECT_EQ(suma->Valoare(), V("01") + 2 * V("02") + V("03") + V("01"));
}

TEST_F(CompilatorFormule, NodeKindsBecomeTheirCells)
{
    EXPECT_TRUE(std::dynamic_pointer_cast<TCellDataBi>(Compileaza("2*{01/c1@bilant@0001}")));
    EXPECT_TRUE(std::dynamic_pointer_cast<TCellDataUni>(Compileaza("-({01/c1@bilant@0001}+1)")));
    EXPECT_TRUE(std::dynamic_pointer_cast<TCellDataConst>(Compileaza("12")));
    const PCelulaDate text = Compileaza("'abc'");
    ASSERT_TRUE(std::dynamic_pointer_cast<TCellDataConstText>(text));
    EXPECT_EQ(text->CaText(), "abc");
    EXPECT_EQ(MesajulErorii([&] { text->Valoare(); }), "Nu stiu converti string la currency");

    // A binary node keeps the formula's name.
    const auto bi = std::dynamic_pointer_cast<TCellDataBi>(Compileaza("2*3"));
    ASSERT_TRUE(bi);
    EXPECT_EQ(bi->NumeFormula(), "Formula test");
}

TEST_F(CompilatorFormule, StoredValueTimesTwo)
{
    Valoare("0001", "BILANT", "01", "C1") = 12500;
    EXPECT_EQ(Compileaza("2*{01/c1@bilant@0001}")->Valoare(), 25000);
}

TEST_F(CompilatorFormule, CompilationErrors)
{
    const struct {
        std::string Formula;
        bool Tolerant;
        std::string Mesaj;
    } cazuri[] = {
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
    for (const auto& caz : cazuri) {
        SCOPED_TRACE(caz.Formula);
        EXPECT_EQ(EroareLaCompilare(caz.Formula, caz.Tolerant), caz.Mesaj);
    }
    EXPECT_EQ(Compileaza("{01/c1@cont@0001}*2", true)->Valoare(), 0);
    EXPECT_FALSE(Banca.Modificat());
}

TEST_F(CompilatorFormule, ErrorsOfTheValueSurfaceWhenRead)
{
    const struct {
        std::string Formula;
        std::string Mesaj;
    } cazuri[] = {
        {"1/0", "Floating point division by zero"},
        {"0/0", "Invalid floating point operation"},
        {"1 mod 0", "Division by zero"},
        {"922337203685478", "Depasire de capacitate in calculul valorilor"},
        {"922337203685477+1", "Depasire de capacitate in calculul valorilor"},
        {"922337203685477*2", "Depasire de capacitate in calculul valorilor"},
        {"-(922337203685477+922337203685477)", "Depasire de capacitate in calculul valorilor"},
        {"'a'+1", "Nu stiu converti string la currency"},
    };
    for (const auto& caz : cazuri) {
        SCOPED_TRACE(caz.Formula);
        const PCelulaDate celula = Compileaza(caz.Formula);
        EXPECT_EQ(MesajulErorii([&] { celula->Valoare(); }), caz.Mesaj);
    }

    Valoare("0001", "BILANT", "01", "C1") = std::numeric_limits<Currency>::max();
    const PCelulaDate suma = Compileaza("{01/c1@bilant@0001}+{02/c1@bilant@0001}");
    EXPECT_EQ(MesajulErorii([&] { suma->Valoare(); }), "Depasire de capacitate in calculul valorilor");
    const PCelulaDate set = Compileaza("{01/*@bilant@0001}");
    EXPECT_EQ(MesajulErorii([&] { set->Valoare(); }), "Depasire de capacitate in calculul valorilor");
}

TEST_F(CompilatorFormule, FormulasInPositionsChainAndACycleFailsOnEveryRead)
{
    Celula("0001", "BILANT", "03", "C1") = Compileaza("{01/c1@bilant@0001}+{02/c1@bilant@0001}");
    const PCelulaDate dublu = Compileaza("2*{03/c1@bilant@0001}");
    EXPECT_EQ(dublu->Valoare(), 2 * (V("01") + V("02")));
    Valoare("0001", "BILANT", "01", "C1") = 0;
    EXPECT_EQ(dublu->Valoare(), 2 * V("02"));

    Celula("0001", "BILANT", "01", "C2") = Compileaza("{02/c2@bilant@0001}+1");
    Celula("0001", "BILANT", "02", "C2") = Compileaza("{01/c2@bilant@0001}+1");
    const PCelulaDate unu = Compileaza("{01/c2@bilant@0001}");
    const PCelulaDate doi = Compileaza("{02/c2@bilant@0001}");
    for (int citire = 0; citire < 2; ++citire) {
        EXPECT_EQ(MesajulErorii([&] { unu->Valoare(); }), "Referinta circulara");
        EXPECT_EQ(MesajulErorii([&] { doi->Valoare(); }), "Referinta circulara");
    }
    // Every other call that goes through the positions stops at the cycle too.
    const PCelulaDate negat = Compileaza("-{03/c2@bilant@0001}");
    Celula("0001", "BILANT", "03", "C2") = negat;
    EXPECT_EQ(MesajulErorii([&] { negat->EsteReadOnly(); }), "Referinta circulara");
    EXPECT_EQ(MesajulErorii([&] { negat->SetValoare(1); }), "Referinta circulara");
    EXPECT_EQ(MesajulErorii([&] { unu->Marcheaza(); }), "Referinta circulara");
    EXPECT_EQ(MesajulErorii([&] { unu->EsteMarcata(); }), "Referinta circulara");
    // Breaking the cycle makes both readable again.
    Celula("0001", "BILANT", "02", "C2") = Compileaza("4");
    EXPECT_EQ(unu->Valoare(), Bani::DinUnitati(5));
}

TEST_F(CompilatorFormule, CompilingTwiceGivesIndependentCells)
{
    const PCelulaDate a = Compileaza("{01/c1@bilant@0001}+1");
    const PCelulaDate b = Compileaza("{01/c1@bilant@0001}+1");
    EXPECT_NE(a, b);
    EXPECT_EQ(a->Valoare(), b->Valoare());
}

} // namespace

} // namespace kpv
