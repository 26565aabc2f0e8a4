/*
 * Joins the parts of the main window: the unit list, the screen area, the menus, the document's
 * life and the transmissions each have their own object, and most methods here only pass calls on
 * to them. RefreshUnitsAndMenus is the centre: it brings the list, the screen on view and the
 * configurators' commands in line with the bank. A choice in the list sets the bank's current unit
 * and then refreshes. FormCreate is a second step after construction: it fits the File menu to the
 * profile and starts the document.
 */
#include "ui/main/TLumoKPVMain.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QSplitter>
#include <QStatusBar>

#include "config/framework/ListaConfiguratoare.h"
#include "config/import/TImportExportContabil.h"
#include "core/bank/TBancaDeDate.h"
#include "core/doclink/TDXBLink.h"
#include "ui/about/TDespreLumoKPV.h"
#include "ui/about/TLumoKPVSplashForm.h"
#include "ui/budget/TAddClassFunc.h"
#include "ui/checks/TFormValideazaFormule.h"
#include "ui/main/CarligeLumoKPV.h"
#include "ui/main/TComenziTransmisie.h"
#include "ui/main/TElementMeniu.h"
#include "ui/main/TListaUnitatilor.h"
#include "ui/profile/TResurseCoBrand.h"
#include "ui/rounding/TRotunjireCorelatii.h"
#include "ui/units/TAdaugaUnitateFiltrat.h"
#include "ui/units/TEdUnitate.h"
#include "ui/units/UnitateNoua.h"
#include "ui/util/FormPlacement.h"
#include "ui/util/ReactivareFereastra.h"
#include "ui/util/RetinereIntrare.h"

