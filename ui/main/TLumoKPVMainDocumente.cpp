// The main window's document commands, autosave, transmissions and dialogs.
#include "ui/main/TLumoKPVMain.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>

#include "config/import/TImportExportContabil.h"
#include "core/bank/TBancaDeDate.h"
#include "core/checks/TValideazaFormule.h"
#include "core/files/AppPaths.h"
#include "core/files/Diskette.h"
#include "core/params/ParametriPI.h"
#include "ui/about/TDespreLumoKPV.h"
#include "ui/budget/TAddClassFunc.h"
#include "ui/checks/TFormValideazaFormule.h"
#include "ui/main/CarligeLumoKPV.h"
#include "ui/main/TElementMeniu.h"
#include "ui/profile/TResurseCoBrand.h"
#include "ui/rounding/TRotunjireCorelatii.h"
#include "ui/units/TAdaugaUnitateFiltrat.h"
#include "ui/units/TEdUnitate.h"
#include "ui/units/UnitateNoua.h"
#include "ui/util/RetinereIntrare.h"

#include <QLineEdit>

namespace kpv {

namespace {

// Written without the dot: FormCreate puts one in when it builds the start-up path, and the dialog
// takes it as its default suffix. FiltruFisier names the same extension, so the two must change
// together or the dialog would hide the files it has just written.
const char* const ExtensieFisier = "kpv106";
const char* const FiltruFisier = "Arhiva dare de seama Trim 1 - 2006 (*.kpv106 *.KPV106)";

QString NumeFaraFolder(const std::string& Cale) { return QFileInfo(QString::fromStdString(Cale)).fileName(); }

// An empty result means the user cancelled, and callers test for exactly that. Saving accepts a
// name that does not exist yet, opening only an existing file.
std::string AlegeFisier(QWidget* Parinte, bool Salvare) {
    QFileDialog Dialog(Parinte);
    Dialog.setNameFilter(QString::fromLatin1(FiltruFisier));
    // A name typed without an extension gets this one: "bilant" is returned as "bilant.kpv106".
    Dialog.setDefaultSuffix(QString::fromLatin1(ExtensieFisier));
    Dialog.setAcceptMode(Salvare ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    Dialog.setFileMode(Salvare ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (Dialog.exec() != QDialog::Accepted || Dialog.selectedFiles().isEmpty())
        return {};
    return Dialog.selectedFiles().first().toStdString();
}

} // namespace

// The steps lean on each other: item visibility is settled before the bar is drawn, and the bar is
// drawn at the end only if no refresh on the way has done it.
void TLumoKPVMain::FormCreate() {
    UltimaSalvare_ = Ceas_();
    ContorEditari_ = 0;
    // Only Tag 1 and Tag 2 are looked at here; items with another Tag keep the visibility they
    // had.
    for (int I = 0; I < Fisier_->Count(); ++I) {
        TElementMeniu& Element = Fisier_->Element(I);
        if (Element.Tag == 1)
            Element.Visible = !Profil_.LimitatFisier;
        else if (Element.Tag == 2)
            Element.Visible = !Profil_.EMAIL.empty();
    }
    // The visibility set above makes a bar drawn earlier wrong. RebuildActionMenuBar sets this
    // flag again, which is how the last step knows whether a drawing has taken place.
    BaraLaZi_ = false;

    try {
        const std::string DinPI = FisierBazaDinPI();
        // A file named by FisierBazaDinPI wins over the profile's default one, which is then not
        // even looked for.
        if (!DinPI.empty()) {
            if (IncarcaLaPornire(DinPI)) {
                RefreshUnitsAndMenus(false);
                setWindowTitle(QString::fromStdString(DinPI));
            }
        } else if (!Profil_.NumeFisierImplicit.empty()) {
            // With NumeFisierImplicit "bilant" this gives "bilant.kpv106" in DataDir().
            const std::string Cale = JoinPath(DataDir(), Profil_.NumeFisierImplicit + "." + ExtensieFisier);
            const bool Exista = QFileInfo::exists(QString::fromStdString(Cale));
            if (!Exista)
                BancaDeDate().SetNumeFisier(Cale); // the first close writes it there
            // A missing default file is no error: the load is skipped and the empty statement is
            // shown. After a failed load the refresh is skipped here, because IncarcaLaPornire has
            // already made it.
            if (!Exista || IncarcaLaPornire(Cale))
                RefreshUnitsAndMenus(false);
        }
    } catch (const std::exception& Eroare) {
        ArataEroarea(Eroare);
    }
    // The refresh after the start-up file has drawn it already.
    if (!BaraLaZi_)
        RebuildActionMenuBar();
}

// Reports a failed load itself and returns false, so the caller must neither show the error again
// nor set a title. The bank gets the file name only after the whole file has been read.
bool TLumoKPVMain::IncarcaLaPornire(const std::string& Cale) {
    try {
        BancaDeDate().IncarcaDinFisier(Cale);
    } catch (const std::exception& Eroare) {
        // What was read is dropped and no file name is kept, so that nothing saves the
        // half-read statement over the file.
        ReseteazaBancaDeDate();
        RefreshUnitsAndMenus(false);
        Mesaje().Ask("Fisierul \"" + Cale + "\" nu a putut fi deschis:\r\n" + Eroare.what(), TMessageKind::Error,
                     ButtonOk);
        return false;
    }
    BancaDeDate().SetNumeFisier(Cale);
    return true;
}

// ---- Documents

void TLumoKPVMain::Salveaza(const std::string& Cale) { BancaDeDate().SalveazaInFisier(Cale); }

// True means the caller may drop the statement. When the profile has a default file and the bank
// has a name, it is saved without a question; the question comes only if the bank still counts as
// modified. A save that throws leaves through the caller, so nothing after this call runs and the
// statement stays.
bool TLumoKPVMain::CanCloseDocument() {
    TBancaDeDate& Banca = BancaDeDate();
    if (!Profil_.NumeFisierImplicit.empty() && !Banca.NumeFisier().empty())
        Salveaza(Banca.NumeFisier());
    if (!Banca.Modificat())
        return true;
    switch (Mesaje().Ask("Documentul a fost modificat.\r\nDoriti sa salvati documentul inainte de a-l inchide?",
                         TMessageKind::Warning, ButtonYes | ButtonNo | ButtonCancel)) {
    // Yes may still end in false: a statement without a name goes to the save dialog, and
    // cancelling that cancels the closing too.
    case ResultYes:
        return SaveDocument();
    case ResultNo:
        return true;
    default:
        return false;
    }
}

// False means only that the save dialog was cancelled; a write that fails throws instead.
bool TLumoKPVMain::SaveDocument() {
    const std::string Cale = BancaDeDate().NumeFisier();
    if (Cale.empty())
        return SaveDocumentAs();
    Salveaza(Cale);
    return true;
}

bool TLumoKPVMain::SaveDocumentAs() {
    const std::string Cale = DialoguriFisier_.Salvare ? DialoguriFisier_.Salvare(this) : AlegeFisier(this, true);
    if (Cale.empty())
        return false;
    // The name and title change only after the write has succeeded. If it throws, the bank keeps
    // its former name and the next save goes to the former file.
    Salveaza(Cale);
    BancaDeDate().SetNumeFisier(Cale);
    setWindowTitle(NumeFaraFolder(Cale));
    return true;
}

void TLumoKPVMain::Nou1Click() {
    if (!CanCloseDocument())
        return;
    NewDocument();
    RefreshUnitsAndMenus(false);
}

void TLumoKPVMain::Deschide1Click() {
    if (!CanCloseDocument())
        return;
    // The file is chosen before anything is emptied, so cancelling the dialog leaves the current
    // statement open.
    const std::string Cale = DialoguriFisier_.Deschidere ? DialoguriFisier_.Deschidere(this) : AlegeFisier(this, false);
    if (Cale.empty())
        return;
    // From here on the previous statement is gone, even if the load below fails. That is why
    // CanCloseDocument has to come first.
    NewDocument();
    try {
        BancaDeDate().IncarcaDinFisier(Cale);
    } catch (...) {
        // No command of the previous statement may stay on screen under the error.
        RefreshUnitsAndMenus(false);
        // Passed on so that the command ends with its error; the file name and the title below are
        // then never set from the failed file.
        throw;
    }
    BancaDeDate().SetNumeFisier(Cale);
    setWindowTitle(NumeFaraFolder(Cale));
    RefreshUnitsAndMenus(false);
}

// ---- Autosave

void TLumoKPVMain::AutoSaveTick() {
    // Runs once for each value written, and time is looked at only here: without edits no autosave
    // happens, however long the window stays open.
    ++ContorEditari_;
    const QDateTime Acum = Ceas_();
    // Either limit is enough. The tick that brings the count to AutosaveEditari + 1 goes on, and
    // so does the first one that comes AutosaveMinute * 60 seconds or more after the last round.
    if (ContorEditari_ <= AutosaveEditari && UltimaSalvare_.secsTo(Acum) < AutosaveMinute * 60)
        return;
    // Both are reset before the save is tried. A save that fails is therefore tried again after a
    // full new round and not at the very next edit, which would show the error on each value
    // typed.
    ContorEditari_ = 0;
    UltimaSalvare_ = Acum;
    TBancaDeDate& Banca = BancaDeDate();
    // Autosave works only for profiles with a default file; for the others the round simply starts
    // over.
    if (Profil_.NumeFisierImplicit.empty() || Banca.NumeFisier().empty())
        return;
    try {
        // The copies come before the file is overwritten; if making them throws, the file itself
        // is left as it was. The error is shown here and does not reach the screen that wrote the
        // value.
        Banca.SalveazaCopiiDeSiguranta(Banca.NumeFisier(), Acum);
        Salveaza(Banca.NumeFisier());
    } catch (const std::exception& Eroare) {
        ArataEroarea(Eroare);
    }
}

// ---- Transmissions

int TLumoKPVMain::VerificaToateUnitatile() {
    // Checks every formula for each unit in turn and returns the error count read after the last
    // one: 3 units and 40 formulas make 120 checks. The formulas are checked against the bank's
    // current unit, so the loop has to move it.
    TBancaDeDate& Banca = BancaDeDate();
    TValideazaFormule Validare(&Banca);
    Validare.SetInLucru(true);
    TUnitate* const Anterioara = Banca.UnitateCurenta();
    // Puts the user's current unit back when the method is left, also when a check throws.
    struct TRestaurare {
        TBancaDeDate& Banca;
        TUnitate* Unitate;
        ~TRestaurare() { Banca.SetUnitateCurenta(Unitate); }
    } Restaurare{Banca, Anterioara};
    for (TUnitate& Unitate : Banca.Unitati()) {
        Banca.SetUnitateCurenta(&Unitate);
        for (int I = 0; I < Validare.NumarFormule(); ++I)
            Validare.VerificaFormula(I);
    }
    return Validare.NumarErori();
}

void TLumoKPVMain::Copiazapedischeta1Click() {
    // The copy is of the file: what is on screen is saved into it first.
    if (!SaveDocument())
        return;
    // The question is asked only when there are errors, and any answer but Yes ends the command.
    if (VerificaToateUnitatile() != 0 &&
        Mesaje().Ask("Exista erori la corelatii!\r\nSigur doriti sa transferati situatiile financiare pe discheta, "
                     "ignorand corelatiile eronate?",
                     TMessageKind::Warning, ButtonYes | ButtonNo) != ResultYes)
        return;
    // Read after SaveDocument, because a statement that had no name until now gets it there. The
    // copy keeps the file's name without its folder.
    const std::string Sursa = BancaDeDate().NumeFisier();
    CopyFileToDiskette(Sursa, JoinPath(DisketteFolder(), NumeFaraFolder(Sursa).toStdString()), Mesaje());
}

void TLumoKPVMain::ransmitebazadedateprineMail1Click() {
    if (VerificaToateUnitatile() != 0 &&
        Mesaje().Ask("Exista erori la corelatii!\r\nSigur doriti sa transmiteti situatiile financiare prin eMail, "
                     "ignorand corelatiile eronate?",
                     TMessageKind::Warning, ButtonYes | ButtonNo) != ResultYes)
        return;
    // A hook that has not been set is skipped, and the command ends after the check.
    if (CarligeLumoKPV().TransmiteBazaDeDate)
        CarligeLumoKPV().TransmiteBazaDeDate(this);
}

void TLumoKPVMain::Preluaresituatiifinanciaredindischetapentrufinante1Click() {
    Mesaje().Ask("Aceasta comanda este disponibila exclusiv pentru centralizare la finante la judet\n\r",
                 TMessageKind::Information, ButtonOk);
}

void TLumoKPVMain::ransmiteunmesajcatreBrevokSOFT1Click() {
    if (CarligeLumoKPV().TransmiteMesaj)
        CarligeLumoKPV().TransmiteMesaj(this);
}

void TLumoKPVMain::Existaoversiunemainouaaprogramului1Click() {
    // The statement is settled before the version check, since the check may end in closing the
    // window. The question about saving therefore comes even when no hook is set.
    if (!CanCloseDocument() || !CarligeLumoKPV().VerificaVersiune)
        return;
    if (CarligeLumoKPV().VerificaVersiune(this) == ResultAbort)
        close();
}

// ---- Units and dialogs

void TLumoKPVMain::Adaugaunitate1Click() {
    TBancaDeDate& Banca = BancaDeDate();
    // Without a list of fiscal codes the unit is typed in freely, and it is added only after the
    // dialog is accepted. With a list, the dialog works on the bank itself and is handed the
    // refresh as a callback, so none follows exec().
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
    if (Mesaje().Ask("Sigur doriti sa rotunjiti toate valorile din program?", TMessageKind::Confirmation,
                     ButtonYes | ButtonNo) != ResultYes)
        return;
    TRotunjireCorelatii Dialog(this);
    // The dialog shows its messages through the window's service, so a replacement given to
    // SetMesaje reaches it too.
    Dialog.SetMesaje(&Mesaje());
    Dialog.exec();
}

void TLumoKPVMain::ArataValidare() {
    TFormValideazaFormule Dialog(this);
    Dialog.SetMesaje(&Mesaje());
    Dialog.exec();
}

// The dialog edits values of its own: DinUnitate fills them, and InUnitate writes them back only
// on acceptance. After a cancel the unit is unchanged and the result is false.
bool TLumoKPVMain::EditeazaAntet(TUnitate& Unitate) {
    TEdUnitate Dialog(this);
    Dialog.DinUnitate(Unitate);
    // When the profile brings a list of fiscal codes, these two fields can be seen but not
    // changed.
    if (!Profil_.ListaCodFiscal.empty()) {
        Dialog.Edit1()->setEnabled(false);
        Dialog.Edit2()->setEnabled(false);
    }
    if (Dialog.exec() != QDialog::Accepted)
        return false;
    Dialog.InUnitate(Unitate);
    return true;
}

bool TLumoKPVMain::AlegeClasificatieFunctionala(const TClasificatiiBuget& Clasificari, std::string& Sursa,
                                                std::string& Cod) {
    // The qualifier is needed: the bare name would find this method again and recurse without end.
    return kpv::AlegeClasificatieFunctionala(Clasificari, Sursa, Cod);
}

// The caption shows the import's progress and keeps its last text. What the user types
// meanwhile reaches the tables after the import, not in its middle.
void TLumoKPVMain::ImportaBalantaDinFisier() {
    // Lives until the method returns or throws, so it covers the processEvents calls made during
    // the import.
    const TRetinereIntrare Retinere;
    try {
        ImportaExportulContabil(
            BancaDeDate(), Mesaje(),
            [this](const std::string& Text) {
                setWindowTitle(QString::fromStdString(Text));
                // The import runs in the main thread; without this the new caption would not be
                // painted until it had finished.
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
        // The repaint does not settle the failure: the command still ends with the import's error.
        throw;
    }
}

// Left to the LOT export; nothing until it is plugged in.
void TLumoKPVMain::ArataExportLOT() {
    if (CarligeLumoKPV().ExportLOT)
        CarligeLumoKPV().ExportLOT(this);
}

} // namespace kpv
