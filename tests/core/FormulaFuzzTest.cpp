// Random and mutated formula texts: the parser must answer each with a tree or
// with one of its messages, and a printed tree must parse back to itself.

#include "support/FormulaInvariante.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <random>
#include <string>

namespace kpv {

using formula_invariante::VerificaFormula;
using namespace std::string_literals;

namespace {

// Draws come from one engine in sequence, so a seed repeats the same texts on the next run of the
// same build. An added or removed draw shifts the formulas that follow it.
class TGeneratorFormule {
public:
    explicit TGeneratorFormule(std::uint32_t Samanta) : Aleator_(Samanta) {}

    // Gives 0 to N - 1. N must not be 0, since the remainder would be undefined.
    std::uint32_t Sub(std::uint32_t N) { return Aleator_() % N; }

    // A formula of the language, most of the time well formed.
    std::string Expresie(int Adancime) {
        // With no depth left only cases 0 to 3 can be drawn, and these do not recurse. The
        // recursive cases pass Adancime - 1, so the text stays finite. Of the ten draws, 5 and 6
        // both give a binary operator, and 8 and 9 both give a call.
        const std::uint32_t Fel = Adancime <= 0 ? Sub(4) : Sub(10);
        switch (Fel) {
        case 0:
            return std::to_string(Sub(100000));
        case 1:
            return "{" + Referinta() + "}";
        case 2:
            // An apostrophe fits only in the double-quoted form; inside '...' it would close the
            // text early.
            return Sub(2) ? "'" + Cuvant() + "'" : "\"" + Cuvant() + "'s\"";
        case 3:
            return Alege({"true", "FALSE", "True"});
        case 4:
            return Alege({"-", "not ", "NEG ", "- "}) + Expresie(Adancime - 1);
        case 5:
        case 6:
            return Expresie(Adancime - 1) + Spatiu() + Alege({"+", "-", "*", "/", "%", " div ", " MOD "}) + Spatiu() +
                   Expresie(Adancime - 1);
        case 7:
            return "(" + Expresie(Adancime - 1) + ")";
        default: {
            std::string Apel = Alege({"sold_debitor", "DACA_PLUS", "f", "in_doc", "div"}) + "(";
            const std::uint32_t Argumente = Sub(4);
            for (std::uint32_t I = 0; I < Argumente; ++I)
                Apel += (I ? "," : "") + Expresie(Adancime - 1);
            return Apel + ")";
        }
        }
    }

    // Makes one to four edits on bytes, not letters, so a two-byte UTF-8 letter can be cut in
    // half.
    std::string Muteaza(std::string Text) {
        const std::uint32_t Modificari = 1 + Sub(4);
        for (std::uint32_t M = 0; M < Modificari; ++M) {
            // Poz may equal the length, which lets an insertion land at the end. Erasing and
            // overwriting need a byte at Poz, hence their tests below.
            const std::size_t Poz = Text.empty() ? 0 : Sub(static_cast<std::uint32_t>(Text.size() + 1));
            switch (Sub(5)) {
            case 0:
                Text.insert(Poz, 1, Caracter());
                break;
            case 1:
                if (Poz < Text.size())
                    Text.erase(Poz, 1 + Sub(3));
                break;
            case 2:
                if (Poz < Text.size())
                    Text[Poz] = Caracter();
                break;
            case 3:
                // Doubles up to seven bytes in place. At the end of the text substr gives "" and
                // nothing changes.
                Text.insert(Poz, Text.substr(Poz, Sub(8)));
                break;
            default:
                // Cuts off the tail; Poz 0 leaves an empty text for the next edit.
                Text.resize(Poz);
                break;
            }
        }
        return Text;
    }

    std::string Aleatoriu() {
        std::string Text;
        const std::uint32_t Lungime = Sub(40);
        for (std::uint32_t I = 0; I < Lungime; ++I)
            Text.push_back(Caracter());
        return Text;
    }

private:
    std::string Alege(std::initializer_list<const char*> Variante) {
        return *(Variante.begin() + Sub(static_cast<std::uint32_t>(Variante.size())));
    }
    std::string Spatiu() { return Sub(3) ? "" : Alege({" ", "\t", "\r\n"}); }
    std::string Cuvant() {
        // The words hold no quote and no line break, so they fit both kinds of text. The literal
        // is split before "a" because the hex escape would take that letter as another digit.
        return Alege({"", "abc", "A b", "{x}",
                      "\xC8\x98"
                      "a",
                      "()"});
    }
    std::string Referinta() {
        // The backslash in the last entry is refused inside braces, so even an unmutated formula
        // can be an error.
        return Alege(
                   {"a", "01/C1@BILANT@0001", "1?/*@ch/02/*@.", "01/c1@bilant", "@@", "r/c@@u", "", "*", "a//b@\\x@"}) +
               (Sub(4) ? "" : "/" + std::to_string(Sub(10)));
    }
    char Caracter() {
        // The NUL is added apart from the literal, and the two bytes of the UTF-8 letter are drawn
        // singly.
        static const std::string Alfabet = "{}()'\",+-*/%@?._ \t\n\rabcdvmotnegAZ019;\\!\xC8\x98"s + '\0';
        return Alfabet[Sub(static_cast<std::uint32_t>(Alfabet.size()))];
    }

    std::mt19937 Aleator_;
};

TEST(ParserExp, RandomAndMutatedFormulasNeverBreakTheParser) {
    TGeneratorFormule Generator(20060331);
    int Arbori = 0;
    int Erori = 0;
    for (int I = 0; I < 4000; ++I) {
        std::string Formula;
        switch (I % 4) {
        case 0:
            Formula = Generator.Expresie(6);
            break;
        case 1:
        case 2:
            Formula = Generator.Muteaza(Generator.Expresie(5));
            break;
        default:
            Formula = Generator.Aleatoriu();
            break;
        }
        // Stops at the first broken property, since the later texts would mostly repeat the same
        // failure.
        ASSERT_EQ(VerificaFormula(Formula), "") << "formula: " << Formula;
        try {
            TParserExp::Analizeaza(Formula);
            ++Arbori;
        } catch (const EFormula&) {
            ++Erori;
        }
    }
    // Both roads are well trodden.
    EXPECT_GT(Arbori, 1000);
    // A round adds one to exactly one counter, so the two sum to 4000.
    EXPECT_GT(Erori, 1000);
}

TEST(ParserExp, TextsAtTheNestingBoundKeepTheProperties) {
    TGeneratorFormule Generator(7);
    // "(" or "-" nests one level per copy, while "{a}+" makes a flat sum, so both counts around
    // the bound meet deep and shallow trees.
    const char* Piese[] = {"(", "-", "f(", "{a}+", "1+1*", "(1", "'"};
    for (const char* Piesa : Piese) {
        for (const int ori : {TParserExp::NivelMaxim - 1, TParserExp::NivelMaxim + 1}) {
            std::string Formula;
            for (int I = 0; I < ori; ++I)
                Formula += Piesa;
            Formula += Generator.Expresie(2);
            ASSERT_EQ(VerificaFormula(Formula), "") << Piesa << " x " << ori;
        }
    }
}

} // namespace

} // namespace kpv
