// The budget configurator's menu: which commands each unit gets, in which order, and
// what each command opens through the main window.
#include "BugetTestSupport.h"
#include "../support/ComandaMeniu.h"
#include "../support/FereastraPrincipalaFalsa.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace kpv {

using namespace testbuget;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::Not;

namespace {

using TComanda = TComandaMeniu;

// Has a slash at both ends, so it goes straight between the name of a unit and the name of a
// source.
const std::string Anexa7 = "/Anexa 7 - Detalierile cheltuielilor/";

} // namespace

// The menu is built on the process's bank, which the commands read when clicked.
class MeniuBuget : public ::testing::Test {
protected:
    // The commands read the process's bank, so each test starts from a fresh one. The pointer is
    // taken again from the reset, and TearDown resets once more so that no unit stays behind for
    // other tests.
    void SetUp() override { Banca_ = &ReseteazaBancaDeDate(); }
    void TearDown() override { ReseteazaBancaDeDate(); }

    // Adds the unit and creates its tables at once. A test that needs a unit without that step
    // calls AdaugaUnitate directly.
    TUnitate& Unitate(const std::string& Cod, const std::string& Nume, const std::vector<std::string>& Activitati) {
        TUnitate& U = AdaugaUnitate(*Banca_, Cod, Nume, Activitati);
        Conf_.ConfigureazaUnitate(*Banca_, U);
        return U;
    }

    void Construieste() {
        // The records of the last build go first: the configurator frees those commands when it
        // builds again, and the paths would otherwise be listed twice.
        Comenzi_.clear();
        Conf_.AdaugaComenziMeniu(*Banca_, [this](const std::string& Cale, std::int32_t Imagine, std::int32_t R1,
                                                 std::int32_t R2, const TNotifyEvent& Handler, TUnitate* U) {
            EXPECT_EQ(R1, 1);
            EXPECT_EQ(R2, 1);
            Comenzi_.push_back({Cale, Imagine, Handler, U});
        });
    }

    // Keeps the order in which the commands were added, which the tests rely on. A null unit means
    // the commands of all units.
    std::vector<std::string> Cai(const TUnitate* U = nullptr) const {
        std::vector<std::string> Texte;
        for (const TComanda& C : Comenzi_)
            if (!U || C.Unitate == U)
                Texte.push_back(C.Cale);
        return Texte;
    }

    // The first match wins. Paths can repeat: "Plati restante/Cod 40 - total" is added once for
    // each source of a unit.
    const TComanda& Comanda(const std::string& Cale, const TUnitate* U = nullptr) const {
        for (const TComanda& C : Comenzi_)
            if (C.Cale == Cale && (!U || C.Unitate == U))
                return C;
        throw std::runtime_error("fara comanda " + Cale);
    }

    // As the main window does: the command's unit is current while its handler runs.
    void Apasa(const std::string& Cale, const TUnitate* U = nullptr) {
        // C refers into Comenzi_, so the menu must not be rebuilt while the handler runs.
        const TComanda& C = Comanda(Cale, U);
        // A fatal check leaves this method only, not the test that called it.
        ASSERT_TRUE(C.Handler) << Cale;
        // The handler gets no unit and finds it in the bank, so the unit is set before the call.
        // The one before it is put back, and one click does not influence the next.
        TUnitate* Anterioara = Banca_->UnitateCurenta();
        Banca_->SetUnitateCurenta(C.Unitate);
        C.Handler(nullptr);
        Banca_->SetUnitateCurenta(Anterioara);
    }

    TConfiguratorBuget& Conf_ = Configurator();
    TBancaDeDate* Banca_ = nullptr;
    std::vector<TComanda> Comenzi_;
};

TEST_F(MeniuBuget, AUnitWithoutActivitiesGetsOnlyTheAddCommand) {
    Unitate("0001", "Scoala", {});
    Construieste();
    EXPECT_THAT(Cai(), ElementsAre("Scoala/-", "Scoala/Adauga activitate buget"));
    // The leading separator is recorded as a path ending in "-", with image -1 and an empty
    // handler.
    EXPECT_EQ(Comenzi_[0].Imagine, -1);
    EXPECT_FALSE(Comenzi_[0].Handler);
    EXPECT_EQ(Comenzi_[1].Imagine, 12);
    EXPECT_TRUE(Comenzi_[1].Handler);
}

