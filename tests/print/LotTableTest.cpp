// The LOT table layer: exact numeric texts, opening exactly the chosen file, refusing bad
// headers before reading them, and a rewrite that replaces the file only when complete.
#include "LotDeTest.h"

#include "print/lot/EroareLOT.h"
#include "print/lot/TRescriereLOT.h"
#include "print/lot/TTabelLOT.h"
#include "print/lot/ValoareDBF.h"
#include "support/Asteptari.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kpv {

using namespace testlot;

namespace {

struct TCazNumeric {
    const char* Nume;
    Currency Valoare;
    int Latime;
    int Zecimale;
    const char* Text; // nullptr: does not fit
};

const TCazNumeric CazuriNumerice[] = {
    {"exact", 12345678, 15, 4, "      1234.5678"},
    {"rounded_down", 12345640, 10, 2, "   1234.56"},
    {"half_up", 12345650, 10, 2, "   1234.57"},
    {"half_away_negative", -12345650, 10, 2, "  -1234.57"},
    {"below_half_negative", -12345649, 10, 2, "  -1234.56"},
    {"whole", 15000, 2, 0, " 2"},
    {"negative_whole_half", -25000, 3, 0, " -3"},
    {"tiny_negative_is_zero", -1, 6, 2, "  0.00"},
    {"more_decimals_than_stored", 10001, 12, 6, "    1.000100"},
    {"exactly_the_width", -9999900, 7, 2, "-999.99"},
    {"rounding_widens_the_text", -9999999, 7, 2, nullptr},
    {"rounding_carries_past_the_width", 999995000, 5, 0, nullptr},
    {"largest_value", std::numeric_limits<Currency>::max(), 30, 4, "          922337203685477.5807"},
    {"smallest_value", std::numeric_limits<Currency>::min(), 30, 2, "           -922337203685477.58"},
};

class ValoareDBF : public ::testing::TestWithParam<TCazNumeric> {};

TEST_P(ValoareDBF, IsExactAndRightAligned) {
    const TCazNumeric& Caz = GetParam();
    const std::optional<std::string> Text = kpv::TextNumeric(Caz.Valoare, Caz.Latime, Caz.Zecimale);
    if (!Caz.Text) {
        EXPECT_FALSE(Text.has_value()) << *Text;
        return;
    }
    ASSERT_TRUE(Text.has_value());
    EXPECT_EQ(*Text, Caz.Text);
    // What the text says is what rounding to the field's decimals gives.
    if (Caz.Zecimale <= 4 && Caz.Valoare > std::numeric_limits<Currency>::min() + 10000) {
        EXPECT_EQ(kpv::CitesteNumeric(*Text), kpv::RotunjesteLaZecimale(Caz.Valoare, Caz.Zecimale));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ValoareDBF, ::testing::ValuesIn(CazuriNumerice),
                         [](const auto& Info) { return std::string(Info.param.Nume); });

TEST(CitesteNumeric, ReadsBackWhatDBaseWrites) {
    EXPECT_EQ(kpv::CitesteNumeric("   12.5"), 125000);
    EXPECT_EQ(kpv::CitesteNumeric("-0.00001"), 0);
    EXPECT_EQ(kpv::CitesteNumeric("  "), 0);
    EXPECT_EQ(kpv::CitesteNumeric("7"), 70000);
    EXPECT_FALSE(kpv::CitesteNumeric("1,5").has_value());
    EXPECT_FALSE(kpv::CitesteNumeric("-").has_value());
    EXPECT_FALSE(kpv::CitesteNumeric("99999999999999999999").has_value());
}

class TabelLOT : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(Dir_.isValid()); }
    std::string Cale(const char* Nume) const { return Dir_.filePath(Nume).toStdString(); }

    static TInregistrare Cod(const std::string& CODFORM, const std::string& CODIND, const std::string& TIPUNT = "3") {
        return {{"TIPUNT", TIPUNT}, {"CODSECT", "02"},  {"CODORD", "4305"}, {"CODFORM", CODFORM},
                {"TIPIND", "25"},   {"CODIND", CODIND}, {"NRVAL", "2"},     {"VAL01", "1.5"}};
    }

    static TInregistrareLOT Noua(const std::string& CODIND, Currency Val01 = 0) {
        TInregistrareLOT I;
        I.TIPUNT = "3";
        I.CODSECT = "02";
        I.CODORD = "4305";
        I.CODFORM = "01";
        I.TIPIND = "25";
        I.CODIND = CODIND;
        I.NRVAL = 2;
        I.VAL[0] = Val01;
        return I;
    }

