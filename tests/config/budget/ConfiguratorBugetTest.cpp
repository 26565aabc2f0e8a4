/*
 * Configures units of a budget bank and checks the tables, screens and messages that result. Most
 * tests follow one path: AdaugaUnitate gives a unit its "source/code" activities,
 * ConfigureazaUnitate creates the tables, then Scrie, Citeste and Evalueaza pass amounts through
 * cells and screen expressions. The two fixtures take their configurator by reference from
 * Configurator() and own their bank, so amounts do not carry over between tests. The tests of
 * unknown values that need a counted or destroyed configurator create a local one, and run the Qt
 * events themselves because the report is queued.
 */
#include "BugetTestSupport.h"
#include "../support/FereastraPrincipalaFalsa.h"

#include "config/budget/FormuleBuget.h"
#include "tests/support/ConfiguratoareProgram.h"
#include "core/bank/SursaConfiguratoare.h"
#include "core/text/TextFormat.h"

#include <QCoreApplication>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace kpv {

using namespace testbuget;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace {

// Codes are compared in their dotted form, so "10.01" is found where "1001" is not. The result
// points into Lista and lasts no longer than the list does; it is null when no code matches.
const TClasificatieBuget* Cauta(const TListaClasificatii& Lista, const std::string& Cod) {
    for (const TClasificatieBuget& C : Lista)
        if (C.Cod == Cod)
            return &C;
    return nullptr;
}

// Writes a distinct amount into every entered row of one column, then checks that every
// total row holds its parts added and subtracted, one level down.
void VerificaTotaluri(const TUnitate& Unitate, const std::string& Tabel, const TListaClasificatii& Lista,
                      const std::string& Coloana) {
    std::map<std::string, std::int64_t> Valori;
    // The amounts run 1, 8, 15, 22 and so on. As no two entered rows hold the same amount, a total
    // that reads the wrong row shows up as a wrong sum.
    std::int64_t Urmatoarea = 1;
    for (const TClasificatieBuget& C : Lista)
        if (C.EsteFrunza()) {
            // Table rows are keyed by the digits alone: "10.01.01" in the classification is row
            // "100101" in the table.
            Scrie(Unitate, Tabel, kpv::KeepDigits(C.Cod), Coloana, Urmatoarea);
            Urmatoarea += 7;
        }
    // Counted so that a list without any total row cannot pass by checking nothing.
    int Totaluri = 0;
    for (const TClasificatieBuget& C : Lista) {
        if (C.EsteFrunza())
            continue;
        // A part may itself be a total, and its computed value is read back from the table. Each
        // check thus covers one level, and the loop over all the rows covers the whole tree.
        std::int64_t Asteptat = 0;
        for (const std::string& P : C.Plus)
            Asteptat += Citeste(Unitate, Tabel, kpv::KeepDigits(P), Coloana);
        for (const std::string& M : C.Minus)
            Asteptat -= Citeste(Unitate, Tabel, kpv::KeepDigits(M), Coloana);
        EXPECT_EQ(Citeste(Unitate, Tabel, kpv::KeepDigits(C.Cod), Coloana), Asteptat) << Tabel << " " << C.Cod;
        ++Totaluri;
    }
    EXPECT_GT(Totaluri, 0);
}

} // namespace

class ConfiguratorBuget : public ::testing::Test {
protected:
    // A reference, not a copy: screens and templates are compared by address further down, which
    // works only on the configurator that made them.
    TConfiguratorBuget& Conf_ = Configurator();
    TBancaDeDate Banca_;
};

