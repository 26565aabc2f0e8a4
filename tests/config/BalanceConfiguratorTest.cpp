// The balance configurator: its place in the registry, the tables it gives a unit, its
// menu commands and what they ask of the main window, and the checks its tables feed.
#include "tests/support/ConfiguratoareProgram.h"
#include "core/bank/SursaConfiguratoare.h"
#include "core/checks/TValideazaFormule.h"
#include "core/filesystem/AppPaths.h"
#include "support/BalantaDeTest.h"
#include "support/ComandaMeniu.h"
#include "support/FereastraPrincipalaFalsa.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace kpv {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

namespace {

using TComanda = TComandaMeniu;

std::vector<TComanda> Comenzi(TConfigurator& Configurator, TBancaDeDate& Banca) {
    // Handlers are stored together with their paths, so a test can collect the menu once and run
    // the commands later, in whatever order it likes.
    std::vector<TComanda> Lista;
    Configurator.AdaugaComenziMeniu(Banca, [&](const std::string& Cale, std::int32_t Imagine, std::int32_t R1,
                                               std::int32_t R2, const TNotifyEvent& Handler, TUnitate* Unitate) {
        // Checked while collecting, so each test that builds the menu covers these two arguments
        // as well.
        EXPECT_EQ(R1, 1) << Cale;
        EXPECT_EQ(R2, 1) << Cale;
        Lista.push_back({Cale, Imagine, Handler, Unitate});
    });
    return Lista;
}

// What the main window's click proxy does: the command's unit is current while it runs.
void Click(TBancaDeDate& Banca, const TComanda& Comanda) {
    TUnitate* Anterioara = Banca.UnitateCurenta();
    // Commands over all units carry a null unit, so clicking one of them runs its handler with no
    // unit current.
    Banca.SetUnitateCurenta(Comanda.Unitate);
    Comanda.Handler(nullptr);
    Banca.SetUnitateCurenta(Anterioara);
}

// Paths under a unit's name, with the image number each must have; a slash separates submenu
// levels. The order matters, since the test walks this list and the collected menu side by side.
// The "-" entry has image -1 and must come without a handler.
const std::vector<std::pair<std::string, std::int32_t>> ComenziUnitate = {
    {"Verifica bilant", 25},
    {"Antet si semnaturi", 14},
    {"Preluare date din Lumo5", 24},
    {"Rotunjeste valorile", 24},
    {"Exporta datele pt finante (numai pentru primarie!!)", 0},
    {"-", -1},
    {"Balanta sintetica", 1},
    {"Cod 01 - Bilant", 1},
    {"Fluxuri de trezorerie/Configurare rulaje pentru fluxuri", 16},
    {"Fluxuri de trezorerie/Cod 03 - Trezorerie/Analitic", 1},
    {"Fluxuri de trezorerie/Cod 03 - Trezorerie/De raportat", 1},
    {"Fluxuri de trezorerie/Cod 04 - Banci/Analitic", 1},
    {"Fluxuri de trezorerie/Cod 04 - Banci/De raportat", 1},
    {"Anexa 40b - active si datorii", 1},
    {"Anexa 14b - Disp. din mijloace cu destinatie speciala", 1},
};

// These come once, after the commands of the units. The test of the total commands pairs them by
// index with a list of screens, so a new entry here needs a matching one there.
const std::vector<std::string> ComenziTotal = {
    "Total unitati/Balanta sintetica",
    "Total unitati/Cod 01 - Bilant",
    "Total unitati/Fluxuri de trezorerie/Cod 03 - Trezorerie",
    "Total unitati/Fluxuri de trezorerie/Cod 04 - Banci",
    "Total unitati/Anexa 40b - active si datorii",
    "Total unitati/Anexa 14b - Disp. din mijloace cu destinatie speciala",
};

} // namespace

TEST(RegistruBalanta, TheBalanceConfiguratorComesFirst) {
    TListaConfiguratoare& Lista = ConfiguratoareleProgramelor();
    ASSERT_GE(Lista.Count(), 1);
    // The pointer form of dynamic_cast gives null for another type instead of throwing, so it
    // serves as a type test. The loop below uses it the other way round, to show that no second
    // balance configurator is registered.
    EXPECT_NE(dynamic_cast<TConfiguratorBalanta*>(&Lista.Configurator(0)), nullptr);
    for (int I = 1; I < Lista.Count(); ++I)
        EXPECT_EQ(dynamic_cast<TConfiguratorBalanta*>(&Lista.Configurator(I)), nullptr);
}

class ConfiguratorBalanta : public BalantaDeTest {
protected:
    // The source of configurators is shared by the whole program. Resetting it after each test,
    // even a failed one, keeps a source set here from reaching tests that run later.
    void TearDown() override { SeteazaSursaConfiguratoare({}); }
};

