/*
 * Works on colours packed as blue, green, red from the high byte down, with a top byte of FF
 * marking a system colour. ColorToRGB turns system colours into fixed values, ColorToRGBParts
 * splits the result into channels, and ColorAdjust shifts those and packs them again. The Darken
 * and Lighten helpers are ColorAdjust with set amounts.
 */
#pragma once
// STAND-IN, to be replaced by the colour helpers of core/util once they land on main.
// Only the names the controls call are here.

#include <algorithm>
#include <cstdint>

namespace kpv {

using TColor = std::int32_t;  // $00BBGGRR, or a system colour: $FF000000 | index

constexpr TColor clBlack = 0x000000;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clWindow = static_cast<TColor>(0xFF000005);
constexpr TColor clWindowText = static_cast<TColor>(0xFF000008);
constexpr TColor clHighlight = static_cast<TColor>(0xFF00000D);
constexpr TColor clHighlightText = static_cast<TColor>(0xFF00000E);
constexpr TColor clBtnFace = static_cast<TColor>(0xFF00000F);
constexpr TColor clBtnShadow = static_cast<TColor>(0xFF000010);
constexpr TColor clBtnHighlight = static_cast<TColor>(0xFF000014);
constexpr TColor cl3DDkShadow = static_cast<TColor>(0xFF000015);
constexpr TColor clInfoBk = static_cast<TColor>(0xFF000018);

// A value whose top byte is not FF just loses that byte. For clHighlight the low byte is 13, which
// gives 0x6A240A: red 10, green 36, blue 106. An index without a case becomes black.
inline TColor ColorToRGB(TColor c) {
    if ((static_cast<std::uint32_t>(c) & 0xFF000000u) != 0xFF000000u) return c & 0xFFFFFF;
    switch (c & 0xFF) {
    case 5: return 0xFFFFFF;
    case 8: return 0x000000;
    case 13: return 0x6A240A;
    case 14: return 0xFFFFFF;
    case 15: return 0xC8D0D4;
    case 16: return 0x808080;
    case 20: return 0xFFFFFF;
    case 21: return 0x404040;
    case 24: return 0xE1FFFF;
    default: return 0;
    }
}

inline void ColorToRGBParts(TColor c, int& r, int& g, int& b) {
    const TColor rgb = ColorToRGB(c);
    r = rgb & 0xFF;
    g = (rgb >> 8) & 0xFF;
    b = (rgb >> 16) & 0xFF;
}

// The result is a plain colour, even for a system colour. DarkenRG20(clBtnFace) starts from 212,
// 208, 200 and returns 192, 188, 200.
inline TColor ColorAdjust(int dr, int dg, int db, TColor c) {
    int r, g, b;
    ColorToRGBParts(c, r, g, b);
    // Without the clamp, a channel below 0 or above 255 would spill into its neighbours when
    // packed.
    r = std::clamp(r + dr, 0, 255);
    g = std::clamp(g + dg, 0, 255);
    b = std::clamp(b + db, 0, 255);
    return r | (g << 8) | (b << 16);
}

inline TColor DarkenRG20(TColor c) { return ColorAdjust(-20, -20, 0, c); }
inline TColor DarkenGB10(TColor c) { return ColorAdjust(0, -10, -10, c); }
inline TColor Lighten20(TColor c) { return ColorAdjust(20, 20, 20, c); }
inline TColor Lighten10(TColor c) { return ColorAdjust(10, 10, 10, c); }
inline TColor DarkenRB10(TColor c) { return ColorAdjust(-10, 0, -10, c); }
inline TColor DarkenRG10(TColor c) { return ColorAdjust(-10, -10, 0, c); }
inline TColor DarkenGB20(TColor c) { return ColorAdjust(0, -20, -20, c); }
inline TColor DarkenRB20(TColor c) { return ColorAdjust(-20, 0, -20, c); }

}  // namespace kpv
