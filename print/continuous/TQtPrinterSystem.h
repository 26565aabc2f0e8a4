#pragma once
// The system's printers through QPrinterInfo, and contexts through QPrinter. A device mode
// becomes the QPrinter's settings: A4 or A3, or a page of the paper's width and length (a
// length of 0 takes the printer's own page length), the orientation, grey scale, and the print
// quality as a resolution (positive: dots per inch; the negative quality codes by
// ResolutionForQuality).
//
// With a job-file function the system has one printer, "PDF", and every job becomes the PDF
// file that the function names for it (0, 1, ... in order).
#include "print/continuous/IPrinterSystem.h"

#include <functional>

namespace kpv::print {

// Dots per inch for a print quality: a positive value as is; -1 draft 120, -2 low 180,
// -3 medium 240, -4 high 360; any other 180.
int ResolutionForQuality(int quality);

class TQtPrinterSystem : public IPrinterSystem {
public:
    explicit TQtPrinterSystem(std::function<QString(int job)> pdfJobFile = {});

    std::optional<std::vector<TPrinterEntry>> DefaultPrinterRecords() override;
    std::vector<TPrinterEntry> LocalPrinters() override;
    std::optional<QString> SystemDefaultPrinter() override;
    std::unique_ptr<IPrinterCanvas> CreateInformationContext(const TPrinterEntry& printer,
                                                             const TDeviceMode& mode) override;
    std::unique_ptr<IPrinterCanvas> CreateDeviceContext(const TPrinterEntry& printer,
                                                        const TDeviceMode& mode) override;

private:
    std::function<QString(int)> m_pdfJobFile;
    int m_jobs = 0;
};

} // namespace kpv::print