TEST_F(ConfiguratorBalanta, AUnitGetsItsTablesInOrderWithSortedRowsAndColumns) {
    TUnitate& U = AdaugaUnitate("0001", "Scoala");
    std::vector<std::string> Iduri;
    // Id, title and row count are joined into one string per table, so a single comparison covers
    // the order of the tables and these three properties.
    for (const TTabelDate& T : U.Tabele())
        Iduri.push_back(T.Id() + "|" + T.Titlu + "|" + std::to_string(T.Linii().Count()));
    EXPECT_THAT(Iduri, ElementsAre("AMRULAJ|AmRulajeTrezorerie|61", "FT|FluxTrezorerie|15", "FB|FluxTrezorerieBanci|15",
                                   "BALANTA|Balanta|579", "BILANT|Bilant|50", "SVP|ActiveSiDatorii|158",
                                   "DSP|DisponibilSpecial|11"));
    EXPECT_THAT(U.Tabele().Cauta("BALANTA")->Coloane(), ElementsAre("SFC", "SFD", "SIC", "SID", "TC", "TD"));
    EXPECT_THAT(U.Tabele().Cauta("DSP")->Coloane(), ElementsAre("AN", "DISP", "INC", "PL"));
    EXPECT_THAT(U.Tabele().Cauta("BILANT")->Coloane(), ElementsAre("1", "2"));
    EXPECT_THAT(U.Tabele().Cauta("SVP")->Coloane(), ElementsAre("S"));
    EXPECT_THAT(U.Tabele().Cauta("AMRULAJ")->Coloane(), ElementsAre("R"));
    const std::vector<std::string>& Ft = U.Tabele().Cauta("FT")->Coloane();
    // Fatal on a wrong size, because the next checks read the first column and the last four.
    ASSERT_EQ(Ft.size(), 52u);
    EXPECT_EQ(Ft.front(), "510");
    // Sorting is by text, where digits come before letters, so the accounts precede "T5" and
    // "TOTAL"; "T5" comes first of the two because '5' sorts before 'O'.
    EXPECT_THAT(std::vector<std::string>(Ft.end() - 4, Ft.end()), ElementsAre("7701", "7702", "T5", "TOTAL"));
    EXPECT_TRUE(std::is_sorted(Ft.begin(), Ft.end()));
    EXPECT_EQ(U.Tabele().Cauta("FB")->Coloane().size(), 21u);

    // The tick list: 61 accounts in text order, with the chart's names on screen.
    const TTabelDate& Bife = *U.Tabele().Cauta("AMRULAJ");
    // Text order is not numeric order: "5121" comes before "531", although it is the larger
    // number.
    EXPECT_EQ(Bife.Linii().Linie(0).Cod(), "510");
    EXPECT_EQ(Bife.Linii().Linie(0).Titlu(), "Contul 510");
    EXPECT_EQ(Bife.Linii().Linie(60).Cod(), "7702");
    const TTabelGUI& Gui = Configurator_.GuiAmRulaj();
    EXPECT_EQ(Gui.TitluMare, "RULAJE PE CONTURILE DE DISPONIBIL");
    EXPECT_TRUE(Gui.PrintPortrait);
    EXPECT_EQ(Gui.Coloane.Coloana(1).Tip, TipColoanaBifa);
    ASSERT_EQ(Gui.Linii.Count(), 61);
    // The row is found by its code rather than by a fixed index, so this check does not depend on
    // how many accounts sort before 531.
    const auto It =
        std::find_if(Gui.Linii.begin(), Gui.Linii.end(), [](const TLinieTabelGui& L) { return L.Cod == "531"; });
    ASSERT_NE(It, Gui.Linii.end());
    // The second cell holds a reference, not a value: row 531, column R, table AMRULAJ.
    EXPECT_THAT(It->Texte, ElementsAre("531 - Casa", "{531/R@AMRULAJ@.}"));
}

TEST_F(ConfiguratorBalanta, RebuildingThroughTheBankLeavesTheExistingTablesAlone) {
    TUnitate& U = AdaugaUnitate("0001", "Scoala", false);
    SeteazaSursaConfiguratoare([] { return std::vector<IConfiguratorUnitate*>{&ConfiguratorDeTest()}; });
    Banca_.AplicaConfiguratoarele();
    ASSERT_EQ(U.Tabele().Count(), 7);
    // Keeps the address, not a copy, so that the later comparison can tell a table left in place
    // from one rebuilt with the same content.
    const TTabelDate* Balanta = U.Tabele().Cauta("BALANTA");
    Scrie(U, "BALANTA", "4111", "SFD", 12);
    Banca_.SetModificat(false);

    // A unit added later gets its tables at the next rebuild; the first keeps its own.
    TUnitate& Noua = AdaugaUnitate("0002", "Gradinita", false);
    Banca_.AplicaConfiguratoarele();
    EXPECT_EQ(Noua.Tabele().Count(), 7);
    EXPECT_EQ(U.Tabele().Count(), 7);
    EXPECT_EQ(U.Tabele().Cauta("BALANTA"), Balanta);
    // The amount was written to 4111 and is read from 411, so this shows both that the typed value
    // survived the rebuild and that the parent account still adds up its sub-account.
    EXPECT_EQ(Citeste(U, "BALANTA", "411", "SFD"), 12);

    // Cleared again after the second unit was added, so the flag checked below reflects just the
    // two repeated configurations that follow.
    Banca_.SetModificat(false);
    Banca_.AplicaConfiguratoarele();
    // Configuring a unit that already has its tables must change nothing: no second set of tables
    // and no modified flag.
    Configurator_.ConfigureazaUnitate(Banca_, U);
    EXPECT_FALSE(Banca_.Modificat());
    EXPECT_EQ(U.Tabele().Count(), 7);
}

