// Every text that once broke a property of the parser or of the compiler stays in a folder
// of its own, one text per file, and is checked again on every run.

#include "support/CompilareInvariante.h"
#include "support/FormulaInvariante.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace kpv {

namespace {

struct TRegresii {
    const char* Nume;
    const char* Dosar;                                // below the test data folder
    std::string (*Verifica)(const std::string& Text); // "" when every property holds
};

class Regresii : public ::testing::TestWithParam<TRegresii> {};

TEST_P(Regresii, KeptRegressionsStillPass) {
    const std::filesystem::path Dosar = std::filesystem::path(KPV_TEST_DATA_DIR) / GetParam().Dosar;
    int Fisiere = 0;
    for (const auto& Intrare : std::filesystem::directory_iterator(Dosar)) {
        if (!Intrare.is_regular_file())
            continue;
        std::ifstream In(Intrare.path(), std::ios::binary);
        const std::string formula((std::istreambuf_iterator<char>(In)), std::istreambuf_iterator<char>());
        EXPECT_EQ(GetParam().Verifica(formula), "") << Intrare.path();
        ++Fisiere;
    }
    EXPECT_GT(Fisiere, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Fuzz, Regresii,
    ::testing::Values(TRegresii{"Formula", "formula-regressions", formula_invariante::VerificaFormula},
                      TRegresii{"Compilare", "compiler-regressions", compilare_invariante::VerificaCompilare}),
    [](const ::testing::TestParamInfo<TRegresii>& Info) { return std::string(Info.param.Nume); });

} // namespace

} // namespace kpv
