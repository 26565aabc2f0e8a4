/*
 * Carries the current statement through start-up, closing, replacing, saving and autosave, working
 * on the bank that BancaDeDate() returns at each call. Nou and Deschide pass through
 * CanCloseDocument before DocumentNou drops anything, and the saving paths meet in Salveaza. The
 * file name kept in the bank steers them: empty means SaveDocument must ask for a path and the
 * silent saves are skipped. Numeste sets that name together with the window caption, after the
 * load or save it belongs to has succeeded.
 */
#include "ui/main/TViataDocumentului.h"

#include "core/bank/TBancaDeDate.h"
#include "core/filesystem/AppPaths.h"
#include "core/interaction/DialogService.h"
#include "core/params/ParametriPI.h"
#include "ui/profile/TResurseCoBrand.h"

#include <QFileDialog>
#include <QFileInfo>

namespace kpv {

namespace {

const char* const ExtensieFisier = "kpv106";
const char* const FiltruFisier = "Arhiva dare de seama Trim 1 - 2006 (*.kpv106 *.KPV106)";

// Returns an empty string on cancel, which the callers take as "do nothing". The default suffix
// completes a name typed without one, so "dare" becomes "dare.kpv106".
std::string AlegeFisier(QWidget* Parinte, bool Salvare) {
    QFileDialog Dialog(Parinte);
    Dialog.setNameFilter(QString::fromLatin1(FiltruFisier));
    Dialog.setDefaultSuffix(QString::fromLatin1(ExtensieFisier));
    Dialog.setAcceptMode(Salvare ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    Dialog.setFileMode(Salvare ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (Dialog.exec() != QDialog::Accepted || Dialog.selectedFiles().isEmpty())
        return {};
    return Dialog.selectedFiles().first().toStdString();
}

} // namespace

TViataDocumentului::TViataDocumentului(TResurseCoBrand& Profil, TLegaturi Legaturi)
    : Profil_(Profil), L_(std::move(Legaturi)), Ceas_([] { return QDateTime::currentDateTime(); }) {}

void TViataDocumentului::Porneste() {
    // Set before any loading, so that AutoSaveTick measures from a valid time even when the
    // start-up file fails.
    UltimaSalvare_ = Ceas_();
    ContorEditari_ = 0;
    try {
        // A ".pi" statement that fails to load does not fall back to the profile's default file.
        // Errors raised by FisierBazaDinPI itself reach the outer catch.
        const std::string DinPI = FisierBazaDinPI();
        if (!DinPI.empty()) {
            if (IncarcaLaPornire(DinPI)) {
                L_.Reimprospateaza();
                L_.Fereastra->setWindowTitle(QString::fromStdString(DinPI));
            }
        } else if (!Profil_.NumeFisierImplicit.empty()) {
            // For the default name "KPVDB" this gives KPVDB.kpv106 in the data folder.
            const std::string Cale = JoinPath(DataDir(), Profil_.NumeFisierImplicit + "." + ExtensieFisier);
            const bool Exista = QFileInfo::exists(QString::fromStdString(Cale));
            if (!Exista)
                BancaDeDate().SetNumeFisier(Cale); // the first close writes it there
            // A missing file skips the load through the short circuit. After a failed load nothing
            // is refreshed here, since IncarcaLaPornire has already done it.
            if (!Exista || IncarcaLaPornire(Cale))
                L_.Reimprospateaza();
        }
    } catch (const std::exception& Eroare) {
        L_.Mesaje().Ask(Eroare.what(), TMessageKind::Error, ButtonOk);
    }
}

bool TViataDocumentului::IncarcaLaPornire(const std::string& Cale) {
    try {
        BancaDeDate().IncarcaDinFisier(Cale);
    } catch (const std::exception& Eroare) {
        // What was read is dropped and no file name is kept, so that nothing saves the
        // half-read statement over the file.
        ReseteazaBancaDeDate();
        L_.Reimprospateaza();
        L_.Mesaje().Ask("Fisierul \"" + Cale + "\" nu a putut fi deschis:\r\n" + Eroare.what(), TMessageKind::Error,
                        ButtonOk);
        return false;
    }
    // The name is given only after a complete load; the silent saves write to whatever name the
    // bank holds.
    BancaDeDate().SetNumeFisier(Cale);
    return true;
}

void TViataDocumentului::Salveaza(const std::string& Cale) { BancaDeDate().SalveazaInFisier(Cale); }

void TViataDocumentului::Numeste(const std::string& Cale) {
    BancaDeDate().SetNumeFisier(Cale);
    L_.Fereastra->setWindowTitle(QFileInfo(QString::fromStdString(Cale)).fileName());
}

// An exception from the silent save leaves through the caller, so Nou and Deschide stop before the
// statement is dropped. The question is asked only if the bank still reports changes after that
// save.
bool TViataDocumentului::CanCloseDocument() {
    TBancaDeDate& Banca = BancaDeDate();
    if (!Profil_.NumeFisierImplicit.empty() && !Banca.NumeFisier().empty())
        Salveaza(Banca.NumeFisier());
    if (!Banca.Modificat())
        return true;
    switch (L_.Mesaje().Ask("Documentul a fost modificat.\r\nDoriti sa salvati documentul inainte de a-l inchide?",
                            TMessageKind::Warning, ButtonYes | ButtonNo | ButtonCancel)) {
    case ResultYes:
        // Cancelling the file dialog gives false here, which keeps the statement open.
        return SaveDocument();
    case ResultNo:
        return true;
    default:
        return false;
    }
}

bool TViataDocumentului::SaveDocument() {
    const std::string Cale = BancaDeDate().NumeFisier();
    if (Cale.empty())
        return SaveDocumentAs();
    Salveaza(Cale);
    return true;
}

bool TViataDocumentului::SaveDocumentAs() {
    const std::string Cale =
        DialoguriFisier_.Salvare ? DialoguriFisier_.Salvare(L_.Fereastra) : AlegeFisier(L_.Fereastra, true);
    if (Cale.empty())
        return false;
    // Saved before it is named: if the write throws, the statement keeps its earlier name and
    // caption.
    Salveaza(Cale);
    Numeste(Cale);
    return true;
}

void TViataDocumentului::Nou() {
    if (!CanCloseDocument())
        return;
    L_.DocumentNou();
    L_.Reimprospateaza();
}

void TViataDocumentului::Deschide() {
    if (!CanCloseDocument())
        return;
    const std::string Cale =
        DialoguriFisier_.Deschidere ? DialoguriFisier_.Deschidere(L_.Fereastra) : AlegeFisier(L_.Fereastra, false);
    if (Cale.empty())
        return;
    // Reached only once a path is chosen, so cancelling the dialog leaves the present statement
    // untouched.
    L_.DocumentNou();
    try {
        BancaDeDate().IncarcaDinFisier(Cale);
    } catch (...) {
        // No command of the previous statement may stay on screen under the error.
        L_.Reimprospateaza();
        throw;
    }
    Numeste(Cale);
    L_.Reimprospateaza();
}

void TViataDocumentului::AutoSaveTick() {
    ++ContorEditari_;
    const QDateTime Acum = Ceas_();
    // With 50 edits in under 600 seconds nothing happens; the 51st goes on, and so does a 3rd edit
    // made 600 seconds after the last start of the clock.
    if (ContorEditari_ <= AutosaveEditari && UltimaSalvare_.secsTo(Acum) < AutosaveMinute * 60)
        return;
    // Both restart before the save is tried, so a failing save is not repeated, with its message,
    // at the very next edit.
    ContorEditari_ = 0;
    UltimaSalvare_ = Acum;
    TBancaDeDate& Banca = BancaDeDate();
    if (Profil_.NumeFisierImplicit.empty() || Banca.NumeFisier().empty())
        return;
    try {
        Banca.SalveazaCopiiDeSiguranta(Banca.NumeFisier(), Acum);
        Salveaza(Banca.NumeFisier());
    } catch (const std::exception& Eroare) {
        L_.Mesaje().Ask(Eroare.what(), TMessageKind::Error, ButtonOk);
    }
}

} // namespace kpv