namespace kpv {

namespace {

const char* const TitluInitial = "Dare de seama Trim 1 - 2006, buget  -  program realizat de Brevok SOFT";

} // namespace

TLumoKPVMain::TLumoKPVMain(TResurseCoBrand& Profil, QWidget* Parinte)
    : QMainWindow(Parinte), Profil_(Profil), MesajeImplicite_(this) {
    // A local object, so the splash is freed whichever way the constructor ends, by an exception
    // too.
    struct TElibereazaSplash {
        ~TElibereazaSplash() { FreeSplash(); }
    } ElibereazaSplash;

    setWindowTitle(QString::fromLatin1(TitluInitial));
    resize(869, 451);

    // Looks the service up at each call, so a service set later through SetMesaje also serves the
    // document and the transmissions, which are handed this function now.
    const auto Mesaje = [this]() -> IDialogService& { return this->Mesaje(); };
    Lista_ = std::make_unique<TListaUnitatilor>(*this);
    // The area is made inside the list's splitter, so the list comes first. Both callbacks use
    // Lista_ and Gazda_ together and must not run until both are set; neither constructor calls
    // them.
    Gazda_ = std::make_unique<TGazdaEcrane>(*Lista_->RzSplitter1(), *this, [this] { ActualizeazaOprireaListei(); });
    Lista_->AsazaPanourile(Gazda_->SuportEcran(), width(), [this] { ActualizeazaOprireaListei(); });
    setCentralWidget(Lista_->RzSplitter1());
    statusBar()->setSizeGripEnabled(true);
    // A choice of the user (a click, the arrow keys) selects a row; the list taking the
    // keyboard only makes its first row current, which must not change the unit.
    connect(LU(), &QListWidget::itemSelectionChanged, this, &TLumoKPVMain::LUClick);

    Meniuri_ = std::make_unique<TMeniuriPrincipale>(*this, [this](const std::exception& E) { ArataEroarea(E); });
    Document_ = std::make_unique<TViataDocumentului>(
        Profil_, TViataDocumentului::TLegaturi{this, Mesaje, [this] { RefreshUnitsAndMenus(false); },
                                               [this] { NewDocument(); }});
    Transmisie_ = std::make_unique<TComenziTransmisie>(*this, *Document_, Mesaje);
    // The fixed commands must be in place before the first refresh, which adds the configurators'
    // commands to them and draws the bar.
    ConstruiesteMeniul();

    new TReactivareFereastra(this);
    SetLumoKPVMain(this);
    SetFereastraPrincipala(this);

    RefreshUnitsAndMenus(false);
    FitMainFormToWorkArea(this);
    // Comes after the refresh, so that a change flagged while the window was being built does not
    // count as the user's.
    BancaDeDate().SetModificat(false);
}

TLumoKPVMain::~TLumoKPVMain() {
    // The registration is cleared only if it still points here; another window may have taken it
    // over.
    if (LumoKPVMain() == this)
        SetLumoKPVMain(nullptr);
    if (FereastraPrincipala() == this)
        SetFereastraPrincipala(nullptr);
    // The screens may hold cells of the bank, which outlives the window: let them go first.
    Gazda_->DezlegaToate();
}

void TLumoKPVMain::SetCeas(std::function<QDateTime()> Ceas) { Document_->SetCeas(std::move(Ceas)); }

// The service is not owned and must outlive its use here; null brings back the window's own one.
void TLumoKPVMain::SetMesaje(IDialogService* Mesaje) { Mesaje_ = Mesaje; }

void TLumoKPVMain::SetDialoguriFisier(TDialoguriFisier Dialoguri) {
    Document_->SetDialoguriFisier(std::move(Dialoguri));
}

IDialogService& TLumoKPVMain::Mesaje() { return Mesaje_ ? *Mesaje_ : MesajeImplicite_; }

void TLumoKPVMain::ArataEroarea(const std::exception& Eroare) {
    Mesaje().Ask(Eroare.what(), TMessageKind::Error, ButtonOk);
}

QListWidget* TLumoKPVMain::LU() const { return Lista_->LU(); }

QSplitter* TLumoKPVMain::RzSplitter1() const { return Lista_->RzSplitter1(); }

// ---- Menus

void TLumoKPVMain::ConstruiesteMeniul() {
    TMeniuriPrincipale& M = *Meniuri_;
    TElementMeniu& F = M.MeniuFisier();
    // The number after the caption is the Tag that FormCreate goes by, the next one the picture
    // index, -1 where there is none.
    M.AdaugaComanda(F, "Nou", 1, 8, [this] { Nou1Click(); });
    // This separator carries the Tag of the commands around it, so it is hidden with them and
    // leaves no stray line at the top of the menu.
    M.AdaugaComanda(F, "-", 1, -1, nullptr);
    M.AdaugaComanda(F, "Salveaza", 1, 2, [this] { SaveDocument(); });
    M.AdaugaComanda(F, "Salveaza cu numele", 1, 11, [this] { SaveDocumentAs(); });
    M.AdaugaComanda(F, "-", 1, -1, nullptr);
    M.AdaugaComanda(F, "Deschide", 1, 3, [this] { Deschide1Click(); });
    M.AdaugaComanda(F, "-", 1, -1, nullptr);
    M.AdaugaComanda(F, "Copiaza pe discheta", 0, 2, [this] { Copiazapedischeta1Click(); });
    M.AdaugaComanda(F, "Transmite baza de date prin eMail", 2, 21, [this] { ransmitebazadedateprineMail1Click(); });
    M.AdaugaComanda(F, "-", 0, -1, nullptr);
    M.AdaugaComanda(F, "Exit", 0, 4, [this] { close(); });
    M.AdaugaComanda(F, "Preluare situatii financiare din Bilvora 2006", 0, 24, [this] { ImportaBalantaDinFisier(); });
    M.AdaugaComanda(F, "Preluare situatii financiare din discheta pentru finante", 0, 25,
                    [this] { Preluaresituatiifinanciaredindischetapentrufinante1Click(); });

    TElementMeniu& C = M.MeniuConfigurare();
    M.AdaugaComanda(C, "Adauga unitate", 0, 12, [this] { Adaugaunitate1Click(); });
    // Units are never deleted from a statement; the command says so rather than nothing.
    M.AdaugaComanda(C, "Sterge unitate", 0, 13, [this] {
        Mesaje().Ask("Programul nu sterge unitati: o unitate adaugata ramane in situatia financiara.",
                     TMessageKind::Information, ButtonOk);
    });

    TElementMeniu& A = M.MeniuAjutor();
    M.AdaugaComanda(A, "Despre acest program", 0, 6, [this] { Despreacestprogram1Click(); });
    M.AdaugaComanda(A, "-", 0, -1, nullptr);
    M.AdaugaComanda(A, "Transmite un mesaj catre Brevok SOFT", 0, 21,
                    [this] { ransmiteunmesajcatreBrevokSOFT1Click(); });
    M.AdaugaComanda(A, "Exista o versiune mai noua a programului?", 0, 20,
                    [this] { Existaoversiunemainouaaprogramului1Click(); });
}

void TLumoKPVMain::FormCreate() {
    // Tag 1 marks commands hidden when the profile has LimitatFisier, Tag 2 those shown only when
    // it has an EMAIL; items with another Tag keep their visibility. With LimitatFisier set and
    // EMAIL empty, the menu starts at the copy to diskette.
    TElementMeniu& Fisier = MeniuFisier();
    for (int I = 0; I < Fisier.Count(); ++I) {
        TElementMeniu& Element = Fisier.Element(I);
        if (Element.Tag == 1)
            Element.Visible = !Profil_.LimitatFisier;
        else if (Element.Tag == 2)
            Element.Visible = !Profil_.EMAIL.empty();
    }
    // Marks the bar as out of date, so that BaraLaZi can tell below whether a refresh inside
    // Porneste has redrawn it with the new visibility.
    Meniuri_->Invalideaza();
    Document_->Porneste();
    // The refresh after the start-up file has drawn it already.
    if (!Meniuri_->BaraLaZi())
        RebuildActionMenuBar();
}

void TLumoKPVMain::RefreshUnitsAndMenus(bool ShowCurrent) {
    // Held to the end of the method, so that LUClick ignores the selection changes made by the
    // refill. It restores the earlier value, so a refresh nested in another refill does not end
    // that one early.
    const TListaUnitatilor::TReumplere Reumplere = Lista_->Reumple();
    // Must come first: after Gazda_->Goleste there is no general placeholder, and both ways of
    // showing one below count on it.
    Gazda_->PregatesteImplicit();

    TBancaDeDate& Banca = BancaDeDate();
    Banca.AplicaConfiguratoarele();
    Lista_->Umple(Banca, [this](TUnitate& Unitate) { Gazda_->Eticheta(Unitate); });
    // With ShowCurrent false a visible screen stays as it is, so adding a unit does not take the
    // user away from an open table. A choice in the list passes true.
    if (ShowCurrent || !AnyScreenVisible())
        Gazda_->ArataCurenta(Banca.UnitateCurenta());
    if (!AnyScreenVisible())
        ShowScreen(Gazda_->Implicit());

    // The commands of the previous refresh go first, or each refresh would add them once more.
    Meniuri_->ScoateComenzileConfiguratoarelor();
    ListaConfiguratoare().AdaugaComenziMeniu(
        Banca, [this](const std::string& Cale, std::int32_t Imagine, std::int32_t R1, std::int32_t R2,
                      const TNotifyEvent& Handler,
                      TUnitate* Unitate) { AddConfiguratorMenuItem(Cale, Imagine, R1, R2, Handler, Unitate); });
    RebuildActionMenuBar();
}

void TLumoKPVMain::AddConfiguratorMenuItem(const std::string& Cale, std::int32_t IndexImagine, std::int32_t Rezervat1,
                                           std::int32_t Rezervat2, const TNotifyEvent& Handler, TUnitate* Unitate) {
    Meniuri_->AddConfiguratorMenuItem(Cale, IndexImagine, Rezervat1, Rezervat2, Handler, Unitate);
}

TNotifyEvent TLumoKPVMain::MakeMenuClickProxy(TUnitate* Unitate, const TNotifyEvent& Handler) {
    return Meniuri_->MakeMenuClickProxy(Unitate, Handler);
}

void TLumoKPVMain::RebuildActionMenuBar() { Meniuri_->RebuildActionMenuBar(); }

void TLumoKPVMain::WMRefresh() {
    // An error ends here as a message and does not reach the caller.
    try {
        RefreshUnitsAndMenus(false);
        // The command may have written values (the closing note does).
        ValoriSchimbate();
    } catch (const std::exception& Eroare) {
        ArataEroarea(Eroare);
    }
}

// ---- Units and screens

void TLumoKPVMain::LUClick() {
    if (Lista_->SeReumple())
        return;
    // No selected row gives a null unit, which is then set as the current one and leads to the
    // general placeholder. Choosing the unit already current changes nothing and spares the
    // refresh.
    TBancaDeDate& Banca = BancaDeDate();
    TUnitate* Unitate = Lista_->UnitateAleasa(Banca);
    if (Unitate == Banca.UnitateCurenta())
        return;
    // Set before the refresh, which reads the current unit from the bank both to select its row
    // and to choose the screen. If the refresh fails, the new unit remains current.
    Banca.SetUnitateCurenta(Unitate);
    try {
        RefreshUnitsAndMenus(true);
    } catch (const std::exception& Eroare) {
        ArataEroarea(Eroare);
    }
}

void TLumoKPVMain::OpenTableScreen(const TTabelGUI& Definitie, TUnitate* Unitate, std::unique_ptr<TDXBLink> Link) {
    Gazda_->OpenTableScreen(Definitie, Unitate, std::move(Link));
}

void TLumoKPVMain::ShowScreen(TEcranKPV* Ecran) { Gazda_->ShowScreen(Ecran); }

bool TLumoKPVMain::AnyScreenVisible() const { return Gazda_->AnyScreenVisible(); }

void TLumoKPVMain::ValoriSchimbate() { Gazda_->ValoriSchimbate(); }

// A placeholder is not a table, so TabelVizibil is null for it and the list remains a Tab stop
// even when closed.
void TLumoKPVMain::ActualizeazaOprireaListei() { Lista_->ActualizeazaOprirea(Gazda_->TabelVizibil()); }

// ---- Document

bool TLumoKPVMain::CanCloseDocument() { return Document_->CanCloseDocument(); }
bool TLumoKPVMain::SaveDocument() { return Document_->SaveDocument(); }
bool TLumoKPVMain::SaveDocumentAs() { return Document_->SaveDocumentAs(); }
void TLumoKPVMain::Nou1Click() { Document_->Nou(); }
void TLumoKPVMain::Deschide1Click() { Document_->Deschide(); }
void TLumoKPVMain::AutoSaveTick() { Document_->AutoSaveTick(); }

void TLumoKPVMain::NewDocument() {
    // The list and the screens are emptied before the bank is reset, because the screens hold its
    // cells. Emptying the area also lets pending events run, and the guard covers those too.
    // Nothing is drawn for the new document here: the window stays without units or screens until
    // the next refresh.
    const TListaUnitatilor::TReumplere Reumplere = Lista_->Reumple();
    Lista_->Goleste();
    Gazda_->Goleste();
    ReseteazaBancaDeDate();
    setWindowTitle(QStringLiteral("Document nou"));
}

void TLumoKPVMain::closeEvent(QCloseEvent* Eveniment) {
    // Stays false if the check throws, so an error while asking or saving keeps the window open
    // and the document in memory.
    bool Poate = false;
    try {
        Poate = CanCloseDocument();
    } catch (const std::exception& Eroare) {
        ArataEroarea(Eroare);
    }
    if (Poate)
        Eveniment->accept();
    else
        Eveniment->ignore();
}

// ---- Transmissions

void TLumoKPVMain::Copiazapedischeta1Click() { Transmisie_->CopiazaPeDischeta(); }
void TLumoKPVMain::ransmitebazadedateprineMail1Click() { Transmisie_->TransmiteBazaDeDate(); }
void TLumoKPVMain::ransmiteunmesajcatreBrevokSOFT1Click() { Transmisie_->TransmiteMesaj(); }
void TLumoKPVMain::Existaoversiunemainouaaprogramului1Click() { Transmisie_->VerificaVersiunea(); }
void TLumoKPVMain::Preluaresituatiifinanciaredindischetapentrufinante1Click() {
    Transmisie_->PreluareDinDischetaPentruFinante();
}

// ---- Units and dialogs

void TLumoKPVMain::Adaugaunitate1Click() {
    TBancaDeDate& Banca = BancaDeDate();
    // Without a list of fiscal codes the user fills in the unit freely, and it is added only if
    // the dialog is accepted. With a list, the second dialog works on the bank itself and calls
    // for the refresh through its callback.
    if (Profil_.ListaCodFiscal.empty()) {
        TEdUnitate Dialog(this);
        if (Dialog.exec() != QDialog::Accepted)
            return;
        AdaugaUnitateNoua(Banca, [&](TUnitate& Unitate) { Dialog.InUnitate(Unitate); });
        RefreshUnitsAndMenus(false);
    } else {
        TAdaugaUnitateFiltrat Dialog(
            Profil_.ListaCodFiscal, Banca, Mesaje(), [this] { RefreshUnitsAndMenus(false); }, this);
        Dialog.exec();
    }
}

void TLumoKPVMain::Despreacestprogram1Click() {
    TDespreLumoKPV Dialog(this);
    Dialog.exec();
}

void TLumoKPVMain::Rotunjestevalorile() {
    // Any answer other than Yes leaves the values alone.
    if (Mesaje().Ask("Sigur doriti sa rotunjiti toate valorile din program?", TMessageKind::Confirmation,
                     ButtonYes | ButtonNo) != ResultYes)
        return;
    TRotunjireCorelatii Dialog(this);
    Dialog.SetMesaje(&Mesaje());
    Dialog.exec();
}

void TLumoKPVMain::ArataValidare() {
    TFormValideazaFormule Dialog(this);
    Dialog.SetMesaje(&Mesaje());
    Dialog.exec();
}

bool TLumoKPVMain::EditeazaAntet(TUnitate& Unitate) {
    TEdUnitate Dialog(this);
    Dialog.DinUnitate(Unitate);
    // When the profile limits the fiscal codes, these two fields can be read but not changed,
    // while the rest of the header remains editable.
    if (!Profil_.ListaCodFiscal.empty()) {
        Dialog.Edit1()->setEnabled(false);
        Dialog.Edit2()->setEnabled(false);
    }
    if (Dialog.exec() != QDialog::Accepted)
        return false;
    // The unit is written only on acceptance, so a cancelled dialog leaves it untouched. The list
    // is not refreshed here; true tells the caller that the header was saved.
    Dialog.InUnitate(Unitate);
    return true;
}

bool TLumoKPVMain::AlegeClasificatieFunctionala(const TClasificatiiBuget& Clasificari, std::string& Sursa,
                                                std::string& Cod) {
    // The kpv:: prefix is needed: the bare name would find this method again and call it without
    // end.
    return kpv::AlegeClasificatieFunctionala(Clasificari, Sursa, Cod);
}

// The caption shows the import's progress and keeps its last text. What the user types
// meanwhile reaches the tables after the import, not in its middle.
void TLumoKPVMain::ImportaBalantaDinFisier() {
    const TRetinereIntrare Retinere;
    try {
        ImportaExportulContabil(
            BancaDeDate(), Mesaje(),
            [this](const std::string& Text) {
                setWindowTitle(QString::fromStdString(Text));
                // The import runs on this thread, so the new caption is drawn only if events are
                // processed between its steps.
                QCoreApplication::processEvents();
            },
            [this] {
                RefreshUnitsAndMenus(false);
                ValoriSchimbate();
            });
    } catch (...) {
        // The lines read before the failure stay imported and the unit's other values were
        // cleared: the screens must show that.
        ValoriSchimbate();
        // Passed on after the tables are redrawn, so that the caller still learns of the failure.
        throw;
    }
}

// Left to the LOT export; nothing until it is plugged in.
void TLumoKPVMain::ArataExportLOT() {
    if (CarligeLumoKPV().ExportLOT)
        CarligeLumoKPV().ExportLOT(this);
}

} // namespace kpv