TEST_F(ConfiguratorBalanta, MenuCommandsForTwoUnitsAndForNone) {
    // With no units in the bank the menu still offers the six total commands. The suffix "|-"
    // stands for a null unit and "|u" for a set one.
    EXPECT_THAT(
        [&] {
            std::vector<std::string> Cai;
            for (const TComanda& C : Comenzi(Configurator_, Banca_))
                Cai.push_back(C.Cale + "|" + std::to_string(C.Imagine) + (C.Unitate ? "|u" : "|-"));
            return Cai;
        }(),
        ElementsAre("Total unitati/Balanta sintetica|1|-", "Total unitati/Cod 01 - Bilant|1|-",
                    "Total unitati/Fluxuri de trezorerie/Cod 03 - Trezorerie|1|-",
                    "Total unitati/Fluxuri de trezorerie/Cod 04 - Banci|1|-",
                    "Total unitati/Anexa 40b - active si datorii|1|-",
                    "Total unitati/Anexa 14b - Disp. din mijloace cu destinatie speciala|1|-"));

    TUnitate& U1 = AdaugaUnitate("0001", "Scoala");
    TUnitate& U2 = AdaugaUnitate("0002", "Gradinita");
    const std::vector<TComanda> Lista = Comenzi(Configurator_, Banca_);
    // Two units with 15 entries each, separator included, plus 6 totals make 36. The check is
    // fatal because the loops below index the list without a bounds check.
    ASSERT_EQ(Lista.size(), 36u);
    // Runs on through both loops: 0 to 14 for the first unit, 15 to 29 for the second and 30 to 35
    // for the totals.
    std::size_t I = 0;
    for (TUnitate* U : {&U1, &U2})
        for (const auto& [Cale, Imagine] : ComenziUnitate) {
            SCOPED_TRACE(Lista[I].Cale);
            EXPECT_EQ(Lista[I].Cale, U->Denumire + "/" + Cale);
            EXPECT_EQ(Lista[I].Imagine, Imagine);
            EXPECT_EQ(Lista[I].Unitate, U);
            // The separator alone comes without a handler, so code that runs the whole menu has to
            // test for one first.
            EXPECT_EQ(static_cast<bool>(Lista[I].Handler), Cale != "-");
            ++I;
        }
    for (const std::string& Cale : ComenziTotal) {
        EXPECT_EQ(Lista[I].Cale, Cale);
        EXPECT_EQ(Lista[I].Imagine, 1);
        EXPECT_EQ(Lista[I].Unitate, nullptr);
        EXPECT_TRUE(Lista[I].Handler);
        ++I;
    }
}

// Two units with their tables, a recording main window and the menu commands.
class ComenziBalanta : public ConfiguratorBalanta {
protected:
    // The units get different ticks, 5121 and 5124, so that their analytic screens can be told
    // apart. U1_ is still used after the second unit is added, so the bank has to keep its units
    // at a fixed address.
    void SetUp() override {
        U1_ = &AdaugaUnitate("0001", "Scoala");
        U2_ = &AdaugaUnitate("0002", "Gradinita");
        Scrie(*U1_, "AMRULAJ", "5121", "R", 1);
        Scrie(*U2_, "AMRULAJ", "5124", "R", 1);
        Scrie(*U2_, "AMRULAJ", "7701", "R", 1);
        Lista_ = Comenzi(Configurator_, Banca_);
    }
    // Expects the full path, unit name included. The result refers to an element of Lista_, so it
    // stays valid only while that list is unchanged.
    const TComanda& Comanda(const std::string& Cale) {
        for (const TComanda& C : Lista_)
            if (C.Cale == Cale)
                return C;
        // Throwing names the missing path in the test output and avoids having to return a
        // reference to nothing.
        throw std::runtime_error("lipseste comanda " + Cale);
    }

    TUnitate* U1_ = nullptr;
    TUnitate* U2_ = nullptr;
    std::vector<TComanda> Lista_;
    // Records the calls that commands make on the main window and supplies the answers to its
    // dialogs. Tests on a fixture without this member find no main window.
    FereastraPrincipalaFalsa Fereastra_;
};

