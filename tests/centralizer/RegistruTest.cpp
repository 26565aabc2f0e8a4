// The centre's register read from folder trees, the add-unit dialog and the data folder's
// helpers.
#include "centralizer/register/DosarCentralizare.h"
#include "centralizer/register/TInfoPreluari.h"
#include "centralizer/window/TAdaugaUnitate.h"
#include "tests/ui/MesajeDeTest.h"
#include "tests/centralizer/SituatiiDeTest.h"

#include <QLineEdit>
#include <QPushButton>

#include <filesystem>
#include <map>

namespace kpv {

namespace {

// One import as the register must show it after reading. Data is the displayed text, so
// "05.03.2006" in a ".pi" is expected here as "5 martie 2006", and an unreadable date as "data
// necunoscuta".
struct TPreluareAsteptata {
    std::string Data;
    std::string Info;
    int Imagine;
    std::string Situatie; // relative to the base folder
};

// One unit as the register must show it. Preluari is compared position by position, so its order
// is part of the expectation. PrimulDosar is checked against the front of Dosare() only; further
// folders of the same unit are not compared.
struct TUnitateAsteptata {
    std::string CodFiscal;
    std::string Denumire;
    std::string PrimulDosar; // relative to the base folder
    std::vector<TPreluareAsteptata> Preluari;
};

// One folder tree and what the register must make of it. The keys of Fisiere are written under
// Radacina_ and spell out "DateCentralizare", while the expected paths are resolved against Baza_,
// so both must name the same folder.
struct TCazRegistru {
    const char* Nume;
    // Path relative to the root -> content; "$B" in a content stands for the base folder.
    std::map<std::string, std::string> Fisiere;
    // In the order the register must list them; an empty list means that no unit may be found.
    std::vector<TUnitateAsteptata> Unitati;
};

// Builds the text of a "preluare.pi". An empty Img leaves the whole "img=" line out, which is how
// a case tests the missing key; an empty Data still writes "data=" with nothing after it.
std::string Pi(const std::string& Data, const std::string& Fisier, const std::string& Info, const std::string& Img) {
    std::string Text = "data=" + Data + "\r\nfisier=" + Fisier + "\r\ninfo=" + Info + "\r\n";
    if (!Img.empty())
        Text += "img=" + Img + "\r\n";
    return Text;
}

// Has to stay above CazuriRegistru: both are initialized at run time, in the order of their
// definitions, and the table copies this string.
const std::string Info123 = "codfiscal=123\r\ndenumire=Scoala 1\r\n";

// Rules the cases fix: a missing or non-numeric "img" gives image 2. Imports go by date, not by
// folder number, and those with an unreadable date come first, in folder order. A statement
// missing at its stored path is taken from beside the ".pi" if a file of that name is there;
// otherwise the stored path stays. Folders differing only in case are one unit with their imports
// merged, and units sort without regard to case: a6, B5, CF123. That last case needs a file system
// that tells "cf123" from "CF123".
const TCazRegistru CazuriRegistru[] = {
    {"DosarLipsa", {}, {}},
    {"DosarFaraUnitati",
     {{"DateCentralizare/1234/1.kpv106", "x"}, {"DateCentralizare/centralizat.pi", "fisier=x"}},
     {}},
    {"DouaPreluariInOrdineaDatei",
     {{"DateCentralizare/cf123/info.ui", Info123},
      {"DateCentralizare/cf123/0001/preluare.pi", Pi("05.03.2006", "$B/cf123/0001/1000.kpv106", "Fara erori", "3")},
      {"DateCentralizare/cf123/0001/1000.kpv106", "s"},
      {"DateCentralizare/cf123/0002/preluare.pi",
       Pi("01.02.2006", "$B/cf123/0002/1001.kpv106", "Cu 2 erori identificate", "2")},
      {"DateCentralizare/cf123/0002/1001.kpv106", "s"}},
     {{"123",
       "Scoala 1",
       "cf123",
       {{"1 februarie 2006", "Cu 2 erori identificate", 2, "cf123/0002/1001.kpv106"},
        {"5 martie 2006", "Fara erori", 3, "cf123/0001/1000.kpv106"}}}}},
    {"FaraImgSauImgNenumeric",
     {{"DateCentralizare/cf123/info.ui", Info123},
      {"DateCentralizare/cf123/0001/preluare.pi", Pi("05.03.2006", "$B/cf123/0001/1000.kpv106", "Fara erori", "")},
      {"DateCentralizare/cf123/0002/preluare.pi", Pi("06.03.2006", "$B/cf123/0002/1000.kpv106", "Fara erori", "x")}},
     {{"123",
       "Scoala 1",
       "cf123",
       {{"5 martie 2006", "Fara erori", 2, "$B/cf123/0001/1000.kpv106"},
        {"6 martie 2006", "Fara erori", 2, "$B/cf123/0002/1000.kpv106"}}}}},
    {"FisierMutatSeGasesteLangaPi",
     {{"DateCentralizare/cf7/info.ui", "DENUMIRE=Primaria\r\nalt=1\r\nCodFiscal=7\r\n"},
      {"DateCentralizare/cf7/0001/preluare.pi", Pi("05.03.2006", "C:\\\\KPV\\\\cf7\\\\0001\\\\1000.kpv106", "i", "3")},
      {"DateCentralizare/cf7/0001/1000.kpv106", "s"}},
     {{"7", "Primaria", "cf7", {{"5 martie 2006", "i", 3, "cf7/0001/1000.kpv106"}}}}},
    {"DateNecitibileVinPrimeleSiReincarcareaMergeMaiDeparte",
     {{"DateCentralizare/cf123/info.ui", Info123},
      {"DateCentralizare/cf123/0001/preluare.pi", Pi("01.01.2006", "$B/a", "bun", "3")},
      {"DateCentralizare/cf123/0002/preluare.pi", Pi("31.02.2006", "$B/b", "luna scurta", "3")},
      {"DateCentralizare/cf123/0003/preluare.pi", Pi("abc", "$B/c", "text", "3")},
      {"DateCentralizare/cf123/0004/preluare.pi", Pi("", "$B/d", "gol", "3")},
      {"DateCentralizare/cf9/info.ui", "codfiscal=9\r\ndenumire=Dupa\r\n"}},
     {{"123",
       "Scoala 1",
       "cf123",
       {{"data necunoscuta", "luna scurta", 3, "$B/b"},
        {"data necunoscuta", "text", 3, "$B/c"},
        {"data necunoscuta", "gol", 3, "$B/d"},
        {"1 ianuarie 2006", "bun", 3, "$B/a"}}},
      {"9", "Dupa", "cf9", {}}}},
    // Older programs wrote code page 1250 (0xAA is "Ş", 0xE3 "ă"); UTF-8 stays as it is.
    {"ValoriInCodulDePagina1250",
     {{"DateCentralizare/cf123/info.ui",
       "codfiscal=123\r\ndenumire=\xAA"
       "coala nr. 1\r\n"},
      {"DateCentralizare/cf123/0001/preluare.pi", Pi("05.03.2006",
                                                     "$B/cf123/0001/\xAA"
                                                     "coal\xE3.kpv106",
                                                     "Verificat de \xC8\x98"
                                                     "tefan",
                                                     "3")},
      {"DateCentralizare/cf123/0001/\xC5\x9E"
       "coal\xC4\x83.kpv106",
       "s"}},
     {{"123",
       "\xC5\x9E"
       "coala nr. 1",
       "cf123",
       {{"5 martie 2006",
         "Verificat de \xC8\x98"
         "tefan",
         3,
         "cf123/0001/\xC5\x9E"
         "coal\xC4\x83.kpv106"}}}}},
    {"DosareCareDiferaPrinMajusculeSuntOUnitate",
     {{"DateCentralizare/cf123/info.ui", "codfiscal=123\r\ndenumire=Mica\r\n"},
      {"DateCentralizare/cf123/0001/preluare.pi", Pi("02.03.2006", "$B/x", "din cf", "3")},
      {"DateCentralizare/CF123/info.ui", "codfiscal=123\r\ndenumire=Mare\r\n"},
      {"DateCentralizare/CF123/0001/preluare.pi", Pi("01.03.2006", "$B/y", "din CF", "2")},
      {"DateCentralizare/B5/info.ui", "codfiscal=5\r\ndenumire=b\r\n"},
      {"DateCentralizare/a6/info.ui", "codfiscal=6\r\ndenumire=a\r\n"}},
     {{"6", "a", "a6", {}},
      {"5", "b", "B5", {}},
      {"123", "Mare", "CF123", {{"1 martie 2006", "din CF", 2, "$B/y"}, {"2 martie 2006", "din cf", 3, "$B/x"}}}}},
};

// Puts Baza in place of each "$B", working on its own copy of Text. The search resumes after the
// inserted path, so a base folder whose name held "$B" could not cause an endless loop: with Baza
// "/t", "fisier=$B/a" becomes "fisier=/t/a" and the next search starts at "/a".
std::string Inlocuieste(std::string Text, const std::string& Baza) {
    for (std::size_t P = Text.find("$B"); P != std::string::npos; P = Text.find("$B", P + Baza.size()))
        Text.replace(P, 2, Baza);
    return Text;
}

// GoogleTest finds this by argument lookup, so it must stay in the namespace of TCazRegistru;
// failures then show the case's name instead of a dump of the object's bytes.
void PrintTo(const TCazRegistru& Caz, std::ostream* Iesire) { *Iesire << Caz.Nume; }

// Serves the table test and the plain TEST_F tests below alike. The latter must not call
// GetParam(), which has a value only inside a TEST_P.
class Registru : public TRadacina, public ::testing::WithParamInterface<TCazRegistru> {};

// Writes the case's tree, loads it and compares units and imports by index. The counts are
// asserted, not merely expected, because the loops use the same index on the register and on the
// expected vectors.
TEST_P(Registru, ReadsUnitsAndImportsFromTheFolderTree) {
    const TCazRegistru& Caz = GetParam();
    for (const auto& [Cale, Continut] : Caz.Fisiere)
        Scrie(Radacina_ + "/" + Cale, Inlocuieste(Continut, Baza_));

    TInfoPreluari Registru(Baza_);
    ASSERT_NO_THROW(Registru.Reincarca());
    ASSERT_EQ(Registru.Unitati().Count(), static_cast<int>(Caz.Unitati.size()));
    for (int U = 0; U < Registru.Unitati().Count(); ++U) {
        SCOPED_TRACE(U);
        const TInfoUnitate& Unitate = Registru.Unitati().Item(U);
        const TUnitateAsteptata& Asteptat = Caz.Unitati[static_cast<std::size_t>(U)];
        EXPECT_EQ(Unitate.CodFiscal(), Asteptat.CodFiscal);
        EXPECT_EQ(Unitate.Denumire(), Asteptat.Denumire);
        // Stops here if there is no folder, since front() on an empty list is undefined.
        ASSERT_FALSE(Unitate.Dosare().empty());
        EXPECT_EQ(Unitate.Dosare().front(), InBaza(Asteptat.PrimulDosar));
        ASSERT_EQ(Unitate.Preluari().Count(), static_cast<int>(Asteptat.Preluari.size()));
        for (int P = 0; P < Unitate.Preluari().Count(); ++P) {
            SCOPED_TRACE(P);
            const TInfoPreluareUnitate& Preluare = Unitate.Preluari().Item(P);
            const TPreluareAsteptata& A = Asteptat.Preluari[static_cast<std::size_t>(P)];
            EXPECT_EQ(Preluare.DataAfisata(), A.Data);
            EXPECT_EQ(Preluare.Info(), A.Info);
            EXPECT_EQ(Preluare.IndexImagine(), A.Imagine);
            // "$B" marks the cases where no statement file is written, so the path must come back
            // just as the ".pi" stores it: "$B/b" is expected as Baza_ followed by "/b". Other
            // values name a file that the case did create.
            const std::string Situatie =
                A.Situatie.rfind("$B", 0) == 0 ? Inlocuieste(A.Situatie, Baza_) : InBaza(A.Situatie);
            EXPECT_EQ(Preluare.FisierSituatie(), Situatie);
        }
    }
}

// The generated name becomes part of the test's name, so each Nume must be unique and hold only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Arbori, Registru, ::testing::ValuesIn(CazuriRegistru),
                         [](const auto& Info) { return std::string(Info.param.Nume); });

// Leading zeros are optional, but there must be exactly three parts, made of digits alone, that
// form a real calendar day. A refusal is an invalid QDate, not an exception.
TEST(DataPreluare, ReadsDayMonthYearAndRefusesTheRest) {
    EXPECT_EQ(CitesteDataPreluare("05.03.2006"), QDate(2006, 3, 5));
    EXPECT_EQ(CitesteDataPreluare("5.3.2006"), QDate(2006, 3, 5));
    for (const char* Gresit : {"31.02.2006", "abc", "", "05.03", "05.03.2006.1", "5 .3.2006", "-5.3.2006"})
        EXPECT_FALSE(CitesteDataPreluare(Gresit).isValid()) << Gresit;
}

// Links are neither units nor ways out of the data folder.
TEST_F(Registru, ALinkedFolderIsNoUnit) {
    // A complete unit outside the data folder, so that being reached through a link is the only
    // reason left for not counting it.
    Scrie(Radacina_ + "/afara/cf1/info.ui", "codfiscal=1\r\ndenumire=x\r\n");
    // The link's parent folder must exist first; create_directory_symlink does not make it.
    QDir().mkpath(QString::fromStdString(Baza_));
    std::filesystem::create_directory_symlink(Radacina_ + "/afara/cf1", Baza_ + "/cf1");
    TInfoPreluari Registru(Baza_);
    Registru.Reincarca();
    EXPECT_EQ(Registru.Unitati().Count(), 0);
    EXPECT_FALSE(CautaDosarUnitate(Baza_, "1").Exista());
    // The search finds no unit yet still reports the link in Blocat, which tells a name that is
    // taken apart from one that is free.
    EXPECT_EQ(CautaDosarUnitate(Baza_, "1").Blocat, Baza_ + "/cf1");
}

// ---- Add unit

struct TCazAdaugare {
    // One attempt to add a unit. Mesaj decides the branch: when it is empty InfoUi is compared,
    // otherwise InfoUi is ignored and the data folder must be unchanged.
    const char* Nume;
    std::string Cod;
    std::string Denumire;
    std::string Existent; // a folder made before, relative to the base folder
    std::string Mesaj;    // the refusal, or empty when the unit is added
    std::string InfoUi;   // the bytes of "CF<cod>/info.ui" when added
};

// The code is not trimmed: " 123" is refused as not all digits, while blanks alone count as no
// code. The name is trimmed, so " Scoala 1 " is stored as "Scoala 1" and blanks alone are refused.
// An existing folder is matched whatever the case of its "cf".
const TCazAdaugare CazuriAdaugare[] = {
    {"CodGol", "", "Scoala", "", "Va rugam introduceti codul fiscal", ""},
    {"CodDinBlancuri", "   ", "Scoala", "", "Va rugam introduceti codul fiscal", ""},
    {"CodCuLitere", "RO123", "Scoala", "",
     "Codul fiscal se compune exclusiv din cifre. Va rugam corectati codul fiscal", ""},
    {"CodCuBlanc", " 123", "Scoala", "", "Codul fiscal se compune exclusiv din cifre. Va rugam corectati codul fiscal",
     ""},
    {"CodCuCale", "../1", "Scoala", "", "Codul fiscal se compune exclusiv din cifre. Va rugam corectati codul fiscal",
     ""},
    {"FaraDenumire", "123", "  ", "", "Va rugam introduceti denumirea unitatii", ""},
    {"Adaugata", "123", " Scoala 1 ", "", "", "codfiscal=123\r\ndenumire=Scoala 1\r\n"},
    {"ExistaDeja", "123", "Scoala", "CF123", "O unitate cu codul fiscal specificat exista deja", ""},
    {"ExistaCuLitereMici", "123", "Scoala", "cf123", "O unitate cu codul fiscal specificat exista deja", ""},
};

void PrintTo(const TCazAdaugare& Caz, std::ostream* Iesire) { *Iesire << Caz.Nume; }

class AdaugaUnitate : public TRadacina, public ::testing::WithParamInterface<TCazAdaugare> {};

TEST_P(AdaugaUnitate, RefusesOrCreatesTheUnitFolder) {
    const TCazAdaugare& Caz = GetParam();
    // The folder is made empty, without "info.ui": its name alone must be enough for the unit to
    // count as existing.
    if (!Caz.Existent.empty())
        QDir().mkpath(QString::fromStdString(InBaza(Caz.Existent)));
    TMesajeDeTest Mesaje;
    TAdaugaUnitate Dialog(nullptr, &Mesaje, Baza_);
    EXPECT_EQ(Dialog.windowTitle(), "AdaugaUnitate");
    Dialog.Edit1()->setText(QString::fromStdString(Caz.Cod));
    Dialog.Edit2()->setText(QString::fromStdString(Caz.Denumire));
    // click() runs the connected slots before it returns, so the outcome can be checked at once
    // without an event loop.
    Dialog.RzBitBtn1()->click();

    if (Caz.Mesaj.empty()) {
        EXPECT_TRUE(Mesaje.Primite.empty());
        EXPECT_EQ(Dialog.result(), QDialog::Accepted);
        EXPECT_EQ(Citeste(InBaza("CF" + Caz.Cod + "/info.ui")), Caz.InfoUi);
    } else {
        ASSERT_EQ(Mesaje.Primite.size(), 1u);
        EXPECT_EQ(Mesaje.Primite[0].Text, Caz.Mesaj);
        EXPECT_EQ(Mesaje.Primite[0].Fel, TMessageKind::Information);
        EXPECT_NE(Dialog.result(), QDialog::Accepted);
        std::set<std::string> Asteptat;
        if (!Caz.Existent.empty())
            Asteptat.insert(Caz.Existent);
        // A refusal must leave no trace: the tree holds the folder made beforehand, if there was
        // one, and nothing else.
        EXPECT_EQ(Arbore(Baza_), Asteptat);
    }
}

INSTANTIATE_TEST_SUITE_P(Cazuri, AdaugaUnitate, ::testing::ValuesIn(CazuriAdaugare),
                         [](const auto& Info) { return std::string(Info.param.Nume); });

TEST_F(AdaugaUnitate, ControlCharactersNeverReachInfoUi) {
    // Calls the writer directly, without the dialog's checks. Line breaks and control characters
    // are dropped from both values and the text around them is joined, so "img=9" cannot become a
    // line, and thus a key, of its own.
    ScrieInfoUnitate(Radacina_, "12\r\n3", "Scoala\r\nimg=9\x01\x7f");
    EXPECT_EQ(Citeste(Radacina_ + "/info.ui"), "codfiscal=123\r\ndenumire=Scoalaimg=9\r\n");

    TMesajeDeTest Mesaje;
    TAdaugaUnitate Dialog(nullptr, &Mesaje, Baza_);
    Dialog.Edit1()->setText(QStringLiteral("55"));
    Dialog.Edit2()->setText(QStringLiteral("Liceul teoretic nr. 2"));
    Dialog.show();
    SalveazaImagine(Dialog, QStringLiteral("adauga-unitate"));
    // The same through the dialog. Had the line break survived, the file would hold a second
    // "codfiscal=" line; reading the register back shows that the unit is still 55.
    Dialog.Edit2()->setText(QStringLiteral("Liceul\r\ncodfiscal=1"));
    Dialog.RzBitBtn1()->click();
    EXPECT_EQ(Citeste(InBaza("CF55/info.ui")), "codfiscal=55\r\ndenumire=Liceulcodfiscal=1\r\n");
    TInfoPreluari Registru(Baza_);
    Registru.Reincarca();
    ASSERT_EQ(Registru.Unitati().Count(), 1);
    EXPECT_EQ(Registru.Unitati().Item(0).CodFiscal(), "55");
}

// ---- The data folder's helpers

TEST(CodFiscal, OnlyAsciiDigitsNameAFolder) {
    for (const char* Bun : {"1", "123", "0001234567890"})
        EXPECT_TRUE(CodFiscalValid(Bun)) << Bun;
    // "\xd9\xa1" is the UTF-8 form of a digit outside ASCII, which a Unicode-aware digit test
    // would let through. The path pieces matter because the code becomes part of a folder name.
    for (const char* Rau : {"", " 1", "1 ", "12 3", "../x", "1/2", "RO1", "\xd9\xa1", "1\r", "."})
        EXPECT_FALSE(CodFiscalValid(Rau)) << Rau;
}

TEST_F(Registru, TemporaryFoldersAreFreshAndOnlyFoldersInsideTheBaseAreDeleted) {
    const std::string A = CreeazaDosarTemporar(Baza_, "");
    const std::string B = CreeazaDosarTemporar(Baza_, "eMail_");
    EXPECT_NE(A, B);
    EXPECT_EQ(std::filesystem::path(A).filename().string().size(), 4u);
    EXPECT_EQ(std::filesystem::path(B).filename().string().rfind("eMail_", 0), 0u);
    // The names are random, so many are drawn; each must be four ASCII digits, leading zeros
    // included.
    for (int I = 0; I < 200; ++I) {
        const std::string Nume = NumeTemporarAleator();
        ASSERT_EQ(Nume.size(), 4u);
        ASSERT_TRUE(CodFiscalValid(Nume));
    }

    Scrie(Radacina_ + "/afara/pastreaza.kpv106", "p");
    Scrie(A + "/1.kpv106", "x");
    // Two links to the outside folder: one within a folder that will be deleted, to show that
    // deletion does not follow it, and one directly in the base, to be refused as a target itself.
    std::filesystem::create_directory_symlink(Radacina_ + "/afara", A + "/legatura");
    std::filesystem::create_directory_symlink(Radacina_ + "/afara", Baza_ + "/legatura");

    // Refused are the outside folder, the base in two spellings, paths that climb above it with
    // "..", and the link. "legatura/.." looks like the base when read as text, but the file system
    // resolves it to the parent of the link's target.
    for (const std::string& Refuzat : {Radacina_ + "/afara", Baza_, Baza_ + "/", Baza_ + "/..", A + "/../..",
                                       Baza_ + "/legatura", Baza_ + "/legatura/.."})
        EXPECT_FALSE(StergeDosarDinCentralizare(Baza_, Refuzat)) << Refuzat;
    EXPECT_TRUE(StergeDosarDinCentralizare(Baza_, A + "/"));
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(A)));
    // Deleting A removed the link in it, not what the link pointed to.
    EXPECT_EQ(Citeste(Radacina_ + "/afara/pastreaza.kpv106"), "p");
    EXPECT_TRUE(StergeDosarDinCentralizare(Baza_, B));
    EXPECT_EQ(Arbore(Baza_), std::set<std::string>{"legatura"});
}

} // namespace

} // namespace kpv