    QTemporaryDir Dir_;
};

TEST_F(TabelLOT, OpensExactlyTheChosenFileAndReplacesOnlyIt) {
    // shapelib's own open would take "LOT.dbf" for "LOT.DBF".
    const std::string Ales = Cale("LOT.DBF");
    const std::string Vecin = Cale("LOT.dbf");
    CreeazaLOT(Ales, {15, 2}, {Cod("01", "01001"), Cod("01", "01002")});
    CreeazaLOT(Vecin, {15, 2}, {Cod("77", "77001", "8")});
    const QByteArray Md5Vecin = Md5(Vecin);

    const TTabelLOT Tabel(Ales);
    ASSERT_EQ(Tabel.NumarInregistrari(), 2);
    EXPECT_EQ(Tabel.Text(1, TTabelLOT::CODIND), "01002");

    TRescriereLOT Rescriere(Ales, Tabel.Structura());
    Rescriere.Adauga(Noua("01003", 12345));
    Rescriere.Inlocuieste();

    const std::vector<TInregistrare> Scrise = CitesteLOT(Ales);
    ASSERT_EQ(Scrise.size(), 1u);
    EXPECT_EQ(Scrise[0].at("CODIND"), "01003");
    EXPECT_EQ(Scrise[0].at("VAL01"), "1.23");
    EXPECT_EQ(Md5(Vecin), Md5Vecin);
    EXPECT_EQ(Fisiere(Dir_.path().toStdString()), (std::vector<std::string>{"LOT.DBF", "LOT.dbf"}));
}

TEST_F(TabelLOT, IgnoresDeletedRecords) {
    CreeazaLOT(Cale("lot.dbf"), {15, 2}, {Cod("01", "01001"), Cod("02", "02001", "9"), Cod("03", "03001")}, {1});
    const TTabelLOT Tabel(Cale("lot.dbf"));
    ASSERT_EQ(Tabel.NumarInregistrari(), 2);
    EXPECT_EQ(Tabel.Text(0, TTabelLOT::CODFORM), "01");
    EXPECT_EQ(Tabel.Text(1, TTabelLOT::CODFORM), "03");
    EXPECT_EQ(Tabel.Text(1, TTabelLOT::NRVAL), "2");
}

TEST_F(TabelLOT, NamesTheFirstMissingField) {
    std::vector<TCamp> Campuri = CampuriLOT({15, 2});
    std::erase_if(Campuri, [](const TCamp& C) { return C.Nume == "VAL15" || C.Nume == "OCTBL"; });
    CreeazaLOT(Cale("lot.dbf"), Campuri, {});
    EXPECT_THROW_MESAJ(TTabelLOT Tabel(Cale("lot.dbf")), EroareLOT, "Fisierul LOT nu are campul VAL15");
}

// Header bytes patched after the file is made, each a way for a header to promise more
// than the file holds.
struct TCazAntet {
    const char* Nume;
    int Pozitie;
    std::vector<unsigned char> Octeti;
};

class AntetDBF : public TabelLOT, public ::testing::WithParamInterface<TCazAntet> {};

TEST_P(AntetDBF, IsRefusedBeforeAnythingIsRead) {
    const std::string Fisier = Cale("lot.dbf");
    CreeazaLOT(Fisier, {15, 2}, {Cod("01", "01001")});
    {
        std::fstream F(Fisier, std::ios::in | std::ios::out | std::ios::binary);
        F.seekp(GetParam().Pozitie);
        F.write(reinterpret_cast<const char*>(GetParam().Octeti.data()),
                static_cast<std::streamsize>(GetParam().Octeti.size()));
    }
    const QByteArray Inainte = Md5(Fisier);
    EXPECT_THROW_MESAJ(TTabelLOT Tabel(Fisier), EroareLOT, "Fisierul " + Fisier + " nu este un tabel DBF valid");
    EXPECT_EQ(Md5(Fisier), Inainte);
}

INSTANTIATE_TEST_SUITE_P(Cases, AntetDBF,
                         ::testing::Values(TCazAntet{"record_count_past_the_end", 4, {0xFF, 0xFF, 0xFF, 0x7F}},
                                           TCazAntet{"header_length_past_the_end", 8, {0xFF, 0xFF}},
                                           TCazAntet{"header_too_short", 8, {0x10, 0x00}},
                                           TCazAntet{"record_shorter_than_its_fields", 10, {0x05, 0x00}},
                                           TCazAntet{"field_wider_than_the_record", 32 + 16, {0xFF}}),
                         [](const auto& Info) { return std::string(Info.param.Nume); });

