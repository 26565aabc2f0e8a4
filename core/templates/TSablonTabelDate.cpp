/*
 * Fills a data template by appending owned columns, lines and cross references to its lists, and
 * makes the holder of their parsed formulas only when first asked for it.
 */
#include "core/templates/TSablonTabelDate.h"

#include "core/templates/TFormuleSablon.h"

#include <memory>
#include <utility>

namespace kpv {

// Constructor and destructor are defined here because the header only forward-declares
// TFormuleSablon, and unique_ptr needs the complete type to delete it.
TSablonTabelDate::TSablonTabelDate() = default;

TSablonTabelDate::~TSablonTabelDate() = default;

TFormuleSablon& TSablonTabelDate::Formule() const {
    // Table creation holds the template as const, so the holder is made through a mutable member.
    if (!Formule_)
        Formule_ = std::make_unique<TFormuleSablon>();
    return *Formule_;
}

TColoanaSablonTabelDate& TSablonTabelDate::AdaugaColoana(std::string Cod, std::string Titlu, std::string Formula) {
    // The struct is an aggregate: braces build it, then make_unique moves it to the heap.
    return Coloane.Adauga(std::make_unique<TColoanaSablonTabelDate>(
        TColoanaSablonTabelDate{std::move(Cod), std::move(Titlu), std::move(Formula)}));
}

TLinieSablonTabelDate& TSablonTabelDate::AdaugaLinie(std::string Cod, std::string Titlu, std::string Formula) {
    return Linii.Adauga(std::make_unique<TLinieSablonTabelDate>(
        TLinieSablonTabelDate{std::move(Cod), std::move(Titlu), std::move(Formula)}));
}

TReferintaIncrucisata& TSablonTabelDate::AdaugaReferintaIncrucisata(std::string CodLinie, std::string CodColoana,
                                                                    std::string Formula) {
    return ReferinteIncrucisate.Adauga(std::make_unique<TReferintaIncrucisata>(
        TReferintaIncrucisata{std::move(CodLinie), std::move(CodColoana), std::move(Formula)}));
}

std::string TSablonTabelDate::TitluLinie(const std::string& Cod) const {
    // A matching line with an empty title gives the empty title, not Cod.
    for (const TLinieSablonTabelDate& Linie : Linii)
        if (Linie.Cod == Cod)
            return Linie.Titlu;
    return Cod;
}

} // namespace kpv
