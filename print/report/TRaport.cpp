#include "print/report/TRaport.h"

#include <QFont>

#include <cmath>

namespace kpv {

QSize MarimePagina(THartie Hartie, TOrientare Orientare) {
    // Millimetres to pixels at 96 per inch, rounded.
    const QSize Portret = Hartie == THartie::A3 ? QSize(1123, 1587) : QSize(794, 1123);
    return Orientare == TOrientare::Peisaj ? Portret.transposed() : Portret;
}

QFont TFontRaport::ToQFont() const {
    QFont Font(Nume);
    // Windows' rule at 96 per inch: the point size times 96 / 72, rounded.
    Font.setPixelSize(std::max(1, static_cast<int>(std::lround(Marime * RezolutieMacheta / 72.0))));
    Font.setBold(Bold);
    Font.setItalic(Italic);
    Font.setUnderline(Underline);
    Font.setStrikeOut(StrikeOut);
    Font.setHintingPreference(QFont::PreferNoHinting);
    Font.setKerning(false);
    return Font;
}

} // namespace kpv
