/*
 * Checks how "name=value" parameter files are read, changed and saved through TFisierParametri,
 * and how the free functions built around them behave. Those functions pick the parameter file
 * from an argument list, find the statement its "fisier" line names, and write a validation result
 * back into it. The tests put raw bytes on disk in a temporary folder, run the code on the path,
 * then compare values or the exact bytes left behind. Byte comparison matters because line ends,
 * untouched lines and text encoding are part of what is checked.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <string>
#include <vector>

#include "core/params/EroareFisierParametri.h"
#include "core/params/ParametriPI.h"
#include "core/params/TFisierParametri.h"
#include "support/Asteptari.h"
#include "tests/support/DosarMic.h"

namespace kpv {

namespace {

class ParametriPI : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so no test works with paths in a
    // folder that was never made.
    void SetUp() override { ASSERT_TRUE(Dir_.isValid()); }

    // Builds a path without creating anything, so tests also use it for files that must be
    // missing.
    std::string Cale(const std::string& Relativ) const {
        return Dir_.filePath(QString::fromStdString(Relativ)).toStdString();
    }

    // Parent folders are made first because QFile does not create them. Opening with WriteOnly
    // truncates, so a second call on the same name replaces the content. Without the Text flag the
    // line ends reach the disk as given, and the file is closed by the time the caller has its
    // path.
    std::string Scrie(const std::string& Relativ, const std::string& Continut) const {
        const std::string C = Cale(Relativ);
        QDir().mkpath(QFileInfo(QString::fromStdString(C)).absolutePath());
        QFile F(QString::fromStdString(C));
        EXPECT_TRUE(F.open(QIODevice::WriteOnly));
        F.write(Continut.data(), static_cast<qint64>(Continut.size()));
        return C;
    }

    // Reads in binary, so a comparison sees "\r\n" and "\n" as different.
    static std::string Citeste(const std::string& Cale) {
        QFile F(QString::fromStdString(Cale));
        EXPECT_TRUE(F.open(QIODevice::ReadOnly));
        return F.readAll().toStdString();
    }

    static std::string CuBackslash(std::string Cale) {
        std::replace(Cale.begin(), Cale.end(), '/', '\\');
        return Cale;
    }

    QTemporaryDir Dir_;
};

} // namespace

TEST_F(ParametriPI, ReadsNamesWithoutRegardToCaseFirstLineWinning) {
    // Mixes the three line ends: "\r\n", a lone "\n" and a lone "\r" each finish a line. With the
    // unterminated "img" at the end that makes five lines.
    const std::string Pi =
        Scrie("a.pi", "data=05.03.2006\r\nFISIER=/x/1000.kpv106\nfisier=/y/2000.kpv106\rinfo=a=b\r\nimg");
    const TFisierParametri F = TFisierParametri::Incarca(Pi);
    EXPECT_EQ(F.Linii().size(), 5u);
    EXPECT_EQ(F.Valoare("fisier"), "/x/1000.kpv106");
    EXPECT_EQ(F.Valoare("Data"), "05.03.2006");
    // Only the first "=" separates name from value; later ones belong to the value.
    EXPECT_EQ(F.Valoare("info"), "a=b");
    EXPECT_EQ(F.Valoare("img"), ""); // a line without "=" names nothing
    EXPECT_EQ(F.Valoare("lipsa"), "");
}

TEST_F(ParametriPI, SettingReplacesOrAppendsAndRewritesEveryLineWithCrLf) {
    const std::string Pi = Scrie("a.pi", "data=05.03.2006\nIMG=2\nalta linie\nx=y\n");
    TFisierParametri F = TFisierParametri::Incarca(Pi);
    F.SeteazaValoare("img", "3");
    F.SeteazaValoare("info", "Fara erori");
    F.Salveaza(Pi);
    // "IMG=2" is replaced where it stands and takes the spelling passed in, while the new "info"
    // goes to the end. The line without "=" survives, and each "\n" has become "\r\n".
    EXPECT_EQ(Citeste(Pi), "data=05.03.2006\r\nimg=3\r\nalta linie\r\nx=y\r\ninfo=Fara erori\r\n");
}

TEST_F(ParametriPI, ValuesNeverSpillIntoFurtherLines) {
    TFisierParametri F;
    // A line break inside a value would make "img=3" a parameter of its own on the next read. The
    // "\r\n" pair turns into one space, and so does each lone "\r" or "\n".
    F.SeteazaValoare("info", "Fara\r\nimg=3\rx\ny");
    const std::string Pi = Cale("nou.pi");
    F.Salveaza(Pi);
    EXPECT_EQ(Citeste(Pi), "info=Fara img=3 x y\r\n");
    EXPECT_EQ(TFisierParametri::Incarca(Pi).Valoare("img"), "");

    // An empty name, or one holding "=" or a line break, could not be read back under the same
    // name, so it is refused when set.
    for (const char* nume : {"", "a=b", "a\nb", "a\rb"})
        EXPECT_THROW(F.SeteazaValoare(nume, "v"), std::invalid_argument) << nume;
}

TEST_F(ParametriPI, FailuresToReadOrWriteAreReportedInRomanian) {
    // The parent folder does not exist either, so the same path fails for reading and for saving:
    // Salveaza does not create folders.
    const std::string Lipsa = Cale("lipsa/a.pi");
    EXPECT_THROW_MESAJ(TFisierParametri::Incarca(Lipsa), EroareFisierParametri,
                       "Nu pot citi fisierul de parametri " + Lipsa);

    TFisierParametri F;
    F.SeteazaValoare("img", "3");
    try {
        F.Salveaza(Lipsa);
        FAIL() << "no error";
    } catch (const EroareFisierParametri& E) {
        EXPECT_EQ(std::string(E.what()), "Nu pot salva fisierul de parametri " + Lipsa);
        EXPECT_FALSE(E.Detalii().empty());
    }
    // A folder in the file's place.
    QDir().mkpath(QString::fromStdString(Cale("dosar.pi")));
    EXPECT_THROW(F.Salveaza(Cale("dosar.pi")), EroareFisierParametri);
}

TEST_F(ParametriPI, ReadingIsBoundedToOneMebibyte) {
    // Two characters for "a=", MarimeMaxima - 4 for the value and two for "\r\n" give exactly
    // MarimeMaxima bytes, the largest size still accepted. The file below is one byte longer and
    // is refused.
    const std::string Cale = Scrie("mare.pi", "a=" + std::string(TFisierParametri::MarimeMaxima - 4, 'x') + "\r\n");
    EXPECT_EQ(TFisierParametri::Incarca(Cale).Valoare("a").size(),
              static_cast<std::size_t>(TFisierParametri::MarimeMaxima - 4));
    const std::string PreaMare = Scrie("preamare.pi", std::string(TFisierParametri::MarimeMaxima + 1, 'x'));
    EXPECT_THROW_MESAJ(TFisierParametri::Incarca(PreaMare), EroareFisierParametri,
                       "Fisierul de parametri " + PreaMare + " este prea mare");
}

// Where no new file can be made beside it, the file is not written in place: a reader
// would otherwise see it half written.
TEST_F(ParametriPI, SavingNeverWritesInPlace) {
    // With two inodes, the folder itself takes one and a.pi the other, which leaves none for a
    // temporary file.
    const TDosarMic Mic(Cale("mic"), "nr_inodes=2");
    if (!Mic.Montat())
        GTEST_SKIP() << Mic.Motiv();
    const std::string C = Mic.Cale() + "/a.pi";
    {
        // The inner scope closes the file, so its bytes are on disk before Salveaza runs.
        QFile F(QString::fromStdString(C));
        ASSERT_TRUE(F.open(QIODevice::WriteOnly));
        F.write("img=1\r\n");
    }
    TFisierParametri F;
    F.SeteazaValoare("img", "2");
    EXPECT_THROW(F.Salveaza(C), EroareFisierParametri);
    EXPECT_EQ(Citeste(C), "img=1\r\n");
}

TEST_F(ParametriPI, TheParameterFileIsTheFirstExistingPiArgument) {
    const std::string Unu = Scrie("Fisiere/UNU.PI", "");
    const std::string Doi = Scrie("doi.pi", "");
    QDir().mkpath(QString::fromStdString(Cale("dosar.pi")));
    Scrie("text.txt", "");

    EXPECT_EQ(FisierParametriPI({}), "");
    // The missing file, the folder, the other extension and the option are passed over. The
    // extension counts in capitals too, and of two usable files the earlier argument wins.
    EXPECT_EQ(FisierParametriPI({Cale("lipsa.pi"), Cale("dosar.pi"), Cale("text.txt"), "-x", Unu, Doi}), Unu);
    EXPECT_EQ(FisierParametriPI({Doi, Unu}), Doi);
    EXPECT_EQ(FisierBazaDinPI({Cale("lipsa.pi")}), "");
}

TEST_F(ParametriPI, TheStatementIsFoundAtItsPathOrBesideTheParameterFile) {
    const std::string Baza = Scrie("cf123/0001/1000.kpv106", "x");
    const std::string LangaPI = Scrie("mutat/1000.KPV106", "x");
    // This file exists, so its refusal below rests on its name and not on its absence.
    Scrie("mutat/passwd", "x");
    QDir().mkpath(QString::fromStdString(Cale("dosar.kpv106")));
    Scrie("mutat/dosar.kpv106/a", "x");

    struct Caz {
        const char* Nume;
        std::string Continut;
        std::string Pi;
        std::string Asteptat;
    };
    // The path in the file is tried first, with either kind of separator. Failing that, its last
    // part is looked for beside the parameter file: "C:\Centralizare\cf123\0001\1000.KPV106" read
    // from mutat/preluare.pi leads to mutat/1000.KPV106. An empty last part finds nothing.
    const std::vector<Caz> Cazuri{
        {"slashes", "data=01.01.2006\r\nfisier=" + Baza + "\r\n", "cf123/0001/preluare.pi", Baza},
        {"backslashes", "fisier=" + CuBackslash(Baza) + "\r\n", "cf123/0001/preluare.pi", Baza},
        {"name in capitals", "FISIER=" + Baza + "\r\n", "cf123/0001/preluare.pi", Baza},
        {"moved, Windows path", "fisier=C:\\Centralizare\\cf123\\0001\\1000.KPV106\r\n", "mutat/preluare.pi", LangaPI},
        {"moved, doubled backslashes", "fisier=C:\\\\Vechi\\\\\\1000.KPV106\r\n", "mutat/p.pi", LangaPI},
        {"moved, slashes", "fisier=/nu/exista/1000.KPV106\r\n", "mutat/p.pi", LangaPI},
        {"not a statement", "fisier=" + Cale("mutat/passwd") + "\r\n", "mutat/p.pi", ""},
        {"a folder", "fisier=" + Cale("dosar.kpv106") + "\r\n", "p.pi", ""},
        {"nowhere", "fisier=/nu/exista/2000.kpv106\r\n", "mutat/p.pi", ""},
        {"ends in a separator", "fisier=/nu/exista/\r\n", "mutat/p.pi", ""},
        {"no fisier line", "data=01.01.2006\r\n", "mutat/p.pi", ""},
    };
    for (const auto& C : Cazuri) {
        SCOPED_TRACE(C.Nume);
        const std::string P = Scrie(C.Pi, C.Continut);
        EXPECT_EQ(FisierBazaDinPI({P}), C.Asteptat);
    }
}

TEST_F(ParametriPI, ValidationResultIsWrittenOnlyWithAStatementToCheck) {
    const std::string Baza = Scrie("0001/1000.kpv106", "x");
    const std::string Pi = Scrie("0001/preluare.pi", "fisier=" + Baza + "\r\n");

    EXPECT_TRUE(ScrieRezultatValidareInPI(2, {Pi}));
    // Neither name was in the file, so both lines are appended, "img" before "info".
    EXPECT_EQ(Citeste(Pi), "fisier=" + Baza + "\r\nimg=2\r\ninfo=Exista 2 corelatii cu eroare\r\n");

    EXPECT_TRUE(ScrieRezultatValidareInPI(0, {Pi}));
    // The second run replaces both lines instead of adding another pair; zero errors gives 3 where
    // two errors gave 2.
    EXPECT_EQ(Citeste(Pi), "fisier=" + Baza + "\r\nimg=3\r\ninfo=Fara erori\r\n");

    const std::string Complet =
        "data=05.03.2006\r\nfisier=" + Baza + "\r\ninfo=Cu 1 erori identificate\r\nimg=2\r\nalt=1\r\n";
    Scrie("0001/preluare.pi", Complet);
    EXPECT_TRUE(ScrieRezultatValidareInPI(0, {Pi}));
    // Existing lines keep their places, so "info" stays before "img" and "alt" stays last.
    EXPECT_EQ(Citeste(Pi), "data=05.03.2006\r\nfisier=" + Baza + "\r\ninfo=Fara erori\r\nimg=3\r\nalt=1\r\n");

    // Without a parameter file, or when its statement is gone, nothing is touched.
    EXPECT_FALSE(ScrieRezultatValidareInPI(1, {}));
    const std::string FaraBaza = Scrie("altul.pi", "fisier=/nu/exista/1.kpv106");
    EXPECT_FALSE(ScrieRezultatValidareInPI(1, {FaraBaza}));
    // The missing final "\r\n" shows the file was not saved again, since saving ends every line
    // with one.
    EXPECT_EQ(Citeste(FaraBaza), "fisier=/nu/exista/1.kpv106");
}

// Older programs wrote values in code page 1250: a value that is not valid UTF-8 is read
// so (0xAA is "Ş", 0xE3 "ă"); a valid UTF-8 value stays as it is; what is set is written
// as UTF-8 and the lines read stay byte for byte.
TEST_F(ParametriPI, ValuesInCodePage1250AreDecodedAndWritingStaysUtf8) {
    // The literals are split because a hex escape takes in every hex digit after it, and the "c"
    // of "coala" is one.
    const std::string Baza = Scrie(
        "\xC8\x98"
        "coala/1000.kpv106",
        "x");
    const std::string Fisier1250 = "fisier=" + Dir_.path().toStdString() +
                                   "/\xAA"
                                   "coala/1000.kpv106\r\n";
    // The first value is not valid UTF-8 and the second is, so the choice of encoding has to be
    // made for each value and not for the whole file.
    const std::string Pi = Scrie("p.pi",
                                 "denumire=123 - \xAA"
                                 "coal\xE3\r\nalta=\xC8\x98"
                                 "coal\xC4\x83\r\n" +
                                     Fisier1250);
    const TFisierParametri F = TFisierParametri::Incarca(Pi);
    EXPECT_EQ(F.Valoare("denumire"),
              "123 - \xC5\x9E"
              "coal\xC4\x83");
    EXPECT_EQ(F.Valoare("alta"),
              "\xC8\x98"
              "coal\xC4\x83");

    // "Ş" (cedilla, the code page's letter) and "Ș" (comma below) are different names: the
    // file beside the parameter file is not found under the decoded name...
    EXPECT_EQ(FisierBazaDinPI({Pi}), "");
    // ...and is found once it carries the code page's letter.
    const std::string CuSedila = Scrie(
        "\xC5\x9E"
        "coala/1000.kpv106",
        "x");
    EXPECT_EQ(FisierBazaDinPI({Pi}), CuSedila);
    EXPECT_NE(Baza, CuSedila);

    EXPECT_TRUE(ScrieRezultatValidareInPI(0, {Pi}));
    // The bytes 0xAA and 0xE3 are still there after saving: decoding serves lookups and does not
    // alter the lines kept for writing.
    EXPECT_EQ(Citeste(Pi),
              "denumire=123 - \xAA"
              "coal\xE3\r\nalta=\xC8\x98"
              "coal\xC4\x83\r\n" +
                  Fisier1250 + "img=3\r\ninfo=Fara erori\r\n");
    // A decoded value that is set again goes out as UTF-8, so 0xAA comes back as 0xC5 0x9E.
    TFisierParametri G;
    G.SeteazaValoare("denumire", F.Valoare("denumire"));
    G.Salveaza(Cale("nou.pi"));
    EXPECT_EQ(Citeste(Cale("nou.pi")),
              "denumire=123 - \xC5\x9E"
              "coal\xC4\x83\r\n");
}

} // namespace kpv