TEST_F(MeniuBuget, TheCommandsOfAUnitWithTwoSourcesInOrder) {
    // Source 10 is given first, yet the menu lists source 02 first: the order follows the sources,
    // not the list of the unit. The general commands come first, then the accounts of each source,
    // and the Anexa 7 details of all sources at the end.
    Unitate("0001", "Scoala", {"10/65.10.03.01", "02/65.02.03.01"});
    Construieste();
    const std::string L = "Buget local";
    const std::string P = "Buget de venituri proprii+subventii";
    EXPECT_THAT(Cai(), ElementsAreArray(std::vector<std::string>{
                           "Scoala/-",
                           "Scoala/Adauga activitate buget",
                           "Scoala/Rezultat patrimonial/Total",
                           "Scoala/Rezultat patrimonial/-",
                           "Scoala/Conturi de executie/Anexa 13 - Contul de executie cheltuieli, " + L,
                           "Scoala/Conturi de executie/Anexa 12 - Contul de executie venituri, " + L,
                           "Scoala/Rezultat patrimonial/" + L + "/Inainte de inchiderea a II-a",
                           "Scoala/Rezultat patrimonial/" + L + "/Dupa inchiderea a II-a",
                           "Scoala/Situatia venituri si cheltuieli (A19 norme)",
                           "Scoala/Nota contabila pt inchiderea a II-a la primarie",
                           "Scoala/Plati restante/Cod 40 - total",
                           "Scoala/Plati restante/Cod 42 - datorii din " + L,
                           "Scoala/Conturi de executie/Anexa 11 - Contul de executie cheltuieli, " + P,
                           "Scoala/Conturi de executie/Anexa 9 - Contul de executie venituri, " + P,
                           "Scoala/Rezultat patrimonial/" + P,
                           "Scoala/Plati restante/Cod 40 - total",
                           "Scoala/Plati restante/Cod 491 - datorii din " + P,
                           "Scoala" + Anexa7 + L + "/Total sursa de finantare",
                           "Scoala" + Anexa7 + L + "/Total capitol 65",
                           "Scoala" + Anexa7 + L + "/Total subcapitol 65.02.03",
                           "Scoala" + Anexa7 + L + "/Detaliere la 65.02.03.01",
                           "Scoala" + Anexa7 + P + "/Total sursa de finantare",
                           "Scoala" + Anexa7 + P + "/Total capitol 65",
                           "Scoala" + Anexa7 + P + "/Total subcapitol 65.10.03",
                           "Scoala" + Anexa7 + P + "/Detaliere la 65.10.03.01",
                       }));
    EXPECT_EQ(Comanda("Scoala/Nota contabila pt inchiderea a II-a la primarie").Imagine, 14);
    // The three paths left out have other images, and the leading separator has no handler. The
    // separator under "Rezultat patrimonial" is not left out, so it is expected to have image 1
    // and a handler like a normal command.
    for (const TComanda& C : Comenzi_)
        if (C.Cale != "Scoala/-" && C.Cale != "Scoala/Adauga activitate buget" &&
            C.Cale != "Scoala/Nota contabila pt inchiderea a II-a la primarie") {
            EXPECT_EQ(C.Imagine, 1) << C.Cale;
            EXPECT_TRUE(C.Handler) << C.Cale;
        }
}

TEST_F(MeniuBuget, EachCommandOpensItsScreenForTheCurrentUnit) {
    FereastraPrincipalaFalsa Fereastra;
    TUnitate& U = Unitate("0001", "Scoala", {"02/65.02.03.01"});
    Construieste();
    // Taken by reference, because the calls are compared with the addresses of its screens; a copy
    // would never match.
    TPerSursaDeFinantare& Set = *Conf_.PerSurse.Cauta("02");
    struct TCaz {
        std::string Cale;
        const TTabelGUI* Ecran;
        std::string Link;
    };
    // The execution accounts pass a link name made of "CE", a letter and the source, such as "CE V
    // 02". The other screens pass an empty one.
    const std::vector<TCaz> Cazuri{
        {"Scoala/Conturi de executie/Anexa 13 - Contul de executie cheltuieli, Buget local", &Set.EcranCheltuieli,
         "CE C 02"},
        {"Scoala/Conturi de executie/Anexa 12 - Contul de executie venituri, Buget local", &Set.EcranVenituri,
         "CE V 02"},
        {"Scoala/Rezultat patrimonial/Total", &Conf_.TotalizatorCRP, ""},
        {"Scoala/Rezultat patrimonial/Buget local/Inainte de inchiderea a II-a", &Set.EcranCRP, ""},
        {"Scoala/Rezultat patrimonial/Buget local/Dupa inchiderea a II-a", &Set.EcranICRP, ""},
        {"Scoala/Situatia venituri si cheltuieli (A19 norme)", &Set.EcranSVC, ""},
        {"Scoala/Plati restante/Cod 40 - total", &Set.EcranPR40, ""},
        {"Scoala/Plati restante/Cod 42 - datorii din Buget local", &Set.EcranPR, ""},
        {"Scoala" + Anexa7 + "Buget local/Total capitol 65", &Conf_.SabloaneDetaliere.Cauta("D_02_65")->Ecran, ""},
    };
    for (const TCaz& Caz : Cazuri) {
        SCOPED_TRACE(Caz.Cale);
        // Cleared for each case, so that the size and index 0 below speak of this click alone.
        Fereastra.Apeluri.clear();
        Apasa(Caz.Cale);
        ASSERT_EQ(Fereastra.Apeluri.size(), 1u);
        EXPECT_EQ(Fereastra.Apeluri[0].Procedura, "OpenTableScreen");
        EXPECT_EQ(Fereastra.Apeluri[0].Definitie, Caz.Ecran);
        // Apasa made this unit current, and the handler must hand on that unit.
        EXPECT_EQ(Fereastra.Apeluri[0].Unitate, &U);
        // True for the empty names as well: a link is always given here, even when its name is
        // empty.
        EXPECT_TRUE(Fereastra.Apeluri[0].AreLink);
        EXPECT_EQ(Fereastra.Apeluri[0].NumeLink, Caz.Link);
    }
}

