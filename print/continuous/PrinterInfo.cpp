#include "print/continuous/PrinterInfo.h"

#include "core/interaction/DialogService.h"
#include "core/servicii/TServicii.h"
#include "print/continuous/EPrintFail.h"
#include "print/continuous/PrinterSettings.h"
#include "print/continuous/TCustomFont.h"

#include <array>
#include <stdexcept>

namespace kpv {

namespace {

const QString kGeneral = QStringLiteral("General");
const QString kTimes = QStringLiteral("Times New Roman");
const QString kTahoma = QStringLiteral("Tahoma");

// Per document type 0..4 (5 and 6 print as 0).
constexpr std::array<int, 5> kPaperWidth{3400, 3400, 2100, 2100, 2100};
constexpr std::array<int, 5> kThickPen{7, 7, 3, 3, 3};
constexpr std::array<int, 5> kRowSlots{23, 30, 17, 20, 20};

struct TRezolutieImprimanta final : TServicii::TParte {
    std::optional<int> Rezolutie;
};

std::optional<int>& CachedResolution() { return Servicii().Parte<TRezolutieImprimanta>().Rezolutie; }

} // namespace

void LoadPrinterResolution() {
    auto settings = OpenPrinterSettings();
    settings->beginGroup(kGeneral);
    const QString text = settings->value(QStringLiteral("Resolution")).toString();
    int value = -2;
    try {
        value = ParseDecimal(text);
    } catch (const std::runtime_error&) {
        settings->setValue(QStringLiteral("Resolution"), QStringLiteral("-2"));
    }
    CachedResolution() = value;
}

int PrinterResolution() {
    if (!CachedResolution())
        LoadPrinterResolution();
    return *CachedResolution();
}

TPrinterEntry ChooseDefaultPrinter(IPrinterSystem& printers) {
    if (const auto records = printers.DefaultPrinterRecords()) {
        if (records->empty())
            throw EPrintFail("PrinterInfo::Create needs larger array");
        if (records->size() > 1)
            throw EPrintFail("PrinterInfo::Create found more then one Default Printer !");
        return records->front();
    }
    const std::vector<TPrinterEntry> local = printers.LocalPrinters();
    if (local.empty())
        throw EPrintFail("PrinterInfo::Logica de imprimanta specifica Windows 2000/NT a esuat. Exista vreo imprimanta "
                         "configurata si accesibila utilizatorului curent?");
    const std::optional<QString> systemDefault = printers.SystemDefaultPrinter();
    if (!systemDefault)
        throw EPrintFail("Nu pot bloca memoria necesara acestui proces");
    const TPrinterEntry* chosen = nullptr;
    for (const TPrinterEntry& p : local) {
        if (!p.DefaultAttribute && p.Name != *systemDefault)
            continue;
        if (chosen)
            throw EPrintFail("PrinterInfo::Logica de imprimanta specifica Windows 2000 a gasit cel putin 2 imprimante "
                             "implicite. Imprimarea nu poate continua!");
        chosen = &p;
    }
    if (chosen)
        return *chosen;
    if (local.size() == 1)
        return local.front();
    throw EPrintFail("PrinterInfo::Din " + std::to_string(local.size()) +
                     " imprimante identificate nici una nu pare a fi implicita.");
}

PrinterInfo::PrinterInfo(IPrinterSystem& printers, IDialogService& messages)
    : m_printers(printers), m_messages(messages) {
    ReadSettings();
    m_thickPen.Width = kThickPen[static_cast<size_t>(m_type)];
    m_thinPen.Width = 0;
    Use(ChooseDefaultPrinter(printers), true);
}

PrinterInfo::~PrinterInfo() = default;

void PrinterInfo::SelectPrinter(const TPrinterEntry& printer) { Use(printer, false); }

void PrinterInfo::Use(const TPrinterEntry& printer, bool announce) {
    m_printer = printer;
    PrepareDeviceMode();
    const auto context = m_printers.CreateInformationContext(m_printer, m_mode);
    if (!context)
        throw EPrintFail("PrinterInfo::Create Could not create Information Context");
    m_c = 0; // fonts and scales start from the whole height
    Measure(*context);
    CreateFonts(announce);
    m_k = ScaleV(1000) * m_logPixelsX / m_logPixelsY;
    m_c = ScaleV(m_delta) / 10;
    m_h -= m_c;
}

void PrinterInfo::ReadSettings() {
    auto settings = OpenPrinterSettings();
    settings->beginGroup(kGeneral);
    m_customFont = ReadYesNoSetting(*settings, QStringLiteral("CustomFont"), false);
    m_landscape = ReadYesNoSetting(*settings, QStringLiteral("Landscape"), true);
    m_printerSize = ReadTextSetting(*settings, QStringLiteral("PrinterSize"), QStringLiteral("A4"));
    m_delta = ReadIntSetting(*settings, QStringLiteral("Delta la stanga"), 0);
    m_laser = ReadIntSetting(*settings, QStringLiteral("Laser"), 0);
    settings->endGroup();

    QString typeText = settings->value(QStringLiteral("TipDocument")).toString();
    if (typeText.isEmpty())
        typeText = QStringLiteral("0");
    StoreSetting(*settings, QStringLiteral("TipDocument"), typeText);
    StoreSetting(*settings, QStringLiteral("DefaultDocumwnt"), QStringLiteral("0"));
    const int type = ParseDecimal(typeText);
    if (type < 0 || type > 6)
        throw std::runtime_error("Nu cunosc tipul documentului");
    m_paperWidth = (type >= 5 ? 2900 : kPaperWidth[static_cast<size_t>(type)]) + m_delta;
    m_type = type >= 5 ? 0 : type;
}

void PrinterInfo::PrepareDeviceMode() {
    if (m_laser == 1) {
        m_mode.PaperSize = m_printerSize == QLatin1String("A3") ? TDeviceMode::PaperA3 : TDeviceMode::PaperA4;
        m_mode.Landscape = m_landscape;
        m_mode.PaperWidth = 0;
        m_mode.PaperLength = 0;
        m_mode.PrintQuality.reset();
        m_mode.Monochrome = false;
        return;
    }
    m_mode.PaperSize = TDeviceMode::PaperUser;
    m_mode.Landscape = true;
    m_mode.PaperLength = 500;
    m_mode.PaperWidth = m_paperWidth;
    m_mode.PrintQuality = PrinterResolution();
    m_mode.Monochrome = true;
}

void PrinterInfo::Measure(const IPrinterCanvas& context) {
    m_pageWidth = context.HorzRes();
    m_h = context.VertRes() - m_c;
    m_logPixelsX = context.LogPixelsX();
    m_logPixelsY = context.LogPixelsY();
    // A context that reports no resolution would divide by zero below.
    if (m_logPixelsY <= 0)
        throw EPrintFail("PrinterInfo::Create Could not create Information Context");
}

int PrinterInfo::ScaleV(int n) const { return static_cast<int>(int64_t(n) * m_h * 48109 / 15780000); }

int PrinterInfo::ScaleH(int n) const {
    int product = 0;
    if (__builtin_mul_overflow(n, m_k, &product))
        throw std::overflow_error("Integer overflow");
    return product / 1000;
}

int PrinterInfo::RowSlots() const { return kRowSlots[static_cast<size_t>(m_type)]; }

void PrinterInfo::CreateFonts(bool announce) {
    const int t = m_type;
    auto pick = [t](std::array<int, 5> values) { return values[static_cast<size_t>(t)]; };
    auto font = [](const QString& face, int weight, int height, int escapement = 0) {
        return TPrinterFont{face, weight, height, escapement};
    };
    const int sv4 = ScaleV(4);
    m_heading = font(kTimes, 700, ScaleV(pick({12, 10, 12, 12, 12})));
    {
        TCustomFont record(QStringLiteral("Font Text"));
        if (m_customFont) {
            if (announce)
                m_messages.AskWithCaption("Pondix 2001", "Ups! Custom-fonturile nu sunt disponibile inca!",
                                          TMessageKind::Error, ButtonOk);
        } else {
            record.TypeFace = kTimes;
            record.Size = 3;
            record.Bold = false;
            record.Italic = false;
            m_text = font(t == 4 ? kTahoma : kTimes, 400,
                          pick({sv4, ScaleV(3), ScaleV(52) / 10, ScaleV(36) / 10, ScaleV(58) / 10}));
        }
    }
    m_boldText = font(kTimes, 700, pick({sv4, ScaleV(3), ScaleV(52) / 10, ScaleV(36) / 10, ScaleV(52) / 10}));
    m_columnHeader = font(kTimes, t == 4 ? 0 : 700,
                          pick({sv4, ScaleV(7) / 2, ScaleV(52) / 10, ScaleV(42) / 10, ScaleV(52) / 10}));
    m_rotatedHeader = font(t == 4 ? kTahoma : kTimes, t == 4 ? 0 : 700,
                           pick({sv4, ScaleV(7) / 2, ScaleV(52) / 10, ScaleV(42) / 10, ScaleV(62) / 10}), 900);
    m_smallBold = font(kTimes, 700, ScaleV(6));
    m_title = font(kTimes, 700, ScaleV(pick({20, 18, 20, 20, 20})));
    m_subtitle = font(kTimes, 400, ScaleV(11));
}

std::unique_ptr<IPrinterCanvas> PrinterInfo::CreateSheetDC(const char* failure) {
    auto context = m_printers.CreateDeviceContext(m_printer, m_mode);
    if (!context)
        throw EPrintFail(failure);
    return context;
}

std::unique_ptr<IPrinterCanvas> PrinterInfo::CreateA4DC() { return CreateSheetDC("PrinterInfo::Create Could not create A4DC"); }

std::unique_ptr<IPrinterCanvas> PrinterInfo::CreateA3DC() {
    m_mode.Landscape = true;
    m_mode.PaperSize = TDeviceMode::PaperA3;
    return CreateSheetDC("PrinterInfo::Create Could not create A3DC");
}

std::unique_ptr<IPrinterCanvas> PrinterInfo::CreateLengthDC(int length, bool retry) {
    if (m_laser == 1) {
        if (m_type == 2)
            return CreateA4DC();
        if (m_type == 0 || m_type == 1)
            return CreateA3DC();
        throw std::runtime_error("Nu cunosc TipDocument " + std::to_string(m_type) + " (Laser)");
    }
    // Every refused length is tried again a tenth of a millimetre longer, within a bound:
    // a driver that refuses every length must not hang the print.
    const int attempts = retry ? kMaxLengthRetries : 1;
    for (int i = 0; i < attempts; ++i, ++length) {
        m_mode.PaperSize = TDeviceMode::PaperUser;
        m_mode.PaperLength = retry ? length : length * 10;
        m_mode.PaperWidth = m_paperWidth;
        m_mode.Monochrome = true;
        auto context = m_printers.CreateDeviceContext(m_printer, m_mode);
        if (context) {
            Measure(*context);
            m_k = ScaleV(1000) * m_logPixelsX / m_logPixelsY;
            return context;
        }
        if (!retry)
            break;
    }
    throw EPrintFail("Nu pot genera DC cu lungimea " + std::to_string(retry ? length - 1 : length));
}

} // namespace kpv
