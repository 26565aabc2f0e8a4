// Readers of the document files shipped beside the program: DXB print variants and form
// pictures. Fixtures come from the document writer, a few spelled out byte by byte.
#include "core/documents/TDocumentFormatDXB.h"
#include "core/documents/TLumoDocFile.h"
#include "core/bankfile/EroareFlux.h"
#include "core/bankfile/TCititorFlux.h"
#include "support/Asteptari.h"
#include "tools/kpvdoc/ScrieDocumente.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

namespace kpv {

namespace {

using TOcteti = std::vector<std::uint8_t>;

// Builds a short text as the document files store it: tag 6, one length byte, then the raw
// characters. Text("lc-1") gives 06 04 6C 63 2D 31. The text must fit in 255 bytes, since a longer
// size would wrap in the length byte and describe another text.
TOcteti Text(std::string_view T) {
    TOcteti O(T.size() + 2);
    O[0] = 6;
    O[1] = static_cast<std::uint8_t>(T.size());
    std::copy(T.begin(), T.end(), O.begin() + 2);
    return O;
}

// Replaces the first run of De by In; the run must be there.
TOcteti Inlocuieste(TOcteti Octeti, const TOcteti& De, const TOcteti& In) {
    // The search stops at the first match, so callers with a short or common run widen it with a
    // neighbouring marker to hit the place they mean.
    const auto Gasit = std::search(Octeti.begin(), Octeti.end(), De.begin(), De.end());
    // EXPECT_NE records the failure but lets the function go on, so the test below it is still
    // needed: erasing from end() would be undefined behaviour.
    EXPECT_NE(Gasit, Octeti.end());
    if (Gasit == Octeti.end())
        return Octeti;
    // Kept as an offset because erase and insert may invalidate iterators. De and In may differ in
    // length, which lets a one-byte count become a four-byte one.
    const auto Pozitie = Gasit - Octeti.begin();
    Octeti.erase(Gasit, Gasit + static_cast<std::ptrdiff_t>(De.size()));
    Octeti.insert(Octeti.begin() + Pozitie, In.begin(), In.end());
    return Octeti;
}

// Taking vectors lets a caller mix bare byte lists with Text() pieces in the order they have in
// the file.
TOcteti Concat(std::initializer_list<TOcteti> Parti) {
    TOcteti O;
    for (const TOcteti& P : Parti)
        O.insert(O.end(), P.begin(), P.end());
    return O;
}

// Reads a document of either kind out of memory. The bytes have to outlive the call, as the reader
// is given their address and size. Bytes left over after the document are not looked at here.
template <class TDocument>
void Citeste(TDocument& Document, const TOcteti& Octeti) {
    TCititorFlux Flux(Octeti.data(), Octeti.size());
    Document.Citeste(Flux);
}

// Turns a read into a string that tables of cases can compare: the message of the EroareFlux, or
// "(citit)" when the read succeeds, so a damaged file that is accepted shows up as a mismatch. An
// exception of another type passes through and fails the test.
template <class TDocument>
std::string EroareLa(const TOcteti& Octeti) {
    TDocument Document;
    try {
        Citeste(Document, Octeti);
    } catch (const EroareFlux& E) {
        return E.what();
    }
    return "(citit)";
}

// The common sample: two columns and two rows of two cells. The refusal tests look for its names,
// codes and counts as byte runs, so a change to a value here can leave their replacements with
// nothing to find.
std::unique_ptr<TDocumentFormatDXB> DocumentDeProba() {
    auto Document = std::make_unique<TDocumentFormatDXB>();
    TDocumentFormatDXB& D = *Document;
    // The closing true is written as the tag 09 just before the document version. The "document
    // v3" case searches for 09 02 02 followed by "doc-1", so false here would break that search.
    D.Header = {7, "CE C 02 - varianta", "Cont de executie (A3)", true};
    auto& C1 = D.Coloane.Adauga(std::make_unique<TColoanaDXB>());
    C1.Titlu = "Denumire";
    C1.Umbrela1 = "Sus";
    C1.Umbrela2 = "Jos";
    C1.Latime = 320;
    C1.Format.ModBold = 1;
    C1.Formula1 = "{%cod%/1@CH/02/*@.}";
    C1.Formula4 = "!1*2";
    C1.MultiLinie = true;
    auto& C2 = D.Coloane.Adauga(std::make_unique<TColoanaDXB>());
    // The letter is two bytes in UTF-8, so the title shows that text goes through byte for byte.
    // The escape ends before the "i", which is no hexadecimal digit.
    C2.Titlu = "Suma \xC8\x99i rest"; // a Romanian letter
    // Too large for 16 bits (65535 at most), so this width needs a wider stored integer than the
    // 320 of the first column.
    C2.Latime = 90000;
    C2.Format.ModAliniere = 2;
    C2.Format.ModCuloareFont = 1;
    C2.Format.CuloareFont = 0x0000FF;
    for (const char* Cod : {"01", "02"}) {
        auto& L = D.Linii.Adauga(std::make_unique<TLinieDXB>());
        L.Cod = Cod;
        L.CodLinie = std::string("r") + Cod;
        // True for the second row alone, so a reader that mixed up the rows or set the flag for
        // both would be caught.
        L.AfiseazaMereu = L.Cod == "02";
        // Mode 1 makes the size an amount to add to the current font size, not a size by itself.
        L.Format.ModDimensiune = 1;
        L.Format.Dimensiune = 2;
        auto& T = L.Celule.Adauga(std::make_unique<TCelulaDXB>());
        T.Text = std::string("Linia ") + Cod;
        auto& F = L.Celule.Adauga(std::make_unique<TCelulaDXB>());
        // Carries both reference forms in one formula; here it is plain text that must come back
        // unchanged, since reading does not evaluate it.
        F.Formula = "!1+{%codlinie%/2@X@.}";
        F.Format.ModNumeFont = 1;
        F.Format.NumeFont = "Times New Roman";
    }
    D.PrintPortrait = true;
    D.AntetLinia1 = "Antet 1";
    D.TitluMare = "CONT DE EXECUTIE";
    D.Semnatura3Nume = "Popescu";
    return Document;
}

// The three versions stand in the order document, column record, row record: {2, 4, 3} spoils the
// column record alone. Without V the document is written as version 2.
TOcteti Scris(const std::unique_ptr<TDocumentFormatDXB>& D, const TVersiuniDXB& V = {}) {
    TScriitorDocument S;
    ScrieDocumentDXB(S, *D, V);
    return S.Continut();
}

// Compares field by field, so a failure names the format field that was lost instead of saying
// that two structures differ.
void ExpectFormatEgal(const TSpecificatiiFormatDXB& A, const TSpecificatiiFormatDXB& B) {
    EXPECT_EQ(A.ModBold, B.ModBold);
    EXPECT_EQ(A.ModItalic, B.ModItalic);
    EXPECT_EQ(A.ModDimensiune, B.ModDimensiune);
    EXPECT_EQ(A.Dimensiune, B.Dimensiune);
    EXPECT_EQ(A.ModNumeFont, B.ModNumeFont);
    EXPECT_EQ(A.NumeFont, B.NumeFont);
    EXPECT_EQ(A.ModCuloareFont, B.ModCuloareFont);
    EXPECT_EQ(A.CuloareFont, B.CuloareFont);
    EXPECT_EQ(A.ModAliniere, B.ModAliniere);
}

// A round trip through the writer and the reader. Most expectations are spelled out as literals
// instead of being taken from the source, so a mistake in building the sample shows as well.
TEST(DocumentDXB, AVersion2DocumentReadsEveryField) {
    // Kept in a variable because the formats read back are compared with those of the source
    // further down.
    const auto Sursa = DocumentDeProba();
    const TDocumentFormatDXB& S = *Sursa;
    TDocumentFormatDXB D;
    Citeste(D, Scris(Sursa));
    EXPECT_EQ(D.Header.Nume, "CE C 02 - varianta");
    EXPECT_EQ(D.Header.Titlu, "Cont de executie (A3)");
    ASSERT_EQ(D.Coloane.Count(), 2);
    EXPECT_EQ(D.Coloane.Coloana(0).Umbrela2, "Jos");
    EXPECT_EQ(D.Coloane.Coloana(0).Formula1, "{%cod%/1@CH/02/*@.}");
    EXPECT_EQ(D.Coloane.Coloana(0).Formula4, "!1*2");
    EXPECT_TRUE(D.Coloane.Coloana(0).MultiLinie);
    EXPECT_EQ(D.Coloane.Coloana(1).Titlu, "Suma \xC8\x99i rest");
    EXPECT_EQ(D.Coloane.Coloana(1).Latime, 90000);
    for (int I = 0; I < 2; ++I)
        ExpectFormatEgal(D.Coloane.Coloana(I).Format, S.Coloane.Coloana(I).Format);
    ASSERT_EQ(D.Linii.Count(), 2);
    // The second row is the one looked at in full, because reaching it correctly means that the
    // whole first row, cells and formats included, was read to its exact end.
    const TLinieDXB& L = D.Linii.Linie(1);
    EXPECT_EQ(L.Cod, "02");
    EXPECT_EQ(L.CodLinie, "r02");
    EXPECT_TRUE(L.AfiseazaMereu);
    EXPECT_FALSE(D.Linii.Linie(0).AfiseazaMereu);
    ExpectFormatEgal(L.Format, S.Linii.Linie(1).Format);
    ASSERT_EQ(L.Celule.Count(), 2);
    EXPECT_EQ(L.Celule.Celula(0).Text, "Linia 02");
    EXPECT_EQ(L.Celule.Celula(1).Formula, "!1+{%codlinie%/2@X@.}");
    EXPECT_EQ(L.Celule.Celula(1).Format.NumeFont, "Times New Roman");
    EXPECT_TRUE(D.PrintPortrait);
    EXPECT_EQ(D.AntetLinia1, "Antet 1");
    EXPECT_EQ(D.TitluMare, "CONT DE EXECUTIE");
    EXPECT_EQ(D.Semnatura3Nume, "Popescu");
    // With two rows the valid indexes are 0 and 1, so the count itself is already refused; below,
    // a negative index is refused too, and the message carries it.
    EXPECT_THROW(D.Linii.Linie(2), std::out_of_range);
    EXPECT_THROW_MESAJ(L.Celule.Celula(-1), std::out_of_range, "List index out of bounds (-1)");
}

// Writes the same sample with old versions, so what the old layout leaves out must come back as
// the default value although the source has it set. Titles, widths and the formulas of cells were
// already stored and still have to read.
TEST(DocumentDXB, AVersion1DocumentHasNoFormulasFlagsRowFormatsOrTitles) {
    TDocumentFormatDXB D;
    Citeste(D, Scris(DocumentDeProba(), {1, 1, 1}));
    ASSERT_EQ(D.Coloane.Count(), 2);
    EXPECT_EQ(D.Coloane.Coloana(0).Formula1, "");
    EXPECT_FALSE(D.Coloane.Coloana(0).MultiLinie);
    EXPECT_EQ(D.Coloane.Coloana(0).Latime, 320);
    ASSERT_EQ(D.Linii.Count(), 2);
    EXPECT_EQ(D.Linii.Linie(0).CodLinie, "");
    EXPECT_FALSE(D.Linii.Linie(1).AfiseazaMereu);
    // The source row has mode 1 here; 0 is the mode that leaves the font size as it is.
    EXPECT_EQ(D.Linii.Linie(1).Format.ModDimensiune, 0);
    EXPECT_EQ(D.Linii.Linie(1).Celule.Celula(1).Formula, "!1+{%codlinie%/2@X@.}");
    EXPECT_FALSE(D.PrintPortrait);
    EXPECT_EQ(D.TitluMare, "");
}

// Spelled out by hand: both text lengths, both Boolean tags, an empty version-1 body.
TEST(DocumentDXB, AHandWrittenFileReads) {
    // Numbers are little-endian: 03 34 12 is a two-byte 0x1234, and 04 01 00 00 00 a four-byte 1,
    // the document version. 06 takes a one-byte length and 0C a four-byte one. After "lc-1" and
    // again after "doc-2", 02 01 is the list version and 02 00 a count of zero. Writing it by hand
    // keeps a mistake shared by the writer and the reader from going unnoticed.
    const TOcteti Fisier = Concat({{0x03, 0x34, 0x12},
                                   {0x06, 0x01, 'A'},
                                   {0x0C, 0x02, 0x00, 0x00, 0x00, 'B', 'c'},
                                   {0x09},
                                   {0x04, 0x01, 0x00, 0x00, 0x00},
                                   Text("doc-1"),
                                   Text("lc-1"),
                                   {0x02, 0x01, 0x02, 0x00},
                                   Text("doc-2"),
                                   {0x02, 0x01, 0x02, 0x00},
                                   Text("doc-3")});
    TDocumentFormatDXB D;
    Citeste(D, Fisier);
    EXPECT_EQ(D.Header.Neutilizat, 0x1234);
    EXPECT_EQ(D.Header.Nume, "A");
    EXPECT_EQ(D.Header.Titlu, "Bc");
    EXPECT_TRUE(D.Header.NeutilizatBool);
    EXPECT_EQ(D.Coloane.Count(), 0);

    TDocumentFormatDXB Fals;
    // The first 09 in these bytes is the Boolean of the header, so this one replacement turns true
    // into false and touches nothing else.
    Citeste(Fals, Inlocuieste(Fisier, {0x09}, {0x08}));
    EXPECT_FALSE(Fals.Header.NeutilizatBool);
}

TEST(DocumentDXB, RefusalsCarryTheirMessages) {
    // Each case starts from this good file or from one written with a single wrong version, so a
    // refusal can be put down to one change.
    const TOcteti Bun = Scris(DocumentDeProba());
    // The marker of the column list and its version, 1. The count follows directly, which makes
    // this run an anchor for changing either of them.
    const TOcteti Lc1 = Concat({Text("lc-1"), {0x02, 0x01}});
    struct TCaz {
        const char* Nume;
        TOcteti Fisier;
        const char* Mesaj;
    };
    // Messages are compared whole because some begin alike: the one for a bad column record is the
    // start of the one for a bad row record. For a wrong marker the message names the marker that
    // was expected, not the one found. The stored keyword is spelled "dxBoldImplict", and the case
    // with one more "i" must be refused, so that spelling belongs to the file format.
    const TCaz Cazuri[] = {
        {"document v3",
         Inlocuieste(Bun, Concat({{0x09, 0x02, 0x02}, Text("doc-1")}), Concat({{0x09, 0x02, 0x03}, Text("doc-1")})),
         "Invalid stream format or bad version"},
        {"column record v4", Scris(DocumentDeProba(), {2, 4, 3}), "Invalid stream format"},
        {"row record v4", Scris(DocumentDeProba(), {2, 3, 4}), "Invalid stream format or bad version"},
        {"column list v2", Inlocuieste(Bun, Lc1, Concat({Text("lc-1"), {0x02, 0x02}})),
         "Invalid stream or bad version"},
        {"doc-2 for doc-1", Inlocuieste(Bun, Text("doc-1"), Text("doc-2")), "Invalid ckpoint: doc-1"},
        {"lc-3 missing", Inlocuieste(Bun, Text("lc-3"), Text("lc-4")), "Invalid ckpoint: lc-3"},
        {"bold keyword", Inlocuieste(Bun, Text("dxBoldImplict"), Text("dxBoldImplicit")), "Bold <-> dxBoldImplicit"},
        {"alignment keyword", Inlocuieste(Bun, Text("dxAliniereDreapta"), Text("dreapta")), "AliniereText <-> dreapta"},
        {"format v2",
         Inlocuieste(Bun, Concat({{0x02, 0x01}, Text("dxBoldImplict")}), Concat({{0x02, 0x02}, Text("dxBoldImplict")})),
         "Corrupt file or bad version"},
        {"integer for a text", Inlocuieste(Bun, Text("CE C 02 - varianta"), {0x02, 0x05}), "Invalid property value"},
        {"cut short", TOcteti(Bun.begin(), Bun.end() - 3), "Stream read error"},
    };
    for (const TCaz& Caz : Cazuri)
        EXPECT_EQ(EroareLa<TDocumentFormatDXB>(Caz.Fisier), Caz.Mesaj) << Caz.Nume;
}

// A list count is checked against the bytes left before the first item is read: a count
// no file of that size can hold fails as a short file, not at the next item's marker.
TEST(DocumentDXB, CountsBeyondTheBytesLeftFailAsAStreamError) {
    const TOcteti Bun = Scris(DocumentDeProba());
    const TOcteti Lc1 = Concat({Text("lc-1"), {0x02, 0x01}});
    // 04 FF FF FF 7F is the largest 32-bit integer, 2147483647, put in place of the count 02 02 of
    // the two columns.
    const TOcteti ColoaneUriase =
        Inlocuieste(Bun, Concat({Lc1, {0x02, 0x02}}), Concat({Lc1, {0x04, 0xFF, 0xFF, 0xFF, 0x7F}}));
    // 10^6 rows in 100 bytes: one row record follows, then the end marker.
    TOcteti Randuri = Concat({{0x02, 0x00},
                              Text("A"),
                              Text("B"),
                              {0x09},
                              {0x02, 0x01},
                              Text("doc-1"),
                              Text("lc-1"),
                              {0x02, 0x01, 0x02, 0x00},
                              Text("doc-2"),
                              {0x02, 0x01, 0x04, 0x40, 0x42, 0x0F, 0x00},
                              {0x02, 0x01},
                              Text("01"),
                              {0x02, 0x01, 0x02, 0x00},
                              Text("doc-3")});
    // The pieces above make 59 bytes, and the filler brings them to 100. The count ends at byte
    // 42, so 58 bytes are left for 1000000 rows. The first row is complete, so without an early
    // check the reader would get as far as "doc-3" and fail with another message.
    Randuri.resize(100, 0x08);
    // The cell count of the first row goes from 2 to 00 00 01 00, which is 65536. Its code "01"
    // anchors the search, as 02 01 02 02 alone also follows "lc-1".
    const TOcteti Celule = Inlocuieste(Bun, Concat({Text("01"), {0x02, 0x01, 0x02, 0x02}}),
                                       Concat({Text("01"), {0x02, 0x01, 0x04, 0x00, 0x00, 0x01, 0x00}}));
    for (const TOcteti& Fisier : {ColoaneUriase, Randuri, Celule})
        EXPECT_EQ(EroareLa<TDocumentFormatDXB>(Fisier), "Stream read error");
    // A count of 0 or less is an empty list.
    const TOcteti FaraColoane = Inlocuieste(Bun, Concat({Lc1, {0x02, 0x02}}), Concat({Lc1, {0x02, 0xFF}}));
    // The byte FF after tag 02 is read as -1. No column is read, so the reader looks for "doc-2"
    // where the records of the two columns still lie, and this is the message it gives.
    EXPECT_EQ(EroareLa<TDocumentFormatDXB>(FaraColoane), "Invalid ckpoint: doc-2");
}

// Cuts the good file at each length from 0 to one byte short of whole. The message must be the
// same at each cut, inside a number, a text or a marker, so a half-read document is not taken for
// a shorter one.
TEST(DocumentDXB, EveryTruncationFailsAsAStreamError) {
    const TOcteti Bun = Scris(DocumentDeProba());
    // ASSERT stops at the first length that goes wrong, and N is printed to tell where the cut
    // was.
    for (std::size_t N = 0; N < Bun.size(); ++N)
        ASSERT_EQ(EroareLa<TDocumentFormatDXB>(TOcteti(Bun.begin(), Bun.begin() + static_cast<std::ptrdiff_t>(N))),
                  "Stream read error")
            << N;
}

// Reading the header alone must not depend on the body, so a damaged file can still be shown by
// its name.
TEST(DocumentDXB, TheHeaderOfADamagedFileStillReads) {
    QTemporaryDir Dir;
    TOcteti Fisier = Scris(DocumentDeProba());
    // "doc-1" comes after the header and the document version, so the damage lies beyond what the
    // header needs.
    Fisier = Inlocuieste(Fisier, Text("doc-1"), Text("xxx-1"));
    const std::string Cale = Dir.filePath("stricat.dxb").toStdString();
    TScriitorDocument S;
    // The bytes go into the writer as they are; it serves here just to save them to disk.
    S.Octeti(Fisier.data(), Fisier.size());
    S.SalveazaIn(Cale);

    THeaderDXB Header;
    Header.CitesteDinFisier(Cale);
    EXPECT_EQ(Header.Nume, "CE C 02 - varianta");
    TDocumentFormatDXB D;
    EXPECT_THROW(D.IncarcaDinFisier(Cale), EroareFlux);
    // Just the start of the message is compared, since the rest holds the path of the temporary
    // folder, which differs from run to run.
    EXPECT_THROW_MESAJ(THeaderDXB().CitesteDinFisier(Dir.filePath("lipsa.dxb").toStdString()), EroareFlux,
                       ::testing::StartsWith("Cannot open file \""));
}

TEST(DocumentDXB, FormatsApplyOnTopOfTheDefaultFont) {
    TFontDXB Font;
    // Starts from a value other than the default, so the check below proves that FontImplicit sets
    // the alignment and does not merely leave it.
    TAliniereDXB Aliniere = TAliniereDXB::Dreapta;
    TSpecificatiiFormatDXB::FontImplicit(Font, Aliniere);
    EXPECT_EQ(Font.Nume, "Arial");
    EXPECT_EQ(Font.Dimensiune, 9);
    EXPECT_EQ(Font.Culoare, kpv::clWindowText);
    EXPECT_EQ(Aliniere, TAliniereDXB::Stanga);

    // Size mode 1 adds to the font: 9 + 3 = 12. Alignment mode 2 means right.
    TSpecificatiiFormatDXB Bold;
    Bold.ModBold = 1;
    Bold.ModDimensiune = 1;
    Bold.Dimensiune = 3;
    Bold.ModAliniere = 2;
    Bold.AplicaPeFont(Font, Aliniere);
    EXPECT_TRUE(Font.Bold);
    EXPECT_EQ(Font.Dimensiune, 12);
    EXPECT_EQ(Aliniere, TAliniereDXB::Dreapta);

    // Applied on the bold, right-aligned, 12-point font left by the step above, so each field has
    // something to overturn. Bold mode 2 switches bold off, size mode 2 sets 7 outright instead of
    // adding it, and alignment mode 1 means left.
    TSpecificatiiFormatDXB Explicit;
    Explicit.ModBold = 2;
    Explicit.ModItalic = 1;
    Explicit.ModDimensiune = 2;
    Explicit.Dimensiune = 7;
    Explicit.ModNumeFont = 1;
    Explicit.NumeFont = "Tahoma";
    Explicit.ModCuloareFont = 1;
    Explicit.CuloareFont = 0x0000FF;
    Explicit.ModAliniere = 1;
    Explicit.AplicaPeFont(Font, Aliniere);
    EXPECT_FALSE(Font.Bold);
    EXPECT_TRUE(Font.Italic);
    EXPECT_EQ(Font.Dimensiune, 7);
    EXPECT_EQ(Font.Nume, "Tahoma");
    EXPECT_EQ(Font.Culoare, kpv::clRed);
    EXPECT_EQ(Aliniere, TAliniereDXB::Stanga);

    // Implicit modes leave everything alone.
    const TFontDXB Inainte = Font;
    // A specification just built has its modes at the implicit value, so applying it must be a
    // no-op.
    TSpecificatiiFormatDXB().AplicaPeFont(Font, Aliniere);
    EXPECT_EQ(Font.Nume, Inainte.Nume);
    EXPECT_EQ(Font.Dimensiune, Inainte.Dimensiune);
    EXPECT_EQ(Font.Italic, Inainte.Italic);

    // A size from a damaged file saturates instead of wrapping.
    TSpecificatiiFormatDXB Urias;
    // The font size is 7 at this point, so the plain sum with 2147483647 would overflow int, which
    // is undefined behaviour in C++.
    Urias.ModDimensiune = 1;
    Urias.Dimensiune = std::numeric_limits<std::int32_t>::max();
    Urias.AplicaPeFont(Font, Aliniere);
    EXPECT_EQ(Font.Dimensiune, std::numeric_limits<int>::max());
}

// The sample picture document: two pages of five equal bytes, told apart by the byte, and three
// overlays on pages 0, 1 and 0. The image length 5 and the two counts are byte runs the refusal
// cases search for.
std::unique_ptr<TLumoDocFile> PozaDeProba() {
    auto Document = std::make_unique<TLumoDocFile>();
    TLumoDocFile& D = *Document;
    for (std::uint8_t Octet : {0x49, 0x4D}) {
        auto& P = D.Pagini.Adauga(std::make_unique<TLumoDocPage>());
        P.Imagine.assign(5, Octet);
    }
    for (int I = 0; I < 3; ++I) {
        auto& O = D.Overlayuri.Adauga(std::make_unique<TOverlayDocLumo>());
        O.Pagina = I % 2;
        O.Stanga = 10 * I;
        O.Sus = 20 * I;
        O.Latime = 100;
        O.Inaltime = 30;
        // Gives "!!denumire", "AN1/1" and "AN2/1", so the order of the overlays can be told from
        // their texts.
        O.Text = I == 0 ? "!!denumire" : "AN" + std::to_string(I) + "/1";
    }
    return Document;
}

// The writer takes the version apart from the document, so the same sample can be written in older
// layouts.
TOcteti ScrisPoza(const TLumoDocFile& D, int Versiune = 2) {
    TScriitorDocument S;
    ScrieLumoDocFile(S, D, Versiune);
    return S.Continut();
}

TEST(DocumentPoza, PagesAndOverlayFieldsRead) {
    TLumoDocFile D;
    // The temporary sample lives until the end of the whole expression, so the reference to it
    // stays valid while it is written.
    Citeste(D, ScrisPoza(*PozaDeProba()));
    ASSERT_EQ(D.Pagini.Count(), 2);
    EXPECT_EQ(D.Pagini.Pagina(1).Imagine, std::vector<unsigned char>(5, 0x4D));
    ASSERT_EQ(D.Overlayuri.Count(), 3);
    EXPECT_EQ(D.Overlayuri.Overlay(0).Text, "!!denumire");
    EXPECT_EQ(D.Overlayuri.Overlay(2).Text, "AN2/1");
    // The last overlay has I = 2, hence 10 * 2 = 20 from the left and 20 * 2 = 40 from the top;
    // distinct factors catch swapped fields.
    EXPECT_EQ(D.Overlayuri.Overlay(2).Stanga, 20);
    EXPECT_EQ(D.Overlayuri.Overlay(2).Sus, 40);
    EXPECT_EQ(D.Overlayuri.Overlay(1).Pagina, 1);
    EXPECT_THROW(D.Overlayuri.Overlay(3), std::out_of_range);
}

// The sample has three overlays, yet these layouts must read back none and still give both pages.
TEST(DocumentPoza, VersionsOneAndZeroHaveNoOverlayFields) {
    for (int Versiune : {0, 1}) {
        TLumoDocFile D;
        Citeste(D, ScrisPoza(*PozaDeProba(), Versiune));
        EXPECT_EQ(D.Pagini.Count(), 2) << Versiune;
        EXPECT_EQ(D.Overlayuri.Count(), 0) << Versiune;
    }
}

TEST(DocumentPoza, AnEmptyImageReadsAsAnEmptyStream) {
    TLumoDocFile Sursa;
    // A page whose image was never filled is stored with a size of zero; it must still count as a
    // page.
    Sursa.Pagini.Adauga(std::make_unique<TLumoDocPage>());
    TLumoDocFile D;
    Citeste(D, ScrisPoza(Sursa));
    ASSERT_EQ(D.Pagini.Count(), 1);
    EXPECT_TRUE(D.Pagini.Pagina(0).Imagine.empty());
}

// A hand-written version-1 file: one page of three bytes.
TEST(DocumentPoza, AHandWrittenFileReads) {
    // After the page name and its version comes the image: a marker, the size 3 as a four-byte
    // integer, then the raw bytes with no tag of their own. A reader that took a tag there would
    // lose its place. An empty text and three zeros end the page, and they have to be consumed for
    // the closing list marker to match.
    const TOcteti Fisier = Concat({Text("TLumoDocFile"),
                                   {0x02, 0x01},
                                   Text("<lista pagini>"),
                                   Text("TListLumoDocPage"),
                                   {0x02, 0x01, 0x02, 0x01},
                                   Text("TLumoDocPage"),
                                   {0x02, 0x01},
                                   Text("<stream data>"),
                                   {0x04, 0x03, 0x00, 0x00, 0x00, 'I', 'I', '*'},
                                   Text("</stream data>"),
                                   Text(""),
                                   {0x02, 0x00, 0x02, 0x00, 0x02, 0x00},
                                   Text("</lista pagini>")});
    TLumoDocFile D;
    Citeste(D, Fisier);
    ASSERT_EQ(D.Pagini.Count(), 1);
    EXPECT_EQ(D.Pagini.Pagina(0).Imagine, (std::vector<unsigned char>{'I', 'I', '*'}));
}

TEST(DocumentPoza, RefusalsCarryTheirMessages) {
    const TOcteti Bun = ScrisPoza(*PozaDeProba());
    // Anchors the version of the first page; the second page keeps its good one.
    const TOcteti Pagina = Concat({Text("TLumoDocPage"), {0x02, 0x01}});
    struct TCaz {
        const char* Nume;
        TOcteti Fisier;
        const char* Mesaj;
    };
    // Overlays stand between numbered markers such as "1(" and "1)", and the number must match the
    // overlay's position, so a wrong digit on either side is a defect. The file and the page share
    // one message for a version that is too new. 03 10 27 is the two-byte form of 10000, and 04 FF
    // FF FF 7F that of 2147483647, used once as an image size and once as a page count.
    const TCaz Cazuri[] = {
        {"file v3",
         Inlocuieste(Bun, Concat({Text("TLumoDocFile"), {0x02, 0x02}}), Concat({Text("TLumoDocFile"), {0x02, 0x03}})),
         MesajDocumentMaiNou},
        {"page v2", Inlocuieste(Bun, Pagina, Concat({Text("TLumoDocPage"), {0x02, 0x02}})), MesajDocumentMaiNou},
        {"field 1 opened as 2", Inlocuieste(Bun, Text("1("), Text("2(")), "Fisierul document este defect"},
        {"field 0 closed as 1", Inlocuieste(Bun, Text("0)"), Text("1)")), "Fisierul document este defect"},
        {"not a picture", Inlocuieste(Bun, Text("TLumoDocFile"), Text("TLumoDocFilX")), "Eroare la citirea fisierului"},
        {"image past the end",
         Inlocuieste(Bun, Concat({Text("<stream data>"), {0x02, 0x05}}),
                     Concat({Text("<stream data>"), {0x04, 0xFF, 0xFF, 0xFF, 0x7F}})),
         "Stream read error"},
        {"cut short", TOcteti(Bun.begin(), Bun.end() - 1), "Stream read error"},
        // Counts are checked against the bytes left before the first item is read.
        {"2^31-1 pages",
         Inlocuieste(Bun, Concat({Text("TListLumoDocPage"), {0x02, 0x01, 0x02, 0x02}}),
                     Concat({Text("TListLumoDocPage"), {0x02, 0x01, 0x04, 0xFF, 0xFF, 0xFF, 0x7F}})),
         "Stream read error"},
        {"10000 fields",
         Inlocuieste(Bun, Concat({Text("<lista overlay>"), {0x02, 0x03}}),
                     Concat({Text("<lista overlay>"), {0x03, 0x10, 0x27}})),
         "Stream read error"},
    };
    for (const TCaz& Caz : Cazuri)
        EXPECT_EQ(EroareLa<TLumoDocFile>(Caz.Fisier), Caz.Mesaj) << Caz.Nume;
}

} // namespace

} // namespace kpv