TEST_F(MeniuBuget, TwoUnitsWithTheSameActivityUseTheSameDetailScreens) {
    FereastraPrincipalaFalsa Fereastra;
    TUnitate& A = Unitate("0001", "Scoala", {"02/65.02.03.01"});
    TUnitate& B = Unitate("0002", "Liceu", {"02/65.02.03.01"});
    Construieste();
    for (const TUnitate* U : {&A, &B})
        EXPECT_THAT(Cai(U), testing::IsSupersetOf(std::vector<std::string>{
                                U->Denumire + Anexa7 + "Buget local/Total sursa de finantare",
                                U->Denumire + Anexa7 + "Buget local/Total capitol 65",
                                U->Denumire + Anexa7 + "Buget local/Total subcapitol 65.02.03",
                                U->Denumire + Anexa7 + "Buget local/Detaliere la 65.02.03.01"}));
    // "Rezultat patrimonial" starts with "Total" and a separator for every unit.
    EXPECT_THAT(Cai(&B), Contains("Liceu/Rezultat patrimonial/Total"));

    const std::string Cale = Anexa7 + "Buget local/Detaliere la 65.02.03.01";
    Apasa("Scoala" + Cale, &A);
    Apasa("Liceu" + Cale, &B);
    ASSERT_EQ(Fereastra.Apeluri.size(), 2u);
    EXPECT_EQ(Fereastra.Apeluri[0].Unitate, &A);
    EXPECT_EQ(Fereastra.Apeluri[1].Unitate, &B);
    // The same address for both units: the detail screen belongs to the activity, and only the
    // unit passed along differs.
    EXPECT_EQ(Fereastra.Apeluri[0].Definitie, Fereastra.Apeluri[1].Definitie);
    EXPECT_EQ(Fereastra.Apeluri[0].Definitie, &Conf_.SabloaneDetaliere.Cauta("D_02_65020301")->Ecran);
    EXPECT_EQ(Fereastra.Apeluri[0].Titlu, "CONTUL DE EXECUTIE AL INSTITUTIILOR PUBLICE - CHELTUIELI");

    // A second build frees the first build's commands and makes the same ones.
    const int Numar = Conf_.ListaDetaliere.Count();
    Construieste();
    EXPECT_EQ(Conf_.ListaDetaliere.Count(), Numar);
    // Two units with four levels each: source, chapter, subchapter and paragraph.
    EXPECT_EQ(Numar, 8);
}

