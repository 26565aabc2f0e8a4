#pragma once
// The continuous-paper printer of one print: its settings, the chosen default printer and its
// device mode, the device's metrics, the page-unit conversions, the fonts and pens of the
// printout, and the device contexts it is printed on.
//
// Vertical positions are page units, 328 to the printable height (ScaleV); horizontal
// constants are page units scaled by the horizontal resolution (ScaleH).
//
// Errors: "Nu cunosc tipul documentului" (a type outside 0..6); the EPrintFail texts of the
// printer choice, "PrinterInfo::Create Could not create Information Context", "...A4DC",
// "...A3DC", "Nu pot genera DC cu lungimea <n>"; "Nu cunosc TipDocument <t> (Laser)"; a
// setting that is not a decimal integer. "CustomFont" "Da" shows a message and goes on
// without a text font. Settings are read at creation ("Resolution" once per process).
#include "print/continuous/IPrinterCanvas.h"
#include "print/continuous/IPrinterSystem.h"

#include <QString>

#include <memory>
#include <optional>

namespace kpv {
class IDialogService;
}

namespace kpv {

// The print quality put into the device mode; read (and written back) from setting
// "General/Resolution" on first use or by LoadPrinterResolution (at start-up, and by tests).
int PrinterResolution();
void LoadPrinterResolution();

// The printer the spooler counts as the default one.
TPrinterEntry ChooseDefaultPrinter(IPrinterSystem& Printers);

class PrinterInfo {
public:
    // A CreateLengthDC with retry tries at most this many lengths.
    static constexpr int MaxLengthRetries = 1000;

    PrinterInfo(IPrinterSystem& Printers, IDialogService& Messages);
    ~PrinterInfo();

    // Prints on printer instead: prepares its device mode, measures it and makes the fonts
    // anew (the settings stay as read). Errors as at creation.
    void SelectPrinter(const TPrinterEntry& Printer);
    PrinterInfo(const PrinterInfo&) = delete;
    PrinterInfo& operator=(const PrinterInfo&) = delete;

    // n page units in vertical pixels: n * H * 48109 div 15780000 (64-bit products).
    int ScaleV(int N) const;
    // n page units in horizontal pixels: n * K div 1000 (32-bit; overflow throws).
    int ScaleH(int N) const;

    // A context on continuous paper of the given length (tenths of a millimetre with retry,
    // millimetres without; 0 the printer's own length), or on A4/A3 sheets with "Laser" 1.
    // With retry a refused length is tried again a tenth of a millimetre longer. Remeasures
    // the device; the fonts stay.
    std::unique_ptr<IPrinterCanvas> CreateLengthDC(int Length, bool Retry);
    std::unique_ptr<IPrinterCanvas> CreateA4DC();
    std::unique_ptr<IPrinterCanvas> CreateA3DC();

    // Fonts (nullptr for a font not made: the text font with "CustomFont" on) and pens.
    const TPrinterFont* BoldTextFont() const { return Font(BoldText_); }
    const TPrinterFont* HeadingFont() const { return Font(Heading_); }
    const TPrinterFont* TitleFont() const { return Font(Title_); }
    const TPrinterFont* SubtitleFont() const { return Font(Subtitle_); }
    const TPrinterFont* ColumnHeaderFont() const { return Font(ColumnHeader_); }
    const TPrinterFont* RotatedHeaderFont() const { return Font(RotatedHeader_); }
    const TPrinterFont* TextFont() const { return Font(Text_); }
    const TPrinterFont* SmallBoldFont() const { return Font(SmallBold_); }
    const TPrinterPen* ThickPen() const { return &ThickPen_; }
    const TPrinterPen* ThinPen() const { return &ThinPen_; }

    const TPrinterEntry& Printer() const { return Printer_; }
    const TDeviceMode& DeviceMode() const { return Mode_; }
    int PageWidth() const { return PageWidth_; }
    int H() const { return H_; }
    int K() const { return K_; }
    int C() const { return C_; }
    int DocumentType() const { return Type_; } // 5 and 6 read as 0
    int RowSlots() const;                      // default row slots of a column
    int PaperWidth() const { return PaperWidth_; }
    bool Landscape() const { return Landscape_; }
    bool CustomFont() const { return CustomFont_; }

private:
    static const TPrinterFont* Font(const std::optional<TPrinterFont>& F) { return F ? &*F : nullptr; }
    void ReadSettings();
    void Use(const TPrinterEntry& Printer, bool Announce);
    void PrepareDeviceMode();
    void Measure(const IPrinterCanvas& Context);
    void CreateFonts(bool Announce);
    std::unique_ptr<IPrinterCanvas> CreateSheetDC(const char* Failure);

    IPrinterSystem& Printers_;
    IDialogService& Messages_;
    TPrinterEntry Printer_;
    TDeviceMode Mode_;
    int PageWidth_ = 0, H_ = 0, LogPixelsX_ = 1, LogPixelsY_ = 1;
    std::optional<TPrinterFont> BoldText_, Heading_, Title_, Subtitle_, ColumnHeader_, RotatedHeader_, Text_,
        SmallBold_;
    TPrinterPen ThickPen_, ThinPen_;
    int K_ = 0, Type_ = 0, PaperWidth_ = 0, Delta_ = 0, C_ = 0, Laser_ = 0;
    QString PrinterSize_;
    bool Landscape_ = true;
    bool CustomFont_ = false;
};

} // namespace kpv
