#pragma once
// A printout ready to be shown and printed: pages of text, line, rectangle and image items
// placed in layout pixels of 96 per inch (RezolutieMacheta), on one paper size and
// orientation for the whole report. A4 portrait is 794 x 1123 pixels, A3 portrait
// 1123 x 1587; landscape swaps them. Every page has the report's size.
//
// Fonts are given in points and drawn at their pixel height at 96 per inch (10 points are
// 13 pixels), so that layout and drawing agree on every device.
#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>

#include <cstdint>
#include <variant>
#include <vector>

class QFont;

namespace kpv {

inline constexpr int RezolutieMacheta = 96; // layout pixels per inch

enum class THartie : uint8_t { A4, A3 };
enum class TOrientare : uint8_t { Portret, Peisaj };

// A sheet's size in layout pixels.
QSize MarimePagina(THartie Hartie, TOrientare Orientare);

struct TFontRaport {
    QString Nume = QStringLiteral("Arial");
    int Marime = 10; // points
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool StrikeOut = false;

    // The font at its pixel height at 96 per inch, hinting off (it is drawn scaled).
    QFont ToQFont() const;
    friend bool operator==(const TFontRaport&, const TFontRaport&) = default;
};

// One line of text, its top at the rectangle's top, aligned left, right or centred inside
// the rectangle and clipped to it.
struct TTextRaport {
    QRect Loc;
    QString Text;
    TFontRaport Font;
    QRgb Culoare = 0xFF000000;
    Qt::Alignment Aliniere = Qt::AlignLeft;
    friend bool operator==(const TTextRaport&, const TTextRaport&) = default;
};

// A straight line from De to La; a horizontal line covers the pixel rows De.y() to
// De.y() + Grosime - 1, a vertical one the columns De.x() to De.x() + Grosime - 1.
struct TLinieRaport {
    QPoint De;
    QPoint La;
    int Grosime = 1;
    QRgb Culoare = 0xFF000000;
    friend bool operator==(const TLinieRaport&, const TLinieRaport&) = default;
};

// A rectangle: its outline (Grosime pixels inside Loc; 0 draws none) and, when Umplut, its
// fill.
struct TDreptunghiRaport {
    QRect Loc;
    int Grosime = 1;
    QRgb Contur = 0xFF000000;
    bool Umplut = false;
    QRgb Umplere = 0xFFFFFFFF;
    friend bool operator==(const TDreptunghiRaport&, const TDreptunghiRaport&) = default;
};

// A picture stretched into Loc.
struct TImagineRaport {
    QRect Loc;
    QImage Imagine;
    friend bool operator==(const TImagineRaport&, const TImagineRaport&) = default;
};

using TElementRaport = std::variant<TTextRaport, TLinieRaport, TDreptunghiRaport, TImagineRaport>;

struct TPaginaRaport {
    std::vector<TElementRaport> Elemente;
    friend bool operator==(const TPaginaRaport&, const TPaginaRaport&) = default;
};

struct TRaport {
    THartie Hartie = THartie::A4;
    TOrientare Orientare = TOrientare::Portret;
    std::vector<TPaginaRaport> Pagini;

    QSize Marime() const { return MarimePagina(Hartie, Orientare); }
    friend bool operator==(const TRaport&, const TRaport&) = default;
};

} // namespace kpv
