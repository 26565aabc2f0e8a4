/*
 * Turns the settings and a chosen printer into device metrics, scales, fonts and pens, then opens
 * the contexts to print on. Construction reads the settings, picks the default printer and
 * measures it through an information context; selecting another printer repeats the work from the
 * device mode on. The height H_ drives ScaleV, and K_, derived from it, drives ScaleH, so both
 * must be current before anything is positioned. Opening a continuous-paper context renews these
 * two but leaves the fonts alone.
 */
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

const QString General = QStringLiteral("General");
const QString Times = QStringLiteral("Times New Roman");
const QString Tahoma = QStringLiteral("Tahoma");

// Per document type 0..4 (5 and 6 print as 0).
constexpr std::array<int, 5> PaperWidths{3400, 3400, 2100, 2100, 2100};
constexpr std::array<int, 5> ThickPenWidths{7, 7, 3, 3, 3};
constexpr std::array<int, 5> RowSlotCounts{23, 30, 17, 20, 20};

// An empty value means the setting has not been read yet, which differs from any number it may
// hold.
struct TRezolutieImprimanta final : TServicii::TParte {
    std::optional<int> Rezolutie;
};

std::optional<int>& CachedResolution() { return Servicii().Parte<TRezolutieImprimanta>().Rezolutie; }

} // namespace

void LoadPrinterResolution() {
    auto Settings = OpenPrinterSettings();
    Settings->beginGroup(General);
    const QString Text = Settings->value(QStringLiteral("Resolution")).toString();
    int Value = -2;
    try {
        Value = ParseDecimal(Text);
    } catch (const std::runtime_error&) {
        // The fallback is also written back, so the next load finds a number.
        Settings->setValue(QStringLiteral("Resolution"), QStringLiteral("-2"));
    }
    CachedResolution() = Value;
}

int PrinterResolution() {
    if (!CachedResolution())
        LoadPrinterResolution();
    return *CachedResolution();
}

TPrinterEntry ChooseDefaultPrinter(IPrinterSystem& Printers) {
    // When the system supplies default records, exactly one is required and the search among local
    // printers below is not used.
    if (const auto Records = Printers.DefaultPrinterRecords()) {
        if (Records->empty())
            throw EPrintFail("PrinterInfo::Create needs larger array");
        if (Records->size() > 1)
            throw EPrintFail("PrinterInfo::Create found more then one Default Printer !");
        return Records->front();
    }
    const std::vector<TPrinterEntry> Local = Printers.LocalPrinters();
    if (Local.empty())
        throw EPrintFail(
            "PrinterInfo::Logica de imprimanta specifica Windows 2000/NT a esuat. Exista vreo imprimanta "
            "configurata si accesibila utilizatorului curent?");
    const std::optional<QString> SystemDefault = Printers.SystemDefaultPrinter();
    if (!SystemDefault)
        throw EPrintFail("Nu pot bloca memoria necesara acestui proces");
    const TPrinterEntry* Chosen = nullptr;
    for (const TPrinterEntry& P : Local) {
        // Either sign of being the default is enough. If printer A has the attribute and B has the
        // system's default name, both match and the choice fails; one printer with both signs
        // counts once.
        if (!P.DefaultAttribute && P.Name != *SystemDefault)
            continue;
        if (Chosen)
            throw EPrintFail(
                "PrinterInfo::Logica de imprimanta specifica Windows 2000 a gasit cel putin 2 imprimante "
                "implicite. Imprimarea nu poate continua!");
        Chosen = &P;
    }
    if (Chosen)
        return *Chosen;
    // With no match, a sole local printer is accepted.
    if (Local.size() == 1)
        return Local.front();
    throw EPrintFail("PrinterInfo::Din " + std::to_string(Local.size()) +
                     " imprimante identificate nici una nu pare a fi implicita.");
}

PrinterInfo::PrinterInfo(IPrinterSystem& Printers, IDialogService& Messages)
    : Printers_(Printers), Messages_(Messages) {
    // Settings come first: the type selects the pen width, and Use needs the paper width, Delta_
    // and Laser_. Only this first Use announces, so changing the printer later does not repeat the
    // font message.
    ReadSettings();
    ThickPen_.Width = ThickPenWidths[static_cast<size_t>(Type_)];
    ThinPen_.Width = 0;
    Use(ChooseDefaultPrinter(Printers), true);
}

PrinterInfo::~PrinterInfo() = default;

void PrinterInfo::SelectPrinter(const TPrinterEntry& Printer) { Use(Printer, false); }

