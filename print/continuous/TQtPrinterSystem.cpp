/*
 * Supplies printer names and drawing canvases from a print target. A canvas request makes a
 * printer object, applies the paper, quality and colour mode, and wraps it together with a maker
 * for the printers of later jobs. When the target wants all jobs in one document, the canvases
 * share one document object held here. PrepareJobs closes that document, so it belongs before the
 * jobs of a new print.
 */
#include "print/continuous/TQtPrinterSystem.h"

#include "print/continuous/TQPainterCanvas.h"
#include "print/preview/ITintaTiparire.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>

namespace kpv {

int ResolutionForQuality(int Quality) {
    switch (Quality) {
    case -1:
        return 120;
    case -3:
        return 240;
    case -4:
        return 360;
    // Positive values are taken as dots per inch, so 300 stays 300; 0 and the remaining negative
    // codes, such as -2, give 180.
    default:
        return Quality > 0 ? Quality : 180;
    }
}

bool ApplyDeviceMode(QPrinter& Printer, const TDeviceMode& Mode) {
    if (Mode.PrintQuality)
        Printer.setResolution(ResolutionForQuality(*Mode.PrintQuality));
    QPageSize Page;
    if (Mode.PaperSize == TDeviceMode::PaperA4) {
        Page = QPageSize(QPageSize::A4);
    } else if (Mode.PaperSize == TDeviceMode::PaperA3) {
        Page = QPageSize(QPageSize::A3);
    } else {
        // Lengths are in tenths of a millimetre: 2970 means 297 mm. A length of 0 or less takes
        // the height of the printer's default page, or 297 mm when that is unknown.
        double Length = Mode.PaperLength / 10.0;
        if (Mode.PaperLength <= 0) {
            const QPageSize Own = QPrinterInfo::printerInfo(Printer.printerName()).defaultPageSize();
            Length = Own.isValid() ? Own.size(QPageSize::Millimeter).height() : 297.0;
        }
        Page =
            QPageSize(QSizeF(Mode.PaperWidth / 10.0, Length), QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
    }
    if (!Page.isValid())
        return false;
    const QPageLayout Layout(Page, Mode.Landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(),
                             QPageLayout::Millimeter);
    if (!Printer.setPageLayout(Layout))
        return false;
    if (Mode.Monochrome)
        Printer.setColorMode(QPrinter::GrayScale);
    return true;
}

TQtPrinterSystem::TQtPrinterSystem(ITintaTiparire& Target) : Target_(Target) {}

TQtPrinterSystem::~TQtPrinterSystem() = default;

std::optional<std::vector<TPrinterEntry>> TQtPrinterSystem::DefaultPrinterRecords() { return std::nullopt; }

std::vector<TPrinterEntry> TQtPrinterSystem::LocalPrinters() {
    std::vector<TPrinterEntry> Printers;
    for (const QString& Name : Target_.Imprimante())
        Printers.push_back({Name, Name, false});
    return Printers;
}

std::optional<QString> TQtPrinterSystem::SystemDefaultPrinter() {
    const QStringList Names = Target_.Imprimante();
    const int Current = Target_.ImprimantaCurenta();
    if (Current < 0 || Current >= Names.size())
        return std::nullopt;
    return Names[Current];
}

std::unique_ptr<IPrinterCanvas> TQtPrinterSystem::CreateInformationContext(const TPrinterEntry& Printer,
                                                                           const TDeviceMode& Mode) {
    return CreateDeviceContext(Printer, Mode);
}

std::unique_ptr<IPrinterCanvas> TQtPrinterSystem::CreateDeviceContext(const TPrinterEntry& Printer,
                                                                      const TDeviceMode& Mode) {
    // The name and Mode are captured by copy because the canvas keeps this function for later
    // jobs; the system itself is captured as a pointer, so it must outlive its canvases.
    auto Make = [this, name = Printer.Name, Mode]() -> std::unique_ptr<QPrinter> {
        std::unique_ptr<QPrinter> Qprinter = Target_.Imprimanta(name);
        if (!Qprinter || !Qprinter->isValid() || !ApplyDeviceMode(*Qprinter, Mode))
            return nullptr;
        return Qprinter;
    };
    // Made at once, so an unusable printer or paper is reported by a null result instead of
    // failing at the first job.
    std::unique_ptr<QPrinter> First = Make();
    if (!First)
        return nullptr;
    std::shared_ptr<TSharedDocument> Shared;
    if (Target_.LucrariIntrUnDocument(Printer.Name)) {
        // Created once and reused, so the factory keeps the first printer's name. It applies no
        // device mode, as StartJob copies resolution, colour mode and layout from the job's own
        // printer.
        if (!Document_)
            Document_ =
                std::make_shared<TSharedDocument>([this, name = Printer.Name] { return Target_.Imprimanta(name); });
        Shared = Document_;
    }
    return std::make_unique<TQPainterCanvas>(std::move(First), Make, std::move(Shared));
}

bool TQtPrinterSystem::PrepareJobs(const TPrinterEntry& Printer, const QString& Title) {
    if (Document_)
        Document_->End();
    return Target_.PregatesteTiparirea(Printer.Name, Title);
}

} // namespace kpv