TEST_F(TabelLOT, RefusesATableWithAProductionIndex) {
    const std::string Fisier = Cale("lot.dbf");
    CreeazaLOT(Fisier, {15, 2}, {Cod("01", "01001")});
    {
        std::fstream F(Fisier, std::ios::in | std::ios::out | std::ios::binary);
        F.seekp(28);
        F.put(0x01);
    }
    EXPECT_THROW_MESAJ(TTabelLOT Tabel(Fisier), EroareLOT, ::testing::HasSubstr("index de productie (.mdx)"));
}

TEST_F(TabelLOT, RewriteKeepsTheHeaderAndThePermissions) {
    const std::string Fisier = Cale("lot.dbf");
    CreeazaLOT(Fisier, {18, 4}, {Cod("01", "01001"), Cod("01", "01002")});
    ASSERT_EQ(chmod(Fisier.c_str(), 0640), 0);
    std::vector<char> Vechi(32);
    std::ifstream(Fisier, std::ios::binary).read(Vechi.data(), 32);
    std::vector<char> VechiAntet;
    {
        const TTabelLOT Tabel(Fisier);
        VechiAntet.assign(Tabel.Structura().Antet().begin(), Tabel.Structura().Antet().end());
        TRescriereLOT Rescriere(Fisier, Tabel.Structura());
        TInregistrareLOT I = Noua("01005", -12345678);
        I.CODORD = "Brașov";
        Rescriere.Adauga(I);
        Rescriere.Adauga(Noua("01006"));
        Rescriere.Inlocuieste();
    }

    std::ifstream Nou(Fisier, std::ios::binary);
    std::vector<char> Octeti((std::istreambuf_iterator<char>(Nou)), std::istreambuf_iterator<char>());
    ASSERT_GT(Octeti.size(), VechiAntet.size());
    // Version, language driver and field descriptors as they were; two records now.
    EXPECT_EQ(Octeti[0], VechiAntet[0]);
    EXPECT_EQ(Octeti[29], VechiAntet[29]);
    EXPECT_EQ(static_cast<unsigned char>(Octeti[29]), 200);
    EXPECT_EQ(Octeti[4], 2);
    EXPECT_TRUE(std::equal(VechiAntet.begin() + 12, VechiAntet.end(), Octeti.begin() + 12));
    EXPECT_EQ(Octeti.back(), 0x1A);

    struct stat Info {};
    ASSERT_EQ(stat(Fisier.c_str(), &Info), 0);
    EXPECT_EQ(Info.st_mode & 07777, 0640u);

    const std::vector<TInregistrare> Scrise = CitesteLOT(Fisier);
    ASSERT_EQ(Scrise.size(), 2u);
    EXPECT_EQ(Scrise[0].at("VAL01"), "-1234.5678");
    EXPECT_EQ(Scrise[0].at("OCTV"), "1");
    EXPECT_EQ(Scrise[1].at("OCTV"), "0");
    EXPECT_EQ(Scrise[1].at("OCTBL"), "n");
    EXPECT_EQ(Scrise[1].at("NRVAL"), "2");
    // Code page 1250: "ș" is one byte, 0xBA.
    EXPECT_EQ(Scrise[0].at("CODORD"), "Bra\xBAov");
    EXPECT_EQ(Fisiere(Dir_.path().toStdString()), std::vector<std::string>{"lot.dbf"});
}

TEST_F(TabelLOT, AnAbandonedRewriteLeavesTheOriginalAndNoNewFile) {
    const std::string Fisier = Cale("lot.dbf");
    CreeazaLOT(Fisier, {8, 2}, {Cod("01", "01001")});
    const QByteArray Inainte = Md5(Fisier);
    {
        const TTabelLOT Tabel(Fisier);
        TRescriereLOT Rescriere(Fisier, Tabel.Structura());
        Rescriere.Adauga(Noua("01001", 1));
        EXPECT_EQ(Fisiere(Dir_.path().toStdString()).size(), 2u);
        // 100000,00 in N(8,2)
        EXPECT_THROW_MESAJ(Rescriere.Adauga(Noua("01002", 1000000000)), EroareLOT,
                           "Valoarea 100.000,0000 nu incape in campul VAL01 (8,2) la inregistrarea 01.25.01002");
        TInregistrareLOT Lung = Noua("012345678901234");
        EXPECT_THROW_MESAJ(
            Rescriere.Adauga(Lung), EroareLOT,
            "Textul \"012345678901234\" nu incape in campul CODIND (14) la inregistrarea 01.25.012345678901234");
    }
    EXPECT_EQ(Md5(Fisier), Inainte);
    EXPECT_EQ(Fisiere(Dir_.path().toStdString()), std::vector<std::string>{"lot.dbf"});
}

