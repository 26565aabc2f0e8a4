/*
 * Checks that a part asked of Servicii() is built on first request, shared with later askers, and
 * torn down by Reseteaza in reverse order. Two sample parts record their construction and
 * destruction in one static journal, which the first test compares with the expected sequence.
 */
#include "core/servicii/TServicii.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace kpv {

namespace {

std::vector<std::string>& JurnalParti() {
    static std::vector<std::string> Lista;
    return Lista;
}

struct TParteDeBaza : TServicii::TParte {
    TParteDeBaza() { JurnalParti().push_back("baza facuta"); }
    ~TParteDeBaza() override { JurnalParti().push_back("baza distrusa"); }
    int Valoare = 7;
};

// Built on another part, as the centre's register is built on the program's folders.
struct TParteCladita : TServicii::TParte {
    // The base is requested in the initializer, so a request runs inside another request and "baza
    // facuta" is logged before this body runs.
    TParteCladita() : Baza(Servicii().Parte<TParteDeBaza>()) { JurnalParti().push_back("cladita facuta"); }
    ~TParteCladita() override { JurnalParti().push_back("cladita distrusa"); }
    TParteDeBaza& Baza;
};

TEST(Servicii, APartBuiltOnAnotherGetsItAndTheOthersAskingLaterShareIt) {
    Servicii().Reseteaza();
    // Cleared after the reset, because parts torn down by it write to the journal too.
    JurnalParti().clear();
    {
        auto& Cladita = Servicii().Parte<TParteCladita>();
        EXPECT_EQ(&Cladita.Baza, &Servicii().Parte<TParteDeBaza>());
        EXPECT_EQ(&Cladita, &Servicii().Parte<TParteCladita>());
        EXPECT_EQ(Cladita.Baza.Valoare, 7);
        Servicii().Reseteaza();
    }
    // The part built on the other goes first.
    EXPECT_EQ(JurnalParti(),
              (std::vector<std::string>{"baza facuta", "cladita facuta", "cladita distrusa", "baza distrusa"}));
}

TEST(Servicii, ThreadsAskingAtOnceGetOnePart) {
    Servicii().Reseteaza();
    // Sized before the threads start, so each writes only its own slot.
    std::vector<const TParteCladita*> Vazute(8);
    std::vector<std::thread> Fire;
    for (std::size_t I = 0; I < Vazute.size(); ++I)
        Fire.emplace_back([&, I] { Vazute[I] = &Servicii().Parte<TParteCladita>(); });
    for (auto& Fir : Fire)
        Fir.join();
    for (const auto* Parte : Vazute)
        EXPECT_EQ(Parte, Vazute.front());
}

} // namespace

} // namespace kpv
