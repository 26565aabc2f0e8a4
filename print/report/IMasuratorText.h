#pragma once
// Measures texts for a layout, in layout pixels (96 per inch). Every layout measures
// through one of these, so that a test can hand in a measurer whose numbers it can work
// out by hand.
#include "print/report/TRaport.h"

#include <memory>

namespace kpv {

class IMasuratorText {
public:
    virtual ~IMasuratorText() = default;
    // Width of Text on one line.
    virtual int Latime(const TFontRaport& Font, const QString& Text) = 0;
    // Height of one line of the font (the same for every text).
    virtual int Inaltime(const TFontRaport& Font) = 0;
};

// The real measurer: the fonts' metrics on a 96-per-inch picture, never the screen's, so
// that the same report comes out on every machine that has the same fonts. Widths and
// heights are rounded up to whole pixels.
std::unique_ptr<IMasuratorText> CreeazaMasuratorText();

} // namespace kpv
