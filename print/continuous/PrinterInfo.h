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
TPrinterEntry ChooseDefaultPrinter(IPrinterSystem& printers);

class PrinterInfo {
public:
    // A CreateLengthDC with retry tries at most this many lengths.
    static constexpr int kMaxLengthRetries = 1000;

    PrinterInfo(IPrinterSystem& printers, IDialogService& messages);
    ~PrinterInfo();

    // Prints on printer instead: prepares its device mode, measures it and makes the fonts
    // anew (the settings stay as read). Errors as at creation.
    void SelectPrinter(const TPrinterEntry& printer);
    PrinterInfo(const PrinterInfo&) = delete;
    PrinterInfo& operator=(const PrinterInfo&) = delete;

    // n page units in vertical pixels: n * H * 48109 div 15780000 (64-bit products).
    int ScaleV(int n) const;
    // n page units in horizontal pixels: n * K div 1000 (32-bit; overflow throws).
    int ScaleH(int n) const;

    // A context on continuous paper of the given length (tenths of a millimetre with retry,
    // millimetres without; 0 the printer's own length), or on A4/A3 sheets with "Laser" 1.
    // With retry a refused length is tried again a tenth of a millimetre longer. Remeasures
    // the device; the fonts stay.
    std::unique_ptr<IPrinterCanvas> CreateLengthDC(int length, bool retry);
    std::unique_ptr<IPrinterCanvas> CreateA4DC();
    std::unique_ptr<IPrinterCanvas> CreateA3DC();

    // Fonts (nullptr for a font not made: the text font with "CustomFont" on) and pens.
    const TPrinterFont* BoldTextFont() const { return Font(m_boldText); }
    const TPrinterFont* HeadingFont() const { return Font(m_heading); }
    const TPrinterFont* TitleFont() const { return Font(m_title); }
    const TPrinterFont* SubtitleFont() const { return Font(m_subtitle); }
    const TPrinterFont* ColumnHeaderFont() const { return Font(m_columnHeader); }
    const TPrinterFont* RotatedHeaderFont() const { return Font(m_rotatedHeader); }
    const TPrinterFont* TextFont() const { return Font(m_text); }
    const TPrinterFont* SmallBoldFont() const { return Font(m_smallBold); }
    const TPrinterPen* ThickPen() const { return &m_thickPen; }
    const TPrinterPen* ThinPen() const { return &m_thinPen; }

    const TPrinterEntry& Printer() const { return m_printer; }
    const TDeviceMode& DeviceMode() const { return m_mode; }
    int PageWidth() const { return m_pageWidth; }
    int H() const { return m_h; }
    int LogPixelsX() const { return m_logPixelsX; }
    int LogPixelsY() const { return m_logPixelsY; }
    int K() const { return m_k; }
    int C() const { return m_c; }
    int DocumentType() const { return m_type; }   // 5 and 6 read as 0
    int RowSlots() const;                         // default row slots of a column
    int PaperWidth() const { return m_paperWidth; }
    int Delta() const { return m_delta; }
    int Laser() const { return m_laser; }
    bool Landscape() const { return m_landscape; }
    const QString& PrinterSize() const { return m_printerSize; }
    bool CustomFont() const { return m_customFont; }

private:
    static const TPrinterFont* Font(const std::optional<TPrinterFont>& f) { return f ? &*f : nullptr; }
    void ReadSettings();
    void Use(const TPrinterEntry& printer, bool announce);
    void PrepareDeviceMode();
    void Measure(const IPrinterCanvas& context);
    void CreateFonts(bool announce);
    std::unique_ptr<IPrinterCanvas> CreateSheetDC(const char* failure);

    IPrinterSystem& m_printers;
    IDialogService& m_messages;
    TPrinterEntry m_printer;
    TDeviceMode m_mode;
    int m_pageWidth = 0, m_h = 0, m_logPixelsX = 1, m_logPixelsY = 1;
    std::optional<TPrinterFont> m_boldText, m_heading, m_title, m_subtitle, m_columnHeader, m_rotatedHeader, m_text,
        m_smallBold;
    TPrinterPen m_thickPen, m_thinPen;
    int m_k = 0, m_type = 0, m_paperWidth = 0, m_delta = 0, m_c = 0, m_laser = 0;
    QString m_printerSize;
    bool m_landscape = true;
    bool m_customFont = false;
};

} // namespace kpv
