#pragma once
// The printers the system knows and the contexts it makes for them: the spooler's lists and
// default printer for choosing one (PrinterInfo), and information or device contexts made
// from a device mode. The program's implementation is TQtPrinterSystem (QPrinterInfo,
// QPrinter); tests use fakes.
#include "print/continuous/IPrinterCanvas.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace kpv {

struct TPrinterEntry {
    QString Name;
    QString Driver;
    bool DefaultAttribute = false; // the spooler marks it as the default printer
};

// What a print job asks of the paper. Sizes are in tenths of a millimetre, width across the
// feed and length along it, before the orientation turns them.
struct TDeviceMode {
    enum TPaper { PaperA3 = 8, PaperA4 = 9, PaperUser = 256 };
    int PaperSize = PaperUser;
    bool Landscape = true;
    int PaperWidth = 0;
    int PaperLength = 0;             // 0: the printer's own page length
    std::optional<int> PrintQuality; // positive dots per inch or a negative quality code
    bool Monochrome = true;
    friend bool operator==(const TDeviceMode&, const TDeviceMode&) = default;
};

class IPrinterSystem {
public:
    virtual ~IPrinterSystem() = default;

    // The default printer's records where the system answers that question directly
    // (nullopt where it does not, which sends the caller to the local list).
    virtual std::optional<std::vector<TPrinterEntry>> DefaultPrinterRecords() = 0;
    // The local printers in the system's order.
    virtual std::vector<TPrinterEntry> LocalPrinters() = 0;
    // The name of the system's default printer; nullopt when it names none.
    virtual std::optional<QString> SystemDefaultPrinter() = 0;

    // A context for measuring only (nullptr when it cannot be made).
    virtual std::unique_ptr<IPrinterCanvas> CreateInformationContext(const TPrinterEntry& Printer,
                                                                     const TDeviceMode& Mode) = 0;
    // A context to print on (nullptr when it cannot be made).
    virtual std::unique_ptr<IPrinterCanvas> CreateDeviceContext(const TPrinterEntry& Printer,
                                                                const TDeviceMode& Mode) = 0;
    // Called once before the jobs of one print on printer (title names them): a destination
    // that needs more (a file's name) asks for it. False when the user gives up.
    virtual bool PrepareJobs(const TPrinterEntry& Printer, const QString& Title) { return true; }
};

} // namespace kpv
