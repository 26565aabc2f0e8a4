/*
 * Checks the way from formula text to tree and back. Analizeaza builds the tree and Tipareste
 * writes it in one normal form, so most trees are compared as printed text, where the parentheses
 * show the grouping. Refused formulas are compared by message, including those that come up from
 * the lexer. Other tests walk the nodes by cast, rewrite references inside a living tree, and
 * measure how deep a formula may nest.
 */
#include "core/formula/EFormula.h"
#include "core/formula/TExpresieApelFunc.h"
#include "core/formula/TExpresieBiOp.h"
#include "core/formula/TExpresieConstanta.h"
#include "core/formula/TExpresieConstantaText.h"
#include "core/formula/TExpresieDataRef.h"
#include "core/formula/TExpresieUniOp.h"
#include "core/formula/TParserExp.h"

#include <gtest/gtest.h>

#include <string>

namespace kpv {

namespace {

// Lets EFormula out to the caller, so a refused formula ends the test unless the caller catches
// it.
std::string Tiparit(const std::string& Formula) { return TParserExp::Analizeaza(Formula)->Tipareste(); }

// An accepted formula gives "(no error)", which matches no expected message and so shows up as a
// failure. Exceptions of other types pass through.
std::string Eroare(const std::string& Formula) {
    try {
        TParserExp::Analizeaza(Formula);
    } catch (const EFormula& E) {
        return E.Mesaj();
    }
    return "(no error)";
}

struct Caz {
    std::string Formula;
    // The printed tree in one table, the error message in the other.
    std::string Rezultat;
};

TEST(ParserExp, BuildsTreesWithPrecedenceAndGrouping) {
    // Sums stay flat, as in ({a} - {b} - {c}), while products nest to the left, as in (({a} / {b})
    // * {c}). A prefix operator takes the whole expression after it: -{a}+{b} is - ({a} + {b}),
    // and only parentheses hold it to {a}. Operators, function names and references are printed in
    // lower case, quoted texts as written.
    const Caz Cazuri[] = {
        {"{a}", "{a}"},
        {"{01/C1@BILANT@0001}", "{01/c1@bilant@0001}"},
        {"42", "42"},
        {"007", "007"},
        {"TRUE", "true"},
        {"False", "false"},
        {"'Ab C'", "'Ab C'"},
        {"\"it's\"", "\"it's\""},
        {"{a}+{b}*{c}", "({a} + ({b} * {c}))"},
        {"{a}*{b}+{c}", "(({a} * {b}) + {c})"},
        {"{a}-{b}-{c}", "({a} - {b} - {c})"},
        {"{a}-{b}*{c}+{d}", "({a} - ({b} * {c}) + {d})"},
        {"{a}/{b}*{c}", "(({a} / {b}) * {c})"},
        {"{a}+{b}*{c}*{d}-{e}", "({a} + (({b} * {c}) * {d}) - {e})"},
        {"{a}+{b}/{c}%{d}", "({a} + (({b} / {c}) % {d}))"},
        {"{a} DIV {b} Mod {c}", "(({a} div {b}) mod {c})"},
        {"{a}+{b} div {c}", "({a} + ({b} div {c}))"},
        {"({a}+{b})*{c}", "(({a} + {b}) * {c})"},
        {"(({a}))", "{a}"},
        {"-{a}", "- {a}"},
        {"-{a}+{b}", "- ({a} + {b})"},
        {"-{a}*{b}", "- ({a} * {b})"},
        {"{a}*-{b}+{c}", "({a} * - ({b} + {c}))"},
        {"Neg {a}", "neg {a}"},
        {"NOT {a} + 1", "not ({a} + 1)"},
        {"- - {a}", "- - {a}"},
        {"(-{a})+{b}", "((- {a}) + {b})"}, // the prefix operator stays on {a} when printed
        {"(-{a})+(-{b})-{c}", "((- {a}) + (- {b}) - {c})"},
        {"sold_debitor({a}+{b},{c})", "sold_debitor(({a} + {b}),{c})"},
        {"DACA_PLUS(-5)", "daca_plus(- 5)"},
        {"f()", "f()"},
        {"f(g(1),h())+2", "(f(g(1),h()) + 2)"},
        {"f(-{a},{b})", "f(- {a},{b})"},
        {"2*{x}+'t'", "((2 * {x}) + 't')"},
        {"div(1)", "div(1)"}, // in factor position div is a function name
        // Tokens after the root expression are not examined.
        {"({a}))", "{a}"},
        {"{a})", "{a}"},
        {"{a},{b}", "{a}"},
        {"{a}+{b}) junk", "({a} + {b})"},
    };
    for (const auto& C : Cazuri) {
        SCOPED_TRACE(C.Formula);
        EXPECT_EQ(Tiparit(C.Formula), C.Rezultat);
    }
}

TEST(ParserExp, RefusesMalformedFormulas) {
    // After a complete operand the parser wants an operator, so {a} 5 is refused, while a ")" or
    // "," there ends the root expression and is accepted in the table above. The token is quoted
    // in lower case, which is why 'X' appears as x.
    const Caz Cazuri[] = {
        {"", "EOF"},
        {"   ", "EOF"},
        {"-", "EOF"},
        {"{a}+", "EOF"},
        {"{a}+{b}*", "EOF"},
        {"not", "EOF"},
        {"(", "EOF"},
        {"({a}", "EOF in paranteza"},
        {"({a},{b})", "Asteptam sa se inchida paranteza: ("},
        {"'it\"s", "Operator necunoscut: s :: 'it\"s"},
        {"{a}{b}", "Operator necunoscut: b :: {a}{b}"},
        {"{a} 5", "Operator necunoscut: 5 :: {a} 5"},
        {"{a}(", "Operator necunoscut: ( :: {a}("},
        {"{a} NOT", "Operator necunoscut: not :: {a} NOT"},
        {"{a} 'X'", "Operator necunoscut: x :: {a} 'X'"},
        {"{a}+{b}{c}", "Operator necunoscut: c :: {a}+{b}{c}"},
        {"{a}+{b} Foo", "Operator necunoscut: foo :: {a}+{b} Foo"},
        {"{a}*{b} 1", "Operator necunoscut: 1 :: {a}*{b} 1"},
        {"Sold {a}", "Dupa numele functiei asteptam \"(\" sau \";\" in expresia \"sold\""},
        {"f+1", "Dupa numele functiei asteptam \"(\" sau \";\" in expresia \"f\""},
        {"f(1 2)", "Operator necunoscut: 2 :: f(1 2)"},
        {"f(,)", "ups: Text=,"},
        {"*{a}", "ups: Text=*"},
        {"+{a}", "ups: Text=+"},
        {")", "ups: Text=)"},
        {"{a}+)", "ups: Text=)"},
        {"1.5", "Caracter necunoscut in textul de analizat: Text=\"1.5\", caracterul=\".\""},
        // Where no token is left to test, a clear error instead of reading past the end.
        {"Sold", "Dupa numele functiei asteptam \"(\" sau \";\" in expresia \"sold\""},
        {"f(", "EOF in lista de argumente a functiei \"f\""},
        {"F({a}", "EOF in lista de argumente a functiei \"f\""},
        {"f({a},", "EOF in lista de argumente a functiei \"f\""},
        {"f(g(1)", "EOF in lista de argumente a functiei \"f\""},
    };
    for (const auto& C : Cazuri) {
        SCOPED_TRACE(C.Formula);
        EXPECT_EQ(Eroare(C.Formula), C.Rezultat);
    }
}

TEST(ParserExp, GivesTheNodesThePartsOfTheFormula) {
    const auto Arbore = TParserExp::Analizeaza("SOLD_debitor({A}, -3 Div 'Xy')");
    ASSERT_EQ(Arbore->Tip(), TTipExpresie::ApelFunc);
    // A cast to a reference throws std::bad_cast when the node has another type, so a wrong tree
    // fails here instead of being read wrongly.
    const auto& Apel = dynamic_cast<const TExpresieApelFunc&>(*Arbore);
    EXPECT_EQ(Apel.Nume(), "sold_debitor");
    ASSERT_EQ(Apel.Argumente().size(), 2u);

    const auto& Referinta = dynamic_cast<const TExpresieDataRef&>(*Apel.Argumente()[0]);
    EXPECT_EQ(Referinta.Referinta(), "a");

    const auto& Minus = dynamic_cast<const TExpresieUniOp&>(*Apel.Argumente()[1]);
    EXPECT_EQ(Minus.Operator(), "-");
    // The minus was written before 3 alone, yet its operand is the whole division.
    const auto& Impartire = dynamic_cast<const TExpresieBiOp&>(Minus.Operand());
    EXPECT_EQ(Impartire.Operator(), "div");
    EXPECT_EQ(dynamic_cast<const TExpresieConstanta&>(Impartire.Stanga()).Text(), "3");
    EXPECT_EQ(dynamic_cast<const TExpresieConstantaText&>(Impartire.Dreapta()).Text(), "Xy");

    // The longest path is call, minus, div, constant.
    EXPECT_EQ(Arbore->Adancime(), 4);
}

TEST(ParserExp, CollectsReferencesLeftToRightAndLetsThemBeRewritten) {
    auto Arbore = TParserExp::Analizeaza("f({01}, -{02} * 3) + ({03} - 'x') + {01}");
    TListaExpresiiRef Referinte;
    // The list points at nodes owned by Arbore, so the tree must outlive it. A reference written
    // twice gives two entries, here {01} first and last, and each has to be rewritten on its own.
    Arbore->ColecteazaReferinte(Referinte);
    ASSERT_EQ(Referinte.size(), 4u);
    const char* Asteptate[] = {"01", "02", "03", "01"};
    for (std::size_t I = 0; I < Referinte.size(); ++I)
        EXPECT_EQ(Referinte[I]->Referinta(), Asteptate[I]);

    // The table creation completes each reference and compiles the printed text.
    for (TExpresieDataRef* referinta : Referinte)
        referinta->SetReferinta(referinta->Referinta() + "/C1@T@U");
    // SetReferinta keeps the case it is given: C1@T@U stays in capitals, though the parser would
    // have lowered it.
    EXPECT_EQ(Arbore->Tipareste(), "(f({01/C1@T@U},- ({02/C1@T@U} * 3)) + ({03/C1@T@U} - 'x') + {01/C1@T@U})");

    TListaExpresiiRef Niciuna;
    // The tree dies at the end of this statement, which does no harm only because no pointer was
    // collected.
    TParserExp::Analizeaza("f(1,'a',true)")->ColecteazaReferinte(Niciuna);
    EXPECT_TRUE(Niciuna.empty());
}

TEST(ParserExp, PrintedTreeParsesToTheSameTree) {
    const char* Formule[] = {
        "(-{a})*{b}+{c}", "f(not {a},'its')", "\"it's\"+1", "{a}-({b}-{c})", "neg f(-1,(-2)*3)", "{a} mod -{b} div {c}",
    };
    for (const char* Formula : Formule) {
        SCOPED_TRACE(Formula);
        std::string T;
        try {
            // The printed form may differ from Formula; what must hold is that printing it again
            // changes nothing. A refusal is recorded and the loop goes on to the next formula.
            T = Tiparit(Formula);
        } catch (const EFormula& E) {
            ADD_FAILURE() << E.Mesaj();
            continue;
        }
        EXPECT_EQ(Tiparit(T), T);
    }
}

std::string Repetat(const std::string& Text, int Ori) {
    std::string Rezultat;
    for (int I = 0; I < Ori; ++I)
        Rezultat += Text;
    return Rezultat;
}

TEST(ParserExp, BoundsTheNesting) {
    const int N = TParserExp::NivelMaxim;
    const std::string Mesaj = "Expresia are prea multe niveluri (cel mult " + std::to_string(N) + ")";

    // Just inside the bound: n nested expressions.
    EXPECT_EQ(Tiparit(Repetat("(", N - 1) + "{a}" + Repetat(")", N - 1)), "{a}");
    // Each minus prints as "- ", two characters, and the 1 adds one: for N = 3, "--1" prints as "-
    // - 1", five characters. The constant is the Nth level.
    EXPECT_EQ(Tiparit(Repetat("-", N - 1) + "1").size(), 2u * (N - 1) + 1);

    // One level too many is enough: N parentheses around {a} make N + 1, and so do N products
    // nested to the left over their first constant. The unclosed cases must report the depth, not
    // the end of the text, so the bound has to act on the way down. The counts 600, 2000 and 3000
    // do not follow N; raising the bound means checking that they still exceed it.
    const struct {
        const char* Nume;
        std::string Formula;
    } Adanci[] = {
        {"parentheses", Repetat("(", N) + "{a}" + Repetat(")", N)},
        {"unclosed parentheses", Repetat("(", 3000)},
        {"prefix operators", Repetat("-", 3000) + "1"},
        {"prefix words", Repetat("not ", 2000) + "1"},
        {"nested calls", Repetat("f(", 3000)},
        {"long product", "1" + Repetat("*1", N)},
        {"long product in a sum", "1+1" + Repetat("*1", N)},
        {"operators inside parentheses", Repetat("-(", 600) + "1" + Repetat(")", 600)},
    };
    for (const auto& Caz : Adanci) {
        SCOPED_TRACE(Caz.Nume);
        EXPECT_EQ(Eroare(Caz.Formula), Mesaj);
    }

    // A chain of "+" and "-" is one level however long; its terms nest on their own.
    EXPECT_EQ(TParserExp::Analizeaza("1" + Repetat("+1", 4 * N))->Adancime(), 2);
    // Three levels: the sum, its products, their constants.
    EXPECT_EQ(TParserExp::Analizeaza("1" + Repetat("-1*1", 4 * N))->Adancime(), 3);
    // A sum in parentheses stays a node of its own and is not merged into the outer chain.
    EXPECT_EQ(Tiparit("{a}-{b}+({c}-{d})"), "({a} - {b} + ({c} - {d}))");
}

} // namespace

} // namespace kpv
