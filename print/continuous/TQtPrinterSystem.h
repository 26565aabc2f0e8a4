#pragma once
// The printers of a print target (ITintaTiparire: the system's printers and the PDF file, or
// PDF files in tests) and contexts on them. The target's current printer is the system's
// default one. A device mode becomes the QPrinter's settings: A4 or A3, or a page of the
// paper's width and length (a length of 0 takes the printer's own page length), the
// orientation, grey scale, and the print quality as a resolution (positive: dots per inch;
// the negative quality codes by ResolutionForQuality). Every job asks the target for a
// printer object of its own, except on a printer whose jobs belong in one document (the
// PDF file): the jobs of one print, on all contexts made here, go into one document there,
// ended when the next print is prepared or this object goes.
#include "print/continuous/IPrinterSystem.h"

#include <memory>

class QPrinter;

namespace kpv {
class ITintaTiparire;
}

namespace kpv {

class TSharedDocument;

// Dots per inch for a print quality: a positive value as is; -1 draft 120, -2 low 180,
// -3 medium 240, -4 high 360; any other 180.
int ResolutionForQuality(int Quality);

// Sets printer up for mode; false when the printer refuses the page.
bool ApplyDeviceMode(QPrinter& Printer, const TDeviceMode& Mode);

class TQtPrinterSystem : public IPrinterSystem {
public:
    explicit TQtPrinterSystem(ITintaTiparire& Target);
    ~TQtPrinterSystem() override;

    std::optional<std::vector<TPrinterEntry>> DefaultPrinterRecords() override;
    std::vector<TPrinterEntry> LocalPrinters() override;
    std::optional<QString> SystemDefaultPrinter() override;
    std::unique_ptr<IPrinterCanvas> CreateInformationContext(const TPrinterEntry& Printer,
                                                             const TDeviceMode& Mode) override;
    std::unique_ptr<IPrinterCanvas> CreateDeviceContext(const TPrinterEntry& Printer, const TDeviceMode& Mode) override;
    bool PrepareJobs(const TPrinterEntry& Printer, const QString& Title) override;

private:
    ITintaTiparire& Target_;
    std::shared_ptr<TSharedDocument> Document_;
};

} // namespace kpv
