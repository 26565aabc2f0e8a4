#include "print/continuous/TQtPrinterSystem.h"

#include "print/continuous/TQPainterCanvas.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>

namespace kpv::print {

namespace {

const QString kPdfPrinter = QStringLiteral("PDF");

} // namespace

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

TQtPrinterSystem::TQtPrinterSystem(std::function<QString(int)> pdfJobFile) : m_pdfJobFile(std::move(pdfJobFile)) {}

std::optional<std::vector<TPrinterEntry>> TQtPrinterSystem::DefaultPrinterRecords() { return std::nullopt; }

std::vector<TPrinterEntry> TQtPrinterSystem::LocalPrinters() {
    if (m_pdfJobFile)
        return {TPrinterEntry{kPdfPrinter, kPdfPrinter, true}};
    std::vector<TPrinterEntry> printers;
    for (const QPrinterInfo& info : QPrinterInfo::availablePrinters())
        printers.push_back({info.printerName(), info.makeAndModel(), info.isDefault()});
    return printers;
}

std::optional<QString> TQtPrinterSystem::SystemDefaultPrinter() {
    const QString name = m_pdfJobFile ? kPdfPrinter : QPrinterInfo::defaultPrinterName();
    if (name.isEmpty())
        return std::nullopt;
    return name;
}

std::unique_ptr<IPrinterCanvas> TQtPrinterSystem::CreateInformationContext(const TPrinterEntry& printer,
                                                                           const TDeviceMode& mode) {
    return CreateDeviceContext(printer, mode);
}

std::unique_ptr<IPrinterCanvas> TQtPrinterSystem::CreateDeviceContext(const TPrinterEntry& printer,
                                                                      const TDeviceMode& mode) {
    std::unique_ptr<QPrinter> qprinter;
    QSizeF ownPage(210, 297);
    if (m_pdfJobFile) {
        qprinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
        qprinter->setOutputFormat(QPrinter::PdfFormat);
    } else {
        const QPrinterInfo info = QPrinterInfo::printerInfo(printer.Name);
        if (info.isNull())
            return nullptr;
        qprinter = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
        if (!qprinter->isValid())
            return nullptr;
        if (info.defaultPageSize().isValid())
            ownPage = info.defaultPageSize().size(QPageSize::Millimeter);
    }
    if (mode.PrintQuality)
        qprinter->setResolution(ResolutionForQuality(*mode.PrintQuality));
    else if (m_pdfJobFile)
        qprinter->setResolution(300);

    QPageSize page;
    if (mode.PaperSize == TDeviceMode::PaperA4)
        page = QPageSize(QPageSize::A4);
    else if (mode.PaperSize == TDeviceMode::PaperA3)
        page = QPageSize(QPageSize::A3);
    else {
        const double length = mode.PaperLength > 0 ? mode.PaperLength / 10.0 : ownPage.height();
        page = QPageSize(QSizeF(mode.PaperWidth / 10.0, length), QPageSize::Millimeter, QString(),
                         QPageSize::ExactMatch);
    }
    if (!page.isValid())
        return nullptr;
    const QPageLayout layout(page, mode.Landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(),
                             QPageLayout::Millimeter);
    if (!qprinter->setPageLayout(layout))
        return nullptr;
    if (mode.Monochrome)
        qprinter->setColorMode(QPrinter::GrayScale);
    std::function<QString()> jobFile;
    if (m_pdfJobFile)
        jobFile = [this] { return m_pdfJobFile(m_jobs++); };
    return std::make_unique<TQPainterCanvas>(std::move(qprinter), std::move(jobFile));
}

} // namespace kpv::print
