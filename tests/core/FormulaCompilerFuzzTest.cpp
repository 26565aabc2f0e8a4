// Random and mutated formulas compiled against a small bank and their cells used: every
// outcome is a cell or one of the engine's own errors, never a crash.

#include "support/CompilareInvariante.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <random>
#include <string>

namespace kpv {

using compilare_invariante::VerificaCompilare;

namespace {

// Builds formula text from one random sequence with a fixed seed, so a given build repeats the
// same formulas on each run. Adding, removing or reordering a draw changes the formulas that come
// after it.
class TGeneratorCompilare {
public:
    explicit TGeneratorCompilare(std::uint32_t Samanta) : Aleator_(Samanta) {}

    // Returns a number from 0 to N - 1. N must not be 0, because it is the divisor.
    std::uint32_t Sub(std::uint32_t N) { return Aleator_() % N; }

    std::string Expresie(int Adancime) {
        // With no depth left only the four leaf cases can be drawn, which ends the recursion, as
        // nested calls pass Adancime - 1. Otherwise there are eleven outcomes: repeated case
        // labels give references two chances and binary operators three, and 9 and 10 fall to the
        // function call.
        switch (Adancime <= 0 ? Sub(4) : Sub(11)) {
        case 0:
            // 922337203685477 is the largest whole number that still fits in 64 bits once
            // multiplied by 10000, and the next one overflows. The twenty-digit number does not
            // fit in 64 bits at all.
            return Alege({"0", "1", "7", "100", "922337203685477", "922337203685478", "99999999999999999999"});
        case 1:
        case 2:
            return "{" + Referinta() + "}";
        case 3:
            return Alege({"'abc'", "''", "true", "'12'"});
        case 4:
            return Alege({"-", "not ", "neg "}) + Expresie(Adancime - 1);
        case 5:
        case 6:
        case 7:
            return Expresie(Adancime - 1) + Alege({"+", "-", "*", "/", "%", " div ", " mod "}) + Expresie(Adancime - 1);
        case 8:
            return "(" + Expresie(Adancime - 1) + ")";
        default: {
            std::string Apel =
                Alege({"daca_plus", "sold_debitor", "SOLD_CREDITOR", "sold_plusminus", "in_doc", "nimic"}) + "(";
            // Zero to three arguments, whatever the chosen function needs, so calls with too few
            // or too many come up as well.
            const std::uint32_t Argumente = Sub(4);
            for (std::uint32_t I = 0; I < Argumente; ++I)
                Apel += (I ? "," : "") + Expresie(Adancime - 1);
            return Apel + ")";
        }
        }
    }

    std::string Muteaza(std::string Text) {
        static const std::string Alfabet = "{}()'+-*/%@?.*, abcdz0129";
        const std::uint32_t Modificari = 1 + Sub(3);
        // Makes one to three edits. Removals can empty the text, and the check then ends the loop
        // before Sub would divide by a size of 0.
        for (std::uint32_t M = 0; M < Modificari && !Text.empty(); ++M) {
            const std::size_t Poz = Sub(static_cast<std::uint32_t>(Text.size()));
            const char C = Alfabet[Sub(static_cast<std::uint32_t>(Alfabet.size()))];
            switch (Sub(3)) {
            case 0:
                Text.insert(Poz, 1, C);
                break;
            case 1:
                Text.erase(Poz, 1);
                break;
            default:
                Text[Poz] = C;
                break;
            }
        }
        return Text;
    }

private:
    std::string Alege(std::initializer_list<const char*> Variante) {
        return *(Variante.begin() + Sub(static_cast<std::uint32_t>(Variante.size())));
    }
    std::string Referinta() {
        return Alege({"01/c1@bilant@0001", "02/C2@BILANT@.", "03/c1@bilant@0001", "10/c1@bilant@0001", "10/c2@bilant@.",
                      "*/*@bilant@*", "1?/*@bilant@000?", "0*/c1@*@.", "99/c1@ch/02/*@0001", "99/c1@ch/*/*@*",
                      "99/c1@bilant@0001", "01/c9@bilant@0001", "01/c1@nu@0001", "01/c1@bilant@0009", "01/c1@bilant",
                      "01@bilant@0001", "01/c1@@0001", "//@@"});
    }

    std::mt19937 Aleator_;
};

TEST(CompilareFuzz, RandomAndMutatedFormulasCompileOrFailCleanly) {
    TGeneratorCompilare Generator(20060630);
    for (int I = 0; I < 3000; ++I) {
        // One formula in three is a mutated one (I = 2, 5, 8 and so on), starting from a shallower
        // tree; the others are passed on as generated.
        const std::string Formula = I % 3 == 2 ? Generator.Muteaza(Generator.Expresie(4)) : Generator.Expresie(5);
        // An empty result means that nothing was wrong. The formula is printed because it alone is
        // enough to repeat a failure.
        ASSERT_EQ(VerificaCompilare(Formula), "") << "formula: " << Formula;
    }
}

TEST(CompilareFuzz, FormulasAtTheNestingBound) {
    for (const char* piesa : {"-", "(", "daca_plus(", "2*", "{01/c1@bilant@0001}+"}) {
        std::string Formula;
        // The opening pieces are never closed, so those formulas reach great depth and are also
        // incomplete. The last piece builds a long chain of additions instead of real nesting.
        for (int I = 0; I < TParserExp::NivelMaxim - 2; ++I)
            Formula += piesa;
        Formula += "{10/c1@bilant@0001}";
        ASSERT_EQ(VerificaCompilare(Formula), "") << piesa;
    }
}

} // namespace

} // namespace kpv
