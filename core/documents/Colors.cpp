/*
 * Resolves colours to RGB parts and computes new colours from them. The calculations on TColor
 * values start at ColorToRGBParts, whose getters go through ToRGB, so a system colour is first
 * looked up in the classic table and the result is a plain RGB value. Gradients go one step
 * further: both ends become HSV, the three HSV parts are mixed, and each mix is turned back into
 * RGB. The only shared data is the constant table.
 */
#include "core/documents/Colors.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/text/TextFormat.h"

namespace kpv {

namespace {

// The classic Windows scheme, by system colour index.
constexpr std::array<TColor, 31> ClassicScheme = {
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

int RoundPart(double X) { return static_cast<int>(std::nearbyint(X)); }

} // namespace

TColor TColor::ToRGB() const {
    if (!IsSystemColor())
        return *this;
    // Only the low byte is the index: $8000000F gives 15, the button face (212, 208, 200).
    const std::size_t Index = static_cast<uint32_t>(Value_) & 0xFF;
    return Index < ClassicScheme.size() ? ClassicScheme[Index] : TColor(0);
}

TRGBParts ColorToRGBParts(TColor Color) { return {Color.Red(), Color.Green(), Color.Blue()}; }

TColor ColorAdjust(int RedOffset, int GreenOffset, int BlueOffset, TColor Color) {
    const TRGBParts P = ColorToRGBParts(Color);
    // FromRGB clips each part, so an adjustment cannot always be undone: 250 + 20 stops at 255,
    // and 20 less is then 235.
    return TColor::FromRGB(P.Red + RedOffset, P.Green + GreenOffset, P.Blue + BlueOffset);
}

TColor DarkenRG20(TColor Color) { return ColorAdjust(-20, -20, 0, Color); }
TColor DarkenGB10(TColor Color) { return ColorAdjust(0, -10, -10, Color); }
TColor Lighten20(TColor Color) { return ColorAdjust(20, 20, 20, Color); }
TColor Lighten10(TColor Color) { return ColorAdjust(10, 10, 10, Color); }
TColor DarkenRB10(TColor Color) { return ColorAdjust(-10, 0, -10, Color); }
TColor DarkenRG10(TColor Color) { return ColorAdjust(-10, -10, 0, Color); }
TColor DarkenGB20(TColor Color) { return ColorAdjust(0, -20, -20, Color); }
TColor DarkenRB20(TColor Color) { return ColorAdjust(-20, 0, -20, Color); }

THSV RGBToHSV(int Red, int Green, int Blue) {
    const double R = Red / 255.0;
    const double G = Green / 255.0;
    const double B = Blue / 255.0;
    const double Max = std::max({R, G, B});
    const double Min = std::min({R, G, B});
    const double Delta = Max - Min;
    THSV Hsv;
    Hsv.Value = Max;
    // A grey has no hue, so hue and saturation stay 0. Leaving here also avoids dividing by a zero
    // Delta below and, for black, by a zero Max.
    if (Delta == 0)
        return Hsv;
    Hsv.Saturation = Delta / Max;
    // Each of these is a part's distance from the maximum, scaled to a sixth of the hue circle,
    // plus one half; the halves cancel in the differences below. Yellow (255, 255, 0) gives Dr =
    // Dg = 1/2 and Db = 2/3, so its hue is 2/3 - 1/2 = 1/6.
    const double Dr = ((Max - R) / 6 + Delta / 2) / Delta;
    const double Dg = ((Max - G) / 6 + Delta / 2) / Delta;
    const double Db = ((Max - B) / 6 + Delta / 2) / Delta;
    if (SameFloat(R, Max))
        Hsv.Hue = Db - Dg;
    else if (SameFloat(G, Max))
        Hsv.Hue = 1.0 / 3 + Dr - Db;
    else
        Hsv.Hue = 2.0 / 3 + Dg - Dr;
    // The hue is brought back into 0 to 1. Magenta (255, 0, 255) is measured from red, which is
    // tested first, and gives 1/2 - 2/3 = -1/6, stored as 5/6.
    if (Hsv.Hue < 0)
        Hsv.Hue += 1;
    if (Hsv.Hue > 1)
        Hsv.Hue -= 1;
    return Hsv;
}

TRGBParts HSVToRGB(double Hue, double Saturation, double Value) {
    if (Saturation == 0) {
        const int V = RoundPart(Value * 255);
        return {V, V, V};
    }
    const double H = Hue * 6;
    const double I = std::floor(H);
    const double F = H - I;
    const double P = Value * (1 - Saturation);
    const double Q = Value * (1 - Saturation * F);
    const double T = Value * (1 - Saturation * (1 - F));
    // Sector 5 has no case of its own below and keeps these starting values.
    double R = Value;
    double G = P;
    double B = Q;
    // The range is tested before the cast because converting a NaN or a double too large for int
    // is undefined.
    const int Sector = std::isfinite(I) && I >= 0 && I <= 5 ? static_cast<int>(I) : 6;
    switch (Sector) {
    case 0:
        R = Value;
        G = T;
        B = P;
        break;
    case 1:
        R = Q;
        G = Value;
        B = P;
        break;
    case 2:
        R = P;
        G = Value;
        B = T;
        break;
    case 3:
        R = P;
        G = Q;
        B = Value;
        break;
    case 4:
        R = T;
        G = P;
        B = Value;
        break;
    default:
        break;
    }
    return {RoundPart(R * 255), RoundPart(G * 255), RoundPart(B * 255)};
}

std::vector<TColor> ColorGradient(TColor Start, TColor End, int N) {
    std::vector<TColor> Colours;
    if (N < 0)
        return Colours;
    const TRGBParts A = ColorToRGBParts(Start);
    const TRGBParts B = ColorToRGBParts(End);
    const THSV From = RGBToHSV(A.Red, A.Green, A.Blue);
    const THSV To = RGBToHSV(B.Red, B.Green, B.Blue);
    Colours.reserve(static_cast<std::size_t>(N) + 1);
    // With N = 1 there are two steps and two colours: K = 0 weighs the ends 2 : 0 and gives the
    // start, K = 1 weighs them 1 : 1 and gives the middle.
    const double Steps = N + 1.0;
    for (int K = 0; K <= N; ++K) {
        const double Wa = Steps - K;
        const double Wb = K;
        // Hues are mixed as plain numbers, not the short way round the circle: from red (0) to
        // magenta (5/6) the middle is 5/12, between green and cyan.
        const TRGBParts C =
            HSVToRGB((Wa * From.Hue + Wb * To.Hue) / Steps, (Wa * From.Saturation + Wb * To.Saturation) / Steps,
                     (Wa * From.Value + Wb * To.Value) / Steps);
        Colours.push_back(TColor::FromRGB(C.Red, C.Green, C.Blue));
    }
    return Colours;
}

} // namespace kpv
