/*
 * Fills a screen-table definition from code: columns are appended singly or from a description
 * table, and a new line takes its number of texts from the columns present at that moment. Callers
 * complete the new objects through the returned references.
 */
#include "core/templates/TTabelGUI.h"

#include <memory>
#include <utility>

namespace kpv {

TColoanaTabelGui& TTabelGUI::AdaugaColoana(std::string Titlu, std::int32_t Latime, std::uint8_t Tip,
                                           std::string Umbrela1, std::string Umbrela2) {
    auto Coloana = std::make_unique<TColoanaTabelGui>();
    Coloana->Titlu = std::move(Titlu);
    Coloana->Umbrela1 = std::move(Umbrela1);
    Coloana->Umbrela2 = std::move(Umbrela2);
    Coloana->Tip = Tip;
    Coloana->Latime = Latime;
    return Coloane.Adauga(std::move(Coloana));
}

void TTabelGUI::AdaugaColoane(std::span<const TDescriereColoana> Descrieri) {
    // The wrap flag is set through the returned reference; Umbrela2 stays empty.
    for (const TDescriereColoana& D : Descrieri)
        AdaugaColoana(D.Titlu, D.Latime, D.Tip, D.Umbrela1).MaiMulteRanduri = D.MaiMulteRanduri;
}

TLinieTabelGui& TTabelGUI::AdaugaLinie() {
    auto Linie = std::make_unique<TLinieTabelGui>();
    Linie->Texte.resize(static_cast<std::size_t>(Coloane.Count()));
    return Linii.Adauga(std::move(Linie));
}

} // namespace kpv
