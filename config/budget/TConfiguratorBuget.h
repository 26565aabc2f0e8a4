#pragma once
// The budget configurator: gives each unit the budget-execution tables of the activities
// listed in its "CONFIG_CF" record (one value per activity: source, "/", functional code
// as the catalogue writes it, e.g. "02/65.02.03.01"), and the menu commands that open
// them. Per value it creates the expense table "CH/<source>/<activity digits>"; per
// source of those values "V/", "CRP/", "ICRP/" and "PR/" + source; for source "02" also
// "SVC/02" and "INCHIDERE/02".
//
// A value whose source the classification does not know (a value without "/" has an
// empty source) is skipped by the configuration and the menus and stays in the record.
// Each such text is reported once per process through the main window's messages, in
// one message per batch, shown from the event loop once the current load or rebuild is
// over (never in the middle of it).
//
// Everything it builds (templates, screens, per-source sets) lives as long as the
// configurator, which the registry keeps to the end of the process. Main thread only.
#include "config/budget/DetaliereCH.h"
#include "config/budget/FormuleBuget.h"
#include "config/budget/TClasificatiiBuget.h"
#include "config/budget/TPerSursaDeFinantare.h"
#include "config/framework/TConfigurator.h"
#include "core/templates/TSablonTabelDate.h"
#include "core/templates/TTabelGUI.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace kpv {

class TConfiguratorBuget : public TConfigurator {
public:
    // Loads the whole classification and builds the expense template and the totalizer.
    TConfiguratorBuget();
    ~TConfiguratorBuget() override;
    TConfiguratorBuget(const TConfiguratorBuget&) = delete;
    TConfiguratorBuget& operator=(const TConfiguratorBuget&) = delete;

    TListaSablonGuiDocDetaliere SabloaneDetaliere;
    TListaComandaMeniuDetaliereCH ListaDetaliere;
    TClasificatiiBuget Clasificari;
    TListaPerSursaDeFinantare PerSurse;
    TSablonTabelDate SablonCH;
    TTabelGUI TotalizatorCRP;

    // Creates, in this order, the expense table of every activity of the unit, then per
    // activity's source "V/", "CRP/", "ICRP/", "PR/" (and "SVC/02", "INCHIDERE/02"),
    // building a source's set on its first use. Tables that exist are left as they are.
    void ConfigureazaUnitate(TBancaDeDate& Banca, TUnitate& Unitate) override;
    // The ids of those tables for the unit's activities, in that order.
    std::vector<std::string> TabeleCerute(const TUnitate& Unitate) override;
    // "Sursa de finantare necunoscuta: "<source>" (activitatea "<value>")" for the first
    // "CONFIG_CF" value whose source the classification lacks.
    std::string ValoareNecunoscuta(const TUnitate& Unitate) const override;
    void AdaugaComenziMeniu(TBancaDeDate& Banca, const TProcAdaugaComandaMeniu& Callback) override;

    // A new, fully built set for a source of the classification; the caller adds it to
    // PerSurse. A source the classification lacks raises std::invalid_argument.
    std::unique_ptr<TPerSursaDeFinantare> CreeazaPerSursa(const std::string& Cod) const;
    // The set of a source of the classification, built and added on first need.
    TPerSursaDeFinantare& PerSursa(const std::string& Cod);

    // The unit's activities whose source the classification knows, in record order.
    std::vector<TActivitateBuget> ActivitatiValide(const TUnitate& Unitate) const;

    // The key of the detail screen for the first Lungime digits of an activity key,
    // building the screen on first need.
    std::string SablonGuiDetaliere(const std::string& Sursa, const std::string& CheieActivitate, int Lungime);

    // Menu commands. AdaugaActivitateBuget asks the main window for a source and a
    // functional code and appends the pair to the current unit's "CONFIG_CF" when it is
    // new (then rebuilds the window's units and menus); ArataTotalizatorCRP opens the
    // totalizer for the current unit.
    void AdaugaActivitateBuget(TBancaDeDate& Banca);
    void ArataTotalizatorCRP(TBancaDeDate& Banca) const;

    static void CreeazaTotalizatorCRP(TTabelGUI& Ecran);

private:
    enum class TFelTabel {
        Cheltuieli,
        Venituri,
        RezultatPatrimonial,
        RezultatDupaInchidere,
        PlatiRestante,
        SituatieVenituriCheltuieli,
        Inchidere
    };
    struct TTabelBuget {
        std::string Id;
        std::string Titlu;
        std::string Sursa;
        TFelTabel Fel;
    };
    // The tables of the activities, in the order they are created: every expense table,
    // then per source, at its first activity, its revenue, patrimonial-result and arrears
    // tables (and for "02" the revenue-and-expense situation and the closing note).
    static std::vector<TTabelBuget> TabeleBuget(const std::vector<TActivitateBuget>& Activitati);
    // The template of a table, building its source's set on first need.
    const TSablonTabelDate& Sablon(const TTabelBuget& Tabel);

    void RaporteazaValoareIgnorata(const TUnitate& Unitate, const std::string& Valoare);
    void CompleteazaVenituri(TPerSursaDeFinantare& Set, const TSursaDeFinantare& Sursa) const;
    void CompleteazaCheltuieli(TPerSursaDeFinantare& Set, const TSursaDeFinantare& Sursa) const;

    void ArataRapoartele();

    std::set<std::string> ValoriRaportate_;
    std::vector<std::string> RapoarteDeAratat_;
    // Lets a queued report find out that the configurator is gone.
    std::shared_ptr<int> Viu_ = std::make_shared<int>(0);
};

} // namespace kpv