void PrinterInfo::Use(const TPrinterEntry& Printer, bool Announce) {
    Printer_ = Printer;
    PrepareDeviceMode();
    const auto Context = Printers_.CreateInformationContext(Printer_, Mode_);
    if (!Context)
        throw EPrintFail("PrinterInfo::Create Could not create Information Context");
    C_ = 0; // fonts and scales start from the whole height
    Measure(*Context);
    CreateFonts(Announce);
    // K_ is the horizontal pixels of 1000 page units. Multiplying first keeps the ratio: 4999 *
    // 180 / 360 is 2499, while 180 / 360 alone would be 0.
    K_ = ScaleV(1000) * LogPixelsX_ / LogPixelsY_;
    // For H_ 1640 and Delta_ 50, ScaleV gives 249, C_ becomes 24 and H_ 1616. Fonts and K_ are
    // already made from the full height; later calls to Measure subtract C_ themselves.
    C_ = ScaleV(Delta_) / 10;
    H_ -= C_;
}

void PrinterInfo::ReadSettings() {
    auto Settings = OpenPrinterSettings();
    Settings->beginGroup(General);
    CustomFont_ = ReadYesNoSetting(*Settings, QStringLiteral("CustomFont"), false);
    Landscape_ = ReadYesNoSetting(*Settings, QStringLiteral("Landscape"), true);
    PrinterSize_ = ReadTextSetting(*Settings, QStringLiteral("PrinterSize"), QStringLiteral("A4"));
    Delta_ = ReadIntSetting(*Settings, QStringLiteral("Delta la stanga"), 0);
    Laser_ = ReadIntSetting(*Settings, QStringLiteral("Laser"), 0);
    // "TipDocument" and "DefaultDocumwnt" lie outside the General group.
    Settings->endGroup();

    QString TypeText = Settings->value(QStringLiteral("TipDocument")).toString();
    if (TypeText.isEmpty())
        TypeText = QStringLiteral("0");
    StoreSetting(*Settings, QStringLiteral("TipDocument"), TypeText);
    StoreSetting(*Settings, QStringLiteral("DefaultDocumwnt"), QStringLiteral("0"));
    const int Type = ParseDecimal(TypeText);
    if (Type < 0 || Type > 6)
        throw std::runtime_error("Nu cunosc tipul documentului");
    // The width needs the type as read, before 5 and 6 are folded into 0: with Delta_ 100, type 5
    // gets 3000 and type 0 gets 3500.
    PaperWidth_ = (Type >= 5 ? 2900 : PaperWidths[static_cast<size_t>(Type)]) + Delta_;
    Type_ = Type >= 5 ? 0 : Type;
}

void PrinterInfo::PrepareDeviceMode() {
    // Both branches set each of these fields, so nothing remains from an earlier mode. The
    // "Landscape" and "PrinterSize" settings count only here; continuous paper is always
    // landscape.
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
    // This length serves the information context; CreateLengthDC puts in the real one.
    Mode_.PaperLength = 500;
    Mode_.PaperWidth = PaperWidth_;
    Mode_.PrintQuality = PrinterResolution();
    Mode_.Monochrome = true;
}

void PrinterInfo::Measure(const IPrinterCanvas& Context) {
    PageWidth_ = Context.HorzRes();
    H_ = Context.VertRes() - C_;
    LogPixelsX_ = Context.LogPixelsX();
    LogPixelsY_ = Context.LogPixelsY();
    // A context that reports no resolution would divide by zero below.
    if (LogPixelsY_ <= 0)
        throw EPrintFail("PrinterInfo::Create Could not create Information Context");
}

// At H_ 1640, 328 units give 1639, as the division truncates. 1000 units already make a product
// near 79 billion, beyond 32 bits.
int PrinterInfo::ScaleV(int N) const { return static_cast<int>(int64_t(N) * H_ * 48109 / 15780000); }

int PrinterInfo::ScaleH(int N) const {
    int Product = 0;
    if (__builtin_mul_overflow(N, K_, &Product))
        throw std::overflow_error("Integer overflow");
    return Product / 1000;
}

int PrinterInfo::RowSlots() const { return RowSlotCounts[static_cast<size_t>(Type_)]; }