TEST_F(MeniuBuget, DetailLevelsByTheLengthOfTheCode) {
    Unitate("0001", "Scoala", {"02/55.02", "02/51.02.01.03"});
    Construieste();
    const std::string P = "Scoala" + Anexa7 + "Buget local/";
    EXPECT_THAT(Cai(), Not(Contains(P + "Detaliere la 55.02")));
    EXPECT_THAT(Cai(), Contains(P + "Total subcapitol 55.02"));
    EXPECT_THAT(Cai(), Contains(P + "Detaliere la 51.02.01.03"));
    std::vector<std::string> Chei;
    for (int I = 0; I < Conf_.ListaDetaliere.Count(); ++I)
        Chei.push_back(Conf_.ListaDetaliere.Comanda(I).Cheie);
    EXPECT_THAT(Chei, ElementsAre("D_02_00", "D_02_51", "D_02_510201", "D_02_51020103", "D_02_55", "D_02_5502"));
    EXPECT_EQ(Conf_.ListaDetaliere.Comanda(5).CheieSablonGui, "D_02_5502");
    // At the source level the two keys differ: the command is "D_02_00", but its screen template
    // is found under "D_02_". At the other end of the list, command 5 uses one key for both.
    EXPECT_EQ(Conf_.ListaDetaliere.Comanda(0).CheieSablonGui, "D_02_");
}

TEST_F(MeniuBuget, TheForeignCreditSourceHasNoRevenueAccountAndNoClosingNote) {
    Unitate("0001", "Scoala", {"06/65.06.03.01"});
    Construieste();
    const std::vector<std::string> Texte = Cai();
    EXPECT_THAT(Texte, Contains("Scoala/Conturi de executie/Anexa 15 - Contul de executie cheltuieli, "
                                "Buget credit externe"));
    EXPECT_THAT(Texte, Contains("Scoala/Plati restante/Cod 46 - datorii din Buget credit externe"));
    EXPECT_THAT(Texte, Contains("Scoala/Rezultat patrimonial/Buget credit externe"));
    for (const std::string& Cale : Texte) {
        // The comma ties the search to the title of the revenue account, as in "Contul de executie
        // venituri, Buget local". "Situatia venituri si cheltuieli" has no comma there and is
        // looked for separately.
        EXPECT_EQ(Cale.find("venituri, "), std::string::npos) << Cale;
        EXPECT_EQ(Cale.find("Situatia venituri"), std::string::npos) << Cale;
        EXPECT_EQ(Cale.find("Nota contabila"), std::string::npos) << Cale;
    }
}

TEST_F(MeniuBuget, ValuesWithAnUnknownSourceBringNoCommands) {
    // Added without being configured, so the menu has to skip the unknown source and the value
    // without a slash by itself.
    TUnitate& U = AdaugaUnitate(*Banca_, "0001", "Scoala", {"99/65.02.03.01", "6502"});
    Construieste();
    EXPECT_THAT(Cai(&U), ElementsAre("Scoala/-", "Scoala/Adauga activitate buget"));
}

TEST_F(MeniuBuget, AnActivitysDetailScreenTakesTheTypedAmounts) {
    // Two paragraphs of the same subchapter 65.02.03, so that a paragraph screen and a screen that
    // sums can be compared on the same row.
    TUnitate& U = Unitate("0001", "Scoala", {"02/65.02.03.01", "02/65.02.03.02"});
    Construieste();
    const TTabelGUI& Paragraf = Conf_.SabloaneDetaliere.Cauta("D_02_65020301")->Ecran;
    const TTabelGUI& Subcapitol = Conf_.SabloaneDetaliere.Cauta("D_02_650203")->Ecran;
    // As many rows as the expenditure table of an activity has, because the screen shows the whole
    // economic classification.
    ASSERT_EQ(Paragraf.Linii.Count(), 276);
    EXPECT_EQ(Paragraf.Coloane.Coloana(2).Umbrela1, "Credite initiale");
    EXPECT_EQ(Paragraf.TitluDreaptaSus, "Anexa 7");
    const TLinieTabelGui* Rand = nullptr;
    for (const TLinieTabelGui& L : Paragraf.Linii)
        if (L.Cod == "10.01.01")
            Rand = &L;
    ASSERT_NE(Rand, nullptr);
    EXPECT_EQ(Rand->Texte[1], "10.01.01");
    EXPECT_EQ(Rand->Texte[5], "{100101/AL@CH/02/65020301*@.}");
    EXPECT_EQ(Paragraf.Linii.Linie(0).Texte[1], ""); // 98763, an invented total

    // CompileazaExpresie is given no unit, and the expression does not name one, so the current
    // unit must be set first.
    Banca_->SetUnitateCurenta(&U);
    const PCelulaDate Celula = Banca_->CompileazaExpresie(Rand->Texte[2], "detaliere", false);
    // On a paragraph screen the expression stands for a single entered cell, so it can be written
    // to. The amount set through it must land in column CBI of the activity's own table.
    ASSERT_FALSE(Celula->EsteReadOnly());
    Celula->SetValoare(Bani::DinUnitati(250));
    EXPECT_EQ(Citeste(U, "CH/02/65020301", "100101", "CBI"), 250);
    Scrie(U, "CH/02/65020302", "100101", "CBI", 50);

    // The subchapter sums both activities and cannot be typed into.
    std::string Sub;
    for (const TLinieTabelGui& L : Subcapitol.Linii)
        if (L.Cod == "10.01.01")
            Sub = L.Texte[2];
    EXPECT_TRUE(Banca_->CompileazaExpresie(Sub, "detaliere", false)->EsteReadOnly());
    // 250 typed for the first activity and 50 written for the second give 300. No single cell
    // could take an amount typed over this sum, hence the read-only check above.
    EXPECT_EQ(Evalueaza(*Banca_, &U, Sub), 300);

    // The expense execution account shows the typed amount on its activity's line.
    int Gasite = 0;
    for (const TLinieTabelGui& L : Conf_.PerSurse.Cauta("02")->EcranCheltuieli.Linii) {
        if (L.Cod == "65.02.03.01") {
            // 250 and not 300: the line of the account reads its own activity, without the 50 of
            // 65.02.03.02.
            EXPECT_EQ(Evalueaza(*Banca_, &U, L.Texte[2]), 250);
            ++Gasite;
        }
    }
    // Without the count, a screen lacking this row would pass, as the check inside the loop would
    // never run.
    EXPECT_EQ(Gasite, 1);
}