TEST_F(ConfiguratorBuget, CreatesTheTablesInAnOrderWhereReferencesFindTheirTable) {
    TUnitate& U = AdaugaUnitate(Banca_, "0001", "Scoala", {"02/65.02.03.01", "02/54.02.05"});
    Conf_.ConfigureazaUnitate(Banca_, U);

    EXPECT_THAT(IdTabele(U), ElementsAre("CH/02/65020301", "CH/02/540205", "V/02", "CRP/02", "ICRP/02", "PR/02",
                                         "SVC/02", "INCHIDERE/02"));
    EXPECT_EQ(U.Tabele().Cauta("CH/02/65020301")->Titlu, "Anexa7_65020301_sursa_02");
    EXPECT_EQ(U.Tabele().Cauta("V/02")->Titlu, "Cont_exec_venituri_02");
    EXPECT_EQ(U.Tabele().Cauta("CRP/02")->Titlu, "Cont_res_patrimonial_02");
    EXPECT_EQ(U.Tabele().Cauta("ICRP/02")->Titlu, "Cont_res_patrimonial_inchis_02");
    EXPECT_EQ(U.Tabele().Cauta("PR/02")->Titlu, "Plati_restante_02");
    EXPECT_EQ(U.Tabele().Cauta("SVC/02")->Titlu, "SVC/02");
    EXPECT_EQ(U.Tabele().Cauta("INCHIDERE/02")->Titlu, "INCHIDERE/02");

    // A second unit with the same source shares the source's templates.
    TUnitate& A = AdaugaUnitate(Banca_, "0002", "Liceu", {"02/65.02.03.01"});
    Conf_.ConfigureazaUnitate(Banca_, A);
    // Compares addresses: both tables must use the one template object held in PerSurse, not two
    // templates that happen to be equal.
    EXPECT_EQ(A.Tabele().Cauta("V/02")->Sablon(), U.Tabele().Cauta("V/02")->Sablon());
    EXPECT_EQ(A.Tabele().Cauta("V/02")->Sablon(), &Conf_.PerSurse.Cauta("02")->SablonV);
}

TEST_F(ConfiguratorBuget, ASourceWithoutRevenueGetsAnEmptyRevenueTableAndNoSVC) {
    TUnitate& U = AdaugaUnitate(Banca_, "0001", "Scoala", {"07/65.07.04.01"});
    // Makes sure the activity is a known code of source 07, so that the shorter table list below
    // comes from the source and not from a code that was not found.
    ASSERT_NE(Cauta(Conf_.Clasificari.Surse().Cauta("07")->Functionale, "65.07.04.01"), nullptr);
    Conf_.ConfigureazaUnitate(Banca_, U);
    EXPECT_THAT(IdTabele(U), ElementsAre("CH/07/65070401", "V/07", "CRP/07", "ICRP/07", "PR/07"));
    EXPECT_EQ(U.Tabele().Cauta("V/07")->Linii().Count(), 0);
}

// The sources are known only through the activities, so an empty list leaves not even the tables
// common to a source.
TEST_F(ConfiguratorBuget, AUnitWithoutActivitiesGetsNoTables) {
    TUnitate& U = AdaugaUnitate(Banca_, "0001", "Scoala", {});
    Conf_.ConfigureazaUnitate(Banca_, U);
    EXPECT_THAT(IdTabele(U), IsEmpty());
}

TEST_F(ConfiguratorBuget, ASecondConfigurationCreatesNothingAndKeepsTheValues) {
    TUnitate& U = AdaugaUnitate(Banca_, "0001", "Scoala", {"02/65.02.03.01", "10/65.10.03.01"});
    Conf_.ConfigureazaUnitate(Banca_, U);
    Scrie(U, "CH/02/65020301", "100101", "CBI", 5);
    const TTabelDate* Tabel = U.Tabele().Cauta("CH/02/65020301");
    const int Numar = U.Tabele().Count();
    // The first configuration and the typed amount come before this point. With the flag cleared
    // here, only the second run could set it again.
    Banca_.SetModificat(false);

    Conf_.ConfigureazaUnitate(Banca_, U);

    EXPECT_EQ(U.Tabele().Count(), Numar);
    EXPECT_FALSE(Banca_.Modificat());
    // The same address as before: the table was neither replaced nor created again, which is also
    // why the typed 5 survives.
    EXPECT_EQ(U.Tabele().Cauta("CH/02/65020301"), Tabel);
    EXPECT_EQ(Citeste(U, "CH/02/65020301", "100101", "CBI"), 5);

    // A value added since creates only its own table; nothing is removed when one goes.
    U.Configuratii().GasesteSauCreeaza("CONFIG_CF").Valori = {"02/54.02.05"};
    Conf_.ConfigureazaUnitate(Banca_, U);
    EXPECT_EQ(U.Tabele().Count(), Numar + 1);
    EXPECT_NE(U.Tabele().Cauta("CH/02/540205"), nullptr);
}

