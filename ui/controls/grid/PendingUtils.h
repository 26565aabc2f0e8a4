#pragma once
// STAND-IN, TO BE REPLACED: the colour type and colour helpers (core/util/Colors.h) and the
// money and date texts (core/util/WinUtil.h) are still being written in core/util. Until they
// are merged, the grid uses this small copy of the names and signatures they will have; when
// they land, every include of this header becomes those two includes and this file goes.
#include <QDate>

#include <cstdint>
#include <string>
#include <vector>

namespace kpv {

class TColor {
public:
    constexpr TColor() = default;
    constexpr explicit TColor(int32_t value) : value_(value) {}
    static constexpr TColor FromRGB(int red, int green, int blue) {
        return TColor(static_cast<int32_t>(Clip(red) | (Clip(green) << 8) | (Clip(blue) << 16)));
    }
    static constexpr TColor System(int index) {
        return TColor(static_cast<int32_t>(0x80000000u | static_cast<uint32_t>(index & 0xFF)));
    }
    constexpr int32_t Value() const { return value_; }
    constexpr bool IsSystemColor() const { return value_ < 0; }
    TColor ToRGB() const;
    int Red() const { return ToRGB().value_ & 0xFF; }
    int Green() const { return (ToRGB().value_ >> 8) & 0xFF; }
    int Blue() const { return (ToRGB().value_ >> 16) & 0xFF; }
    friend constexpr bool operator==(TColor a, TColor b) { return a.value_ == b.value_; }

private:
    static constexpr uint32_t Clip(int part) {
        return static_cast<uint32_t>(part < 0 ? 0 : part > 255 ? 255 : part);
    }
    int32_t value_ = 0;
};

inline constexpr TColor clBlack{0x000000};
inline constexpr TColor clRed{0x0000FF};
inline constexpr TColor clWhite{0xFFFFFF};
inline constexpr TColor clNone{0x1FFFFFFF};
inline constexpr TColor clWindow = TColor::System(5);
inline constexpr TColor clWindowText = TColor::System(8);
inline constexpr TColor clHighlight = TColor::System(13);
inline constexpr TColor clHighlightText = TColor::System(14);
inline constexpr TColor clBtnFace = TColor::System(15);
inline constexpr TColor clBtnShadow = TColor::System(16);

TColor DarkenRG10(TColor color);
TColor DarkenGB20(TColor color);
std::vector<TColor> ColorGradient(TColor start, TColor end, int n);

std::string FormatCurrencyRo(int decimals, int64_t value);
std::string FormatDateLongRo(const QDate& date);
std::string FormatDateDayMonth(const QDate& date);
std::string FormatDateShort(const QDate& date);

} // namespace kpv