TEST_F(ComenziBalanta, EachCommandOpensItsScreenOrDialog) {
    struct Caz {
        std::string Cale;
        std::string Procedura;
        // Null means the layout is not compared: either the command opens no table screen, or, as
        // with the analytic cash flow, the layout depends on the accounts the unit has ticked.
        const TTabelGUI* Ecran;
    };
    const std::vector<Caz> Cazuri = {
        {"Verifica bilant", "ArataValidare", nullptr},
        {"Rotunjeste valorile", "Rotunjestevalorile", nullptr},
        {"Exporta datele pt finante (numai pentru primarie!!)", "ArataExportLOT", nullptr},
        {"Balanta sintetica", "OpenTableScreen", &Configurator_.GuiBalanta()},
        {"Cod 01 - Bilant", "OpenTableScreen", &Configurator_.GuiBilant()},
        {"Fluxuri de trezorerie/Configurare rulaje pentru fluxuri", "OpenTableScreen", &Configurator_.GuiAmRulaj()},
        {"Fluxuri de trezorerie/Cod 03 - Trezorerie/Analitic", "OpenTableScreen", nullptr},
        {"Anexa 40b - active si datorii", "OpenTableScreen", &Configurator_.GuiAnexa40b()},
        {"Anexa 14b - Disp. din mijloace cu destinatie speciala", "OpenTableScreen", &Configurator_.GuiAnexa14b()},
    };
    for (TUnitate* U : {U1_, U2_})
        for (const Caz& C : Cazuri) {
            SCOPED_TRACE(U->Denumire + "/" + C.Cale);
            // Cleared before each click, so that the first recorded call belongs to this command.
            Fereastra_.Apeluri.clear();
            Click(Banca_, Comanda(U->Denumire + "/" + C.Cale));
            // Demands exactly one call with the expected name, which is also what makes reading
            // Apeluri[0] further down valid.
            ASSERT_EQ(Fereastra_.Proceduri(), std::vector<std::string>{C.Procedura});
            if (C.Procedura != "OpenTableScreen")
                continue;
            const auto& Apel = Fereastra_.Apeluri[0];
            // The loop covers both units, so a handler tied to the wrong unit would show here.
            EXPECT_EQ(Apel.Unitate, U);
            EXPECT_TRUE(Apel.AreLink);
            EXPECT_EQ(Apel.NumeLink, "");
            if (C.Ecran) {
                EXPECT_EQ(Apel.Definitie, C.Ecran);
            }
        }
    // Opening the same screen twice uses the same layout object.
    Fereastra_.Apeluri.clear();
    Click(Banca_, Comanda("Scoala/Balanta sintetica"));
    Click(Banca_, Comanda("Scoala/Balanta sintetica"));
    EXPECT_EQ(Fereastra_.Apeluri[0].Definitie, Fereastra_.Apeluri[1].Definitie);

    // Each unit's analytic cash flow has its own ticked account.
    Fereastra_.Apeluri.clear();
    Click(Banca_, Comanda("Scoala/Fluxuri de trezorerie/Cod 04 - Banci/Analitic"));
    Click(Banca_, Comanda("Gradinita/Fluxuri de trezorerie/Cod 04 - Banci/Analitic"));
    Click(Banca_, Comanda("Gradinita/Fluxuri de trezorerie/Cod 04 - Banci/De raportat"));
    ASSERT_EQ(Fereastra_.Apeluri.size(), 3u);
    // Expected variants in the order of the clicks. The first two differ just in the ticked
    // account, while the reported form has a key without any account. The second unit also ticked
    // 7701, which does not appear in its key for this table.
    const char* const Chei[] = {"FB.TOTAL.T5.5121", "FB.TOTAL.T5.5124", "RaportatFB"};
    for (std::size_t I = 0; I < 3; ++I) {
        const TVariantaFlux* Varianta = Configurator_.VarianteFlux().Cauta(Chei[I]);
        ASSERT_NE(Varianta, nullptr) << Chei[I];
        // Compares addresses: the window must receive the layout held by the configurator's own
        // variant, not a copy of it.
        EXPECT_EQ(Fereastra_.Apeluri[I].Definitie, &Varianta->Gui) << Chei[I];
    }
}

