/*
 * Checks how configurators give the units of a bank their tables and the menu its commands. A
 * registry holds a creation callback and runs it when its list is first needed; once connected,
 * the bank asks that registry for the configurators and applies them unit by unit. The connection
 * is shared by the whole process, so it has to be cleared after use. The configurators used here
 * write to a journal, which is how the tests observe order, clicks and destruction.
 */
#include "config/framework/ListaConfiguratoare.h"
#include "config/framework/TRegistruConfiguratoare.h"
#include "tests/support/ConfiguratoareProgram.h"
#include "core/bank/SursaConfiguratoare.h"
#include "core/bank/TBancaDeDate.h"
#include "core/bank/TUnitate.h"
#include "core/templates/TSablonTabelDate.h"
#include "support/ComandaMeniu.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace kpv {

using ::testing::ElementsAre;
using ::testing::ThrowsMessage;

namespace {

using TJurnal = std::vector<std::string>;

// Records its calls; its tables are SUMAR and, built on it, DETALIU (which therefore
// has to come second).
class TConfiguratorDeTest : public TConfigurator {
public:
    // The journal is held by reference and must outlive the configurator.
    TConfiguratorDeTest(std::string Nume, TJurnal& Jurnal) : Nume_(std::move(Nume)), Jurnal_(Jurnal) {
        Sumar_.AdaugaColoana("C1", "Valoare");
        Sumar_.AdaugaLinie("01", "Venituri");
        Sumar_.AdaugaLinie("02", "Cheltuieli");
        Detaliu_.AdaugaColoana("C1", "Valoare");
        Detaliu_.AdaugaLinie("01", "Rezultat");
        // For a configurator named A this reads {01/C1@ASUMAR@}-{02/C1@ASUMAR@}, so DETALIU shows
        // income less expenses from SUMAR. The name in front of the table id keeps the tables of A
        // and B apart within one unit.
        Detaliu_.AdaugaReferintaIncrucisata("01", "C1", "{01/C1@" + Nume_ + "SUMAR@}-{02/C1@" + Nume_ + "SUMAR@}");
    }
    // Leaves a trace of the release, which shows when a failed list frees its configurators.
    ~TConfiguratorDeTest() override { Jurnal_.push_back(Nume_ + " distrus"); }

    // Adds two entries per unit, a command and a "-" entry with image -1 and an empty handler,
    // then one total that belongs to no unit. The handlers capture this, so they can be called
    // only while the configurator exists.
    void AdaugaComenziMeniu(TBancaDeDate& Banca, const TProcAdaugaComandaMeniu& Callback) override {
        for (TUnitate& Unitate : Banca.Unitati()) {
            Callback(
                Unitate.Denumire + "/" + Nume_ + "/Sumar", 3, 1, 1,
                [this](QObject*) { Jurnal_.push_back(Nume_ + " click"); }, &Unitate);
            Callback(Unitate.Denumire + "/" + Nume_ + "/-", -1, 1, 1, TNotifyEvent(), &Unitate);
        }
        Callback(
            "Total unitati/" + Nume_, 4, 1, 1, [this](QObject*) { Jurnal_.push_back(Nume_ + " total"); }, nullptr);
    }

    void ConfigureazaUnitate(TBancaDeDate& Banca, TUnitate& Unitate) override {
        Jurnal_.push_back(Nume_ + " " + Unitate.Cod());
        // Running this again for the same unit keeps the existing tables and their values, so the
        // whole bank can be configured repeatedly.
        Unitate.AdaugaTabelDinSablon(Nume_ + "SUMAR", Sumar_, "Sumar");
        Unitate.AdaugaTabelDinSablon(Nume_ + "DETALIU", Detaliu_, "Detaliu");
    }

private:
    std::string Nume_;
    TJurnal& Jurnal_;
    TSablonTabelDate Sumar_;
    TSablonTabelDate Detaliu_;
};

// The unit gets its code and name before ownership moves to the bank; the reference returned is to
// the unit the bank now holds.
TUnitate& AdaugaUnitate(TBancaDeDate& Banca, const std::string& Cod, const std::string& Denumire) {
    auto Unitate = std::make_unique<TUnitate>(&Banca);
    Unitate->SetCod(Cod);
    Unitate->Denumire = Denumire;
    return Banca.Unitati().Adauga(std::move(Unitate));
}

} // namespace

// A registry of configurators A and B connected to the bank, which has two units.
class CadruConfiguratoare : public ::testing::Test {
protected:
    void SetUp() override {
        // Connecting does not create the configurators; that waits until the list is first needed.
        ConecteazaLaBanca(Registru_);
        AdaugaUnitate(Banca_, "0001", "Scoala");
        AdaugaUnitate(Banca_, "0002", "Primaria");
    }
    // The registry is destroyed with the fixture while the source outlives it, so the source is
    // cleared to keep later tests off this registry.
    void TearDown() override { SeteazaSursaConfiguratoare({}); }

