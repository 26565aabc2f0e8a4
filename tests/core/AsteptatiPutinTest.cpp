#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/interaction/IAsteptatiPutin.h"

namespace kpv {

namespace {

class Recorder : public IAsteptatiPutin {
public:
    void Porneste(const std::string& mesaj) override { calls.push_back("Porneste " + mesaj); }
    void Progres(const std::string& text) override { calls.push_back("Progres " + text); }
    void Opreste() override { calls.push_back("Opreste"); }
    std::vector<std::string> calls;
};

} // namespace

TEST(AsteptatiPutin, DoesNothingUntilAWindowIsInstalled) {
    AsteptatiPutin().Porneste("Salvez datele");
    AsteptatiPutin().Progres("Prima salvare");
    AsteptatiPutin().Opreste();

    Recorder recorder;
    SetAsteptatiPutin(&recorder);
    AsteptatiPutin().Progres("x");
    SetAsteptatiPutin(nullptr);
    AsteptatiPutin().Progres("y");
    EXPECT_EQ(recorder.calls, std::vector<std::string>{"Progres x"});
}

TEST(AsteptatiPutin, ScopeStopsAlsoWhenTheWorkFails) {
    Recorder recorder;
    SetAsteptatiPutin(&recorder);
    try {
        TAsteptatiPutinScope wait("Salvez datele");
        wait.Progres("Prima salvare");
        throw std::runtime_error("esec");
    } catch (const std::runtime_error&) {
    }
    SetAsteptatiPutin(nullptr);
    EXPECT_EQ(recorder.calls,
              (std::vector<std::string>{"Porneste Salvez datele", "Progres Prima salvare", "Opreste"}));
}

} // namespace kpv
