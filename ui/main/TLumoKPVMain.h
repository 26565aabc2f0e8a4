#pragma once
// LumoKPV's main window: the statement's units in a list beside the screen area, the
// menus (a fixed File / Configurare / Ajutor skeleton plus the commands the configurators
// register for every unit), the document commands, the autosave and the transmissions.
// It is the window the configurators' commands and the table screens talk to.
//
// Menus: a model of TElementMeniu items drawn into the window's one QMenuBar, rebuilt at
// every refresh. A refresh frees the configurators' items and their proxies; when it runs
// while a menu command is still executing (inside its modal dialog, or called by the
// command itself) they are kept, with the drawn menus, until the last running command has
// returned. The drawn captions carry Alt letters that no two items of one level share (the
// model's captions stay as written); F10 opens the first menu.
//
// Screens: exactly one TEcranKPV of the screen area is visible. Each unit keeps its current
// table screen; a hidden screen that no unit keeps enters a cache, lets go of its cells and
// is freed at the second screen change after the one that hid it.
//
// Errors of a command are shown through Mesaje() and end the command.
#include <QDateTime>
#include <QMainWindow>
#include <QPointer>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "config/framework/IFereastraPrincipala.h"
#include "config/framework/TConfigurator.h"
#include "ui/screens/ILumoKPVMain.h"
#include "ui/screens/TEcranImplicitKPV.h"
#include "ui/screens/TEcranKPV.h"
#include "ui/screens/TEcranKPVDoc.h"
#include "ui/util/QtDialogService.h"

class QListWidget;
class QMenu;
class QSplitter;

namespace kpv {

class TElementMeniu;
class TMenuClickProxy;
class TResurseCoBrand;

// The file dialogs of the document commands; tests answer them.
struct TDialoguriFisier {
    // The path chosen to save to, empty when cancelled.
    std::function<std::string(QWidget* Parinte)> Salvare;
    // The path chosen to open, empty when cancelled.
    std::function<std::string(QWidget* Parinte)> Deschidere;
};

// The record a unit carries for the window: its current table screen and its placeholder.
class TUiUnitTag : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    QPointer<TEcranKPVDoc> Ecran;
    QPointer<TEcranImplicitKPV> Implicit;
};

class TLumoKPVMain : public QMainWindow, public ILumoKPVMain, public IFereastraPrincipala {
    Q_OBJECT
public:
    static constexpr int TagConfigurator = 1234;
    static constexpr int AutosaveEditari = 50;
    static constexpr int AutosaveMinute = 10;

    // Builds the window for the profile (not owned; it outlives the window), refreshes
    // units and menus, fits itself to the work area, marks the bank as not modified and
    // frees the splash window. Registers itself as the process's main window.
    explicit TLumoKPVMain(TResurseCoBrand& Profil, QWidget* Parinte = nullptr);
    ~TLumoKPVMain() override;

    // What tests replace before FormCreate: the clock of the autosave, the message boxes
    // (not owned) and the file dialogs.
    void SetCeas(std::function<QDateTime()> Ceas);
    void SetMesaje(IDialogService* Mesaje);
    void SetDialoguriFisier(TDialoguriFisier Dialoguri);

    // Start of the autosave clock, the File items the profile hides, the start-up file and
    // the first menu bar. A start-up file that fails to load leaves an empty statement with
    // no file name, and the error, naming the path, is shown.
    void FormCreate();

    // IFereastraPrincipala
    void OpenTableScreen(const TTabelGUI& Definitie, TUnitate* Unitate, std::unique_ptr<TDXBLink> Link) override;
    void Rotunjestevalorile() override;
    void ImportaBalantaDinFisier() override;
    void RefreshUnitsAndMenus() override { RefreshUnitsAndMenus(false); }
    void ArataValidare() override;
    void ArataExportLOT() override;
    bool EditeazaAntet(TUnitate& Unitate) override;
    bool AlegeClasificatieFunctionala(const TClasificatiiBuget& Clasificari, std::string& Sursa,
                                      std::string& Cod) override;
    IDialogService& Mesaje() override;

    // ILumoKPVMain: one stored value written from a screen. Saves (backups first) at the
    // edit that takes the counter above 50, or at any edit ten minutes or more after the
    // last autosave or the start, when the profile names a default file and the statement
    // has a file name; either way the counter and the clock start again.
    void AutoSaveTick() override;
    // Every table screen that is not waiting in the cache repaints from the bank.
    void ValoriSchimbate() override;

    // Unit list, visible screen and configurator commands.
    void RefreshUnitsAndMenus(bool ShowCurrent);
    void ShowScreen(TEcranKPV* Ecran);
    bool AnyScreenVisible() const;
    // The menu callback handed to the configurators.
    void AddConfiguratorMenuItem(const std::string& Cale, std::int32_t IndexImagine, std::int32_t Rezervat1,
                                 std::int32_t Rezervat2, const TNotifyEvent& Handler, TUnitate* Unitate);
    TNotifyEvent MakeMenuClickProxy(TUnitate* Unitate, const TNotifyEvent& Handler);
    void RebuildActionMenuBar();

