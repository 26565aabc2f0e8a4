#include "tests/core/BancaReferinte.h"

#include "core/formula/TListaReferinta.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kpv {

namespace {

// An element as text: a token as written; a pointer as <sign>[<stored cell's reference
// text, or the description in angle brackets>]; a run as {<pointers>}; an operation as
// op(<left> <operator> <right>).
std::string Text(const TElementReferinta& Element) {
    if (const auto* Semn = dynamic_cast<const TSemnGrafic*>(&Element))
        return Semn->Text;
    if (const auto* Pointer = dynamic_cast<const TPointerCelula*>(&Element)) {
        const auto& Celula = *Pointer->Celula;
        return Pointer->Semn + "[" +
               (Celula.EsteCelulaStocata() ? Celula.TextReferinta() : "<" + Celula.Descriere() + ">") + "]";
    }
    if (const auto* Serie = dynamic_cast<const TSerieSuma*>(&Element)) {
        std::string T = "{";
        for (int I = 0; I < Serie->Numar(); ++I)
            T += (I ? " " : "") + Text(Serie->Element(I));
        return T + "}";
    }
    const auto& Operatie = dynamic_cast<const TOperatiuneBinara&>(Element);
    return "op(" + Text(*Operatie.Stanga) + " " + Operatie.Operator + " " + Text(*Operatie.Dreapta) + ")";
}

std::vector<std::string> Texte(const TListaReferinta& Lista) {
    std::vector<std::string> T;
    for (int I = 0; I < Lista.Numar(); ++I)
        T.push_back(Text(Lista.Element(I)));
    return T;
}

using Texte_ = std::vector<std::string>;

class ExplicatieFormula : public BancaReferinte {
protected:
    PCelulaDate Compileaza(const std::string& Text) { return Banca_.CompileazaExpresie(Text, "Formula", false); }
};

TEST_F(ExplicatieFormula, CompiledFormulasExplainedAndNormalised) {
    const std::string Prima = "{01/c1@bilant@0001}", ADoua = "{02/c1@bilant@0001}", C = "{03/c1@bilant@0001}";
    const std::string A = "[01/C1@BILANT@0001]", B = "[02/C1@BILANT@0001]";
    const struct {
        std::string Formula;
        int Adancime;
        Texte_ Explicatie;
        Texte_ Normalizata;
    } Cazuri[] = {
        {Prima, 0, {A}, {A}},
        {Prima + "+" + ADoua + "-" + C,
         0,
         {"+ " + A, "+ " + B, "- [03/C1@BILANT@0001]"},
         {"+ " + A, "+ " + B, "- [03/C1@BILANT@0001]"}},
        {"2*" + Prima, 0, {"op(2 * " + A + ")"}, {"(", "2", "*", A, ")"}},
        {Prima + "*" + ADoua, 0, {"op(" + A + " * " + B + ")"}, {"(", A, "*", B, ")"}},
        // A product of a sum: the sum gives several elements, so the operands go inline.
        {"(" + Prima + "+" + ADoua + ")*3",
         0,
         {"(", "+ " + A, "+ " + B, "*", "3", ")"},
         {"(", "+ " + A, "+ " + B, "*", "3", ")"}},
        {"{1?/c1@rand@0001}",
         0,
         {"[10/C1@RAND@0001]", "[11/C1@RAND@0001]", "[100/C1@RAND@0001]"},
         {"[10/C1@RAND@0001]", "[11/C1@RAND@0001]", "[100/C1@RAND@0001]"}},
        {"{01/c1@xyz*@0001}", 0, {"0"}, {"0"}},
        {"sold_debitor(" + Prima + "," + ADoua + ")", 0, {"func", "(", A, ",", B, ")"}, {"func", "(", A, ",", B, ")"}},
        {"sold_debitor(" + Prima + "," + ADoua + ")", 2, {}, {}},
        {"'abc'", 0, {"abc"}, {"abc"}},
        // Three levels deep, maximum 2: a pointer to the node reached at depth 2.
        {"-(-(-" + Prima + "))", 0, {"-", "-", "[<>]"}, {"-", "-", "[<>]"}},
        {"2*(3*" + Prima + ")", 1, {"op(2 * [<Formula>])"}, {"(", "2", "*", "[<Formula>]", ")"}},
        // At the maximum every computed cell but a call points at itself.
        {"2*" + Prima, 2, {"[<Formula>]"}, {"[<Formula>]"}},
        {"{0*/c1@bilant@0001}", 2, {"[<>]"}, {"[<>]"}},
    };
    for (const auto& Caz : Cazuri) {
        SCOPED_TRACE(Caz.Formula + " from depth " + std::to_string(Caz.Adancime));
        const PCelulaDate Celula = Compileaza(Caz.Formula);
        TListaReferinta Lista;
        Celula->ConstruiesteReferinte(Lista, Caz.Adancime, 2);
        EXPECT_EQ(Texte(Lista), Caz.Explicatie);
        Lista.Normalizeaza();
        EXPECT_EQ(Texte(Lista), Caz.Normalizata);
    }
}

TEST_F(ExplicatieFormula, SummableOperationsBecomeRunsAndOthersAreSpelledOut) {
    const PCelulaDate Prima = Celula("0001", "BILANT", "01", "C1");
    const PCelulaDate ADoua = Celula("0001", "BILANT", "02", "C1");
    const PCelulaDate ATreia = Celula("0001", "BILANT", "03", "C1");
    const auto P = [](const PCelulaDate& Celula, const std::string& Semn = "") {
        return std::make_unique<TPointerCelula>(Celula, Semn);
    };
    const auto Op = [](std::unique_ptr<TElementReferinta> S, std::unique_ptr<TElementReferinta> D,
                       const std::string& Operator) {
        return std::make_unique<TOperatiuneBinara>(std::move(S), std::move(D), Operator);
    };
    const std::string A = "[01/C1@BILANT@0001]", B = "[02/C1@BILANT@0001]", C = "[03/C1@BILANT@0001]";

    TListaReferinta Lista;
    Lista.AdaugaSemnGrafic("x");
    // a - (b - c): signs turn under "-".
    Lista.AdaugaOperatie(P(Prima, "- "), Op(P(ADoua), P(ATreia), "-"), "-");
    // A run on the right: "+" turns to "-", any other sign (even "+ ") to "+".
    auto Serie = std::make_unique<TSerieSuma>();
    Serie->Adauga(P(ADoua, "+"));
    Serie->Adauga(P(ATreia, "+ "));
    Serie->Adauga(P(Prima, "- "));
    Lista.AdaugaOperatie(P(Prima), std::move(Serie), "-");
    // Not summable (a token operand): spelled out, with the summable operation inside it
    // spelled out too.
    Lista.AdaugaOperatie(Op(P(Prima), P(ADoua), "+"), std::make_unique<TSemnGrafic>("2"), "*");
    Lista.AdaugaOperatie(P(Prima), P(ADoua), "mod");

    Lista.Normalizeaza();
    EXPECT_EQ(Texte(Lista),
              (Texte_{"x", "{+" + A + " -" + B + " +" + C + "}", "{+" + A + " -" + B + " +" + C + " +" + A + "}", "(",
                      "(", A, "+", B, ")", "*", "2", ")", "(", A, "mod", B, ")"}));
}

TEST_F(ExplicatieFormula, ElementsCanBeTakenOutOfListsAndRuns) {
    TListaReferinta Lista;
    TSemnGrafic* Semn = Lista.AdaugaSemnGrafic("(");
    Lista.AdaugaPointerCelula(Celula("0001", "BILANT", "01", "C1"), "+ ");
    auto Extras = Lista.Extrage(Semn);
    EXPECT_EQ(Extras.get(), Semn);
    EXPECT_EQ(Lista.Numar(), 1);
    EXPECT_EQ(Lista.Extrage(Semn), nullptr);

    TSerieSuma Serie;
    Serie.Adauga(std::make_unique<TPointerCelula>(Celula("0001", "BILANT", "02", "C1"), "+"));
    auto Termen = Serie.Extrage(0);
    EXPECT_EQ(Serie.Numar(), 0);
    EXPECT_EQ(Termen->Semn, "+");
    EXPECT_THROW(Lista.Element(1), std::out_of_range);
}

// Messages about an element name its class as written, without the namespace.
TEST_F(ExplicatieFormula, ElementsAreNamedByTheirClassAlone) {
    EXPECT_EQ(NumeClasa(TSemnGrafic("(")), "TSemnGrafic");
    EXPECT_EQ(NumeClasa(TSerieSuma()), "TSerieSuma");
}

} // namespace

} // namespace kpv
