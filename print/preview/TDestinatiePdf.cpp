/*
 * Adds a PDF file to another target's printer list and tells the two apart by the entry's name.
 * Calls for any other name go to the wrapped target unchanged. For the PDF entry
 * PregatesteTiparirea must run before Imprimanta, since it asks for the file name that the printer
 * object then writes to.
 */
#include "print/preview/TDestinatiePdf.h"

#include "core/servicii/TServicii.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPrinter>
#include <QStandardPaths>

namespace kpv {
namespace {

// Kept with the program's services rather than in TDestinatiePdf, so the folder outlasts any one
// target.
struct TDosarPdf final : TServicii::TParte {
    QString Dosar;
};

QString& DosarulAlesUltima() { return Servicii().Parte<TDosarPdf>().Dosar; }

QString DosarPropus() {
    // The remembered folder may have been removed since; then the documents folder is proposed, or
    // the home folder if that is missing too.
    if (!DosarulAlesUltima().isEmpty() && QFileInfo(DosarulAlesUltima()).isDir())
        return DosarulAlesUltima();
    const QString Documente = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileInfo(Documente).isDir() ? Documente : QDir::homePath();
}

} // namespace

TDestinatiePdf::TDestinatiePdf(std::unique_ptr<ITintaTiparire> Imprimante) : Imprimante_(std::move(Imprimante)) {}

QStringList TDestinatiePdf::Imprimante() { return Imprimante_->Imprimante() << QString::fromLatin1(NumeFisierPdf); }

int TDestinatiePdf::ImprimantaCurenta() {
    // The PDF entry comes last, so the wrapped target's positions stay valid; with no printers it
    // stands alone at 0.
    const int Sistem = static_cast<int>(Imprimante_->Imprimante().size());
    return Sistem == 0 ? 0 : Imprimante_->ImprimantaCurenta();
}

std::unique_ptr<QPrinter> TDestinatiePdf::Imprimanta(const QString& Nume) {
    if (!LucrariIntrUnDocument(Nume))
        return Imprimante_->Imprimanta(Nume);
    auto Printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    Printer->setOutputFormat(QPrinter::PdfFormat);
    Printer->setOutputFileName(Fisier_);
    return Printer;
}

bool TDestinatiePdf::PregatesteTiparirea(const QString& Nume, const QString& Titlu) {
    if (!LucrariIntrUnDocument(Nume))
        return Imprimante_->PregatesteTiparirea(Nume, Titlu);
    const QString Ales = AlegeFisierPdf(Titlu);
    // Giving up leaves Fisier_ with the name from the print before.
    if (Ales.isEmpty())
        return false;
    Fisier_ = Ales;
    return true;
}

bool TDestinatiePdf::LucrariIntrUnDocument(const QString& Nume) { return Nume == QLatin1String(NumeFisierPdf); }

QString AlegeFisierPdf(const QString& Titlu) {
    QWidget* Parinte =
        QApplication::activeModalWidget() ? QApplication::activeModalWidget() : QApplication::activeWindow();
    QFileDialog Dialog(Parinte, QStringLiteral("Tiparire in fisier PDF"));
    Dialog.setAcceptMode(QFileDialog::AcceptSave);
    Dialog.setFileMode(QFileDialog::AnyFile);
    // Linux tells the two cases apart.
    Dialog.setNameFilter(QStringLiteral("Fisiere PDF (*.pdf *.PDF)"));
    Dialog.setDefaultSuffix(QStringLiteral("pdf"));
    Dialog.setDirectory(DosarPropus());
    Dialog.selectFile(Titlu + QStringLiteral(".pdf"));
    if (Dialog.exec() != QDialog::Accepted || Dialog.selectedFiles().isEmpty())
        return {};
    const QString Fisier = CuExtensiaPdf(Dialog.selectedFiles().first());
    DosarulAlesUltima() = QFileInfo(Fisier).absolutePath();
    return Fisier;
}

QString CuExtensiaPdf(const QString& Nume) {
    // "raport" and "raport.txt" become "raport.pdf" and "raport.txt.pdf", while "raport.PDF" stays
    // as it is.
    return Nume.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive) ? Nume : Nume + QStringLiteral(".pdf");
}

} // namespace kpv