void PrinterInfo::CreateFonts(bool Announce) {
    const int T = Type_;
    // Picks the value for the document type. Heights such as ScaleV(52) / 10 stand for 5.2 units:
    // at H_ 1640 that is 25 pixels, where ScaleV(5) gives 24.
    auto Pick = [T](std::array<int, 5> Values) { return Values[static_cast<size_t>(T)]; };
    auto Font = [](const QString& Face, int Weight, int Height, int Escapement = 0) {
        return TPrinterFont{Face, Weight, Height, Escapement};
    };
    const int Sv4 = ScaleV(4);
    Heading_ = Font(Times, 700, ScaleV(Pick({12, 10, 12, 12, 12})));
    {
        TCustomFont Record(QStringLiteral("Font Text"));
        if (CustomFont_) {
            if (Announce)
                Messages_.AskWithCaption("Pondix 2001", "Ups! Custom-fonturile nu sunt disponibile inca!",
                                         TMessageKind::Error, ButtonOk);
        } else {
            Record.TypeFace = Times;
            Record.Size = 3;
            Record.Bold = false;
            Record.Italic = false;
            Text_ = Font(T == 4 ? Tahoma : Times, 400,
                         Pick({Sv4, ScaleV(3), ScaleV(52) / 10, ScaleV(36) / 10, ScaleV(58) / 10}));
        }
    }
    BoldText_ = Font(Times, 700, Pick({Sv4, ScaleV(3), ScaleV(52) / 10, ScaleV(36) / 10, ScaleV(52) / 10}));
    ColumnHeader_ =
        Font(Times, T == 4 ? 0 : 700, Pick({Sv4, ScaleV(7) / 2, ScaleV(52) / 10, ScaleV(42) / 10, ScaleV(52) / 10}));
    // The escapement of 900 is in tenths of a degree, so this text runs upward.
    RotatedHeader_ = Font(T == 4 ? Tahoma : Times, T == 4 ? 0 : 700,
                          Pick({Sv4, ScaleV(7) / 2, ScaleV(52) / 10, ScaleV(42) / 10, ScaleV(62) / 10}), 900);
    SmallBold_ = Font(Times, 700, ScaleV(6));
    Title_ = Font(Times, 700, ScaleV(Pick({20, 18, 20, 20, 20})));
    Subtitle_ = Font(Times, 400, ScaleV(11));
}

std::unique_ptr<IPrinterCanvas> PrinterInfo::CreateSheetDC(const char* Failure) {
    auto Context = Printers_.CreateDeviceContext(Printer_, Mode_);
    if (!Context)
        throw EPrintFail(Failure);
    return Context;
}

std::unique_ptr<IPrinterCanvas> PrinterInfo::CreateA4DC() {
    return CreateSheetDC("PrinterInfo::Create Could not create A4DC");
}

std::unique_ptr<IPrinterCanvas> PrinterInfo::CreateA3DC() {
    // Overrides the settings' size and orientation; Mode_ keeps the change until PrepareDeviceMode
    // runs again.
    Mode_.Landscape = true;
    Mode_.PaperSize = TDeviceMode::PaperA3;
    return CreateSheetDC("PrinterInfo::Create Could not create A3DC");
}

std::unique_ptr<IPrinterCanvas> PrinterInfo::CreateLengthDC(int Length, bool Retry) {
    // Sheets ignore Length and Retry and keep the metrics Use measured.
    if (Laser_ == 1) {
        if (Type_ == 2)
            return CreateA4DC();
        if (Type_ == 0 || Type_ == 1)
            return CreateA3DC();
        throw std::runtime_error("Nu cunosc TipDocument " + std::to_string(Type_) + " (Laser)");
    }
    // Every refused length is tried again a tenth of a millimetre longer, within a bound:
    // a driver that refuses every length must not hang the print.
    const int Attempts = Retry ? MaxLengthRetries : 1;
    for (int I = 0; I < Attempts; ++I, ++Length) {
        Mode_.PaperSize = TDeviceMode::PaperUser;
        // Both forms end in tenths of a millimetre: 300 without retry asks for 3000 once, while
        // 3000 with retry tries 3000 to 3999.
        Mode_.PaperLength = Retry ? Length : Length * 10;
        Mode_.PaperWidth = PaperWidth_;
        Mode_.Monochrome = true;
        auto Context = Printers_.CreateDeviceContext(Printer_, Mode_);
        if (Context) {
            // Pixels scaled before this call belong to the former metrics.
            Measure(*Context);
            K_ = ScaleV(1000) * LogPixelsX_ / LogPixelsY_;
            return Context;
        }
        if (!Retry)
            break;
    }
    // After the last retry Length is one past the length tried, hence the subtraction.
    throw EPrintFail("Nu pot genera DC cu lungimea " + std::to_string(Retry ? Length - 1 : Length));
}

} // namespace kpv
