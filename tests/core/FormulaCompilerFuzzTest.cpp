// Random and mutated formulas compiled against a small bank and their cells used: every
// outcome is a cell or one of the engine's own errors, never a crash.

#include "support/CompilareInvariante.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <random>
#include <string>

using compilare_invariante::VerificaCompilare;

namespace {

class TGeneratorCompilare {
public:
    explicit TGeneratorCompilare(std::uint32_t Samanta) : Aleator_(Samanta) {}

    std::uint32_t Sub(std::uint32_t n) { return Aleator_() % n; }

    std::string Expresie(int Adancime)
    {
        switch (Adancime <= 0 ? Sub(4) : Sub(11)) {
        case 0: return Alege({"0", "1", "7", "100", "922337203685477", "922337203685478", "99999999999999999999"});
        case 1:
        case 2: return "{" + Referinta() + "}";
        case 3: return Alege({"'abc'", "''", "true", "'12'"});
        case 4: return Alege({"-", "not ", "neg "}) + Expresie(Adancime - 1);
        case 5:
        case 6:
        case 7:
            return Expresie(Adancime - 1) + Alege({"+", "-", "*", "/", "%", " div ", " mod "}) + Expresie(Adancime - 1);
        case 8: return "(" + Expresie(Adancime - 1) + ")";
        default: {
            std::string apel = Alege({"daca_plus", "sold_debitor", "SOLD_CREDITOR", "sold_plusminus", "in_doc", "nimic"}) + "(";
            const std::uint32_t argumente = Sub(4);
            for (std::uint32_t i = 0; i < argumente; ++i)
                apel += (i ? "," : "") + Expresie(Adancime - 1);
            return apel + ")";
        }
        }
    }

    std::string Muteaza(std::string Text)
    {
        static const std::string alfabet = "{}()'+-*/%@?.*, abcdz0129";
        const std::uint32_t modificari = 1 + Sub(3);
        for (std::uint32_t m = 0; m < modificari && !Text.empty(); ++m) {
            const std::size_t poz = Sub(static_cast<std::uint32_t>(Text.size()));
            const char c = alfabet[Sub(static_cast<std::uint32_t>(alfabet.size()))];
            switch (Sub(3)) {
            case 0: Text.insert(poz, 1, c); break;
            case 1: Text.erase(poz, 1); break;
            default: Text[poz] = c; break;
            }
        }
        return Text;
    }

private:
    std::string Alege(std::initializer_list<const char*> Variante)
    {
        return *(Variante.begin() + Sub(static_cast<std::uint32_t>(Variante.size())));
    }
    std::string Referinta()
    {
        return Alege({"01/c1@bilant@0001", "02/C2@BILANT@.", "03/c1@bilant@0001", "10/c1@bilant@0001",
                      "10/c2@bilant@.", "*/*@bilant@*", "1?/*@bilant@000?", "0*/c1@*@.", "99/c1@ch/02/*@0001",
                      "99/c1@ch/*/*@*", "99/c1@bilant@0001", "01/c9@bilant@0001", "01/c1@nu@0001",
                      "01/c1@bilant@0009", "01/c1@bilant", "01@bilant@0001", "01/c1@@0001", "//@@"});
    }

    std::mt19937 Aleator_;
};

TEST(CompilareFuzz, RandomAndMutatedFormulasCompileOrFailCleanly)
{
    TGeneratorCompilare generator(20060630);
    for (int i = 0; i < 3000; ++i) {
        const std::string formula = i % 3 == 2 ? generator.Muteaza(generator.Expresie(4)) : generator.Expresie(5);
        ASSERT_EQ(VerificaCompilare(formula), "") << "formula: " << formula;
    }
}

TEST(CompilareFuzz, FormulasAtTheNestingBound)
{
    for (const char* piesa : {"-", "(", "daca_plus(", "2*", "{01/c1@bilant@0001}+"}) {
        std::string formula;
        for (int i = 0; i < TParserExp::NivelMaxim - 2; ++i)
            formula += piesa;
        formula += "{10/c1@bilant@0001}";
        ASSERT_EQ(VerificaCompilare(formula), "") << piesa;
    }
}

} // namespace
