/*
 * Builds the balance-sheet screen from the same definition as the data template, copying the
 * printed texts and pointing the two amount cells at the BILANT table.
 */
#include "config/balance/TTabelBilantGUI.h"

#include "config/balance/TListaLiniiBilant.h"
#include "core/filesystem/AppPaths.h"

#include <string>

namespace kpv {

TTabelBilantGUI::TTabelBilantGUI() {
    FisierPoza = kpv::ShippedFile("poza_01.bin");
    TitluMare = "BILANT";
    TitluMic = "la data de .......";
    TitluDreaptaSus = "Bilant";
    PrintPortrait = true;

    static constexpr TDescriereColoana DescriereColoane[] = {
        {"Nr. crt.", 40, TipColoanaText, "A"},
        {"Denumirea indicatorilor", 300, TipColoanaText, "B"},
        {"Cod rand", 40, TipColoanaText, "C"},
        {"Sold la inceputul anului", 100, TipColoanaSuma, "1"},
        {"Sold la sfarsitul perioadei", 100, TipColoanaSuma, "2"},
    };
    AdaugaColoane(DescriereColoane);

    const TListaLiniiBilant Definitie;
    for (int I = 0; I < Definitie.Count(); ++I) {
        const TLinieBilant& Bilant = Definitie.Linie(I);
        TLinieTabelGui& Linie = AdaugaLinie();
        // Follows the position in the definition, not the key, so the first line is "R1" and
        // inserting a line renumbers those after it.
        Linie.Cod = "R" + std::to_string(I + 1);
        Linie.Texte[0] = Bilant.NrCrt;
        Linie.Texte[1] = Bilant.Denumire;
        Linie.Texte[2] = Bilant.CodRand;
        // The key must be the one under which the data template adds the row; both take it from
        // the definition.
        Linie.Texte[3] = "{" + Bilant.Cheie + "/1@BILANT@.}";
        Linie.Texte[4] = "{" + Bilant.Cheie + "/2@BILANT@.}";
    }
}

} // namespace kpv