TEST_F(ConfiguratorBuget, TheExpenditureTableHoldsTheWholeEconomicClassification) {
    TUnitate& U = AdaugaUnitate(Banca_, "0001", "Scoala", {"02/65.02.03.01"});
    Conf_.ConfigureazaUnitate(Banca_, U);
    const TTabelDate& Tabel = *U.Tabele().Cauta("CH/02/65020301");

    EXPECT_THAT(Tabel.Coloane(), ElementsAre("AB", "ABDP", "AL", "CBI", "CBT", "CE", "PE"));
    // A fatal check, because the next lines take rows by position.
    ASSERT_EQ(Tabel.Linii().Count(), 276);
    EXPECT_EQ(Tabel.Linii().Linie(0).Cod(), "98763");
    // A template formula names each part by its row key in braces. Row 0 of the template is row
    // 98763 of the table, the top total.
    EXPECT_EQ(Conf_.SablonCH.Linii.Linie(0).Formula, "{01}+{70}+{79}");
    EXPECT_EQ(Tabel.Linii().Cauta("1001")->Titlu(), Cauta(Conf_.Clasificari.Economice(), "10.01")->Denumire);

    VerificaTotaluri(U, "CH/02/65020301", Conf_.Clasificari.Economice(), "CBI");
    // A total is computed from its parts, so its cell must refuse typing; otherwise a typed amount
    // could disagree with the rows below it.
    EXPECT_TRUE(Celula(U, "CH/02/65020301", "1001", "CBI").EsteReadOnly());
    EXPECT_EQ(Citeste(U, "CH/02/65020301", "10", "CBI"), Citeste(U, "CH/02/65020301", "1001", "CBI") +
                                                             Citeste(U, "CH/02/65020301", "1002", "CBI") +
                                                             Citeste(U, "CH/02/65020301", "1003", "CBI"));

    // ABDP follows AL - PE in every row, totals included.
    Scrie(U, "CH/02/65020301", "100101", "AL", 900);
    Scrie(U, "CH/02/65020301", "100101", "PE", 250);
    Scrie(U, "CH/02/65020301", "200101", "AL", 40);
    // Row 100101 gives 900 - 250 = 650. At the top AL sums to 900 + 40 = 940 and PE to 250, so
    // ABDP is 690, the same whether it is summed down the rows or subtracted across the columns.
    EXPECT_EQ(Citeste(U, "CH/02/65020301", "100101", "ABDP"), 650);
    EXPECT_EQ(Citeste(U, "CH/02/65020301", "98763", "AL"), 940);
    EXPECT_EQ(Citeste(U, "CH/02/65020301", "98763", "ABDP"), 690);
    EXPECT_TRUE(Celula(U, "CH/02/65020301", "100101", "ABDP").EsteReadOnly());
}

