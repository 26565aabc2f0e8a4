#include "print/continuous/PrinterInfo.h"

#include "core/interaction/DialogService.h"
#include "print/continuous/EPrintFail.h"
#include "print/continuous/PrinterSettings.h"
#include "print/continuous/TCustomFont.h"

#include <array>
#include <stdexcept>

namespace kpv::print {

namespace {

const QString kGeneral = QStringLiteral("General");
const QString kTimes = QStringLiteral("Times New Roman");
const QString kTahoma = QStringLiteral("Tahoma");

// Per document type 0..4 (5 and 6 print as 0).
constexpr std::array<int, 5> kPaperWidth{3400, 3400, 2100, 2100, 2100};
constexpr std::array<int, 5> kThickPen{7, 7, 3, 3, 3};
constexpr std::array<int, 5> kRowSlots{23, 30, 17, 20, 20};

std::optional<int>& CachedResolution() {
    static std::optional<int> resolution;
    return resolution;
}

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
    : Printers_(printers), Messages_(messages) {
    ReadSettings();
    ThickPen_.Width = kThickPen[static_cast<size_t>(Type_)];
    ThinPen_.Width = 0;
    Use(ChooseDefaultPrinter(printers), true);
}

PrinterInfo::~PrinterInfo() = default;

void PrinterInfo::SelectPrinter(const TPrinterEntry& printer) { Use(printer, false); }

void PrinterInfo::Use(const TPrinterEntry& printer, bool announce) {
    Printer_ = printer;
    PrepareDeviceMode();
    const auto context = Printers_.CreateInformationContext(Printer_, Mode_);
    if (!context)
        throw EPrintFail("PrinterInfo::Create Could not create Information Context");
    C_ = 0; // fonts and scales start from the whole height
    Measure(*context);
    CreateFonts(announce);
    K_ = ScaleV(1000) * LogPixelsX_ / LogPixelsY_;
    C_ = ScaleV(Delta_) / 10;
    H_ -= C_;
}

void PrinterInfo::ReadSettings() {
    auto settings = OpenPrinterSettings();
    settings->beginGroup(kGeneral);
    CustomFont_ = ReadYesNoSetting(*settings, QStringLiteral("CustomFont"), false);
    Landscape_ = ReadYesNoSetting(*settings, QStringLiteral("Landscape"), true);
    PrinterSize_ = ReadTextSetting(*settings, QStringLiteral("PrinterSize"), QStringLiteral("A4"));
    Delta_ = ReadIntSetting(*settings, QStringLiteral("Delta la stanga"), 0);
    Laser_ = ReadIntSetting(*settings, QStringLiteral("Laser"), 0);
    settings->endGroup();

    QString typeText = settings->value(QStringLiteral("TipDocument")).toString();
    if (typeText.isEmpty())
        typeText = QStringLiteral("0");
    StoreSetting(*settings, QStringLiteral("TipDocument"), typeText);
    StoreSetting(*settings, QStringLiteral("DefaultDocumwnt"), QStringLiteral("0"));
    const int type = ParseDecimal(typeText);
    if (type < 0 || type > 6)
        throw std::runtime_error("Nu cunosc tipul documentului");
    PaperWidth_ = (type >= 5 ? 2900 : kPaperWidth[static_cast<size_t>(type)]) + Delta_;
    Type_ = type >= 5 ? 0 : type;
}

void PrinterInfo::PrepareDeviceMode() {
    if (Laser_ == 1) {
        Mode_.PaperSize = PrinterSize_ == QLatin1String("A3") ? TDeviceMode::PaperA3 : TDeviceMode::PaperA4;
        Mode_.Landscape = Landscape_;
        Mode_.PaperWidth = 0;
        Mode_.PaperLength = 0;
        Mode_.PrintQuality.reset();
        Mode_.Monochrome = false;
        return;
    }
    Mode_.PaperSize = TDeviceMode::PaperUser;
    Mode_.Landscape = true;
    Mode_.PaperLength = 500;
    Mode_.PaperWidth = PaperWidth_;
    Mode_.PrintQuality = PrinterResolution();
    Mode_.Monochrome = true;
}

void PrinterInfo::Measure(const IPrinterCanvas& context) {
    PageWidth_ = context.HorzRes();
    H_ = context.VertRes() - C_;
    LogPixelsX_ = context.LogPixelsX();
    LogPixelsY_ = context.LogPixelsY();
    // A context that reports no resolution would divide by zero below.
    if (LogPixelsY_ <= 0)
        throw EPrintFail("PrinterInfo::Create Could not create Information Context");
}

int PrinterInfo::ScaleV(int n) const { return static_cast<int>(int64_t(n) * H_ * 48109 / 15780000); }

int PrinterInfo::ScaleH(int n) const {
    int product = 0;
    if (__builtin_mul_overflow(n, K_, &product))
        throw std::overflow_error("Integer overflow");
    return product / 1000;
}

int PrinterInfo::RowSlots() const { return kRowSlots[static_cast<size_t>(Type_)]; }

void PrinterInfo::CreateFonts(bool announce) {
    const int t = Type_;
    auto pick = [t](std::array<int, 5> values) { return values[static_cast<size_t>(t)]; };
    auto font = [](const QString& face, int weight, int height, int escapement = 0) {
        return TPrinterFont{face, weight, height, escapement};
    };
    const int sv4 = ScaleV(4);
    Heading_ = font(kTimes, 700, ScaleV(pick({12, 10, 12, 12, 12})));
    {
        TCustomFont record(QStringLiteral("Font Text"));
        if (CustomFont_) {
            if (announce)
                Messages_.AskWithCaption("Pondix 2001", "Ups! Custom-fonturile nu sunt disponibile inca!",
                                          TMessageKind::Error, ButtonOk);
        } else {
            record.TypeFace = kTimes;
            record.Size = 3;
            record.Bold = false;
            record.Italic = false;
            Text_ = font(t == 4 ? kTahoma : kTimes, 400,
                          pick({sv4, ScaleV(3), ScaleV(52) / 10, ScaleV(36) / 10, ScaleV(58) / 10}));
        }
    }
    BoldText_ = font(kTimes, 700, pick({sv4, ScaleV(3), ScaleV(52) / 10, ScaleV(36) / 10, ScaleV(52) / 10}));
    ColumnHeader_ = font(kTimes, t == 4 ? 0 : 700,
                          pick({sv4, ScaleV(7) / 2, ScaleV(52) / 10, ScaleV(42) / 10, ScaleV(52) / 10}));
    RotatedHeader_ = font(t == 4 ? kTahoma : kTimes, t == 4 ? 0 : 700,
                           pick({sv4, ScaleV(7) / 2, ScaleV(52) / 10, ScaleV(42) / 10, ScaleV(62) / 10}), 900);
    SmallBold_ = font(kTimes, 700, ScaleV(6));
    Title_ = font(kTimes, 700, ScaleV(pick({20, 18, 20, 20, 20})));
    Subtitle_ = font(kTimes, 400, ScaleV(11));
}

std::unique_ptr<IPrinterCanvas> PrinterInfo::CreateSheetDC(const char* failure) {
    auto context = Printers_.CreateDeviceContext(Printer_, Mode_);
    if (!context)
        throw EPrintFail(failure);
    return context;
}

std::unique_ptr<IPrinterCanvas> PrinterInfo::CreateA4DC() { return CreateSheetDC("PrinterInfo::Create Could not create A4DC"); }

std::unique_ptr<IPrinterCanvas> PrinterInfo::CreateA3DC() {
    Mode_.Landscape = true;
    Mode_.PaperSize = TDeviceMode::PaperA3;
    return CreateSheetDC("PrinterInfo::Create Could not create A3DC");
}

std::unique_ptr<IPrinterCanvas> PrinterInfo::CreateLengthDC(int length, bool retry) {
    if (Laser_ == 1) {
        if (Type_ == 2)
            return CreateA4DC();
        if (Type_ == 0 || Type_ == 1)
            return CreateA3DC();
        throw std::runtime_error("Nu cunosc TipDocument " + std::to_string(Type_) + " (Laser)");
    }
    // Every refused length is tried again a tenth of a millimetre longer, within a bound:
    // a driver that refuses every length must not hang the print.
    const int attempts = retry ? MaxLengthRetries : 1;
    for (int i = 0; i < attempts; ++i, ++length) {
        Mode_.PaperSize = TDeviceMode::PaperUser;
        Mode_.PaperLength = retry ? length : length * 10;
        Mode_.PaperWidth = PaperWidth_;
        Mode_.Monochrome = true;
        auto context = Printers_.CreateDeviceContext(Printer_, Mode_);
        if (context) {
            Measure(*context);
            K_ = ScaleV(1000) * LogPixelsX_ / LogPixelsY_;
            return context;
        }
        if (!retry)
            break;
    }
    throw EPrintFail("Nu pot genera DC cu lungimea " + std::to_string(retry ? length - 1 : length));
}

} // namespace kpv::print
