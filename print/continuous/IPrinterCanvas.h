#pragma once
// The device context the continuous-paper printout measures and draws on: device metrics,
// one selected font and one selected pen, text and lines in device pixels, jobs and pages.
// The program draws through QPainter on a QPrinter (TQPainterCanvas); tests record the calls.
//
// Text positions are the top-left corner of the text's cell (ascent + descent high); with an
// escapement of 900 the text runs upward from that corner. A context starts with a font and a
// pen of its own; selecting none (nullptr) keeps the one it holds and returns nullptr, as
// selecting a font that could not be made would.
#include <QString>

namespace kpv {

// A font as the printout asks for it: a positive Height is the cell height in device pixels.
struct TPrinterFont {
    QString Face;
    int Weight = 400; // 400 normal, 700 bold, 0 the face's default
    int Height = 0;
    int Escapement = 0; // tenths of a degree, counter-clockwise
    friend bool operator==(const TPrinterFont&, const TPrinterFont&) = default;
};

// A solid black pen; width 0 draws one device pixel wide.
struct TPrinterPen {
    int Width = 0;
    friend bool operator==(const TPrinterPen&, const TPrinterPen&) = default;
};

struct TTextExtent {
    int Width = 0;
    int Height = 0;
};

// A clipping rectangle; right and bottom lie just outside it.
struct TClipRect {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
    friend bool operator==(const TClipRect&, const TClipRect&) = default;
};

class IPrinterCanvas {
public:
    virtual ~IPrinterCanvas() = default;

    // Printable width and height in device pixels, and pixels per inch.
    virtual int HorzRes() const = 0;
    virtual int VertRes() const = 0;
    virtual int LogPixelsX() const = 0;
    virtual int LogPixelsY() const = 0;

    // Selects font (nullptr: keeps the current one and returns nullptr); returns the font
    // selected before. The font must outlive its selection.
    virtual const TPrinterFont* SelectFont(const TPrinterFont* Font) = 0;
    virtual const TPrinterPen* SelectPen(const TPrinterPen* Pen) = 0;

    // The extent of text in the selected font (unrotated).
    virtual TTextExtent Measure(const QString& Text) = 0;
    virtual void TextOut(int X, int Y, const QString& Text) = 0;
    virtual void TextOutClipped(int X, int Y, const TClipRect& Clip, const QString& Text) = 0;
    virtual void Line(int X1, int Y1, int X2, int Y2) = 0;

    virtual void StartDoc(const QString& Name) = 0;
    virtual void StartPage() = 0;
    virtual void EndPage() = 0;
    virtual void EndDoc() = 0;
};

// Keeps the selected font and pen, starting with the context's own.
class TPrinterCanvasBase : public IPrinterCanvas {
public:
    TPrinterCanvasBase(const TPrinterCanvasBase&) = delete;
    TPrinterCanvasBase& operator=(const TPrinterCanvasBase&) = delete;

    const TPrinterFont* SelectFont(const TPrinterFont* Font) override { return Exchange(Font_, Font); }
    const TPrinterPen* SelectPen(const TPrinterPen* Pen) override { return Exchange(Pen_, Pen); }

    const TPrinterFont* SelectedFont() const { return Font_; }
    const TPrinterPen* SelectedPen() const { return Pen_; }
    const TPrinterFont* DeviceFont() const { return &DeviceFont_; }
    const TPrinterPen* DevicePen() const { return &DevicePen_; }

protected:
    TPrinterCanvasBase(const TPrinterFont& DeviceFont, const TPrinterPen& DevicePen)
        : DeviceFont_(DeviceFont), DevicePen_(DevicePen) {}

private:
    template <class T>
    static const T* Exchange(const T*& Selected, const T* Next) {
        if (!Next)
            return nullptr;
        const T* Previous = Selected;
        Selected = Next;
        return Previous;
    }

    TPrinterFont DeviceFont_;
    TPrinterPen DevicePen_;
    const TPrinterFont* Font_ = &DeviceFont_;
    const TPrinterPen* Pen_ = &DevicePen_;
};

// Selects a font or a pen for a scope and gives the previous one back when it ends.
template <class T, const T* (IPrinterCanvas::*Select)(const T*)>
class TSelectionScope {
public:
    TSelectionScope(IPrinterCanvas& Canvas, const T* Selected)
        : Canvas_(Canvas), Previous_((Canvas.*Select)(Selected)) {}
    ~TSelectionScope() { (Canvas_.*Select)(Previous_); }
    TSelectionScope(const TSelectionScope&) = delete;
    TSelectionScope& operator=(const TSelectionScope&) = delete;

private:
    IPrinterCanvas& Canvas_;
    const T* Previous_;
};

using TFontScope = TSelectionScope<TPrinterFont, &IPrinterCanvas::SelectFont>;
using TPenScope = TSelectionScope<TPrinterPen, &IPrinterCanvas::SelectPen>;

} // namespace kpv
