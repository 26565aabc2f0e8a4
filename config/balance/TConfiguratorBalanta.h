#pragma once
// The balance configurator, first of the registry: gives every unit its accounting
// tables (turnover tick list AMRULAJ, cash flows FT and FB, trial balance BALANTA,
// balance sheet BILANT, Anexa 40b SVP, Anexa 14b DSP) and the menu commands that open
// them or act on the unit, plus six commands over all units ("Total unitati").
// Every template and layout is built once, by the constructor, and kept unchanged for
// the configurator's life; only the cache of cash-flow layouts grows. Tables made from
// the templates point into them, so the configurator outlives every bank.
// Commands reach the main window through FereastraPrincipala() and do nothing while
// there is none. Main thread only.
#include "config/balance/TListaVarianteFlux.h"
#include "config/balance/TSablonDateBalanta.h"
#include "config/balance/TSablonDateBilant.h"
#include "config/balance/TTabelBalantaGUI.h"
#include "config/balance/TTabelBilantGUI.h"
#include "config/framework/TConfigurator.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace kpv {

class TMyStringList;

class TConfiguratorBalanta : public TConfigurator {
public:
    TConfiguratorBalanta();
    ~TConfiguratorBalanta() override;
    TConfiguratorBalanta(const TConfiguratorBalanta&) = delete;
    TConfiguratorBalanta& operator=(const TConfiguratorBalanta&) = delete;

    // Per unit, in the bank's order, 15 commands under the unit's name; then the six
    // "Total unitati" commands. The handlers act on the bank given here.
    void AdaugaComenziMeniu(TBancaDeDate& Banca, const TProcAdaugaComandaMeniu& Callback) override;
    // Adds whichever of AMRULAJ, FT, FB, BALANTA, BILANT, SVP, DSP the unit lacks, in
    // this order (the balance sheet reads the three before it). Errors propagate.
    void ConfigureazaUnitate(TBancaDeDate& Banca, TUnitate& Unitate) override;
    // The seven ids above, whatever the unit.
    std::vector<std::string> TabeleCerute(const TUnitate& Unitate) override;

    // The FT or FB data template over the account list Conturi (list order: one stored
    // column per account, then TOTAL and T5 computed); the caller owns the result.
    static std::unique_ptr<TSablonTabelDate> CreeazaSablonFlux(const TMyStringList& Conturi, const std::string& Cod);

    // Opens the cash-flow screen ("FT" or "FB") of the bank's current unit, or of all
    // units when none is current: analytic (the accounts the unit ticked or uses) or the
    // report form's fixed columns. The layout comes from the variant cache, built on
    // first need. With no account to show it warns and opens nothing. Another code fails
    // with "Nu cunosc codul FX=<code>" and nothing is cached.
    void ArataFlux(TBancaDeDate& Banca, const std::string& Cod, bool DeRaportat);

    // Runs Handler with no current unit, putting the previous one back afterwards, also
    // when Handler throws.
    static void PentruToateUnitatile(TBancaDeDate& Banca, const std::function<void()>& Handler);

    // The menu handlers, acting on the bank's current unit (none: all units).
    void VerificaBilant(TBancaDeDate& Banca);
    // Edits the current unit's identity and header texts; a change marks the bank
    // modified, so that closing asks to save.
    void EditeazaAntet(TBancaDeDate& Banca);
    // After the user confirms, imports the accounting program's export into the unit.
    void PreiaBalanta(TBancaDeDate& Banca);
    void ExportaLOT(TBancaDeDate& Banca);
    void ArataBalanta(TBancaDeDate& Banca);
    void ArataBilant(TBancaDeDate& Banca);
    void ArataRulaje(TBancaDeDate& Banca);
    void ArataAnexa40b(TBancaDeDate& Banca);
    void ArataAnexa14b(TBancaDeDate& Banca);

    const TSablonDateBalanta& SablonBalanta() const { return *SablonBalanta_; }
    const TTabelBalantaGUI& GuiBalanta() const { return *GuiBalanta_; }
    const TSablonDateBilant& SablonBilant() const { return *SablonBilant_; }
    const TTabelBilantGUI& GuiBilant() const { return *GuiBilant_; }
    const TSablonTabelDate& SablonFT() const { return *SablonFT_; }
    const TSablonTabelDate& SablonFB() const { return *SablonFB_; }
    const TListaVarianteFlux& VarianteFlux() const { return *VarianteFlux_; }
    const TSablonTabelDate& SablonAmRulaj() const { return *SablonAmRulaj_; }
    const TTabelGUI& GuiAmRulaj() const { return *GuiAmRulaj_; }
    const TSablonTabelDate& SablonSVP() const { return *SablonSVP_; }
    const TTabelGUI& GuiAnexa40b() const { return *GuiAnexa40b_; }
    const TSablonTabelDate& SablonDSP() const { return *SablonDSP_; }
    const TTabelGUI& GuiAnexa14b() const { return *GuiAnexa14b_; }

private:
    void CreeazaAnexa40b();
    void CreeazaAnexa14b();
    void CreeazaAmRulaj();
    void ArataEcran(TBancaDeDate& Banca, const TTabelGUI& Gui, const std::string& Titlu);
    // Builds the layout of a cash-flow variant over the column list; throws for a code
    // other than FT and FB.
    static void ConstruiesteVariantaFlux(TTabelGUI& Gui, const std::string& Cod,
                                         const std::vector<std::string>& Coloane);

    // The tables every unit gets, in the order they are created.
    struct TTabelUnitate {
        const char* Id;
        const TSablonTabelDate* Sablon;
        const char* Titlu;
    };
    std::vector<TTabelUnitate> TabeleUnitate() const;

    std::unique_ptr<TSablonDateBalanta> SablonBalanta_;
    std::unique_ptr<TTabelBalantaGUI> GuiBalanta_;
    std::unique_ptr<TSablonDateBilant> SablonBilant_;
    std::unique_ptr<TTabelBilantGUI> GuiBilant_;
    std::unique_ptr<TSablonTabelDate> SablonFT_;
    std::unique_ptr<TSablonTabelDate> SablonFB_;
    std::unique_ptr<TListaVarianteFlux> VarianteFlux_;
    std::unique_ptr<TSablonTabelDate> SablonAmRulaj_;
    std::unique_ptr<TTabelGUI> GuiAmRulaj_;
    std::unique_ptr<TSablonTabelDate> SablonSVP_;
    std::unique_ptr<TTabelGUI> GuiAnexa40b_;
    std::unique_ptr<TSablonTabelDate> SablonDSP_;
    std::unique_ptr<TTabelGUI> GuiAnexa14b_;
};

} // namespace kpv