TEST_F(ConfiguratorBuget, TheRevenueTableAddsTheGroupsAndTheEntitlements) {
    TUnitate& U = AdaugaUnitate(Banca_, "0001", "Scoala", {"02/65.02.03.01"});
    Conf_.ConfigureazaUnitate(Banca_, U);
    const TSursaDeFinantare& Sursa = *Conf_.Clasificari.Surse().Cauta("02");
    const TTabelDate& Tabel = *U.Tabele().Cauta("V/02");

    EXPECT_THAT(Tabel.Coloane(), ElementsAre("DEB", "DINC", "INC", "PR1", "PRT", "RAM", "RTOT", "STINS"));
    EXPECT_EQ(Tabel.Linii().Count(), static_cast<int>(Sursa.Venituri.Count()));
    const TSablonTabelDate& Sablon = Conf_.PerSurse.Cauta("02")->SablonV;
    // This total has a subtracted part: it adds rows 98761003 and 98761016 and takes away 1102. It
    // is the case that needs the Minus loop of VerificaTotaluri.
    EXPECT_EQ(Sablon.Linii.Linie(1).Cod, "98761002");
    EXPECT_EQ(Sablon.Linii.Linie(1).Formula, "{98761003}+{98761016}-{1102}");

    // Each call fills the entered rows of one column, starting again from 1, so the columns add up
    // independently. The filled RAM, DEB and INC also feed the check across the columns below.
    VerificaTotaluri(U, "V/02", Sursa.Venituri, "PR1");
    VerificaTotaluri(U, "V/02", Sursa.Venituri, "RAM");
    VerificaTotaluri(U, "V/02", Sursa.Venituri, "DEB");
    VerificaTotaluri(U, "V/02", Sursa.Venituri, "INC");
    for (const TClasificatieBuget& C : Sursa.Venituri) {
        const std::string R = kpv::KeepDigits(C.Cod);
        // RTOT is RAM + DEB, and DINC is what remains of it after INC and STINS. The first entered
        // row holds 1 in RAM, DEB and INC, so RTOT reads 2 and DINC reads 1, as STINS is not
        // written here.
        const std::int64_t Rtot = Citeste(U, "V/02", R, "RTOT");
        EXPECT_EQ(Rtot, Citeste(U, "V/02", R, "RAM") + Citeste(U, "V/02", R, "DEB")) << C.Cod;
        EXPECT_EQ(Citeste(U, "V/02", R, "DINC"), Rtot - Citeste(U, "V/02", R, "INC") - Citeste(U, "V/02", R, "STINS"))
            << C.Cod;
    }
}

TEST(FormulaPlusMinus, FollowsTheRuleOfTotals) {
    const auto Acolade = [](const std::string& Cod) { return "{" + Cod + "}"; };
    EXPECT_EQ(FormulaPlusMinus({"01", "70", "79"}, {}, Acolade), "{01}+{70}+{79}");
    EXPECT_EQ(FormulaPlusMinus({"98761003", "98761016"}, {"1102"}, Acolade), "{98761003}+{98761016}-{1102}");
    // With nothing to add, the formula starts from 0, so that it never opens with a minus sign.
    // With no parts at all it is empty, not "0".
    EXPECT_EQ(FormulaPlusMinus({}, {"12"}, Acolade), "0-{12}");
    EXPECT_EQ(FormulaPlusMinus({}, {"12", "13"}, Acolade), "0-{12}-{13}");
    EXPECT_EQ(FormulaPlusMinus({}, {}, Acolade), "");
}

TEST(CitesteActivitate, SourceBeforeTheFirstSlashKeyFromTheDigits) {
    EXPECT_EQ(CitesteActivitate("02/65.02.03.01").Sursa, "02");
    EXPECT_EQ(CitesteActivitate("02/65.02.03.01").Cheie, "65020301");
    // The split is at the first slash only; a later slash is dropped from the key like a dot.
    // Without a slash the whole text is the code and the source stays empty.
    EXPECT_EQ(CitesteActivitate("02/65/02").Cheie, "6502");
    EXPECT_EQ(CitesteActivitate("65.02").Sursa, "");
    EXPECT_EQ(CitesteActivitate("65.02").Cheie, "6502");
}

// The execution-account screens of a source, read as the table screen reads them.
class ConturiDeExecutie : public ConfiguratorBuget {
protected:
    void SetUp() override {
        U_ = &AdaugaUnitate(Banca_, "0001", "Scoala", {"02/65.02.03.01", "02/54.02.05"});
        Conf_.ConfigureazaUnitate(Banca_, *U_);
        // Looked up after the configuration, which is what gives source 02 its entry in PerSurse.
        Set_ = Conf_.PerSurse.Cauta("02");
    }

