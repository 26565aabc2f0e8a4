/*
 * Exercises the keyed list template with a minimal element whose key is its own string field. A
 * small subclass forwards to the base's add-with-key and indexed access, and the one test then
 * covers lookup, duplicates, index bounds and iteration order.
 */
#include "core/containers/TListaCuCheie.h"

#include "support/Asteptari.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace kpv {

namespace {

struct TElement {
    explicit TElement(std::string Cod) : Cod(std::move(Cod)) {}
    std::string Cod;
};

class TListaDeProba : public TListaCuCheie<TElement, &TElement::Cod> {
public:
    TElement& Adauga(std::unique_ptr<TElement> Element) {
        // The two texts go around the key in the duplicate error, so key ab gives "Elementul ab
        // exista deja".
        return AdaugaCuCheie(std::move(Element), "Elementul ", " exista deja");
    }
    TElement& Element(int Index) const { return ElementLa(Index); }
};

TEST(ListaCuCheie, FindsByExactKeyRefusesADuplicateAndChecksTheIndex) {
    TListaDeProba Lista;
    // Kept across later adds and compared by address, so elements must not move when the list
    // grows.
    TElement& Primul = Lista.Adauga(std::make_unique<TElement>("ab"));
    Lista.Adauga(std::make_unique<TElement>("AB"));
    EXPECT_EQ(Lista.Cauta("ab"), &Primul);
    EXPECT_EQ(Lista.Cauta("AB"), &Lista.Element(1));
    EXPECT_EQ(Lista.Cauta("Ab"), nullptr);

    EXPECT_THROW_MESAJ(Lista.Adauga(std::make_unique<TElement>("ab")), std::invalid_argument,
                       "Elementul ab exista deja");
    EXPECT_EQ(Lista.Count(), 2);
    EXPECT_EQ(Lista.Cauta("ab"), &Primul);

    EXPECT_THROW_MESAJ(Lista.Element(2), std::out_of_range, "List index out of bounds (2)");
    EXPECT_THROW_MESAJ(Lista.Element(-1), std::out_of_range, "List index out of bounds (-1)");
    std::string Ordine;
    for (const TElement& E : Lista)
        Ordine += E.Cod + ";";
    EXPECT_EQ(Ordine, "ab;AB;");
}

} // namespace

} // namespace kpv