    // Must stay declared before the registry: members are destroyed in reverse order, and the
    // configurators still write here when they are freed.
    TJurnal Jurnal_;
    int Creari_ = 0;
    TRegistruConfiguratoare Registru_{[this](TListaConfiguratoare& Lista) {
        ++Creari_;
        Lista.Adauga(std::make_unique<TConfiguratorDeTest>("A", Jurnal_));
        Lista.Adauga(std::make_unique<TConfiguratorDeTest>("B", Jurnal_));
    }};
    TBancaDeDate Banca_;
};

TEST_F(CadruConfiguratoare, TheBankConfiguresUnitByUnit) {
    EXPECT_FALSE(Registru_.Creat());
    Banca_.AplicaConfiguratoarele();
    EXPECT_TRUE(Registru_.Creat());
    // Units form the outer loop and configurators the inner one, so a unit has its full set of
    // tables before the next begins.
    EXPECT_THAT(Jurnal_, ElementsAre("A 0001", "B 0001", "A 0002", "B 0002"));
    for (const TUnitate& Unitate : Banca_.Unitati())
        EXPECT_THAT(IdTabele(Unitate), ElementsAre("ASUMAR", "ADETALIU", "BSUMAR", "BDETALIU")) << Unitate.Cod();
    EXPECT_EQ(&Registru_.Lista(), &Registru_.Lista());
    // Configuring two units and asking for the list twice more still ran the callback once.
    EXPECT_EQ(Creari_, 1);
}

TEST_F(CadruConfiguratoare, ARepeatedConfigurationLeavesTheSameTables) {
    Banca_.AplicaConfiguratoarele();
    TUnitate& Prima = Banca_.Unitati().Unitate(0);
    // Kept to show later that the table is the same object and was not rebuilt.
    const TTabelDate* Sumar = Prima.Tabele().Cauta("ASUMAR");
    Sumar->Linii().Cauta("01")->Celula(0)->SetValoare(Bani::DinUnitati(9));
    // Cleared so that the flag read further down reflects the second configuration and not the
    // setup.
    Banca_.SetModificat(false);
    // A unit added after the first configuration gets its tables at the next one.
    AdaugaUnitate(Banca_, "0003", "Spital");

    Banca_.AplicaConfiguratoarele();

    EXPECT_EQ(Prima.Tabele().Cauta("ASUMAR"), Sumar);
    EXPECT_EQ(Sumar->Linii().Cauta("01")->Celula(0)->Valoare(), Bani::DinUnitati(9));
    // Recomputed through DETALIU's formula: 9 in row 01 less an empty row 02.
    EXPECT_EQ(Prima.Tabele().Cauta("ADETALIU")->Linii().Linie(0).Celula(0)->Valoare(), Bani::DinUnitati(9));
    for (const TUnitate& Unitate : Banca_.Unitati())
        EXPECT_THAT(IdTabele(Unitate), ElementsAre("ASUMAR", "ADETALIU", "BSUMAR", "BDETALIU")) << Unitate.Cod();
    // Only the new unit's tables were created.
    EXPECT_TRUE(Banca_.Modificat());
    Banca_.SetModificat(false);
    Banca_.AplicaConfiguratoarele();
    // By now all three units have their tables, so another run creates nothing and leaves the flag
    // down.
    EXPECT_FALSE(Banca_.Modificat());
}

TEST_F(CadruConfiguratoare, MenuCommandsInTheConfiguratorsOrder) {
    struct TComanda {
        std::string Cale;
        std::int32_t Imagine;
        bool AreHandler;
        TUnitate* Unitate;
    };
    std::vector<TComanda> Comenzi;
    std::vector<TNotifyEvent> Handlere;
    // Here the configurators are the outer loop: A lists its commands for both units and its total
    // before B begins, the reverse of the order used for tables.
    Registru_.Lista().AdaugaComenziMeniu(Banca_, [&](const std::string& Cale, std::int32_t Imagine, std::int32_t R1,
                                                     std::int32_t R2, const TNotifyEvent& Handler, TUnitate* Unitate) {
        EXPECT_EQ(R1, 1);
        EXPECT_EQ(R2, 1);
        Comenzi.push_back({Cale, Imagine, static_cast<bool>(Handler), Unitate});
        Handlere.push_back(Handler);
    });

    TUnitate* U1 = &Banca_.Unitati().Unitate(0);
    TUnitate* U2 = &Banca_.Unitati().Unitate(1);
    const std::vector<TComanda> Asteptate = {
        {"Scoala/A/Sumar", 3, true, U1},       {"Scoala/A/-", -1, false, U1},         {"Primaria/A/Sumar", 3, true, U2},
        {"Primaria/A/-", -1, false, U2},       {"Total unitati/A", 4, true, nullptr}, {"Scoala/B/Sumar", 3, true, U1},
        {"Scoala/B/-", -1, false, U1},         {"Primaria/B/Sumar", 3, true, U2},     {"Primaria/B/-", -1, false, U2},
        {"Total unitati/B", 4, true, nullptr},
    };
    // Stops on a different count, since the loop reads both vectors by the same index.
    ASSERT_EQ(Comenzi.size(), Asteptate.size());
    for (std::size_t I = 0; I < Comenzi.size(); ++I) {
        SCOPED_TRACE(Asteptate[I].Cale);
        EXPECT_EQ(Comenzi[I].Cale, Asteptate[I].Cale);
        EXPECT_EQ(Comenzi[I].Imagine, Asteptate[I].Imagine);
        EXPECT_EQ(Comenzi[I].AreHandler, Asteptate[I].AreHandler);
        EXPECT_EQ(Comenzi[I].Unitate, Asteptate[I].Unitate);
    }
    // A handler outlives the call that handed it out.
    Handlere[4](nullptr);
    // Entry 5 is the first command of B, after A's four unit entries and its total at index 4.
    Handlere[5](nullptr);
    // Building the menu writes nothing to the journal, so it holds just the two clicks.
    EXPECT_THAT(Jurnal_, ElementsAre("A total", "B click"));
}