    // Returns a reference, so a missing row has to throw: the test then stops with the code in the
    // message. Codes are matched as the screen holds them, dotted for real rows and bare digits
    // for invented totals.
    static const TLinieTabelGui& Linie(const TTabelGUI& Ecran, const std::string& Cod) {
        for (const TLinieTabelGui& L : Ecran.Linii)
            if (L.Cod == Cod)
                return L;
        throw std::runtime_error("fara linia " + Cod);
    }

    TUnitate* U_ = nullptr;
    TPerSursaDeFinantare* Set_ = nullptr;
};

TEST_F(ConturiDeExecutie, TheRevenueScreenReadsTheRevenueTable) {
    const TTabelGUI& Ecran = Set_->EcranVenituri;
    EXPECT_EQ(Ecran.TitluMare, "CONTUL DE EXECUTIE BUGETUL LOCAL - VENITURI");
    EXPECT_EQ(Ecran.TitluDreaptaSus, "Anexa 12");
    EXPECT_THAT(Ecran.FisierPoza, ::testing::EndsWith("/a12.bin"));
    EXPECT_EQ(Ecran.AjustareFont, -2);
    EXPECT_FALSE(Ecran.PrintPortrait);
    ASSERT_EQ(Ecran.Coloane.Count(), 10);
    EXPECT_EQ(Ecran.Coloane.Coloana(4).Umbrela1, "Drepturi constatate");
    EXPECT_TRUE(Ecran.Coloane.Coloana(0).MaiMulteRanduri);

    // The code column is empty on invented totals only.
    EXPECT_EQ(Linie(Ecran, "9876202").Texte[0], "TOTAL VENITURI");
    EXPECT_EQ(Linie(Ecran, "9876202").Texte[1], "");
    EXPECT_EQ(Linie(Ecran, "98761002").Texte[1], "");
    EXPECT_EQ(Linie(Ecran, "01.02.01").Texte[1], "01.02.01");
    // The cell holds an expression, not an amount: row 010201, column DINC, table V/02. The unit
    // is not named in it; Evalueaza is told which unit to read.
    EXPECT_EQ(Linie(Ecran, "01.02.01").Texte[9], "{010201/DINC@V/02@.}");

    Scrie(*U_, "V/02", "010201", "RAM", 30);
    Scrie(*U_, "V/02", "010201", "DEB", 12);
    // Column 4 shows RTOT, so 30 in RAM and 12 in DEB give 42.
    EXPECT_EQ(Evalueaza(Banca_, U_, Linie(Ecran, "01.02.01").Texte[4]), 42);
    EXPECT_EQ(Evalueaza(Banca_, U_, Linie(Ecran, "9876202").Texte[5]), Citeste(*U_, "V/02", "9876202", "RAM"));
}

TEST_F(ConturiDeExecutie, TheExpenditureScreenShowsTheTotalOfTheChosenActivities) {
    const TTabelGUI& Ecran = Set_->EcranCheltuieli;
    EXPECT_EQ(Ecran.TitluMare, "CONTUL DE EXECUTIE BUGETUL LOCAL - CHELTUIELI");
    EXPECT_EQ(Ecran.TitluDreaptaSus, "Anexa 13");
    EXPECT_EQ(Ecran.FisierPoza, "");
    ASSERT_EQ(Ecran.Coloane.Count(), 9);
    EXPECT_EQ(Ecran.Coloane.Coloana(3).Umbrela1, "Credite bugetare");

    // A chapter group adds the same column of other rows on this screen. The second argument of
    // in_doc is the column's own index, 2 here and 8 in the next check.
    EXPECT_EQ(Linie(Ecran, "50.02").Texte[2], "in_doc('5102',2)+in_doc('5402',2)+in_doc('5502',2)+in_doc('5602',2)");
    EXPECT_EQ(Linie(Ecran, "50.02").Texte[8], "in_doc('5102',8)+in_doc('5402',8)+in_doc('5502',8)+in_doc('5602',8)");
    // The line of an activity reads the top total, row 98763, of that activity's own table. The
    // column is spelled "Al" here, yet it finds the amounts written under "AL".
    EXPECT_EQ(Linie(Ecran, "65.02.03.01").Texte[5], "{98763/Al@CH/02/65020301*@.}");

    Scrie(*U_, "CH/02/65020301", "100101", "AL", 70);
    Scrie(*U_, "CH/02/65020301", "200101", "AL", 5);
    EXPECT_EQ(Evalueaza(Banca_, U_, Linie(Ecran, "65.02.03.01").Texte[5]), 75);
    EXPECT_EQ(Evalueaza(Banca_, U_, Linie(Ecran, "65.02.03.01").Texte[7]), 75); // ABDP with nothing paid
    EXPECT_EQ(Evalueaza(Banca_, U_, Linie(Ecran, "65.02.03.02").Texte[5]), 0);  // not chosen: no table
}

