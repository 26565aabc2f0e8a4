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

using kpv::EroareFisierParametri;
using kpv::FisierBazaDinPI;
using kpv::FisierParametriPI;
using kpv::ScrieRezultatValidareInPI;
using kpv::TFisierParametri;

namespace {

class ParametriPI : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(Dir_.isValid()); }

    std::string Cale(const std::string& relativ) const {
        return Dir_.filePath(QString::fromStdString(relativ)).toStdString();
    }

    std::string Scrie(const std::string& relativ, const std::string& continut) const {
        const std::string cale = Cale(relativ);
        QDir().mkpath(QFileInfo(QString::fromStdString(cale)).absolutePath());
        QFile f(QString::fromStdString(cale));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(continut.data(), static_cast<qint64>(continut.size()));
        return cale;
    }

    static std::string Citeste(const std::string& cale) {
        QFile f(QString::fromStdString(cale));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll().toStdString();
    }

    static std::string CuBackslash(std::string cale) {
        std::replace(cale.begin(), cale.end(), '/', '\\');
        return cale;
    }

    QTemporaryDir Dir_;
};

} // namespace

TEST_F(ParametriPI, ReadsNamesWithoutRegardToCaseFirstLineWinning) {
    const std::string pi =
        Scrie("a.pi", "data=05.03.2006\r\nFISIER=/x/1000.kpv106\nfisier=/y/2000.kpv106\rinfo=a=b\r\nimg");
    const TFisierParametri f = TFisierParametri::Incarca(pi);
    EXPECT_EQ(f.Linii().size(), 5u);
    EXPECT_EQ(f.Valoare("fisier"), "/x/1000.kpv106");
    EXPECT_EQ(f.Valoare("Data"), "05.03.2006");
    EXPECT_EQ(f.Valoare("info"), "a=b");
    EXPECT_EQ(f.Valoare("img"), ""); // a line without "=" names nothing
    EXPECT_EQ(f.Valoare("lipsa"), "");
}

TEST_F(ParametriPI, SettingReplacesOrAppendsAndRewritesEveryLineWithCrLf) {
    const std::string pi = Scrie("a.pi", "data=05.03.2006\nIMG=2\nalta linie\nx=y\n");
    TFisierParametri f = TFisierParametri::Incarca(pi);
    f.SeteazaValoare("img", "3");
    f.SeteazaValoare("info", "Fara erori");
    f.Salveaza(pi);
    EXPECT_EQ(Citeste(pi), "data=05.03.2006\r\nimg=3\r\nalta linie\r\nx=y\r\ninfo=Fara erori\r\n");
}

TEST_F(ParametriPI, ValuesNeverSpillIntoFurtherLines) {
    TFisierParametri f;
    f.SeteazaValoare("info", "Fara\r\nimg=3\rx\ny");
    const std::string pi = Cale("nou.pi");
    f.Salveaza(pi);
    EXPECT_EQ(Citeste(pi), "info=Fara img=3 x y\r\n");
    EXPECT_EQ(TFisierParametri::Incarca(pi).Valoare("img"), "");

    for (const char* nume : {"", "a=b", "a\nb", "a\rb"})
        EXPECT_THROW(f.SeteazaValoare(nume, "v"), std::invalid_argument) << nume;
}

TEST_F(ParametriPI, FailuresToReadOrWriteAreReportedInRomanian) {
    const std::string lipsa = Cale("lipsa/a.pi");
    EXPECT_THROW_MESAJ(TFisierParametri::Incarca(lipsa), EroareFisierParametri,
                       "Nu pot citi fisierul de parametri " + lipsa);

    TFisierParametri f;
    f.SeteazaValoare("img", "3");
    try {
        f.Salveaza(lipsa);
        FAIL() << "no error";
    } catch (const EroareFisierParametri& e) {
        EXPECT_EQ(std::string(e.what()), "Nu pot salva fisierul de parametri " + lipsa);
        EXPECT_FALSE(e.Detalii().empty());
    }
    // A folder in the file's place.
    QDir().mkpath(QString::fromStdString(Cale("dosar.pi")));
    EXPECT_THROW(f.Salveaza(Cale("dosar.pi")), EroareFisierParametri);
}

