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
std::string Text(const TElementReferinta& Element)
{
    if (const auto* semn = dynamic_cast<const TSemnGrafic*>(&Element))
        return semn->Text;
    if (const auto* pointer = dynamic_cast<const TPointerCelula*>(&Element)) {
        const auto& celula = *pointer->Celula;
        return pointer->Semn + "[" + (celula.EsteCelulaStocata() ? celula.TextReferinta() : "<" + celula.Descriere() + ">") + "]";
    }
    if (const auto* serie = dynamic_cast<const TSerieSuma*>(&Element)) {
        std::string text = "{";
        for (int i = 0; i < serie->Numar(); ++i)
            text += (i ? " " : "") + Text(serie->Element(i));
        return text + "}";
    }
    const auto& operatie = dynamic_cast<const TOperatiuneBinara&>(Element);
    return "op(" + Text(*operatie.Stanga) + " " + operatie.Operator + " " + Text(*operatie.Dreapta) + ")";
}

std::vector<std::string> Texte(const TListaReferinta& Lista)
{
    std::vector<std::string> texte;
    for (int i = 0; i < Lista.Numar(); ++i)
        texte.push_back(Text(Lista.Element(i)));
    return texte;
}

using Texte_ = std::vector<std::string>;

class ExplicatieFormula : public BancaReferinte {
protected:
    PCelulaDate Compileaza(const std::string& Text) { return Banca.CompileazaExpresie(Text, "Formula", false); }
};

TEST_F(ExplicatieFormula, CompiledFormulasExplainedAndNormalised)
{
    const std::string a = "{01/c1@bilant@0001}", b = "{02/c1@bilant@0001}", c = "{03/c1@bilant@0001}";
    const std::string A = "[01/C1@BILANT@0001]", B = "[02/C1@BILANT@0001]";
    const struct {
        std::string Formula;
        int Adancime;
        Texte_ Explicatie;
        Texte_ Normalizata;
    } cazuri[] = {
        {a, 0, {A}, {A}},
        {a + "+" + b + "-" + c, 0, {"+ " + A, "+ " + B, "- [03/C1@BILANT@0001]"},
         {"+ " + A, "+ " + B, "- [03/C1@BILANT@0001]"}},
        {"2*" + a, 0, {"op(2 * " + A + ")"}, {"(", "2", "*", A, ")"}},
        {a + "*" + b, 0, {"op(" + A + " * " + B + ")"}, {"(", A, "*", B, ")"}},
        // A product of a sum: the sum gives several elements, so the operands go inline.
        {"(" + a + "+" + b + ")*3", 0, {"(", "+ " + A, "+ " + B, "*", "3", ")"},
         {"(", "+ " + A, "+ " + B, "*", "3", ")"}},
        {"{1?/c1@rand@0001}", 0, {"[10/C1@RAND@0001]", "[11/C1@RAND@0001]", "[100/C1@RAND@0001]"},
         {"[10/C1@RAND@0001]", "[11/C1@RAND@0001]", "[100/C1@RAND@0001]"}},
        {"{01/c1@xyz*@0001}", 0, {"0"}, {"0"}},
        {"sold_debitor(" + a + "," + b + ")", 0, {"func", "(", A, ",", B, ")"}, {"func", "(", A, ",", B, ")"}},
        {"sold_debitor(" + a + "," + b + ")", 2, {}, {}},
        {"'abc'", 0, {"abc"}, {"abc"}},
        // Three levels deep, maximum 2: a pointer to the node reached at depth 2.
        {"-(-(-" + a + "))", 0, {"-", "-", "[<>]"}, {"-", "-", "[<>]"}},
        {"2*(3*" + a + ")", 1, {"op(2 * [<Formula>])"}, {"(", "2", "*", "[<Formula>]", ")"}},
        // At the maximum every computed cell but a call points at itself.
        {"2*" + a, 2, {"[<Formula>]"}, {"[<Formula>]"}},
        {"{0*/c1@bilant@0001}", 2, {"[<>]"}, {"[<>]"}},
    };
    for (const auto& caz : cazuri) {
        SCOPED_TRACE(caz.Formula + " from depth " + std::to_string(caz.Adancime));
        const PCelulaDate celula = Compileaza(caz.Formula);
        TListaReferinta lista;
        celula->ConstruiesteReferinte(lista, caz.Adancime, 2);
        EXPECT_EQ(Texte(lista), caz.Explicatie);
        lista.Normalizeaza();
        EXPECT_EQ(Texte(lista), caz.Normalizata);
    }
}