TEST_F(ComenziBalanta, TheTotalCommandsShowEveryUnitAndPutTheCurrentUnitBack) {
    // Matches ComenziTotal by index. The two nulls are the cash flow screens, whose layout object
    // is not compared here.
    const std::vector<const TTabelGUI*> Ecrane = {
        &Configurator_.GuiBalanta(),  &Configurator_.GuiBilant(),  nullptr, nullptr,
        &Configurator_.GuiAnexa40b(), &Configurator_.GuiAnexa14b()};
    // Makes a real unit current beforehand; with none current, a handler that forgot to restore it
    // would go unnoticed.
    Banca_.SetUnitateCurenta(U2_);
    for (std::size_t I = 0; I < ComenziTotal.size(); ++I) {
        SCOPED_TRACE(ComenziTotal[I]);
        Fereastra_.Apeluri.clear();
        // Click is bypassed on purpose of the check: it restores the current unit itself and would
        // hide a handler that does not.
        Comanda(ComenziTotal[I]).Handler(nullptr); // run as is, with U2 still current
        ASSERT_EQ(Fereastra_.Proceduri(), std::vector<std::string>{"OpenTableScreen"});
        EXPECT_EQ(Fereastra_.Apeluri[0].Unitate, nullptr);
        if (Ecrane[I]) {
            EXPECT_EQ(Fereastra_.Apeluri[0].Definitie, Ecrane[I]);
        }
        EXPECT_EQ(Banca_.UnitateCurenta(), U2_);
    }
    // Over all units every account of the list has its column.
    Fereastra_.Apeluri.clear();
    Comanda("Total unitati/Fluxuri de trezorerie/Cod 03 - Trezorerie").Handler(nullptr);
    EXPECT_EQ(Fereastra_.Apeluri[0].Definitie->Coloane.Count(), 2 + 48 + 2 + 2);

    // The helper must put the unit back on the error path too. Its callback sees no current unit,
    // the exception still reaches the caller, and afterwards the second unit is current again.
    EXPECT_THROW(TConfiguratorBalanta::PentruToateUnitatile(Banca_,
                                                            [&] {
                                                                EXPECT_EQ(Banca_.UnitateCurenta(), nullptr);
                                                                throw std::runtime_error("ecran");
                                                            }),
                 std::runtime_error);
    EXPECT_EQ(Banca_.UnitateCurenta(), U2_);
}

TEST_F(ComenziBalanta, TheImportAsksForConfirmation) {
    for (const int Raspuns : {int(kpv::ResultNo), int(kpv::ResultYes)}) {
        Fereastra_.Apeluri.clear();
        Fereastra_.MesajeFalse.Primite.clear();
        // The reply has to be set before the click, because the question is asked and answered
        // while the handler runs.
        Fereastra_.MesajeFalse.Raspuns = Raspuns;
        Click(Banca_, Comanda("Scoala/Preluare date din Lumo5"));
        // Messages are recorded apart from the window's procedures. That is why one message is
        // expected here even after a No, when the list of procedures must be empty.
        ASSERT_EQ(Fereastra_.MesajeFalse.Primite.size(), 1u);
        const auto& Mesaj = Fereastra_.MesajeFalse.Primite[0];
        EXPECT_EQ(Mesaj.Text,
                  "ATENTIE!\r\nPreluarea datelor din contabilitate duce la stergerea tutror datelor "
                  "introduse manual in programul pentru dare de seama!!\r\n\r\nSigur doriti sa "
                  "preluati datele?");
        EXPECT_EQ(Mesaj.Fel, kpv::TMessageKind::Confirmation);
        EXPECT_EQ(Mesaj.Butoane, unsigned(kpv::ButtonYes | kpv::ButtonNo));
        // Only a Yes may lead to the import; after a No the window must not be called at all.
        EXPECT_EQ(Fereastra_.Proceduri(), Raspuns == kpv::ResultYes
                                              ? std::vector<std::string>{"ImportaBalantaDinFisier"}
                                              : std::vector<std::string>{});
    }
}

TEST_F(ComenziBalanta, AChangedHeaderMarksTheBankModified) {
    struct Caz {
        const char* Nume;
        bool Ok;
        std::function<void(TUnitate&)> Editare;
        bool Modificat;
    };
    // The flag must follow a real change, not the mere closing of the dialog: confirming with the
    // same name leaves the bank unmodified, and so does cancelling after an edit. The cases share
    // one unit, so confirmed edits stay in place for the ones after them.
    const std::vector<Caz> Cazuri = {
        {"director nou", true, [](TUnitate& U) { U.Director = "Ion Pop"; }, true},
        {"al treilea rand de antet", true, [](TUnitate& U) { U.Antet3 = "Str. Mare 1"; }, true},
        {"acelasi text", true, [](TUnitate& U) { U.Denumire = "Scoala"; }, false},
        {"anulat", false, [](TUnitate& U) { U.CodFiscal = "123"; }, false},
    };
    for (const Caz& C : Cazuri) {
        SCOPED_TRACE(C.Nume);
        // Needed before each case, or the flag set by an earlier change would carry over into
        // those that expect false.
        Banca_.SetModificat(false);
        Fereastra_.Apeluri.clear();
        Fereastra_.RaspunsAntet = C.Ok;
        Fereastra_.EditareAntet = C.Editare;
        Click(Banca_, Comanda("Scoala/Antet si semnaturi"));
        ASSERT_EQ(Fereastra_.Proceduri(), std::vector<std::string>{"EditeazaAntet"});
        EXPECT_EQ(Fereastra_.Apeluri[0].Unitate, U1_);
        EXPECT_EQ(Banca_.Modificat(), C.Modificat);
    }
    // The cancelled case typed "123" into this field; that text must not have reached the unit.
    EXPECT_EQ(U1_->CodFiscal, "");

    // Without a current unit there is nothing to edit.
    Fereastra_.Apeluri.clear();
    // Called directly rather than through Click, which would have made a unit current first.
    Configurator_.EditeazaAntet(Banca_);
    EXPECT_TRUE(Fereastra_.Apeluri.empty());
}