TEST_F(MeniuBuget, AdaugaActivitateBugetAppendsOnlyANewActivity) {
    FereastraPrincipalaFalsa Fereastra;
    TUnitate& U = Unitate("0001", "Scoala", {"02/65.02.03.01"});
    Construieste();
    const std::string Mesaj = "Am adaugat clasificatia functionala specificata";

    // Cancelled: nothing happens.
    Fereastra.RaspunsClasificatie = false;
    // The fake window answers false, as when the dialog is cancelled: the choice is asked for, but
    // no message and no rebuild follow.
    Apasa("Scoala/Adauga activitate buget");
    EXPECT_THAT(Fereastra.Proceduri(), ElementsAre("AlegeClasificatieFunctionala"));
    EXPECT_TRUE(Fereastra.MesajeFalse.Primite.empty());

    // An activity the unit already has: the message, nothing else.
    Fereastra.Apeluri.clear();
    Fereastra.RaspunsClasificatie = true;
    Fereastra.RaspunsSursa = "02";
    Fereastra.RaspunsCod = "65.02.03.01";
    Apasa("Scoala/Adauga activitate buget");
    EXPECT_THAT(Fereastra.Proceduri(), ElementsAre("AlegeClasificatieFunctionala"));
    ASSERT_EQ(Fereastra.MesajeFalse.Primite.size(), 1u);
    // The same text as for a new activity, although the list below still holds one value and the
    // window is not rebuilt.
    EXPECT_EQ(Fereastra.MesajeFalse.Primite[0].Text, Mesaj);
    EXPECT_THAT(U.Configuratii().GasesteSauCreeaza("CONFIG_CF").Valori, ElementsAre("02/65.02.03.01"));

    // A new one is appended and the window rebuilt.
    Fereastra.Apeluri.clear();
    Fereastra.RaspunsSursa = "10";
    Fereastra.RaspunsCod = "65.10.03.01";
    Apasa("Scoala/Adauga activitate buget");
    EXPECT_THAT(Fereastra.Proceduri(), ElementsAre("AlegeClasificatieFunctionala", "RefreshUnitsAndMenus"));
    // The messages are not cleared between the steps as the calls are, so 2 stands for one from
    // the repeated activity and one from this new one.
    EXPECT_EQ(Fereastra.MesajeFalse.Primite.size(), 2u);
    EXPECT_THAT(U.Configuratii().GasesteSauCreeaza("CONFIG_CF").Valori,
                ElementsAre("02/65.02.03.01", "10/65.10.03.01"));
}

TEST_F(MeniuBuget, WithoutAMainWindowTheCommandsDoNothing) {
    TUnitate& U = Unitate("0001", "Scoala", {"02/65.02.03.01"});
    Construieste();
    for (const TComanda& C : Comenzi_) {
        // The leading separator has an empty handler, which Apasa would report as a failure.
        if (C.Handler) {
            EXPECT_NO_THROW(Apasa(C.Cale, C.Unitate)) << C.Cale;
        }
    }
    // The add command was clicked too. With no window to ask for a choice, the list must keep its
    // single activity.
    EXPECT_EQ(U.Configuratii().GasesteSauCreeaza("CONFIG_CF").Valori.size(), 1u);
}

} // namespace kpv
