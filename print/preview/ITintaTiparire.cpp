/*
 * Supplies the system's printers through Qt and wraps them in the PDF destination, which adds its
 * own entry and passes the other calls on.
 */
#include "print/preview/ITintaTiparire.h"

#include "print/preview/TDestinatiePdf.h"

#include <QPrinter>
#include <QPrinterInfo>

namespace kpv {
namespace {

class TTintaSistem : public ITintaTiparire {
public:
    QStringList Imprimante() override { return QPrinterInfo::availablePrinterNames(); }
    int ImprimantaCurenta() override {
        // indexOf gives -1 when the default name is empty or not in the list.
        return static_cast<int>(Imprimante().indexOf(QPrinterInfo::defaultPrinterName()));
    }
    std::unique_ptr<QPrinter> Imprimanta(const QString& Nume) override {
        return std::make_unique<QPrinter>(QPrinterInfo::printerInfo(Nume), QPrinter::HighResolution);
    }
};

} // namespace

std::unique_ptr<ITintaTiparire> CreeazaTintaSistem() {
    return std::make_unique<TDestinatiePdf>(std::make_unique<TTintaSistem>());
}

} // namespace kpv