TEST_F(ConturiDeExecutie, AnUnknownSourceForAClassificationIsAnError) {
    EXPECT_THROW(Conf_.CreeazaPerSursa("99"), std::invalid_argument);
    // The refused call must leave no entry behind, or a later lookup would find a source that does
    // not exist.
    EXPECT_EQ(Conf_.PerSurse.Cauta("99"), nullptr);
}

// A value of "CONFIG_CF" whose source is unknown, or that has no "/", is skipped and
// reported once; it used to fail every load and rebuild of the statement.
TEST(ConfiguratorBugetValoriNecunoscute, AreSkippedReportedOnceAndKeptInTheRecord) {
    FereastraPrincipalaFalsa Fereastra;
    TConfiguratorBuget Conf;
    TBancaDeDate Banca;
    // One value with an unknown source, one without a slash, whose source is therefore empty, and
    // one good value that must still get its tables.
    const std::vector<std::string> Valori{"99/65.02.03.01", "6502", "02/65.02.03.01"};
    TUnitate& U = AdaugaUnitate(Banca, "0001", "Scoala", Valori);
    TUnitate& A = AdaugaUnitate(Banca, "0002", "Liceu", {"99/65.02.03.01"});

    SeteazaSursaConfiguratoare([&Conf] { return std::vector<IConfiguratorUnitate*>{&Conf}; });
    EXPECT_NO_THROW(Banca.AplicaConfiguratoarele());
    EXPECT_NO_THROW(Banca.AplicaConfiguratoarele());
    // The registered function holds a reference to the local Conf, so it is taken out before the
    // test ends.
    SeteazaSursaConfiguratoare({});

    EXPECT_THAT(IdTabele(U),
                ElementsAre("CH/02/65020301", "V/02", "CRP/02", "ICRP/02", "PR/02", "SVC/02", "INCHIDERE/02"));
    EXPECT_THAT(IdTabele(A), IsEmpty());
    EXPECT_EQ(U.Configuratii().GasesteSauCreeaza("CONFIG_CF").Valori, Valori);
    // Source 02 alone got an entry; neither "99" nor the empty source made one.
    EXPECT_EQ(Conf.PerSurse.Count(), 1);
    // Named for whoever must refuse such a unit (the centre), the first value first.
    EXPECT_EQ(Conf.ValoareNecunoscuta(U), "Sursa de finantare necunoscuta: \"99\" (activitatea \"99/65.02.03.01\")");
    // The good value in front is passed over and the first unknown one is named. "6502" has no
    // slash, so its source is shown as empty quotes. An empty result means that every value is
    // known.
    EXPECT_EQ(Conf.ValoareNecunoscuta(AdaugaUnitate(Banca, "0004", "Camin", {"02/65.02.03.01", "6502"})),
              "Sursa de finantare necunoscuta: \"\" (activitatea \"6502\")");
    EXPECT_EQ(Conf.ValoareNecunoscuta(AdaugaUnitate(Banca, "0005", "Club", {"02/65.02.03.01"})), "");

    // Shown once the configuration is over, in one message naming each value once.
    EXPECT_TRUE(Fereastra.MesajeFalse.Primite.empty());
    // The report waits in the Qt event queue; running the events is what shows it.
    QCoreApplication::processEvents();
    ASSERT_EQ(Fereastra.MesajeFalse.Primite.size(), 1u);
    const std::string& Text = Fereastra.MesajeFalse.Primite[0].Text;
    EXPECT_THAT(Text, HasSubstr("unitatea 0001: \"99/65.02.03.01\""));
    EXPECT_THAT(Text, HasSubstr("unitatea 0001: \"6502\""));
    EXPECT_EQ(Text.find("0002"), std::string::npos);
    EXPECT_EQ(Fereastra.MesajeFalse.Primite[0].Fel, kpv::TMessageKind::Warning);

    // Reported once per process.
    TUnitate& Noua = AdaugaUnitate(Banca, "0003", "Spital", {"6502"});
    Conf.ConfigureazaUnitate(Banca, Noua);
    QCoreApplication::processEvents();
    EXPECT_EQ(Fereastra.MesajeFalse.Primite.size(), 1u);
}

