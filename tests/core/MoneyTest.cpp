/*
 * Tests fixed-point money arithmetic in which a Currency holds the amount times 10000, so 15000
 * stands for 1,5. Tables of cases run the operations on scaled values, and a shared helper checks
 * the type and text of the errors. The last tests cover rounding to whole units, its inverted
 * form, and the choice between two values by their distance to a target.
 */
#include "core/cells/Currency.h"
#include "core/cells/HelperRotunjiri.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>

namespace kpv {

namespace {

constexpr Currency Max = std::numeric_limits<Currency>::max();
constexpr Currency Min = std::numeric_limits<Currency>::min();

struct CazOperatie {
    const char* Nume;
    std::function<Currency(Currency, Currency)> Operatie;
    Currency A;
    Currency B;
    Currency Asteptat;
};

// Ties go to the even neighbour: 1 x 5000 / 10000 = 0,5 gives 0, and 3 x 5000 / 10000 = 1,5 gives
// 2. Division scales the left operand first, so 1 x 10000 / 32 = 312,5 gives 312.
TEST(Bani, OperationsOnScaledValuesRoundHalfToEven) {
    // Div and Mod cut both operands to whole units before dividing: 7,50 div 2,50 is 7 div 2 = 3.
    // The remainder takes the sign of the left operand, so -7,50 mod 2 gives -1 and 7 mod -2 gives
    // 1.
    const CazOperatie Cazuri[] = {
        {"1,5 x 1,5", Bani::Inmulteste, 15000, 15000, 22500},
        {"2 x 1,25", Bani::Inmulteste, 20000, 12500, 25000},
        {"produs ,5 spre par in jos", Bani::Inmulteste, 1, 5000, 0},
        {"produs 1,5 spre par in sus", Bani::Inmulteste, 3, 5000, 2},
        {"produs 2,5 spre par in jos", Bani::Inmulteste, 5, 5000, 2},
        {"produs -1,5 spre par", Bani::Inmulteste, -3, 5000, -2},
        {"produs -0,5 spre par", Bani::Inmulteste, -1, 5000, 0},
        {"1 / 3", Bani::Imparte, 10000, 30000, 3333},
        {"2 / 3", Bani::Imparte, 20000, 30000, 6667},
        {"-2 / 3", Bani::Imparte, -20000, 30000, -6667},
        {"cat 312,5 spre par", Bani::Imparte, 1, 32, 312},
        {"cat 937,5 spre par", Bani::Imparte, 3, 32, 938},
        {"7 % 2 (cat intreg)", Bani::Div, 70000, 20000, 30000},
        {"7,50 div 2,50", Bani::Div, 75000, 25000, 30000},
        {"-7,50 div 2", Bani::Div, -75000, 20000, -30000},
        {"7 div 2,9 (2,9 are 2 unitati)", Bani::Div, 70000, 29000, 30000},
        {"7 mod 2", Bani::Mod, 70000, 20000, 10000},
        {"7,50 mod 2,50", Bani::Mod, 75000, 25000, 10000},
        {"-7,50 mod 2", Bani::Mod, -75000, 20000, -10000},
        {"7 mod -2", Bani::Mod, 70000, -20000, 10000},
        {"suma la limita", Bani::Aduna, Max - 1, 1, Max},
        {"diferenta la limita", Bani::Scade, Min + 1, 1, Min},
    };
    for (const CazOperatie& Caz : Cazuri)
        EXPECT_EQ(Caz.Operatie(Caz.A, Caz.B), Caz.Asteptat) << Caz.Nume;
}

struct CazEroare {
    const char* Nume;
    std::function<void()> Operatie;
    std::string Mesaj;
};

// An error of a class derived from E is accepted too, but its text must match exactly. Finishing
// without an error and raising one outside E are reported as separate failures.
template <class E>
void VerificaEroare(const CazEroare& Caz) {
    try {
        Caz.Operatie();
        ADD_FAILURE() << Caz.Nume << ": nicio eroare";
    } catch (const E& Eroare) {
        EXPECT_EQ(std::string(Eroare.what()), Caz.Mesaj) << Caz.Nume;
    } catch (...) {
        ADD_FAILURE() << Caz.Nume << ": alta eroare";
    }
}

TEST(Bani, DivisionsByZeroRaiseTheirOwnErrors) {
    VerificaEroare<EImpartireLaZero>({"5 / 0", [] { Bani::Imparte(50000, 0); }, "Floating point division by zero"});
    VerificaEroare<EImpartireLaZero>({"-5 / 0", [] { Bani::Imparte(-50000, 0); }, "Floating point division by zero"});
    // Zero divided by zero has its own error class and text, so it must be told apart before the
    // general zero divisor case.
    VerificaEroare<EOperatieInvalida>({"0 / 0", [] { Bani::Imparte(0, 0); }, "Invalid floating point operation"});
    // The divisor is not zero here, but 0,5 cut to whole units is 0; the same holds for -0,9
    // below.
    VerificaEroare<EImpartireIntregLaZero>({"7 div 0,5", [] { Bani::Div(70000, 5000); }, "Division by zero"});
    VerificaEroare<EImpartireIntregLaZero>({"7 mod -0,9", [] { Bani::Mod(70000, -9000); }, "Division by zero"});
}

TEST(Bani, OverflowsAreRefusedNotWrapped) {
    const std::string Mesaj = "Depasire de capacitate in calculul valorilor";
    // The range has one more negative value than positive ones, so neither the negation nor the
    // absolute value of Min fits. For units, 2^50 x 10000 is about 1,13 x 10^19, above the limit
    // of about 9,22 x 10^18.
    const CazEroare Cazuri[] = {
        {"suma", [] { Bani::Aduna(Max, 1); }, Mesaj},
        {"suma negativa", [] { Bani::Aduna(Min, -1); }, Mesaj},
        {"diferenta", [] { Bani::Scade(Min, 1); }, Mesaj},
        {"negarea minimului", [] { Bani::Neaga(Min); }, Mesaj},
        {"absolutul minimului", [] { Bani::Absolut(Min); }, Mesaj},
        {"produs", [] { Bani::Inmulteste(Max, 20000); }, Mesaj},
        {"produs negativ", [] { Bani::Inmulteste(Max, -20000); }, Mesaj},
        {"cat", [] { Bani::Imparte(Max, 5000); }, Mesaj},
        {"unitati prea multe", [] { Bani::DinUnitati(std::int64_t{1} << 50); }, Mesaj},
    };
    for (const CazEroare& Caz : Cazuri)
        VerificaEroare<EDepasireBani>(Caz);
    // Every money error is one family for the callers that catch them together.
    EXPECT_THROW(Bani::Aduna(Max, 1), EroareAritmetica);
}

TEST(Bani, LargeButRepresentableResultsAreKept) {
    // Multiplying by 1,0000 must return Min itself, although the raw product before scaling down
    // is far outside 64 bits.
    EXPECT_EQ(Bani::Inmulteste(Min, 10000), Min);
    EXPECT_EQ(Bani::Imparte(10000000000, 20000), 5000000000);
    EXPECT_EQ(Bani::DinUnitati(Max / 10000), Max / 10000 * 10000);
    EXPECT_EQ(Bani::Div(Min, -10000), Bani::DinUnitati(Min / 10000 / -1));
}

struct CazRotunjire {
    Currency Valoare;
    bool Inversat;
    Currency Asteptat;
};

TEST(RotunjireLaUnitati, RoundsAndFlips) {
    // The plain results match adding half a unit and cutting towards zero: 25000 + 5000 gives
    // 30000, and -16000 + 5000 = -11000 gives -10000. The inverted form lands one unit away from
    // the plain one: 25000 goes to 20000, 24999 to 30000, and an already whole 70000 to 80000.
    const CazRotunjire Cazuri[] = {
        {25000, false, 30000},   {24999, false, 20000}, {25000, true, 20000},    {24999, true, 30000},
        {70000, false, 70000},   {70000, true, 80000},  {-16000, false, -10000}, {-16000, true, 0},
        {-4000, false, 0},       {-4000, true, 10000},  {0, false, 0},           {0, true, 10000},
        {-25000, false, -20000},
    };
    for (const CazRotunjire& Caz : Cazuri)
        EXPECT_EQ(RotunjesteLaUnitati(Caz.Valoare, Caz.Inversat), Caz.Asteptat)
            << Caz.Valoare << (Caz.Inversat ? " inversat" : "");
}

TEST(RotunjireLaUnitati, AtTheEdgeOfTheRangeRaisesAnOverflow) {
    // The nearest whole unit lies above Max, while for Min the rounding goes towards zero and
    // stays in range.
    EXPECT_THROW(RotunjesteLaUnitati(Max, false), EDepasireBani);
    EXPECT_EQ(RotunjesteLaUnitati(Min, false), Min / 10000 * 10000);
}

TEST(RotunjireLaUnitati, MaiAproapeDeTintaOnlyWhenStrictlyCloser) {
    struct Caz {
        Currency Tinta, Vechi, Nou;
        bool Asteptat;
    };
    // For target -5000, the values 0 and -10000 are both 5000 away, so the new one is not
    // preferred; -6000 is only 1000 away and is.
    const Caz Cazuri[] = {
        {10000, 0, 20000, false}, // distante egale
        {10000, 0, 10000, true},
        {10000, 10000, 0, false},
        {-5000, 0, -10000, false},
        {-5000, 0, -6000, true},
        // Distances beyond the 64-bit range are still compared correctly.
        {Max, Min, 0, true},
        {Min, Max, 0, true},
        {Max, 0, Min, false},
    };
    for (const Caz& C : Cazuri)
        EXPECT_EQ(MaiAproapeDeTinta(C.Tinta, C.Vechi, C.Nou), C.Asteptat) << C.Tinta << " " << C.Vechi << " " << C.Nou;
}

} // namespace

} // namespace kpv
