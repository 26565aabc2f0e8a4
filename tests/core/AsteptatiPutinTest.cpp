#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/interaction/IAsteptatiPutin.h"

namespace kpv {

namespace {

class Recorder : public IAsteptatiPutin {
public:
    void Porneste(const std::string& Mesaj) override { Calls.push_back("Porneste " + Mesaj); }
    void Progres(const std::string& Text) override { Calls.push_back("Progres " + Text); }
    void Opreste() override { Calls.push_back("Opreste"); }
    std::vector<std::string> Calls;
};

} // namespace

TEST(AsteptatiPutin, DoesNothingUntilAWindowIsInstalled) {
    AsteptatiPutin().Porneste("Salvez datele");
    AsteptatiPutin().Progres("Prima salvare");
    AsteptatiPutin().Opreste();

    Recorder R;
    SetAsteptatiPutin(&R);
    AsteptatiPutin().Progres("x");
    SetAsteptatiPutin(nullptr);
    AsteptatiPutin().Progres("y");
    EXPECT_EQ(R.Calls, std::vector<std::string>{"Progres x"});
}

TEST(AsteptatiPutin, ScopeStopsAlsoWhenTheWorkFails) {
    Recorder R;
    SetAsteptatiPutin(&R);
    try {
        TAsteptatiPutinScope Wait("Salvez datele");
        Wait.Progres("Prima salvare");
        throw std::runtime_error("esec");
    } catch (const std::runtime_error&) {
    }
    SetAsteptatiPutin(nullptr);
    EXPECT_EQ(R.Calls, (std::vector<std::string>{"Porneste Salvez datele", "Progres Prima salvare", "Opreste"}));
}

} // namespace kpv
