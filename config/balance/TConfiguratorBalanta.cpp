/*
 * Builds the data templates and screen layouts of the accounting statements in the constructor,
 * then gives the templates to units and the layouts to menu commands. TabeleUnitate pairs each
 * template with its table id, and both table creation and the list of required tables read it.
 * Layout cells refer to those ids as text, such as @SVP@ or @DSP@, so table, row and column codes
 * must agree between template and layout. The statement commands open a layout for the bank's
 * current unit; the commands over all units run the same handlers with that unit cleared.
 */
#include "config/balance/TConfiguratorBalanta.h"

#include "config/balance/CatalogConturi.h"
#include "config/balance/LiniiAnexa14b.h"
#include "config/balance/TListaConturiBalanta.h"
#include "config/balance/TListaLiniiActiveDatorii.h"
#include "config/balance/TMyStringList.h"
#include "config/framework/IFereastraPrincipala.h"
#include "core/bank/TBancaDeDate.h"
#include "core/bank/TUnitate.h"
#include "core/doclink/TDXBLink.h"
#include "core/filesystem/AppPaths.h"

#include <array>
#include <string>

namespace kpv {

namespace {

// The list with the symbols of a cash-flow catalogue, then each extra entry the list
// does not hold yet.
void CompleteazaLista(TMyStringList& Lista, std::initializer_list<const char*> Extra) {
    // The test keeps an extra from entering twice: CreeazaSablonFlux makes one column per list
    // entry, so a catalogue that already held 7701 would otherwise give two columns with that
    // code.
    for (const char* Simbol : Extra)
        if (Lista.IndexOf(Simbol) < 0)
            Lista.InsertSymbol(Simbol);
}

// The eight texts the header dialog edits, in the dialog's order.
std::array<std::string, 8> TexteAntet(const TUnitate& Unitate) {
    // Copies, not references, so a snapshot taken before the dialog opens stays as it was while
    // the unit changes. A text the dialog can edit has to be listed here, or EditeazaAntet will
    // not notice its change.
    return {Unitate.Denumire, Unitate.CodFiscal, Unitate.CodCAEN,  Unitate.Antet1,
            Unitate.Antet2,   Unitate.Antet3,    Unitate.Director, Unitate.SefFinanciar};
}

} // namespace

TConfiguratorBalanta::TConfiguratorBalanta() {
    SablonBalanta_ = std::make_unique<TSablonDateBalanta>();
    GuiBalanta_ = std::make_unique<TTabelBalantaGUI>();
    SablonBilant_ = std::make_unique<TSablonDateBilant>();
    GuiBilant_ = std::make_unique<TTabelBilantGUI>();
    VarianteFlux_ = std::make_unique<TListaVarianteFlux>();
    CreeazaAnexa40b();
    CreeazaAnexa14b();

    TMyStringList Trezorerie;
    IncarcaConturiTrezorerie([&Trezorerie](const std::string& Simbol) { Trezorerie.InsertSymbol(Simbol); });
    // CreeazaSablonFlux makes the computed columns only where it meets TOTAL and T5 in the list,
    // and reverses the net amounts of 7701 and 7702 only if they are present, so all four must be
    // in before the call.
    CompleteazaLista(Trezorerie, {"7701", "7702", "TOTAL", "T5"});
    SablonFT_ = CreeazaSablonFlux(Trezorerie, "FT");

    TMyStringList Banci;
    IncarcaConturiBanci([&Banci](const std::string& Simbol) { Banci.InsertSymbol(Simbol); });
    CompleteazaLista(Banci, {"TOTAL", "T5"});
    SablonFB_ = CreeazaSablonFlux(Banci, "FB");

    CreeazaAmRulaj();
}

TConfiguratorBalanta::~TConfiguratorBalanta() = default;

// The template pointers are borrowed from the members, so the list is usable only once the
// constructor has filled them. A table added here is both created for units and reported as
// required, with no second list to keep in step.
std::vector<TConfiguratorBalanta::TTabelUnitate> TConfiguratorBalanta::TabeleUnitate() const {
    return {
        {"AMRULAJ", SablonAmRulaj_.get(), "AmRulajeTrezorerie"},
        {"FT", SablonFT_.get(), "FluxTrezorerie"},
        {"FB", SablonFB_.get(), "FluxTrezorerieBanci"},
        {"BALANTA", SablonBalanta_.get(), "Balanta"},
        {"BILANT", SablonBilant_.get(), "Bilant"},
        {"SVP", SablonSVP_.get(), "ActiveSiDatorii"},
        {"DSP", SablonDSP_.get(), "DisponibilSpecial"},
    };
}

void TConfiguratorBalanta::ConfigureazaUnitate(TBancaDeDate&, TUnitate& Unitate) {
    for (const TTabelUnitate& Tabel : TabeleUnitate())
        Unitate.AdaugaTabelDinSablon(Tabel.Id, *Tabel.Sablon, Tabel.Titlu);
}

std::vector<std::string> TConfiguratorBalanta::TabeleCerute(const TUnitate&) {
    std::vector<std::string> Iduri;
    for (const TTabelUnitate& Tabel : TabeleUnitate())
        Iduri.emplace_back(Tabel.Id);
    return Iduri;
}

void TConfiguratorBalanta::AdaugaComenziMeniu(TBancaDeDate& Banca, const TProcAdaugaComandaMeniu& Callback) {
    // The handlers run after this method has returned, so they hold the addresses of the bank and
    // of this configurator; both must still exist when a command is chosen.
    TBancaDeDate* B = &Banca;
    using TActiune = void (TConfiguratorBalanta::*)(TBancaDeDate&);
    const auto Comanda = [this, B](TActiune Actiune) -> TNotifyEvent {
        return [this, B, Actiune](QObject*) { (this->*Actiune)(*B); };
    };
    // Cod is kept as a bare pointer until the command runs, which works because the calls below
    // pass string literals.
    const auto Flux = [this, B](const char* Cod, bool DeRaportat) -> TNotifyEvent {
        return [this, B, Cod, DeRaportat](QObject*) { ArataFlux(*B, Cod, DeRaportat); };
    };

    for (TUnitate& Unitate : Banca.Unitati()) {
        const std::string U = Unitate.Denumire + "/";
        // The unit goes to Callback only as the last argument. The handlers do not capture it:
        // they work on the bank's current unit, so the menu's unit has to be current when its
        // command runs.
        const auto Adauga = [&](const std::string& Cale, std::int32_t Imagine, const TNotifyEvent& Handler) {
            Callback(U + Cale, Imagine, 1, 1, Handler, &Unitate);
        };
        Adauga("Verifica bilant", 25, Comanda(&TConfiguratorBalanta::VerificaBilant));
        Adauga("Antet si semnaturi", 14, Comanda(&TConfiguratorBalanta::EditeazaAntet));
        Adauga("Preluare date din Lumo5", 24, Comanda(&TConfiguratorBalanta::PreiaBalanta));
        Adauga("Rotunjeste valorile", 24, [](QObject*) {
            if (IFereastraPrincipala* Fereastra = FereastraPrincipala())
                Fereastra->Rotunjestevalorile();
        });
        Adauga("Exporta datele pt finante (numai pentru primarie!!)", 0, Comanda(&TConfiguratorBalanta::ExportaLOT));
        Adauga("-", -1, TNotifyEvent());
        Adauga("Balanta sintetica", 1, Comanda(&TConfiguratorBalanta::ArataBalanta));
        Adauga("Cod 01 - Bilant", 1, Comanda(&TConfiguratorBalanta::ArataBilant));
        Adauga("Fluxuri de trezorerie/Configurare rulaje pentru fluxuri", 16,
               Comanda(&TConfiguratorBalanta::ArataRulaje));
        Adauga("Fluxuri de trezorerie/Cod 03 - Trezorerie/Analitic", 1, Flux("FT", false));
        Adauga("Fluxuri de trezorerie/Cod 03 - Trezorerie/De raportat", 1, Flux("FT", true));
        Adauga("Fluxuri de trezorerie/Cod 04 - Banci/Analitic", 1, Flux("FB", false));
        Adauga("Fluxuri de trezorerie/Cod 04 - Banci/De raportat", 1, Flux("FB", true));
        Adauga("Anexa 40b - active si datorii", 1, Comanda(&TConfiguratorBalanta::ArataAnexa40b));
        Adauga("Anexa 14b - Disp. din mijloace cu destinatie speciala", 1,
               Comanda(&TConfiguratorBalanta::ArataAnexa14b));
    }

    // The stored lambda copies Handler because it outlives this method; the inner one may capture
    // by reference, since PentruToateUnitatile calls it before returning.
    const auto Total = [&](const std::string& Cale, const TNotifyEvent& Handler) {
        Callback(
            "Total unitati/" + Cale, 1, 1, 1,
            [B, Handler](QObject* Sender) { PentruToateUnitatile(*B, [&] { Handler(Sender); }); }, nullptr);
    };
    Total("Balanta sintetica", Comanda(&TConfiguratorBalanta::ArataBalanta));
    Total("Cod 01 - Bilant", Comanda(&TConfiguratorBalanta::ArataBilant));
    Total("Fluxuri de trezorerie/Cod 03 - Trezorerie", Flux("FT", false));
    Total("Fluxuri de trezorerie/Cod 04 - Banci", Flux("FB", false));
    Total("Anexa 40b - active si datorii", Comanda(&TConfiguratorBalanta::ArataAnexa40b));
    Total("Anexa 14b - Disp. din mijloace cu destinatie speciala", Comanda(&TConfiguratorBalanta::ArataAnexa14b));
}

void TConfiguratorBalanta::PentruToateUnitatile(TBancaDeDate& Banca, const std::function<void()>& Handler) {
    // A null current unit is what the handlers pass on to mean all units, so clearing it lets the
    // per-unit handlers serve here unchanged. The previous value may itself be null and is put
    // back as such.
    TUnitate* const Anterioara = Banca.UnitateCurenta();
    Banca.SetUnitateCurenta(nullptr);
    try {
        Handler();
    } catch (...) {
        // Without this a handler that throws would leave the bank with no current unit, and the
        // next per-unit statement would open over all units. The exception still reaches the
        // caller.
        Banca.SetUnitateCurenta(Anterioara);
        throw;
    }
    Banca.SetUnitateCurenta(Anterioara);
}

void TConfiguratorBalanta::ArataEcran(TBancaDeDate& Banca, const TTabelGUI& Gui, const std::string& Titlu) {
    IFereastraPrincipala* Fereastra = FereastraPrincipala();
    if (!Fereastra)
        return;
    auto Link = std::make_unique<TDXBLink>();
    Link->CuTitlu(Titlu);
    // The unit is read at this moment, so a "Total unitati" command passes null although the
    // previous unit is restored right afterwards. The link moves to the window, while Gui stays
    // owned by the configurator.
    Fereastra->OpenTableScreen(Gui, Banca.UnitateCurenta(), std::move(Link));
}

void TConfiguratorBalanta::ArataBalanta(TBancaDeDate& Banca) {
    ArataEcran(Banca, *GuiBalanta_, "Balanta de verificare");
}

void TConfiguratorBalanta::ArataBilant(TBancaDeDate& Banca) { ArataEcran(Banca, *GuiBilant_, "Bilant"); }

void TConfiguratorBalanta::ArataRulaje(TBancaDeDate& Banca) {
    ArataEcran(Banca, *GuiAmRulaj_, "Lista de bife pentru \"am rulaje\"");
}

void TConfiguratorBalanta::ArataAnexa40b(TBancaDeDate& Banca) { ArataEcran(Banca, *GuiAnexa40b_, "Anexa 40b"); }

void TConfiguratorBalanta::ArataAnexa14b(TBancaDeDate& Banca) {
    ArataEcran(Banca, *GuiAnexa14b_, "Disponibil din mijloace cu destinatie speciala");
}

void TConfiguratorBalanta::VerificaBilant(TBancaDeDate&) {
    if (IFereastraPrincipala* Fereastra = FereastraPrincipala())
        Fereastra->ArataValidare();
}

void TConfiguratorBalanta::ExportaLOT(TBancaDeDate&) {
    if (IFereastraPrincipala* Fereastra = FereastraPrincipala())
        Fereastra->ArataExportLOT();
}

void TConfiguratorBalanta::PreiaBalanta(TBancaDeDate&) {
    IFereastraPrincipala* Fereastra = FereastraPrincipala();
    if (!Fereastra)
        return;
    const int Raspuns = Fereastra->Mesaje().Ask(
        "ATENTIE!\r\nPreluarea datelor din contabilitate duce la stergerea tutror datelor introduse manual in "
        "programul pentru dare de seama!!\r\n\r\nSigur doriti sa preluati datele?",
        kpv::TMessageKind::Confirmation, kpv::ButtonYes | kpv::ButtonNo);
    if (Raspuns == kpv::ResultYes)
        Fereastra->ImportaBalantaDinFisier();
}

void TConfiguratorBalanta::EditeazaAntet(TBancaDeDate& Banca) {
    IFereastraPrincipala* Fereastra = FereastraPrincipala();
    TUnitate* Unitate = Banca.UnitateCurenta();
    if (!Fereastra || !Unitate)
        return;
    // The dialog writes the texts straight into the unit, which the modified flag does
    // not see; without this a changed header would be lost on closing unasked.
    const auto Inainte = TexteAntet(*Unitate);
    Fereastra->EditeazaAntet(*Unitate);
    // Comparing the texts means that opening the dialog and changing nothing marks nothing. The
    // flag is set here but not cleared, so earlier unsaved changes stay marked.
    if (TexteAntet(*Unitate) != Inainte)
        Banca.SetModificat(true);
}

void TConfiguratorBalanta::CreeazaAnexa40b() {
    // Template and layout are both filled from this list, so each row code a layout cell refers to
    // exists in the template.
    const TListaLiniiActiveDatorii Linii;

    SablonSVP_ = std::make_unique<TSablonTabelDate>();
    SablonSVP_->AdaugaColoana("S", "Suma");
    for (int I = 0; I < Linii.Count(); ++I) {
        const TLinieActiveDatorii& Linie = Linii.Linie(I);
        SablonSVP_->AdaugaLinie(Linie.CodRand, Linie.Denumire, Linie.Formula);
    }

    GuiAnexa40b_ = std::make_unique<TTabelGUI>();
    TTabelGUI& Gui = *GuiAnexa40b_;
    Gui.FisierPoza = kpv::ShippedFile("poza_40b.bin");
    Gui.TitluMare = "SITUATIA ACTIVELOR SI DATORIILOR";
    Gui.TitluMic = "din administratia locala la data de ...";
    Gui.TitluDreaptaSus = "Anexa 40b";
    Gui.AjustareFont = -1;
    Gui.PrintPortrait = true;
    static constexpr TDescriereColoana DescriereColoane[] = {
        {"Nr rand", 50, TipColoanaText},
        {"Denumirea indicaotrilor", 500, TipColoanaText},
        {"Cod rand", 50, TipColoanaText},
        {"Suma", 100, TipColoanaSuma},
    };
    Gui.AdaugaColoane(DescriereColoane);
    for (int I = 0; I < Linii.Count(); ++I) {
        const TLinieActiveDatorii& Linie = Linii.Linie(I);
        TLinieTabelGui& Rand = Gui.AdaugaLinie();
        Rand.Cod = Linie.CodRand;
        // One text per column above, in the same order. For row code 05 the last one is
        // {05/S@SVP@.}: row 05, column S of table SVP, the column the template declares.
        Rand.Texte = {Linie.NrCrt, Linie.Denumire, Linie.CodRand, "{" + Linie.CodRand + "/S@SVP@.}"};
    }
}

void TConfiguratorBalanta::CreeazaAnexa14b() {
    SablonDSP_ = std::make_unique<TSablonTabelDate>();
    TSablonTabelDate& Sablon = *SablonDSP_;
    Sablon.AdaugaColoana("AN", "Disponibil la inceputul anului");
    Sablon.AdaugaColoana("INC", "Incasari");
    Sablon.AdaugaColoana("PL", "Plati");
    // With 100 at the start of the year, 50 received and 30 paid, the cell gives 120. On row 01
    // this formula meets the one adding rows 02 to 11; both only add and subtract, so either way
    // leads to the same amount.
    Sablon.AdaugaColoana("DISP", "Disponibil la sfarsitul perioadei", "{AN}+{INC}-{PL}");
    IncarcaLiniiAnexa14b([&Sablon](const std::string& Cod, const std::string& Titlu, const std::string& Formula) {
        Sablon.AdaugaLinie(Cod, Titlu, Formula);
    });

    GuiAnexa14b_ = std::make_unique<TTabelGUI>();
    TTabelGUI& Gui = *GuiAnexa14b_;
    Gui.FisierPoza = kpv::ShippedFile("poza_14b.bin");
    Gui.TitluMare = "DISPONIBIL DIN MIJLOACE CU DESTINATIE SPECIALA";
    Gui.TitluMic = "la data de ...";
    Gui.TitluDreaptaSus = "Anexa 14b";
    Gui.PrintPortrait = false;
    static constexpr TDescriereColoana DescriereColoane[] = {
        {"Denumirea indicatorilor", 400, TipColoanaText},
        {"Nr rand", 50, TipColoanaText},
        {"Disponibil la inceputul anului", 100, TipColoanaSuma},
        {"Incasari", 100, TipColoanaSuma},
        {"Plati", 100, TipColoanaSuma},
        {"Disponibil la sfarsitul perioadei", 100, TipColoanaSuma},
    };
    Gui.AdaugaColoane(DescriereColoane);
    // The rows are read back from the finished template, so codes, titles and order cannot differ
    // between data and screen.
    for (const TLinieSablonTabelDate& Linie : Sablon.Linii) {
        TLinieTabelGui& Rand = Gui.AdaugaLinie();
        Rand.Cod = Linie.Cod;
        Rand.Texte = {Linie.Titlu,
                      Linie.Cod,
                      "{" + Linie.Cod + "/AN@DSP@.}",
                      "{" + Linie.Cod + "/INC@DSP@.}",
                      "{" + Linie.Cod + "/PL@DSP@.}",
                      "{" + Linie.Cod + "/DISP@DSP@.}"};
    }
}

void TConfiguratorBalanta::CreeazaAmRulaj() {
    TMyStringList Bife(true);
    // An account found in both catalogues gets a single row. The list has to cover every account
    // ArataFlux may test, because its formula looks up the tick by symbol.
    Bife.InsertSymbolOnce("7701");
    Bife.InsertSymbolOnce("7702");
    IncarcaConturiTrezorerie([&Bife](const std::string& Simbol) { Bife.InsertSymbolOnce(Simbol); });
    IncarcaConturiBanci([&Bife](const std::string& Simbol) { Bife.InsertSymbolOnce(Simbol); });
    Bife.CreeazaDenumiri();
    // Every entry first gets a plain title, which the chart's name then replaces where the chart
    // has the symbol; in the other order the plain titles would wipe the real names.
    for (int I = 0; I < Bife.Count(); ++I)
        Bife.SetDenumire(I, "Contul " + Bife[I]);
    for (const TContBalanta& Cont : ConturiBalanta())
        Bife.SetName(Cont.Simbol, Cont.Denumire, Cont.Tip);

    SablonAmRulaj_ = std::make_unique<TSablonTabelDate>();
    SablonAmRulaj_->AdaugaColoana("R", "Am rulaje");
    // The symbol is the row code, so ArataFlux can read the tick as {5311/R@AMRULAJ@.}. Renaming
    // row codes or column R breaks that formula as well as the cells below.
    for (const std::string& Simbol : Bife.Simboluri())
        SablonAmRulaj_->AdaugaLinie(Simbol, "Contul " + Simbol);

    GuiAmRulaj_ = std::make_unique<TTabelGUI>();
    TTabelGUI& Gui = *GuiAmRulaj_;
    Gui.TitluMare = "RULAJE PE CONTURILE DE DISPONIBIL";
    Gui.PrintPortrait = true;
    Gui.AdaugaColoana("Simbol si denumire", 500, TipColoanaText);
    Gui.AdaugaColoana("Am rulaje", 75, TipColoanaBifa);
    for (int I = 0; I < Bife.Count(); ++I) {
        TLinieTabelGui& Rand = Gui.AdaugaLinie();
        Rand.Cod = Bife[I];
        Rand.Texte = {Bife[I] + " - " + Bife.Denumiri()[static_cast<std::size_t>(I)], "{" + Bife[I] + "/R@AMRULAJ@.}"};
    }
}

} // namespace kpv