TEST_F(ConfiguratorBalanta, WithoutAMainWindowTheCommandsDoNothing) {
    TUnitate& U = AdaugaUnitate("0001", "Scoala");
    Scrie(U, "AMRULAJ", "5121", "R", 1);
    // Makes sure that no window left over from another test is registered, since the commands
    // would then have something to call.
    ASSERT_EQ(FereastraPrincipala(), nullptr);
    for (const TComanda& C : Comenzi(Configurator_, Banca_)) {
        // Skips the separator, which has no handler to run.
        if (C.Handler) {
            EXPECT_NO_THROW(Click(Banca_, C)) << C.Cale;
        }
    }
}

// A small statement whose trial balance, cash flows and annexes agree.
class DareDeSeamaConsecventa : public BalantaDeTest {
protected:
    void SetUp() override {
        U_ = &AdaugaUnitate("0001", "Scoala");
        Banca_.SetUnitateCurenta(U_);
        // Debits equal credits at both ends of the period: 800 + 50 = 850 at the start and 1000 +
        // 60 = 1060 at the end. Changing one amount means changing its counterpart as well.
        Scrie(*U_, "BALANTA", "5121", "SID", 800);
        Scrie(*U_, "BALANTA", "5121", "SFD", 1000);
        Scrie(*U_, "BALANTA", "550", "SID", 50);
        Scrie(*U_, "BALANTA", "550", "SFD", 60);
        Scrie(*U_, "BALANTA", "101", "SIC", 850);
        Scrie(*U_, "BALANTA", "101", "SFC", 1060);
        // The flows lead from the opening to the closing balances above: 800 + 500 - 300 = 1000
        // for account 5121 and 50 + 10 = 60 for account 550.
        Scrie(*U_, "FT", "NI", "5121", 800);
        Scrie(*U_, "FT", "OP1", "5121", 500);
        Scrie(*U_, "FT", "OP2", "5121", 300);
        Scrie(*U_, "FT", "NI", "550", 50);
        Scrie(*U_, "FT", "OP1", "550", 10);
        // The annex repeats account 550: 50 at the start plus 10 received gives the same 60 at the
        // end.
        Scrie(*U_, "DSP", "02", "AN", 50);
        Scrie(*U_, "DSP", "02", "INC", 10);
    }

    // The outcome of the check whose ok message is MesajOk.
    kpv::TStareCorelatie Verifica(const std::string& MesajOk) {
        // A new validator for each call, so no result from before a data change can be read by
        // mistake.
        kpv::TValideazaFormule Validare(&Banca_);
        for (int I = 0; I < Validare.NumarFormule(); ++I)
            if (Validare.Formule().Item(I).MesajOk == MesajOk) {
                // The check has to run before its result is read on the next line.
                Validare.VerificaFormula(I);
                return Validare.Rezultat(I).Stare;
            }
        // Fatal assertions need a void function, so this records the failure and goes on. The
        // state returned then matches neither of the two that the tests expect, so the caller's
        // check fails too.
        ADD_FAILURE() << "lipseste corelatia " << MesajOk;
        return kpv::TStareCorelatie::Eroare;
    }

    TUnitate* U_ = nullptr;
};

// These texts serve as search keys as well as descriptions: Verifica compares them with the ok
// messages character by character.
const std::vector<std::string> CorelatiiBilantSiNumerar = {
    "Bilant: Rd 40 col 1 = Rd 21 col 1 - Rd 39 col 1",
    "Bilant: Rd 40 col 2 = Rd 21 col 2 - Rd 39 col 2",
    "Bilant: Rd 40 col 1 = Rd 47 col 1",
    "Bilant: Rd 40 col 2 = Rd 47 col 2",
    "Balanta: S.I. ct.5121 = S.I. ct.5121 Sit.fluxuri trez.+Sit.fluxuri banci",
    "Balanta: S.F. ct.5121 = S.F. ct.5121 Sit.fluxuri trez.+Sit.fluxuri banci",
    "Balanta: S.I. ct.550 = S.I. ct.550 Sit.fluxuri trez.+Sit.fluxuri banci",
    "Balanta: S.F. ct.550 = S.F. ct.550 Sit.fluxuri trez.+Sit.fluxuri banci",
    "Balanta: S.F. ct.531 = S.F. 531 Sit.fluxuri trez.",
    "Anexa 14b: S.I. ct.550 = S.I. ct.550 Sit.fluxuri trez.+Sit.fluxuri banci",
    "Anexa 14b: S.F. ct.550 = S.F. ct.550 Sit.fluxuri trez.+Sit.fluxuri banci",
    "Anexa 14b: Incasari ct.550 = Incasari ct.550 Sit.fluxuri trez.+Sit.fluxuri banci",
    "Anexa 14b: Plati ct.550 = Plati ct.550 Sit.fluxuri trez.+Sit.fluxuri banci",
    "Anexa 14b: S.I. ct.550 = S.I. ct.550 Balanta",
    "Anexa 14b: S.F. ct.550 = S.F. ct.550 Balanta",
};