TEST_F(ParametriPI, ReadingIsBoundedToOneMebibyte) {
    const std::string cale = Scrie("mare.pi", "a=" + std::string(TFisierParametri::MarimeMaxima - 4, 'x') + "\r\n");
    EXPECT_EQ(TFisierParametri::Incarca(cale).Valoare("a").size(), static_cast<std::size_t>(TFisierParametri::MarimeMaxima - 4));
    const std::string preaMare = Scrie("preamare.pi", std::string(TFisierParametri::MarimeMaxima + 1, 'x'));
    EXPECT_THROW_MESAJ(TFisierParametri::Incarca(preaMare), EroareFisierParametri,
                       "Fisierul de parametri " + preaMare + " este prea mare");
}

// Where no new file can be made beside it, the file is not written in place: a reader
// would otherwise see it half written.
TEST_F(ParametriPI, SavingNeverWritesInPlace) {
    const TDosarMic mic(Cale("mic"), "nr_inodes=2");
    if (!mic.Montat())
        GTEST_SKIP() << mic.Motiv();
    const std::string cale = mic.Cale() + "/a.pi";
    {
        QFile f(QString::fromStdString(cale));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("img=1\r\n");
    }
    TFisierParametri f;
    f.SeteazaValoare("img", "2");
    EXPECT_THROW(f.Salveaza(cale), EroareFisierParametri);
    EXPECT_EQ(Citeste(cale), "img=1\r\n");
}

TEST_F(ParametriPI, TheParameterFileIsTheFirstExistingPiArgument) {
    const std::string unu = Scrie("Fisiere/UNU.PI", "");
    const std::string doi = Scrie("doi.pi", "");
    QDir().mkpath(QString::fromStdString(Cale("dosar.pi")));
    Scrie("text.txt", "");

    EXPECT_EQ(FisierParametriPI({}), "");
    EXPECT_EQ(FisierParametriPI({Cale("lipsa.pi"), Cale("dosar.pi"), Cale("text.txt"), "-x", unu, doi}),
              unu);
    EXPECT_EQ(FisierParametriPI({doi, unu}), doi);
    EXPECT_EQ(FisierBazaDinPI({Cale("lipsa.pi")}), "");
}

TEST_F(ParametriPI, TheStatementIsFoundAtItsPathOrBesideTheParameterFile) {
    const std::string baza = Scrie("cf123/0001/1000.kpv106", "x");
    const std::string langaPI = Scrie("mutat/1000.KPV106", "x");
    Scrie("mutat/passwd", "x");
    QDir().mkpath(QString::fromStdString(Cale("dosar.kpv106")));
    Scrie("mutat/dosar.kpv106/a", "x");

    struct Caz {
        const char* nume;
        std::string continut;
        std::string pi;
        std::string asteptat;
    };
    const std::vector<Caz> cazuri{
        {"slashes", "data=01.01.2006\r\nfisier=" + baza + "\r\n", "cf123/0001/preluare.pi", baza},
        {"backslashes", "fisier=" + CuBackslash(baza) + "\r\n", "cf123/0001/preluare.pi", baza},
        {"name in capitals", "FISIER=" + baza + "\r\n", "cf123/0001/preluare.pi", baza},
        {"moved, Windows path", "fisier=C:\\Centralizare\\cf123\\0001\\1000.KPV106\r\n", "mutat/preluare.pi",
         langaPI},
        {"moved, doubled backslashes", "fisier=C:\\\\Vechi\\\\\\1000.KPV106\r\n", "mutat/p.pi", langaPI},
        {"moved, slashes", "fisier=/nu/exista/1000.KPV106\r\n", "mutat/p.pi", langaPI},
        {"not a statement", "fisier=" + Cale("mutat/passwd") + "\r\n", "mutat/p.pi", ""},
        {"a folder", "fisier=" + Cale("dosar.kpv106") + "\r\n", "p.pi", ""},
        {"nowhere", "fisier=/nu/exista/2000.kpv106\r\n", "mutat/p.pi", ""},
        {"ends in a separator", "fisier=/nu/exista/\r\n", "mutat/p.pi", ""},
        {"no fisier line", "data=01.01.2006\r\n", "mutat/p.pi", ""},
    };
    for (const auto& caz : cazuri) {
        SCOPED_TRACE(caz.nume);
        const std::string pi = Scrie(caz.pi, caz.continut);
        EXPECT_EQ(FisierBazaDinPI({pi}), caz.asteptat);
    }
}

