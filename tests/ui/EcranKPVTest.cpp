/*
 * Checks the defaults of a new screen, that its unbinding call is virtual, and that the screen
 * list holds bare pointers whose lifetime stays with the caller.
 */
#include "ui/screens/TEcranKPV.h"

#include <gtest/gtest.h>

#include <QPointer>

#include <memory>
#include <stdexcept>

namespace {

class TEcranCuCelule : public TEcranKPV {
public:
    using TEcranKPV::TEcranKPV;
    // Runs the base version first and then counts the call, so the test can tell that this
    // override was reached.
    void DezlegaCelulele() override {
        TEcranKPV::DezlegaCelulele();
        ++Dezlegari;
    }
    int Dezlegari = 0;
};

} // namespace

TEST(EcranKPV, InitialStateAndUnbinding) {
    TEcranCuCelule Ecran;
    EXPECT_EQ(Ecran.size(), QSize(320, 240));
    EXPECT_EQ(Ecran.Unitate, nullptr);
    EXPECT_FALSE(Ecran.Permanent);
    EXPECT_EQ(Ecran.ViataInCache, 0);
    EXPECT_TRUE(Ecran.children().isEmpty());

    // The call goes through a base reference, so the counter reaches 1 only if DezlegaCelulele is
    // dispatched virtually.
    TEcranKPV& CaBaza = Ecran;
    CaBaza.DezlegaCelulele();
    EXPECT_EQ(Ecran.Dezlegari, 1);
}

TEST(ListaEcrane, DoesNotOwnTheScreens) {
    auto Primul = std::make_unique<TEcranKPV>();
    auto AlDoilea = std::make_unique<TEcranKPV>();
    // A QPointer turns null when its object is destroyed, so it can still be asked after the list
    // is gone.
    QPointer<TEcranKPV> Urmarit(Primul.get());
    {
        TListaEcrane Lista;
        Lista.Adauga(Primul.get());
        Lista.Adauga(AlDoilea.get());
        EXPECT_EQ(Lista.Count(), 2);
        EXPECT_EQ(Lista.Ecran(1), AlDoilea.get());
        EXPECT_EQ(Lista.IndexDe(AlDoilea.get()), 1);
        // Removing index 0 moves the second screen down from 1 to 0, which leaves index 1 out of
        // range.
        Lista.Sterge(0);
        EXPECT_EQ(Lista.Ecran(0), AlDoilea.get());
        EXPECT_EQ(Lista.IndexDe(Primul.get()), -1);
        EXPECT_THROW(Lista.Ecran(1), std::out_of_range);
        EXPECT_THROW(Lista.Sterge(-1), std::out_of_range);
        // Added again so that Goleste has two screens to drop; deleting either would clash with
        // the unique_ptr that owns it.
        Lista.Adauga(Primul.get());
        Lista.Goleste();
        EXPECT_EQ(Lista.Count(), 0);
    }
    EXPECT_FALSE(Urmarit.isNull());
}
