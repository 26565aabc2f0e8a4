#pragma once
// A PDF file as a printer beside the printers of another target: listed after them as
// "Fisier PDF", and the current printer when the other target has none. Before a print on
// it the user names the file in a save-file dialog; every job of that print writes into it.
#include "print/preview/ITintaTiparire.h"

namespace kpv {

inline constexpr const char* NumeFisierPdf = "Fisier PDF";

class TDestinatiePdf : public ITintaTiparire {
public:
    explicit TDestinatiePdf(std::unique_ptr<ITintaTiparire> Imprimante);

    QStringList Imprimante() override;
    int ImprimantaCurenta() override;
    std::unique_ptr<QPrinter> Imprimanta(const QString& Nume) override;
    bool PregatesteTiparirea(const QString& Nume, const QString& Titlu) override;
    bool LucrariIntrUnDocument(const QString& Nume) override;

    // The file of the print prepared last; empty before the first.
    const QString& Fisier() const { return Fisier_; }

private:
    std::unique_ptr<ITintaTiparire> Imprimante_;
    QString Fisier_;
};

// The save-file dialog of the PDF destination, modal over the active window: proposes
// "<Titlu>.pdf" in the folder of the file chosen last (at first the user's documents
// folder). Returns the file with ".pdf" added when its name does not end so, or empty when
// the user gives up.
QString AlegeFisierPdf(const QString& Titlu);

// Nume with ".pdf" appended unless it ends in ".pdf" (any letter case).
QString CuExtensiaPdf(const QString& Nume);

} // namespace kpv
