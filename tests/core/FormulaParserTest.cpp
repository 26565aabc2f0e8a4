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

std::string Tiparit(const std::string& Formula)
{
    return TParserExp::Analizeaza(Formula)->Tipareste();
}

std::string Eroare(const std::string& Formula)
{
    try {
        TParserExp::Analizeaza(Formula);
    } catch (const EFormula& e) {
        return e.Mesaj();
    }
    return "(no error)";
}

struct Caz {
    std::string Formula;
    std::string Rezultat;
};

TEST(ParserExp, BuildsTreesWithPrecedenceAndGrouping)
{
    const Caz cazuri[] = {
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
        {"(-{a})+{b}", "((- {a}) + {b})"},        // the prefix operator stays on {a} when printed
        {"sold_debitor({a}+{b},{c})", "sold_debitor(({a} + {b}),{c})"},
        {"DACA_PLUS(-5)", "daca_plus(- 5)"},
        {"f()", "f()"},
        {"f(g(1),h())+2", "(f(g(1),h()) + 2)"},
        {"f(-{a},{b})", "f(- {a},{b})"},
        {"2*{x}+'t'", "((2 * {x}) + 't')"},
        {"div(1)", "div(1)"},                       // in factor position div is a function name
        // Tokens after the root expression are not examined.
        {"({a}))", "{a}"},
        {"{a})", "{a}"},
        {"{a},{b}", "{a}"},
        {"{a}+{b}) junk", "({a} + {b})"},
    };
    for (const auto& caz : cazuri) {
        SCOPED_TRACE(caz.Formula);
        EXPECT_EQ(Tiparit(caz.Formula), caz.Rezultat);
    }
}

TEST(ParserExp, RefusesMalformedFormulas)
{
    const Caz cazuri[] = {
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
    for (const auto& caz : cazuri) {
        SCOPED_TRACE(caz.Formula);
        EXPECT_EQ(Eroare(caz.Formula), caz.Rezultat);
    }
}

TEST(ParserExp, GivesTheNodesThePartsOfTheFormula)
{
    const auto arbore = TParserExp::Analizeaza("SOLD_debitor({A}, -3 Div 'Xy')");
    ASSERT_EQ(arbore->Tip(), TTipExpresie::ApelFunc);
    const auto& apel = dynamic_cast<const TExpresieApelFunc&>(*arbore);
    EXPECT_EQ(apel.Nume(), "sold_debitor");
    ASSERT_EQ(apel.Argumente().size(), 2u);

    const auto& referinta = dynamic_cast<const TExpresieDataRef&>(*apel.Argumente()[0]);
    EXPECT_EQ(referinta.Referinta(), "a");

    const auto& minus = dynamic_cast<const TExpresieUniOp&>(*apel.Argumente()[1]);
    EXPECT_EQ(minus.Operator(), "-");
    const auto& impartire = dynamic_cast<const TExpresieBiOp&>(minus.Operand());
    EXPECT_EQ(impartire.Operator(), "div");
    EXPECT_EQ(dynamic_cast<const TExpresieConstanta&>(impartire.Stanga()).Text(), "3");
    EXPECT_EQ(dynamic_cast<const TExpresieConstantaText&>(impartire.Dreapta()).Text(), "Xy");

    EXPECT_EQ(arbore->Adancime(), 4);
}

TEST(ParserExp, CollectsReferencesLeftToRightAndLetsThemBeRewritten)
{
    auto arbore = TParserExp::Analizeaza("f({01}, -{02} * 3) + ({03} - 'x') + {01}");
    TListaExpresiiRef referinte;
    arbore->ColecteazaReferinte(referinte);
    ASSERT_EQ(referinte.size(), 4u);
    const char* asteptate[] = {"01", "02", "03", "01"};
    for (std::size_t i = 0; i < referinte.size(); ++i)
        EXPECT_EQ(referinte[i]->Referinta(), asteptate[i]);

    // The table creation completes each reference and compiles the printed text.
    for (TExpresieDataRef* referinta : referinte)
        referinta->SetReferinta(referinta->Referinta() + "/C1@T@U");
    EXPECT_EQ(arbore->Tipareste(), "(f({01/C1@T@U},- ({02/C1@T@U} * 3)) + ({03/C1@T@U} - 'x') + {01/C1@T@U})");

    TListaExpresiiRef niciuna;
    TParserExp::Analizeaza("f(1,'a',true)")->ColecteazaReferinte(niciuna);
    EXPECT_TRUE(niciuna.empty());
}

TEST(ParserExp, PrintedTreeParsesToTheSameTree)
{
    const char* formule[] = {
        "(-{a})*{b}+{c}", "f(not {a},'its')", "\"it's\"+1", "{a}-({b}-{c})", "neg f(-1,(-2)*3)",
        "{a} mod -{b} div {c}",
    };
    for (const char* formula : formule) {
        SCOPED_TRACE(formula);
        std::string tiparit;
        try {
            tiparit = Tiparit(formula);
        } catch (const EFormula& e) {
            ADD_FAILURE() << e.Mesaj();
            continue;
        }
        EXPECT_EQ(Tiparit(tiparit), tiparit);
    }
}

std::string Repetat(const std::string& Text, int Ori)
{
    std::string rezultat;
    for (int i = 0; i < Ori; ++i)
        rezultat += Text;
    return rezultat;
}

TEST(ParserExp, BoundsTheNesting)
{
    const int n = TParserExp::NivelMaxim;
    const std::string mesaj = "Expresia are prea multe niveluri (cel mult " + std::to_string(n) + ")";

    // Just inside the bound: n nested expressions.
    EXPECT_EQ(Tiparit(Repetat("(", n - 1) + "{a}" + Repetat(")", n - 1)), "{a}");
    EXPECT_EQ(Tiparit(Repetat("-", n - 1) + "1").size(), 2u * (n - 1) + 1);

    const struct {
        const char* Nume;
        std::string Formula;
    } adanci[] = {
        {"parentheses", Repetat("(", n) + "{a}" + Repetat(")", n)},
        {"unclosed parentheses", Repetat("(", 3000)},
        {"prefix operators", Repetat("-", 3000) + "1"},
        {"prefix words", Repetat("not ", 2000) + "1"},
        {"nested calls", Repetat("f(", 3000)},
        {"long product", "1" + Repetat("*1", n)},
        {"long product in a sum", "1+1" + Repetat("*1", n)},
        {"operators inside parentheses", Repetat("-(", 600) + "1" + Repetat(")", 600)},
    };
    for (const auto& caz : adanci) {
        SCOPED_TRACE(caz.Nume);
        EXPECT_EQ(Eroare(caz.Formula), mesaj);
    }

    // A chain of "+" and "-" is one level however long; its terms nest on their own.
    EXPECT_EQ(TParserExp::Analizeaza("1" + Repetat("+1", 4 * n))->Adancime(), 2);
    EXPECT_EQ(TParserExp::Analizeaza("1" + Repetat("-1*1", 4 * n))->Adancime(), 3);
    EXPECT_EQ(Tiparit("{a}-{b}+({c}-{d})"), "({a} - {b} + ({c} - {d}))");
}

} // namespace

} // namespace kpv
