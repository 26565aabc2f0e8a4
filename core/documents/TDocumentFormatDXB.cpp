/*
 * Reads a DXB document from one stream in a fixed order: header, version, columns, rows and, from
 * version 2, the page setting, titles and signatures. Each read moves the shared stream forward,
 * so the order of the calls is the file format itself, and a read that is dropped or moved shifts
 * all that follow. Versions and markers between the sections stop such a shift with an EroareFlux.
 * Apart from reading, a format can also be laid over a font, where its modes decide which
 * properties change.
 */
#include "core/documents/TDocumentFormatDXB.h"

#include "core/bankfile/EroareFlux.h"
#include "core/bankfile/TCititorFlux.h"

#include <algorithm>
#include <initializer_list>
#include <limits>
#include <string_view>

namespace kpv {

namespace {

[[noreturn]] void Refuza(const std::string& Mesaj) { throw EroareFlux(Mesaj); }

void Marcaj(TCititorFlux& Flux, std::string_view Asteptat) {
    if (Flux.CitesteText() != Asteptat)
        Refuza("Invalid ckpoint: " + std::string(Asteptat));
}

// The keyword's position in Cuvinte is the mode; any other keyword fails with Proprietate.
std::uint8_t Mod(TCititorFlux& Flux, std::initializer_list<std::string_view> Cuvinte, std::string_view Proprietate) {
    const std::string Citit = Flux.CitesteText();
    std::uint8_t Valoare = 0;
    for (std::string_view Cuvant : Cuvinte) {
        // The comparison is exact, so a keyword in other letter case is refused.
        if (Citit == Cuvant)
            return Valoare;
        ++Valoare;
    }
    Refuza(std::string(Proprietate) + " <-> " + Citit);
}

// A list's item count; a count of 0 or less is an empty list, one the bytes left cannot
// hold fails at once with "Stream read error".
std::int32_t NumarElemente(TCititorFlux& Flux) {
    const std::int32_t Numar = Flux.CitesteIntreg();
    Flux.VerificaNumar(Numar);
    // A negative count is returned as it is; the callers' loops then do not run.
    return Numar;
}

void CitesteColoana(TCititorFlux& Flux, TColoanaDXB& Coloana) {
    // Each column carries its own version, apart from that of the list and of the document.
    const std::int32_t Versiune = Flux.CitesteIntreg();
    if (Versiune < 1 || Versiune > 3)
        Refuza("Invalid stream format");
    Coloana.Titlu = Flux.CitesteText();
    Coloana.Umbrela1 = Flux.CitesteText();
    Coloana.Umbrela2 = Flux.CitesteText();
    Coloana.Latime = Flux.CitesteIntreg();
    Coloana.Format.Citeste(Flux);
    // Later versions only append fields, so the tests go upwards and a version 3 column passes
    // both. For an older column the fields not read keep their defaults: empty formulas and
    // MultiLinie false.
    if (Versiune >= 2) {
        Coloana.Formula1 = Flux.CitesteText();
        Coloana.Formula2 = Flux.CitesteText();
        Coloana.Formula3 = Flux.CitesteText();
        Coloana.Formula4 = Flux.CitesteText();
    }
    if (Versiune >= 3)
        Coloana.MultiLinie = Flux.CitesteBoolean();
}

void CitesteColoane(TCititorFlux& Flux, TListaColoaneDXB& Coloane) {
    Marcaj(Flux, "lc-1");
    if (Flux.CitesteIntreg() != 1)
        Refuza("Invalid stream or bad version");
    const std::int32_t Numar = NumarElemente(Flux);
    for (std::int32_t I = 0; I < Numar; ++I) {
        Marcaj(Flux, "lc-2");
        // The column joins the list before it is read, so a failure inside it leaves a partly
        // filled last column.
        CitesteColoana(Flux, Coloane.Adauga(std::make_unique<TColoanaDXB>()));
        Marcaj(Flux, "lc-3");
    }
}

void CitesteCelule(TCititorFlux& Flux, TListaCeluleDXB& Celule) {
    if (Flux.CitesteIntreg() != 1)
        Refuza("Invalid stream format or bad version");
    const std::int32_t Numar = NumarElemente(Flux);
    for (std::int32_t I = 0; I < Numar; ++I) {
        TCelulaDXB& Celula = Celule.Adauga(std::make_unique<TCelulaDXB>());
        // This is the version of the single cell; the one above belongs to the list. Cells have no
        // markers between them, so this number is the only check at the start of each.
        if (Flux.CitesteIntreg() != 1)
            Refuza("Invalid stream format or bad version");
        Celula.Text = Flux.CitesteText();
        Celula.Formula = Flux.CitesteText();
        Celula.Format.Citeste(Flux);
    }
}

void CitesteLinii(TCititorFlux& Flux, TListaLiniiDXB& Linii) {
    if (Flux.CitesteIntreg() != 1)
        Refuza("Invalid stream or bad version");
    const std::int32_t Numar = NumarElemente(Flux);
    for (std::int32_t I = 0; I < Numar; ++I) {
        TLinieDXB& Linie = Linii.Adauga(std::make_unique<TLinieDXB>());
        const std::int32_t Versiune = Flux.CitesteIntreg();
        if (Versiune < 1 || Versiune > 3)
            Refuza("Invalid stream format or bad version");
        Linie.Cod = Flux.CitesteText();
        // The cells are a whole list nested inside the row, with its own version and count, and
        // the row's later fields come only after it.
        CitesteCelule(Flux, Linie.Celule);
        if (Versiune >= 2) {
            Linie.CodLinie = Flux.CitesteText();
            Linie.AfiseazaMereu = Flux.CitesteBoolean();
        }
        if (Versiune >= 3)
            Linie.Format.Citeste(Flux);
    }
}

} // namespace

void THeaderDXB::Citeste(TCititorFlux& Flux) {
    // The unused values are still read, because the stream must move past them to reach the next
    // field.
    Neutilizat = Flux.CitesteIntreg();
    Nume = Flux.CitesteText();
    Titlu = Flux.CitesteText();
    NeutilizatBool = Flux.CitesteBoolean();
}

void THeaderDXB::CitesteDinFisier(const std::string& NumeFisier) {
    TCititorFlux Flux(NumeFisier);
    Citeste(Flux);
}

void TSpecificatiiFormatDXB::Citeste(TCititorFlux& Flux) {
    if (Flux.CitesteIntreg() != 1)
        Refuza("Corrupt file or bad version");
    // The order of the keywords fixes the stored numbers that AplicaPeFont tests: "dxExplicitBold"
    // gives 1 and "dxExplicitNonBold" gives 2. Reordering a list would change the meaning of
    // existing files.
    ModBold = Mod(Flux, {"dxBoldImplict", "dxExplicitBold", "dxExplicitNonBold"}, "Bold");
    ModItalic = Mod(Flux, {"dxItalicImplicit", "dxExplicitItalic", "dxExplicitNonItalic"}, "Italic");
    ModDimensiune = Mod(Flux, {"dxDimensiuneImplicit", "dxDimensiuneRelativ", "dxDimensiuneExplicit"}, "ModDimensiune");
    // The size is in the stream whatever its mode, as are the font name and the colour below, so
    // these reads must not depend on the modes.
    Dimensiune = Flux.CitesteIntreg();
    ModNumeFont = Mod(Flux, {"dxNumeFontImplicit", "dxNumeFontExplicit"}, "ModNumeFont");
    NumeFont = Flux.CitesteText();
    // The colour's mode comes before the alignment and its value after it.
    ModCuloareFont = Mod(Flux, {"dxCuloareFontImplicit", "dxCuloareFontExplicit"}, "ModCuloareFont");
    ModAliniere = Mod(Flux, {"dxAliniereImplicit", "dxAliniereStanga", "dxAliniereDreapta"}, "AliniereText");
    CuloareFont = Flux.CitesteIntreg();
}

void TSpecificatiiFormatDXB::FontImplicit(TFontDXB& Font, TAliniereDXB& Aliniere) {
    Font = TFontDXB{"Arial", 9, false, false, kpv::clWindowText};
    Aliniere = TAliniereDXB::Stanga;
}

// Formats can be applied one after another, a later one overriding only what it sets. Relative
// sizes add up: from 9, a relative 2 gives 11 and a further relative -1 gives 10, while an
// explicit 12 gives 12 whatever came before.
void TSpecificatiiFormatDXB::AplicaPeFont(TFontDXB& Font, TAliniereDXB& Aliniere) const {
    if (ModBold != 0)
        Font.Bold = ModBold == 1;
    if (ModItalic != 0)
        Font.Italic = ModItalic == 1;
    if (ModDimensiune == 1)
        // A damaged file may hold any size; the sum must not overflow.
        Font.Dimensiune = static_cast<int>(std::clamp<std::int64_t>(std::int64_t{Font.Dimensiune} + Dimensiune,
                                                                    std::numeric_limits<int>::min(),
                                                                    std::numeric_limits<int>::max()));
    else if (ModDimensiune == 2)
        Font.Dimensiune = Dimensiune;
    if (ModNumeFont == 1)
        Font.Nume = NumeFont;
    // The stored integer is taken unchanged, so a negative value is a system colour and is
    // resolved only by ToRGB.
    if (ModCuloareFont == 1)
        Font.Culoare = kpv::TColor(CuloareFont);
    if (ModAliniere == 1)
        Aliniere = TAliniereDXB::Stanga;
    else if (ModAliniere == 2)
        Aliniere = TAliniereDXB::Dreapta;
}

void TDocumentFormatDXB::IncarcaDinFisier(const std::string& NumeFisier) {
    TCititorFlux Flux(NumeFisier);
    Citeste(Flux);
}

void TDocumentFormatDXB::Citeste(TCititorFlux& Flux) {
    // The header comes before the document's version, which lets THeaderDXB::CitesteDinFisier read
    // it alone without knowing the rest.
    Header.Citeste(Flux);
    const std::int32_t Versiune = Flux.CitesteIntreg();
    if (Versiune != 1 && Versiune != 2)
        Refuza("Invalid stream format or bad version");
    Marcaj(Flux, "doc-1");
    // The lists are emptied only after the version and the first marker have passed, so a refusal
    // up to here leaves the old columns and rows, though the header is already replaced.
    Coloane.Goleste();
    CitesteColoane(Flux, Coloane);
    Marcaj(Flux, "doc-2");
    Linii.Goleste();
    CitesteLinii(Flux, Linii);
    Marcaj(Flux, "doc-3");
    // A version 1 document ends here, and the page setting, titles and signatures keep the values
    // the object already had.
    if (Versiune < 2)
        return;
    PrintPortrait = Flux.CitesteBoolean();
    // The order of this list is the order in the file: the three signature functions come first,
    // then the three names, not in pairs.
    for (std::string* Text :
         {&AntetLinia1, &AntetLinia2, &AntetLinia3, &TitluMare, &TitluMic, &TitluDreaptaSus, &Semnatura1Functie,
          &Semnatura2Functie, &Semnatura3Functie, &Semnatura1Nume, &Semnatura2Nume, &Semnatura3Nume})
        *Text = Flux.CitesteText();
}

} // namespace kpv
