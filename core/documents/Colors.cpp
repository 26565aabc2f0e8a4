#include "core/documents/Colors.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/text/TextFormat.h"

namespace kpv {

namespace {

// The classic Windows scheme, by system colour index.
constexpr std::array<TColor, 31> kClassicScheme = {
    TColor::FromRGB(212, 208, 200), // scroll bar
    TColor::FromRGB(58, 110, 165),  // desktop
    TColor::FromRGB(10, 36, 106),   // active caption
    TColor::FromRGB(128, 128, 128), // inactive caption
    TColor::FromRGB(212, 208, 200), // menu
    TColor::FromRGB(255, 255, 255), // window
    TColor::FromRGB(0, 0, 0),       // window frame
    TColor::FromRGB(0, 0, 0),       // menu text
    TColor::FromRGB(0, 0, 0),       // window text
    TColor::FromRGB(255, 255, 255), // caption text
    TColor::FromRGB(212, 208, 200), // active border
    TColor::FromRGB(212, 208, 200), // inactive border
    TColor::FromRGB(128, 128, 128), // application work space
    TColor::FromRGB(10, 36, 106),   // highlight
    TColor::FromRGB(255, 255, 255), // highlight text
    TColor::FromRGB(212, 208, 200), // button face
    TColor::FromRGB(128, 128, 128), // button shadow
    TColor::FromRGB(128, 128, 128), // grey text
    TColor::FromRGB(0, 0, 0),       // button text
    TColor::FromRGB(212, 208, 200), // inactive caption text
    TColor::FromRGB(255, 255, 255), // button highlight
    TColor::FromRGB(64, 64, 64),    // 3D dark shadow
    TColor::FromRGB(212, 208, 200), // 3D light
    TColor::FromRGB(0, 0, 0),       // tool tip text
    TColor::FromRGB(255, 255, 225), // tool tip background
    TColor::FromRGB(0, 0, 0),       // (unused)
    TColor::FromRGB(0, 0, 128),     // hot tracking
    TColor::FromRGB(166, 202, 240), // active caption gradient
    TColor::FromRGB(192, 192, 192), // inactive caption gradient
    TColor::FromRGB(10, 36, 106),   // menu highlight
    TColor::FromRGB(212, 208, 200), // menu bar
};

int RoundPart(double x) { return static_cast<int>(std::nearbyint(x)); }

} // namespace

TColor TColor::ToRGB() const {
    if (!IsSystemColor())
        return *this;
    const std::size_t index = static_cast<uint32_t>(Value_) & 0xFF;
    return index < kClassicScheme.size() ? kClassicScheme[index] : TColor(0);
}

TRGBParts ColorToRGBParts(TColor color) {
    return {color.Red(), color.Green(), color.Blue()};
}

TColor ColorAdjust(int redOffset, int greenOffset, int blueOffset, TColor color) {
    const TRGBParts p = ColorToRGBParts(color);
    return TColor::FromRGB(p.Red + redOffset, p.Green + greenOffset, p.Blue + blueOffset);
}

TColor DarkenRG20(TColor color) { return ColorAdjust(-20, -20, 0, color); }
TColor DarkenGB10(TColor color) { return ColorAdjust(0, -10, -10, color); }
TColor Lighten20(TColor color) { return ColorAdjust(20, 20, 20, color); }
TColor Lighten10(TColor color) { return ColorAdjust(10, 10, 10, color); }
TColor DarkenRB10(TColor color) { return ColorAdjust(-10, 0, -10, color); }
TColor DarkenRG10(TColor color) { return ColorAdjust(-10, -10, 0, color); }
TColor DarkenGB20(TColor color) { return ColorAdjust(0, -20, -20, color); }
TColor DarkenRB20(TColor color) { return ColorAdjust(-20, 0, -20, color); }

THSV RGBToHSV(int red, int green, int blue) {
    const double r = red / 255.0;
    const double g = green / 255.0;
    const double b = blue / 255.0;
    const double max = std::max({r, g, b});
    const double min = std::min({r, g, b});
    const double delta = max - min;
    THSV hsv;
    hsv.Value = max;
    if (delta == 0)
        return hsv;
    hsv.Saturation = delta / max;
    const double dr = ((max - r) / 6 + delta / 2) / delta;
    const double dg = ((max - g) / 6 + delta / 2) / delta;
    const double db = ((max - b) / 6 + delta / 2) / delta;
    if (SameFloat(r, max))
        hsv.Hue = db - dg;
    else if (SameFloat(g, max))
        hsv.Hue = 1.0 / 3 + dr - db;
    else
        hsv.Hue = 2.0 / 3 + dg - dr;
    if (hsv.Hue < 0)
        hsv.Hue += 1;
    if (hsv.Hue > 1)
        hsv.Hue -= 1;
    return hsv;
}

TRGBParts HSVToRGB(double hue, double saturation, double value) {
    if (saturation == 0) {
        const int v = RoundPart(value * 255);
        return {v, v, v};
    }
    const double h = hue * 6;
    const double i = std::floor(h);
    const double f = h - i;
    const double p = value * (1 - saturation);
    const double q = value * (1 - saturation * f);
    const double t = value * (1 - saturation * (1 - f));
    double r = value;
    double g = p;
    double b = q;
    const int sector = std::isfinite(i) && i >= 0 && i <= 5 ? static_cast<int>(i) : 6;
    switch (sector) {
    case 0: r = value; g = t; b = p; break;
    case 1: r = q; g = value; b = p; break;
    case 2: r = p; g = value; b = t; break;
    case 3: r = p; g = q; b = value; break;
    case 4: r = t; g = p; b = value; break;
    default: break;
    }
    return {RoundPart(r * 255), RoundPart(g * 255), RoundPart(b * 255)};
}

std::vector<TColor> ColorGradient(TColor start, TColor end, int n) {
    std::vector<TColor> colours;
    if (n < 0)
        return colours;
    const TRGBParts a = ColorToRGBParts(start);
    const TRGBParts b = ColorToRGBParts(end);
    const THSV from = RGBToHSV(a.Red, a.Green, a.Blue);
    const THSV to = RGBToHSV(b.Red, b.Green, b.Blue);
    colours.reserve(static_cast<std::size_t>(n) + 1);
    const double steps = n + 1.0;
    for (int k = 0; k <= n; ++k) {
        const double wa = steps - k;
        const double wb = k;
        const TRGBParts c = HSVToRGB((wa * from.Hue + wb * to.Hue) / steps,
                                     (wa * from.Saturation + wb * to.Saturation) / steps,
                                     (wa * from.Value + wb * to.Value) / steps);
        colours.push_back(TColor::FromRGB(c.Red, c.Green, c.Blue));
    }
    return colours;
}

} // namespace kpv
