// Random and mutated formula texts: the parser must answer each with a tree or
// with one of its messages, and a printed tree must parse back to itself.

#include "support/FormulaInvariante.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <random>
#include <string>

using formula_invariante::VerificaFormula;
using namespace std::string_literals;

namespace {

class TGeneratorFormule {
public:
    explicit TGeneratorFormule(std::uint32_t Samanta) : Aleator_(Samanta) {}

    std::uint32_t Sub(std::uint32_t n) { return Aleator_() % n; }

    // A formula of the language, most of the time well formed.
    std::string Expresie(int Adancime)
    {
        const std::uint32_t fel = Adancime <= 0 ? Sub(4) : Sub(10);
        switch (fel) {
        case 0: return std::to_string(Sub(100000));
        case 1: return "{" + Referinta() + "}";
        case 2: return Sub(2) ? "'" + Cuvant() + "'" : "\"" + Cuvant() + "'s\"";
        case 3: return Alege({"true", "FALSE", "True"});
        case 4: return Alege({"-", "not ", "NEG ", "- "}) + Expresie(Adancime - 1);
        case 5:
        case 6:
            return Expresie(Adancime - 1) + Spatiu() + Alege({"+", "-", "*", "/", "%", " div ", " MOD "}) + Spatiu()
                + Expresie(Adancime - 1);
        case 7: return "(" + Expresie(Adancime - 1) + ")";
        default: {
            std::string apel = Alege({"sold_debitor", "DACA_PLUS", "f", "in_doc", "div"}) + "(";
            const std::uint32_t argumente = Sub(4);
            for (std::uint32_t i = 0; i < argumente; ++i)
                apel += (i ? "," : "") + Expresie(Adancime - 1);
            return apel + ")";
        }
        }
    }

    std::string Muteaza(std::string Text)
    {
        const std::uint32_t modificari = 1 + Sub(4);
        for (std::uint32_t m = 0; m < modificari; ++m) {
            const std::size_t poz = Text.empty() ? 0 : Sub(static_cast<std::uint32_t>(Text.size() + 1));
            switch (Sub(5)) {
            case 0: Text.insert(poz, 1, Caracter()); break;
            case 1:
                if (poz < Text.size())
                    Text.erase(poz, 1 + Sub(3));
                break;
            case 2:
                if (poz < Text.size())
                    Text[poz] = Caracter();
                break;
            case 3: Text.insert(poz, Text.substr(poz, Sub(8))); break;
            default: Text.resize(poz); break;
            }
        }
        return Text;
    }

    std::string Aleatoriu()
    {
        std::string text;
        const std::uint32_t lungime = Sub(40);
        for (std::uint32_t i = 0; i < lungime; ++i)
            text.push_back(Caracter());
        return text;
    }

private:
    std::string Alege(std::initializer_list<const char*> Variante)
    {
        return *(Variante.begin() + Sub(static_cast<std::uint32_t>(Variante.size())));
    }
    std::string Spatiu() { return Sub(3) ? "" : Alege({" ", "\t", "\r\n"}); }
    std::string Cuvant() { return Alege({"", "abc", "A b", "{x}", "\xC8\x98" "a", "()"}); }
    std::string Referinta()
    {
        return Alege({"a", "01/C1@BILANT@0001", "1?/*@ch/02/*@.", "01/c1@bilant", "@@", "r/c@@u", "", "*", "a//b@\\x@"})
            + (Sub(4) ? "" : "/" + std::to_string(Sub(10)));
    }
    char Caracter()
    {
        static const std::string alfabet = "{}()'\",+-*/%@?._ \t\n\rabcdvmotnegAZ019;\\!\xC8\x98"s + '\0';
        return alfabet[Sub(static_cast<std::uint32_t>(alfabet.size()))];
    }

    std::mt19937 Aleator_;
};

TEST(FormulaFuzz, RandomAndMutatedFormulasNeverBreakTheParser)
{
    TGeneratorFormule generator(20060331);
    int arbori = 0;
    int erori = 0;
    for (int i = 0; i < 4000; ++i) {
        std::string formula;
        switch (i % 4) {
        case 0: formula = generator.Expresie(6); break;
        case 1:
        case 2: formula = generator.Muteaza(generator.Expresie(5)); break;
        default: formula = generator.Aleatoriu(); break;
        }
        ASSERT_EQ(VerificaFormula(formula), "") << "formula: " << formula;
        try {
            TParserExp::Analizeaza(formula);
            ++arbori;
        } catch (const EFormula&) {
            ++erori;
        }
    }
    // Both roads are well trodden.
    EXPECT_GT(arbori, 1000);
    EXPECT_GT(erori, 1000);
}

TEST(FormulaFuzz, TextsAtTheNestingBoundKeepTheProperties)
{
    TGeneratorFormule generator(7);
    const char* piese[] = {"(", "-", "f(", "{a}+", "1+1*", "(1", "'"};
    for (const char* piesa : piese) {
        for (const int ori : {TParserExp::NivelMaxim - 1, TParserExp::NivelMaxim + 1}) {
            std::string formula;
            for (int i = 0; i < ori; ++i)
                formula += piesa;
            formula += generator.Expresie(2);
            ASSERT_EQ(VerificaFormula(formula), "") << piesa << " x " << ori;
        }
    }
}

} // namespace
