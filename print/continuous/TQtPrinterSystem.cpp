#include "print/continuous/TQtPrinterSystem.h"

#include "print/continuous/TQPainterCanvas.h"
#include "print/preview/ITintaTiparire.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>

namespace kpv::print {

int ResolutionForQuality(int quality) {
    switch (quality) {
    case -1:
        return 120;
    case -3:
        return 240;
    case -4:
        return 360;
    default:
        return quality > 0 ? quality : 180;
    }
}

bool ApplyDeviceMode(QPrinter& printer, const TDeviceMode& mode) {
    if (mode.PrintQuality)
        printer.setResolution(ResolutionForQuality(*mode.PrintQuality));
    QPageSize page;
    if (mode.PaperSize == TDeviceMode::PaperA4) {
        page = QPageSize(QPageSize::A4);
    } else if (mode.PaperSize == TDeviceMode::PaperA3) {
        page = QPageSize(QPageSize::A3);
    } else {
        double length = mode.PaperLength / 10.0;
        if (mode.PaperLength <= 0) {
            const QPageSize own = QPrinterInfo::printerInfo(printer.printerName()).defaultPageSize();
            length = own.isValid() ? own.size(QPageSize::Millimeter).height() : 297.0;
        }
        page = QPageSize(QSizeF(mode.PaperWidth / 10.0, length), QPageSize::Millimeter, QString(),
                         QPageSize::ExactMatch);
    }
    if (!page.isValid())
        return false;
    const QPageLayout layout(page, mode.Landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(),
                             QPageLayout::Millimeter);
    if (!printer.setPageLayout(layout))
        return false;
    if (mode.Monochrome)
        printer.setColorMode(QPrinter::GrayScale);
    return true;
}

TQtPrinterSystem::TQtPrinterSystem(ITintaTiparire& target) : Target_(target) {}

TQtPrinterSystem::~TQtPrinterSystem() = default;

std::optional<std::vector<TPrinterEntry>> TQtPrinterSystem::DefaultPrinterRecords() { return std::nullopt; }

std::vector<TPrinterEntry> TQtPrinterSystem::LocalPrinters() {
    std::vector<TPrinterEntry> printers;
    for (const QString& name : Target_.Imprimante())
        printers.push_back({name, name, false});
    return printers;
}

std::optional<QString> TQtPrinterSystem::SystemDefaultPrinter() {
    const QStringList names = Target_.Imprimante();
    const int current = Target_.ImprimantaCurenta();
    if (current < 0 || current >= names.size())
        return std::nullopt;
    return names[current];
}

std::unique_ptr<IPrinterCanvas> TQtPrinterSystem::CreateInformationContext(const TPrinterEntry& printer,
                                                                           const TDeviceMode& mode) {
    return CreateDeviceContext(printer, mode);
}

std::unique_ptr<IPrinterCanvas> TQtPrinterSystem::CreateDeviceContext(const TPrinterEntry& printer,
                                                                      const TDeviceMode& mode) {
    auto make = [this, name = printer.Name, mode]() -> std::unique_ptr<QPrinter> {
        std::unique_ptr<QPrinter> qprinter = Target_.Imprimanta(name);
        if (!qprinter || !qprinter->isValid() || !ApplyDeviceMode(*qprinter, mode))
            return nullptr;
        return qprinter;
    };
    std::unique_ptr<QPrinter> first = make();
    if (!first)
        return nullptr;
    std::shared_ptr<TSharedDocument> shared;
    if (Target_.LucrariIntrUnDocument(printer.Name)) {
        if (!Document_)
            Document_ = std::make_shared<TSharedDocument>([this, name = printer.Name] { return Target_.Imprimanta(name); });
        shared = Document_;
    }
    return std::make_unique<TQPainterCanvas>(std::move(first), make, std::move(shared));
}

bool TQtPrinterSystem::PrepareJobs(const TPrinterEntry& printer, const QString& title) {
    if (Document_)
        Document_->End();
    return Target_.PregatesteTiparirea(printer.Name, title);
}

} // namespace kpv::print