TEST_F(ExplicatieFormula, SummableOperationsBecomeRunsAndOthersAreSpelledOut)
{
    const PCelulaDate a = Celula("0001", "BILANT", "01", "C1");
    const PCelulaDate b = Celula("0001", "BILANT", "02", "C1");
    const PCelulaDate c = Celula("0001", "BILANT", "03", "C1");
    const auto P = [](const PCelulaDate& Celula, const std::string& Semn = "") {
        return std::make_unique<TPointerCelula>(Celula, Semn);
    };
    const auto Op = [](std::unique_ptr<TElementReferinta> S, std::unique_ptr<TElementReferinta> D,
                       const std::string& Operator) {
        return std::make_unique<TOperatiuneBinara>(std::move(S), std::move(D), Operator);
    };
    const std::string A = "[01/C1@BILANT@0001]", B = "[02/C1@BILANT@0001]", C = "[03/C1@BILANT@0001]";

    TListaReferinta lista;
    lista.AdaugaSemnGrafic("x");
    // a - (b - c): signs turn under "-".
    lista.AdaugaOperatie(P(a, "- "), Op(P(b), P(c), "-"), "-");
    // A run on the right: "+" turns to "-", any other sign (even "+ ") to "+".
    auto serie = std::make_unique<TSerieSuma>();
    serie->Adauga(P(b, "+"));
    serie->Adauga(P(c, "+ "));
    serie->Adauga(P(a, "- "));
    lista.AdaugaOperatie(P(a), std::move(serie), "-");
    // Not summable (a token operand): spelled out, with the summable operation inside it
    // spelled out too.
    lista.AdaugaOperatie(Op(P(a), P(b), "+"), std::make_unique<TSemnGrafic>("2"), "*");
    lista.AdaugaOperatie(P(a), P(b), "mod");

    lista.Normalizeaza();
    EXPECT_EQ(Texte(lista), (Texte_{"x",
                                    "{+" + A + " -" + B + " +" + C + "}",
                                    "{+" + A + " -" + B + " +" + C + " +" + A + "}",
                                    "(", "(", A, "+", B, ")", "*", "2", ")",
                                    "(", A, "mod", B, ")"}));
}

TEST_F(ExplicatieFormula, ElementsCanBeTakenOutOfListsAndRuns)
{
    TListaReferinta lista;
    TSemnGrafic* semn = lista.AdaugaSemnGrafic("(");
    lista.AdaugaPointerCelula(Celula("0001", "BILANT", "01", "C1"), "+ ");
    auto extras = lista.Extrage(semn);
    EXPECT_EQ(extras.get(), semn);
    EXPECT_EQ(lista.Numar(), 1);
    EXPECT_EQ(lista.Extrage(semn), nullptr);

    TSerieSuma serie;
    serie.Adauga(std::make_unique<TPointerCelula>(Celula("0001", "BILANT", "02", "C1"), "+"));
    auto termen = serie.Extrage(0);
    EXPECT_EQ(serie.Numar(), 0);
    EXPECT_EQ(termen->Semn, "+");
    EXPECT_THROW(lista.Element(1), std::out_of_range);
}

// Messages about an element name its class as written, without the namespace.
TEST_F(ExplicatieFormula, ElementsAreNamedByTheirClassAlone)
{
    EXPECT_EQ(NumeClasa(TSemnGrafic("(")), "TSemnGrafic");
    EXPECT_EQ(NumeClasa(TSerieSuma()), "TSerieSuma");
}

} // namespace

} // namespace kpv