TEST_F(DareDeSeamaConsecventa, TotalsAndComputedLines) {
    EXPECT_EQ(Citeste(*U_, "FT", "NS", "5121"), 1000);
    // The total column adds the accounts: 1000 for 5121 and 60 for 550.
    EXPECT_EQ(Citeste(*U_, "FT", "NS", "TOTAL"), 1060);
    EXPECT_EQ(Citeste(*U_, "BILANT", "AC7", "1"), 850);
    EXPECT_EQ(Citeste(*U_, "BILANT", "T_ACTIVE", "2"), 1060);
    EXPECT_EQ(Citeste(*U_, "BILANT", "RF", "2"), 1060);
    EXPECT_EQ(Citeste(*U_, "BILANT", "TCP", "1"), 850);
    EXPECT_EQ(Citeste(*U_, "DSP", "01", "AN"), 50);
    // Row 01 adds rows 02 to 11, of which only 02 has amounts here, so it shows the same 50 + 10 -
    // 0 = 60 as that row.
    EXPECT_EQ(Citeste(*U_, "DSP", "01", "DISP"), 60);
    EXPECT_EQ(Citeste(*U_, "DSP", "02", "DISP"), 60);
    // The table has 579 accounts at indexes 0 to 578, so index 579 is the row after the last one.
    // Its two closing sums must be equal, at 1060.
    EXPECT_EQ(Evalueaza(Configurator_.GuiBalanta().Linii.Linie(579).Texte[4]), 1060);
    EXPECT_EQ(Evalueaza(Configurator_.GuiBalanta().Linii.Linie(579).Texte[5]), 1060);
}

TEST_F(DareDeSeamaConsecventa, TheBalanceSheetAndCashCorrelationsHold) {
    for (const std::string& Mesaj : CorelatiiBilantSiNumerar)
        EXPECT_EQ(Verifica(Mesaj), kpv::TStareCorelatie::Respectata) << Mesaj;
}

TEST_F(DareDeSeamaConsecventa, InconsistentDataBreaksTheCorrelations) {
    struct Caz {
        const char* Tabel;
        const char* Rand;
        const char* Coloana;
        std::int64_t Suma;
        const char* Corelatie;
    };
    // Each case changes one amount on one side of a relation. For example, 1000 instead of 1060 on
    // account 101 leaves assets of 1060 against 1000, and a payment of 5 in row 03 lowers the
    // annex's closing sum to 55 against 60 in the balance.
    const std::vector<Caz> Cazuri = {
        {"BALANTA", "101", "SFC", 1000, "Bilant: Rd 40 col 2 = Rd 47 col 2"},
        {"BALANTA", "101", "SIC", 800, "Bilant: Rd 40 col 1 = Rd 47 col 1"},
        {"BALANTA", "5121", "SFD", 990, "Balanta: S.F. ct.5121 = S.F. ct.5121 Sit.fluxuri trez.+Sit.fluxuri banci"},
        {"FB", "NI", "5121", 5, "Balanta: S.I. ct.5121 = S.I. ct.5121 Sit.fluxuri trez.+Sit.fluxuri banci"},
        {"FT", "NI", "531", 5, "Balanta: S.F. ct.531 = S.F. 531 Sit.fluxuri trez."},
        {"DSP", "03", "INC", 5, "Anexa 14b: Incasari ct.550 = Incasari ct.550 Sit.fluxuri trez.+Sit.fluxuri banci"},
        {"DSP", "03", "PL", 5, "Anexa 14b: S.F. ct.550 = S.F. ct.550 Balanta"},
    };
    for (const Caz& C : Cazuri) {
        SCOPED_TRACE(C.Corelatie);
        const Currency Vechi = Celula(*U_, C.Tabel, C.Rand, C.Coloana).Valoare();
        Scrie(*U_, C.Tabel, C.Rand, C.Coloana, C.Suma);
        EXPECT_EQ(Verifica(C.Corelatie), kpv::TStareCorelatie::Incalcata);
        // Puts the old amount back and expects the relation to hold again. This shows that the
        // single change caused the break, and it gives the next case consistent data.
        Celula(*U_, C.Tabel, C.Rand, C.Coloana).SetValoare(Vechi);
        EXPECT_EQ(Verifica(C.Corelatie), kpv::TStareCorelatie::Respectata);
    }
}