TEST_F(CadruConfiguratoare, AFailedCreationIsRetried) {
    // The journal and the counter are declared before the registry because its callback and its
    // configurators use them until it is destroyed.
    TJurnal JurnalEsuat;
    int Incercari = 0;
    TRegistruConfiguratoare Fragil([&](TListaConfiguratoare& Lista) {
        Lista.Adauga(std::make_unique<TConfiguratorDeTest>("A", JurnalEsuat));
        // Fails between the two additions, so the list holds A but not yet B when the exception
        // leaves.
        if (++Incercari == 1)
            throw std::runtime_error("catalog incomplet");
        Lista.Adauga(std::make_unique<TConfiguratorDeTest>("B", JurnalEsuat));
    });
    // Takes the place of the fixture's registry as the bank's source.
    ConecteazaLaBanca(Fragil);

    EXPECT_THAT([&] { Banca_.AplicaConfiguratoarele(); }, ThrowsMessage<std::runtime_error>("catalog incomplet"));
    EXPECT_FALSE(Fragil.Creat());
    // The configurator made before the failure is gone with the failed list.
    EXPECT_THAT(JurnalEsuat, ElementsAre("A distrus"));
    // Creation fails before the first unit is reached, so no unit is left half configured.
    EXPECT_EQ(Banca_.Unitati().Unitate(0).Tabele().Count(), 0);

    JurnalEsuat.clear();
    Banca_.AplicaConfiguratoarele();
    EXPECT_TRUE(Fragil.Creat());
    EXPECT_EQ(Fragil.Lista().Count(), 2);
    EXPECT_THAT(JurnalEsuat, ElementsAre("A 0001", "B 0001", "A 0002", "B 0002"));
    // The failure is not remembered: the second request runs the callback from the start and
    // succeeds.
    EXPECT_EQ(Incercari, 2);
}

TEST(RegistruConfiguratoare, ARequestWhileCreatingIsRefused) {
    // The callback has to name the registry it is passed to, so it goes through a pointer set
    // afterwards. That works because the callback first runs on the request below.
    TRegistruConfiguratoare* Registru = nullptr;
    TRegistruConfiguratoare Circular([&](TListaConfiguratoare&) { Registru->Lista(); });
    Registru = &Circular;
    // The inner request is made while the outer one is still creating the list. Without the
    // refusal the two would call each other without end.
    EXPECT_THROW(Circular.Lista(), std::logic_error);
    EXPECT_FALSE(Circular.Creat());
}

TEST(ListaConfiguratoare, AnIndexOutsideTheListIsRefused) {
    TJurnal Jurnal; // outlives the configurator, which writes to it when freed
    TListaConfiguratoare Lista;
    Lista.Adauga(std::make_unique<TConfiguratorDeTest>("A", Jurnal));
    EXPECT_EQ(Lista.Count(), 1);
    EXPECT_NO_THROW(Lista.Configurator(0));
    EXPECT_THROW(Lista.Configurator(1), std::out_of_range);
    EXPECT_THROW(Lista.Configurator(-1), std::out_of_range);
}

TEST(ListaConfiguratoare, TheProcessRegistryIsBoundToTheBank) {
    TListaConfiguratoare& Lista = ConfiguratoareleProgramelor();
    EXPECT_EQ(&ListaConfiguratoare(), &Lista);
    // Asking for the list does not connect it to the bank; that takes the explicit call that
    // follows. The check also relies on earlier tests having cleared the shared source.
    EXPECT_TRUE(ConfiguratoareInregistrate().empty());
    InstaleazaConfiguratoarele();
    EXPECT_EQ(static_cast<int>(ConfiguratoareInregistrate().size()), Lista.Count());
    // The bank must see the very same objects in the same order, not copies.
    for (int I = 0; I < Lista.Count(); ++I)
        EXPECT_EQ(ConfiguratoareInregistrate()[static_cast<std::size_t>(I)], &Lista.Configurator(I));
    // Undoes the process-wide connection for the tests that run after this one.
    SeteazaSursaConfiguratoare({});
}

} // namespace kpv