// Copies a killed rewrite left beside the file are removed at the next rewrite of that
// file: exactly the ".<name>.XXXXXX" pattern, regular files that no running rewrite holds.
// The file is replaced: a new inode with the old rights.
TEST_F(TabelLOT, TheNextRewriteRemovesTheCopiesAKilledOneLeft) {
    const std::string Fisier = Cale("LOT.DBF");
    CreeazaLOT(Fisier, {15, 2}, {Cod("01", "01001")});
    ASSERT_EQ(chmod(Fisier.c_str(), 0640), 0);
    struct stat Inainte {};
    ASSERT_EQ(stat(Fisier.c_str(), &Inainte), 0);
    const auto Planteaza = [&](const char* Nume) { std::ofstream(Cale(Nume)) << "ramas"; };
    for (const char* Ramas : {".LOT.DBF.a1B2c3", ".LOT.DBF.ZZZZZZ"})
        Planteaza(Ramas);
    const std::vector<std::string> Straine = {".LOT.DBF.a1B2c",     ".LOT.DBF.a1B2c3d", ".LOT.DBF.a-B2c3",
                                              ".lot.dbf.a1B2c3",    ".ALT.DBF.a1B2c3",  "LOT.DBF.a1B2c3",
                                              ".LOT.DBF.a1B2c3.bak"};
    for (const std::string& Nume : Straine)
        Planteaza(Nume.c_str());
    std::filesystem::create_directory(Cale(".LOT.DBF.dosar1"));
    std::filesystem::create_symlink(Cale("LOT.DBF"), Cale(".LOT.DBF.legat1"));
    // A copy another rewrite is still writing: its lock is held.
    Planteaza(".LOT.DBF.inLucr");
    const int Ocupat = open(Cale(".LOT.DBF.inLucr").c_str(), O_RDONLY);
    ASSERT_GE(Ocupat, 0);
    ASSERT_EQ(flock(Ocupat, LOCK_EX), 0);

    {
        const TTabelLOT Tabel(Fisier);
        TRescriereLOT Rescriere(Fisier, Tabel.Structura());
        Rescriere.Adauga(Noua("01007"));
        Rescriere.Inlocuieste();
    }
    close(Ocupat);

    std::vector<std::string> Asteptat = Straine;
    Asteptat.insert(Asteptat.end(), {"LOT.DBF", ".LOT.DBF.dosar1", ".LOT.DBF.legat1", ".LOT.DBF.inLucr"});
    std::sort(Asteptat.begin(), Asteptat.end());
    std::vector<std::string> Ramase = Fisiere(Dir_.path().toStdString());
    std::sort(Ramase.begin(), Ramase.end());
    EXPECT_EQ(Ramase, Asteptat);
    EXPECT_EQ(CitesteLOT(Fisier).at(0).at("CODIND"), "01007");
    struct stat Dupa {};
    ASSERT_EQ(stat(Fisier.c_str(), &Dupa), 0);
    EXPECT_NE(Dupa.st_ino, Inainte.st_ino);
    EXPECT_EQ(Dupa.st_mode & 07777, 0640u);
}

TEST_F(TabelLOT, FollowsASymbolicLinkToTheFileItNames) {
    const std::string Fisier = Cale("real.dbf");
    CreeazaLOT(Fisier, {15, 2}, {Cod("01", "01001")});
    std::filesystem::create_symlink(Fisier, Cale("LOT.DBF"));
    {
        const TTabelLOT Tabel(Cale("LOT.DBF"));
        TRescriereLOT Rescriere(Cale("LOT.DBF"), Tabel.Structura());
        Rescriere.Adauga(Noua("01009"));
        Rescriere.Inlocuieste();
    }
    EXPECT_TRUE(std::filesystem::is_symlink(Cale("LOT.DBF")));
    EXPECT_EQ(CitesteLOT(Fisier).at(0).at("CODIND"), "01009");
}

} // namespace

} // namespace kpv
