#pragma once
// Colour values as the statement files and the controls keep them: an integer $00BBGGRR,
// or a system colour ($80000000 + index), which ToRGB turns into the classic scheme's RGB.
// Also the colour arithmetic of the controls (lighter, darker, gradients through HSV).
#include <cstdint>
#include <vector>

namespace kpv {

class TColor {
public:
    constexpr TColor() = default;
    constexpr explicit TColor(int32_t Value) : Value_(Value) {}
    // Parts outside 0 to 255 are kept within it.
    static constexpr TColor FromRGB(int Red, int Green, int Blue) {
        return TColor(static_cast<int32_t>(Clip(Red) | (Clip(Green) << 8) | (Clip(Blue) << 16)));
    }
    static constexpr TColor System(int Index) {
        return TColor(static_cast<int32_t>(0x80000000u | static_cast<uint32_t>(Index & 0xFF)));
    }

    constexpr int32_t Value() const { return Value_; }
    constexpr bool IsSystemColor() const { return Value_ < 0; }
    // A system colour as its RGB value in the classic scheme (0 for an unknown index);
    // any other value as it is.
    TColor ToRGB() const;
    // The parts of ToRGB().
    int Red() const { return ToRGB().Value_ & 0xFF; }
    int Green() const { return (ToRGB().Value_ >> 8) & 0xFF; }
    int Blue() const { return (ToRGB().Value_ >> 16) & 0xFF; }

    friend constexpr bool operator==(TColor A, TColor B) { return A.Value_ == B.Value_; }

private:
    static constexpr uint32_t Clip(int Part) { return static_cast<uint32_t>(Part < 0 ? 0 : Part > 255 ? 255 : Part); }
    int32_t Value_ = 0;
};

// Named colours.
inline constexpr TColor clBlack{0x000000};
inline constexpr TColor clMaroon{0x000080};
inline constexpr TColor clGreen{0x008000};
inline constexpr TColor clOlive{0x008080};
inline constexpr TColor clNavy{0x800000};
inline constexpr TColor clPurple{0x800080};
inline constexpr TColor clTeal{0x808000};
inline constexpr TColor clGray{0x808080};
inline constexpr TColor clSilver{0xC0C0C0};
inline constexpr TColor clRed{0x0000FF};
inline constexpr TColor clLime{0x00FF00};
inline constexpr TColor clYellow{0x00FFFF};
inline constexpr TColor clBlue{0xFF0000};
inline constexpr TColor clFuchsia{0xFF00FF};
inline constexpr TColor clAqua{0xFFFF00};
inline constexpr TColor clWhite{0xFFFFFF};
inline constexpr TColor clNone{0x1FFFFFFF};
inline constexpr TColor clDefault{0x20000000};

// System colours.
inline constexpr TColor clScrollBar = TColor::System(0);
inline constexpr TColor clBackground = TColor::System(1);
inline constexpr TColor clActiveCaption = TColor::System(2);
inline constexpr TColor clInactiveCaption = TColor::System(3);
inline constexpr TColor clMenu = TColor::System(4);
inline constexpr TColor clWindow = TColor::System(5);
inline constexpr TColor clWindowFrame = TColor::System(6);
inline constexpr TColor clMenuText = TColor::System(7);
inline constexpr TColor clWindowText = TColor::System(8);
inline constexpr TColor clCaptionText = TColor::System(9);
inline constexpr TColor clActiveBorder = TColor::System(10);
inline constexpr TColor clInactiveBorder = TColor::System(11);
inline constexpr TColor clAppWorkSpace = TColor::System(12);
inline constexpr TColor clHighlight = TColor::System(13);
inline constexpr TColor clHighlightText = TColor::System(14);
inline constexpr TColor clBtnFace = TColor::System(15);
inline constexpr TColor clBtnShadow = TColor::System(16);
inline constexpr TColor clGrayText = TColor::System(17);
inline constexpr TColor clBtnText = TColor::System(18);
inline constexpr TColor clInactiveCaptionText = TColor::System(19);
inline constexpr TColor clBtnHighlight = TColor::System(20);
inline constexpr TColor cl3DDkShadow = TColor::System(21);
inline constexpr TColor cl3DLight = TColor::System(22);
inline constexpr TColor clInfoText = TColor::System(23);
inline constexpr TColor clInfoBk = TColor::System(24);
inline constexpr TColor clHotLight = TColor::System(26);
inline constexpr TColor clGradientActiveCaption = TColor::System(27);
inline constexpr TColor clGradientInactiveCaption = TColor::System(28);
inline constexpr TColor clMenuHighlight = TColor::System(29);
inline constexpr TColor clMenuBar = TColor::System(30);

struct TRGBParts {
    int Red = 0;
    int Green = 0;
    int Blue = 0;
};

struct THSV {
    double Hue = 0;        // 0 to 1
    double Saturation = 0; // 0 to 1
    double Value = 0;      // 0 to 1
};

TRGBParts ColorToRGBParts(TColor Color);
// Each part plus its offset, kept within 0 to 255.
TColor ColorAdjust(int RedOffset, int GreenOffset, int BlueOffset, TColor Color);
TColor DarkenRG20(TColor Color); // (-20, -20, 0)
TColor DarkenGB10(TColor Color); // (0, -10, -10)
TColor Lighten20(TColor Color);  // (+20, +20, +20)
TColor Lighten10(TColor Color);  // (+10, +10, +10)
TColor DarkenRB10(TColor Color); // (-10, 0, -10)
TColor DarkenRG10(TColor Color); // (-10, -10, 0)
TColor DarkenGB20(TColor Color); // (0, -20, -20)
TColor DarkenRB20(TColor Color); // (-20, 0, -20)

THSV RGBToHSV(int Red, int Green, int Blue);
// Parts rounded half to even, as the screens always computed them.
TRGBParts HSVToRGB(double Hue, double Saturation, double Value);
// n + 1 colours from start towards end through HSV: colour k is the mean weighted
// (n + 1 - k) : k, so the last is not quite end. Empty for n below 0.
std::vector<TColor> ColorGradient(TColor Start, TColor End, int N);

} // namespace kpv