// A report still queued when its configurator goes is dropped.
TEST(ConfiguratorBugetValoriNecunoscute, TheReportOfADestroyedConfiguratorIsNoLongerShown) {
    FereastraPrincipalaFalsa Fereastra;
    {
        TConfiguratorBuget Conf;
        TBancaDeDate Banca;
        // The block destroys the configurator while the window is still there, so a missing
        // message can only come from the dropped report. No other test in this file uses "99/01",
        // so the rule of reporting once does not hide it either.
        Conf.ConfigureazaUnitate(Banca, AdaugaUnitate(Banca, "0001", "Scoala", {"99/01"}));
    }
    QCoreApplication::processEvents();
    EXPECT_TRUE(Fereastra.MesajeFalse.Primite.empty());
}

TEST(ConfiguratorBugetValoriNecunoscute, WithoutAWindowNothingIsReportedAndItIsNoError) {
    TConfiguratorBuget& Conf = Configurator();
    TBancaDeDate Banca;
    // The odd shapes: a slash with nothing around it, an empty text, and a source and code made of
    // letters.
    TUnitate& U = AdaugaUnitate(Banca, "0001", "Scoala", {"/", "", "ab/cd"});
    EXPECT_NO_THROW(Conf.ConfigureazaUnitate(Banca, U));
    EXPECT_THAT(IdTabele(U), IsEmpty());
    EXPECT_NO_THROW(QCoreApplication::processEvents());
}

TEST(FormateazaCod, PairsOfDigitsAndAccounts) {
    EXPECT_EQ(FormateazaCodCuPuncte("650203"), "65.02.03");
    // Pairs are counted from the left, so an odd digit is left alone at the end.
    EXPECT_EQ(FormateazaCodCuPuncte("12345"), "12.34.5");
    EXPECT_EQ(FormateazaCodCuPuncte(""), "");
    EXPECT_EQ(FormateazaContCuPuncte("1210102"), "121.01.02");
    EXPECT_EQ(FormateazaContCuPuncte("601"), "601");
    // An account is three digits followed by pairs. Eight digits leave one over after the first
    // three, so the text comes back unchanged.
    EXPECT_EQ(FormateazaContCuPuncte("12101020"), "12101020");
}

TEST(RegistruConfiguratoare, TheBudgetConfiguratorComesSecond) {
    TListaConfiguratoare& Lista = ConfiguratoareleProgramelor();
    ASSERT_EQ(Lista.Count(), 2);
    EXPECT_EQ(dynamic_cast<TConfiguratorBuget*>(&Lista.Configurator(0)), nullptr);
    auto* Buget = dynamic_cast<TConfiguratorBuget*>(&Lista.Configurator(1));
    ASSERT_NE(Buget, nullptr);
    EXPECT_EQ(Buget->Clasificari.Surse().Count(), 8u);
    // A second call must return the same configurator, since callers keep references into it.
    EXPECT_EQ(&ConfiguratoareleProgramelor().Configurator(1), Buget);
}

} // namespace kpv
