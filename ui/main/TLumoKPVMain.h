#pragma once
// LumoKPV's main window: the statement's units in a list beside the screen area, the
// menus (a fixed File / Configurare / Ajutor skeleton plus the commands the configurators
// register for every unit), the document commands, the autosave and the transmissions.
// It is the window the configurators' commands and the table screens talk to.
//
// The window builds the fixed menus and wires each job to a part of its own:
//   TViataDocumentului   the statement's life: start-up file, new, open, save, close, autosave;
//   TComenziTransmisie   the diskette copy, the e-mail transmissions, the version check;
//   TListaUnitatilor     the unit list and the splitter it lies in;
//   TGazdaEcrane         the screen area: one visible screen, each unit's screens, the cache;
//   TMeniuriPrincipale   the menu model, the drawn menu bar (Alt letters, F10), the
//                        configurators' commands.
// The operations below keep the names the window's commands have and forward to them.
//
// Errors of a command are shown through Mesaje() and end the command.
#include <QDateTime>
#include <QMainWindow>

#include <functional>
#include <memory>
#include <string>

#include "config/framework/IFereastraPrincipala.h"
#include "config/framework/TConfigurator.h"
#include "ui/main/TGazdaEcrane.h"
#include "ui/main/TMeniuriPrincipale.h"
#include "ui/main/TViataDocumentului.h"
#include "ui/screens/ILumoKPVMain.h"
#include "ui/util/QtDialogService.h"

class QListWidget;
class QMenu;
class QSplitter;

namespace kpv {

class TComenziTransmisie;
class TElementMeniu;
class TListaUnitatilor;
class TResurseCoBrand;

class TLumoKPVMain : public QMainWindow, public ILumoKPVMain, public IFereastraPrincipala {
    Q_OBJECT
public:
    static constexpr int TagConfigurator = TMeniuriPrincipale::TagConfigurator;
    static constexpr int AutosaveEditari = TViataDocumentului::AutosaveEditari;
    static constexpr int AutosaveMinute = TViataDocumentului::AutosaveMinute;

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

    // ILumoKPVMain: one stored value written from a screen (TViataDocumentului::AutoSaveTick).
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
    // Empties the unit list and the screen area and replaces the bank by an empty one.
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
    TElementMeniu& MainMenu1() const { return Meniuri_->MainMenu1(); }
    TElementMeniu& MeniuFisier() const { return Meniuri_->MeniuFisier(); }
    TElementMeniu& MeniuConfigurare() const { return Meniuri_->MeniuConfigurare(); }
    // The top-level drawn menu of that caption (Alt letters ignored), or null.
    QMenu* MeniuDesenat(const QString& Caption) const { return Meniuri_->MeniuDesenat(Caption); }
    // Runs a model item's command as a click on its drawn entry would.
    void Executa(TElementMeniu& Element, QObject* Sender = nullptr) { Meniuri_->Executa(Element, Sender); }

    QListWidget* LU() const;
    QWidget* SuportEcran() const { return Gazda_->SuportEcran(); }
    QSplitter* RzSplitter1() const;
    TEcranImplicitKPV* Implicit() const { return Gazda_->Implicit(); }
    const TListaEcrane& CacheEcrane() const { return Gazda_->CacheEcrane(); }
    int ContorEditari() const { return Document_->ContorEditari(); }
    // How many times the menu bar has been drawn since the window was made.
    int DesenariBara() const { return Meniuri_->DesenariBara(); }
    QDateTime UltimaSalvareAutomata() const { return Document_->UltimaSalvareAutomata(); }

public slots:
    // The refresh a configurator's command asks for (queued).
    void WMRefresh();
    void LUClick();

protected:
    void closeEvent(QCloseEvent* Eveniment) override;

private:
    // The fixed File / Configurare / Ajutor commands, each to its handler.
    void ConstruiesteMeniul();
    void ActualizeazaOprireaListei();
    void ArataEroarea(const std::exception& Eroare);

    TResurseCoBrand& Profil_;
    IDialogService* Mesaje_ = nullptr;
    TQtDialogService MesajeImplicite_;

    std::unique_ptr<TListaUnitatilor> Lista_;
    std::unique_ptr<TGazdaEcrane> Gazda_;
    std::unique_ptr<TMeniuriPrincipale> Meniuri_;
    std::unique_ptr<TViataDocumentului> Document_;
    std::unique_ptr<TComenziTransmisie> Transmisie_;
};

} // namespace kpv