    bool CanCloseDocument();
    bool SaveDocument();
    bool SaveDocumentAs();
    void NewDocument();

    // The commands of the fixed menus.
    void Nou1Click();
    void Deschide1Click();
    void Copiazapedischeta1Click();
    void ransmitebazadedateprineMail1Click();
    void Preluaresituatiifinanciaredindischetapentrufinante1Click();
    void Adaugaunitate1Click();
    void Despreacestprogram1Click();
    void ransmiteunmesajcatreBrevokSOFT1Click();
    void Existaoversiunemainouaaprogramului1Click();

    // The menu model; its first items are "Fisier", "Configurare", then the configurators'
    // menus, "Ajutor" last.
    TElementMeniu& MainMenu1() const { return *MainMenu1_; }
    TElementMeniu& MeniuFisier() const { return *Fisier_; }
    TElementMeniu& MeniuConfigurare() const { return *Configurare_; }
    // The top-level drawn menu of that caption (Alt letters ignored), or null.
    QMenu* MeniuDesenat(const QString& Caption) const;
    // Runs a model item's command as a click on its drawn entry would.
    void Executa(TElementMeniu& Element, QObject* Sender = nullptr);

    QListWidget* LU() const { return LU_; }
    QWidget* SuportEcran() const { return SuportEcran_; }
    QSplitter* RzSplitter1() const { return RzSplitter1_; }
    TEcranImplicitKPV* Implicit() const { return Implicit_; }
    const TListaEcrane& CacheEcrane() const { return Cache_; }
    int ContorEditari() const { return ContorEditari_; }
    // How many times the menu bar has been drawn since the window was made.
    int DesenariBara() const { return DesenariBara_; }
    QDateTime UltimaSalvareAutomata() const { return UltimaSalvare_; }

public slots:
    // The refresh a configurator's command asks for (queued).
    void WMRefresh();
    void LUClick();

protected:
    void closeEvent(QCloseEvent* Eveniment) override;

private:
    void ConstruiesteMeniul();
    TElementMeniu& AdaugaComanda(TElementMeniu& Meniu, const char* Caption, int Tag, int Imagine,
                                 void (TLumoKPVMain::*Comanda)());
    void DeseneazaMeniu(QMenu& Meniu, TElementMeniu& Element);
    TEcranImplicitKPV* CreeazaImplicit();
    // The unit list is a stop of the Tab key while its pane is open, or while the screen
    // shown takes no keys (a placeholder, where the list is the window's one stop). A
    // closed pane's list beside a table would take the keyboard unseen, and Shift+Tab would
    // need more presses to bring it back to the table.
    void ActualizeazaOprireaListei();
    TUiUnitTag& Eticheta(TUnitate& Unitate);
    // Loads the start-up file and names the statement after it; on failure an empty
    // statement without a name, refreshed, and the error with the path. True on success.
    bool IncarcaLaPornire(const std::string& Cale);
    void Salveaza(const std::string& Cale);
    // Runs the correlation checks on every unit in turn; the number of failed checks.
    int VerificaToateUnitatile();
    void ElibereazaRetinute();
    void ArataEroarea(const std::exception& Eroare);

    TResurseCoBrand& Profil_;
    std::function<QDateTime()> Ceas_;
    IDialogService* Mesaje_ = nullptr;
    TQtDialogService MesajeImplicite_;
    TDialoguriFisier DialoguriFisier_;

    QSplitter* RzSplitter1_ = nullptr;
    QListWidget* LU_ = nullptr;
    QWidget* SuportEcran_ = nullptr;

    std::unique_ptr<TElementMeniu> MainMenu1_;
    TElementMeniu* Fisier_ = nullptr;
    TElementMeniu* Configurare_ = nullptr;

    QPointer<TEcranImplicitKPV> Implicit_;
    bool Reumplere_ = false;
    std::vector<std::unique_ptr<TMenuClickProxy>> Proxy_;
    TListaEcrane Cache_;
    int ContorEditari_ = 0;
    QDateTime UltimaSalvare_;

    // The drawn bar shows the menu model as it is now (FormCreate draws it only if not).
    bool BaraLaZi_ = false;
    int DesenariBara_ = 0;
    // The drawn menus of the current bar, and what a refresh took away while a command ran.
    QPointer<QObject> MeniuriDesenate_;
    int ComenziInCurs_ = 0;
    std::vector<std::unique_ptr<TElementMeniu>> ElementeRetinute_;
    std::vector<std::unique_ptr<TMenuClickProxy>> ProxyRetinute_;
    std::vector<QPointer<QObject>> MeniuriRetinute_;
};

} // namespace kpv
