/*
 * Checks the wait window reached through AsteptatiPutin(), both directly and through
 * TAsteptatiPutinScope, by installing a Recorder that turns each call into a line of text. The
 * tests compare the whole list, so order and missing calls count as much as the texts. The
 * installed window is shared by all tests, so each one sets it back to nullptr before its own
 * Recorder goes out of scope.
 */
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

    // Only the call made between the two SetAsteptatiPutin calls may reach R: "x" is recorded, "y"
    // is not.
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
        // Unwinding destroys Wait before the handler runs, so "Opreste" is already recorded when
        // the list is compared.
        throw std::runtime_error("esec");
    } catch (const std::runtime_error&) {
    }
    SetAsteptatiPutin(nullptr);
    EXPECT_EQ(R.Calls, (std::vector<std::string>{"Porneste Salvez datele", "Progres Prima salvare", "Opreste"}));
}

// A batch of saves shows the window once, with the batch's own texts; the saves inside it
// show nothing, and the window goes when the batch ends, also after a save failed.
TEST(AsteptatiPutin, AScopeInsideAnotherShowsNothingOfItsOwn) {
    Recorder R;
    SetAsteptatiPutin(&R);
    {
        TAsteptatiPutinScope Lot("Analizez situatiile primite");
        for (const char* Unitate : {"111 - Scoala", "222 - Liceul"}) {
            Lot.Progres(Unitate);
            try {
                TAsteptatiPutinScope Salvare("Salvez datele");
                Salvare.Progres("Prima salvare");
                throw std::runtime_error("esec");
            } catch (const std::runtime_error&) {
            }
        }
        // One Porneste and two Progres from Lot; the two failed inner scopes added neither a start
        // nor a stop.
        EXPECT_EQ(R.Calls.size(), 3u);
    }
    // Opened after Lot has ended, so it must start the window again. The list is compared while
    // Dupa is still alive, hence no second "Opreste".
    TAsteptatiPutinScope Dupa("Salvez datele");
    SetAsteptatiPutin(nullptr);
    EXPECT_EQ(R.Calls, (std::vector<std::string>{"Porneste Analizez situatiile primite", "Progres 111 - Scoala",
                                                 "Progres 222 - Liceul", "Opreste", "Porneste Salvez datele"}));
}

} // namespace kpv