TEST_F(ParametriPI, ValidationResultIsWrittenOnlyWithAStatementToCheck) {
    const std::string baza = Scrie("0001/1000.kpv106", "x");
    const std::string pi = Scrie("0001/preluare.pi", "fisier=" + baza + "\r\n");

    EXPECT_TRUE(ScrieRezultatValidareInPI(2, {pi}));
    EXPECT_EQ(Citeste(pi), "fisier=" + baza + "\r\nimg=2\r\ninfo=Exista 2 corelatii cu eroare\r\n");

    EXPECT_TRUE(ScrieRezultatValidareInPI(0, {pi}));
    EXPECT_EQ(Citeste(pi), "fisier=" + baza + "\r\nimg=3\r\ninfo=Fara erori\r\n");

    const std::string complet =
        "data=05.03.2006\r\nfisier=" + baza + "\r\ninfo=Cu 1 erori identificate\r\nimg=2\r\nalt=1\r\n";
    Scrie("0001/preluare.pi", complet);
    EXPECT_TRUE(ScrieRezultatValidareInPI(0, {pi}));
    EXPECT_EQ(Citeste(pi), "data=05.03.2006\r\nfisier=" + baza +
                               "\r\ninfo=Fara erori\r\nimg=3\r\nalt=1\r\n");

    // Without a parameter file, or when its statement is gone, nothing is touched.
    EXPECT_FALSE(ScrieRezultatValidareInPI(1, {}));
    const std::string faraBaza = Scrie("altul.pi", "fisier=/nu/exista/1.kpv106");
    EXPECT_FALSE(ScrieRezultatValidareInPI(1, {faraBaza}));
    EXPECT_EQ(Citeste(faraBaza), "fisier=/nu/exista/1.kpv106");
}

// Older programs wrote values in code page 1250: a value that is not valid UTF-8 is read
// so (0xAA is "Ş", 0xE3 "ă"); a valid UTF-8 value stays as it is; what is set is written
// as UTF-8 and the lines read stay byte for byte.
TEST_F(ParametriPI, ValuesInCodePage1250AreDecodedAndWritingStaysUtf8) {
    const std::string baza = Scrie("\xC8\x98" "coala/1000.kpv106", "x");
    const std::string fisier1250 = "fisier=" + Dir_.path().toStdString() + "/\xAA" "coala/1000.kpv106\r\n";
    const std::string pi = Scrie("p.pi", "denumire=123 - \xAA" "coal\xE3\r\nalta=\xC8\x98" "coal\xC4\x83\r\n" +
                                             fisier1250);
    const TFisierParametri f = TFisierParametri::Incarca(pi);
    EXPECT_EQ(f.Valoare("denumire"), "123 - \xC5\x9E" "coal\xC4\x83");
    EXPECT_EQ(f.Valoare("alta"), "\xC8\x98" "coal\xC4\x83");

    // "Ş" (cedilla, the code page's letter) and "Ș" (comma below) are different names: the
    // file beside the parameter file is not found under the decoded name...
    EXPECT_EQ(FisierBazaDinPI({pi}), "");
    // ...and is found once it carries the code page's letter.
    const std::string cuSedila = Scrie("\xC5\x9E" "coala/1000.kpv106", "x");
    EXPECT_EQ(FisierBazaDinPI({pi}), cuSedila);
    EXPECT_NE(baza, cuSedila);

    EXPECT_TRUE(ScrieRezultatValidareInPI(0, {pi}));
    EXPECT_EQ(Citeste(pi), "denumire=123 - \xAA" "coal\xE3\r\nalta=\xC8\x98" "coal\xC4\x83\r\n" + fisier1250 +
                               "img=3\r\ninfo=Fara erori\r\n");
    TFisierParametri g;
    g.SeteazaValoare("denumire", f.Valoare("denumire"));
    g.Salveaza(Cale("nou.pi"));
    EXPECT_EQ(Citeste(Cale("nou.pi")), "denumire=123 - \xC5\x9E" "coal\xC4\x83\r\n");
}