TEST_F(DareDeSeamaConsecventa, TheAnnexesAddTheirRows) {
    Scrie(*U_, "SVP", "13", "S", 5);
    Scrie(*U_, "SVP", "14", "S", 7);
    Scrie(*U_, "SVP", "15", "S", 1);
    Scrie(*U_, "SVP", "01", "S", 4);
    EXPECT_EQ(Citeste(*U_, "SVP", "12", "S"), 13);
    // Row 01 has no formula, so it keeps the typed 4 and does not add up the rows below it.
    EXPECT_EQ(Citeste(*U_, "SVP", "01", "S"), 4);
    // Index 11 is the row coded 12, and cell 3 is its amount. The screen must evaluate to the same
    // 13 as the table.
    EXPECT_EQ(Evalueaza(Configurator_.GuiAnexa40b().Linii.Linie(11).Texte[3]), 13);

    Scrie(*U_, "DSP", "11", "AN", 3);
    Scrie(*U_, "DSP", "11", "PL", 9);
    Scrie(*U_, "DSP", "05", "INC", 2);
    // Adds to the amounts from SetUp: 50 + 3 at the start here, and 10 + 2 received on the next
    // line.
    EXPECT_EQ(Citeste(*U_, "DSP", "01", "AN"), 53);
    EXPECT_EQ(Citeste(*U_, "DSP", "01", "INC"), 12);
    EXPECT_EQ(Citeste(*U_, "DSP", "01", "PL"), 9);
    EXPECT_EQ(Citeste(*U_, "DSP", "01", "DISP"), 53 + 12 - 9);
    // 3 + 0 - 9 = -6: a negative result is kept, not cut off at zero. The closing amounts of the
    // rows, 60 + 2 - 6, also give the 56 of the total.
    EXPECT_EQ(Citeste(*U_, "DSP", "11", "DISP"), -6);
    EXPECT_EQ(Evalueaza(Configurator_.GuiAnexa14b().Linii.Linie(0).Texte[5]), 56);
}

TEST(EcraneAnexe, HeaderColumnsAndRows) {
    const TConfiguratorBalanta& C = ConfiguratorDeTest();
    const TTabelGUI& A40 = C.GuiAnexa40b();
    EXPECT_EQ(A40.FisierPoza, kpv::JoinPath(kpv::ProgramDir(), "poza_40b.bin"));
    EXPECT_EQ(A40.TitluMare, "SITUATIA ACTIVELOR SI DATORIILOR");
    EXPECT_EQ(A40.TitluMic, "din administratia locala la data de ...");
    EXPECT_EQ(A40.TitluDreaptaSus, "Anexa 40b");
    EXPECT_EQ(A40.AjustareFont, -1);
    EXPECT_TRUE(A40.PrintPortrait);
    // Written as title, width and type. In both annexes the text columns have type 0 and the
    // amounts type 1.
    std::vector<std::string> Coloane;
    for (const TColoanaTabelGui& Col : A40.Coloane)
        Coloane.push_back(Col.Titlu + "|" + std::to_string(Col.Latime) + "|" + std::to_string(Col.Tip));
    EXPECT_THAT(Coloane, ElementsAre("Nr rand|50|0", "Denumirea indicaotrilor|500|0", "Cod rand|50|0", "Suma|100|1"));
    ASSERT_EQ(A40.Linii.Count(), 158);
    EXPECT_EQ(A40.Linii.Linie(99).Cod, "100");
    // The amount cell refers to the row's own table cell rather than repeating its sum formula
    // "{04}". Formulas belong to the table template, as the next check shows for row 12.
    EXPECT_THAT(A40.Linii.Linie(2).Texte, ElementsAre("A.1", "Numerar", "03", "{03/S@SVP@.}"));
    EXPECT_EQ(C.SablonSVP().Linii.Linie(11).Formula, "{13}+{14}+{15}");

    const TTabelGUI& A14 = C.GuiAnexa14b();
    EXPECT_EQ(A14.FisierPoza, kpv::JoinPath(kpv::ProgramDir(), "poza_14b.bin"));
    EXPECT_EQ(A14.TitluMare, "DISPONIBIL DIN MIJLOACE CU DESTINATIE SPECIALA");
    EXPECT_EQ(A14.TitluMic, "la data de ...");
    EXPECT_EQ(A14.TitluDreaptaSus, "Anexa 14b");
    EXPECT_FALSE(A14.PrintPortrait);
    // The vector is reused, so the columns of the first annex have to go before those of the
    // second are added.
    Coloane.clear();
    for (const TColoanaTabelGui& Col : A14.Coloane)
        Coloane.push_back(Col.Titlu + "|" + std::to_string(Col.Latime) + "|" + std::to_string(Col.Tip));
    EXPECT_THAT(Coloane,
                ElementsAre("Denumirea indicatorilor|400|0", "Nr rand|50|0", "Disponibil la inceputul anului|100|1",
                            "Incasari|100|1", "Plati|100|1", "Disponibil la sfarsitul perioadei|100|1"));
    ASSERT_EQ(A14.Linii.Count(), 11);
    EXPECT_THAT(A14.Linii.Linie(0).Texte, ElementsAre("TOTAL (rd 02 la 01)", "01", "{01/AN@DSP@.}", "{01/INC@DSP@.}",
                                                      "{01/PL@DSP@.}", "{01/DISP@DSP@.}"));
    // Index 3 follows the template's own order, while the built table sorts its columns by text
    // and has DISP second. The formula applies to each row, giving 50 + 10 - 0 = 60 for row 02 in
    // the consistent statement.
    EXPECT_EQ(C.SablonDSP().Coloane.Coloana(3).Formula, "{AN}+{INC}-{PL}");
}

} // namespace kpv
