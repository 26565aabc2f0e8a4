// STAND-IN, TO BE REPLACED by core/util/Colors.cpp and core/util/WinUtil.cpp (see PendingUtils.h).
#include "ui/controls/grid/PendingUtils.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace kpv {
namespace {

// All three parts run from 0 to 1; a hue of 1 stands for a full turn of the colour circle.
struct Hsv {
    double h = 0, s = 0, v = 0;
};

Hsv ToHsv(TColor c) {
    const double r = c.Red() / 255.0, g = c.Green() / 255.0, b = c.Blue() / 255.0;
    const double max = std::max({r, g, b}), min = std::min({r, g, b}), delta = max - min;
    Hsv out;
    out.v = max;
    // Greys leave here with hue and saturation 0, which also keeps delta from being a zero divisor
    // below.
    if (delta == 0) return out;
    out.s = delta / max;
    const double dr = ((max - r) / 6 + delta / 2) / delta;
    const double dg = ((max - g) / 6 + delta / 2) / delta;
    const double db = ((max - b) / 6 + delta / 2) / delta;
    // The largest channel picks the third of the circle: pure red gives 0, pure green 1/3, pure
    // blue 2/3.
    if (std::fabs(r - max) < 0.001) out.h = db - dg;
    else if (std::fabs(g - max) < 0.001) out.h = 1.0 / 3 + dr - db;
    else out.h = 2.0 / 3 + dg - dr;
    // Reds leaning to blue come out negative: channels 1, 0, 0.5 give about -0.083, wrapped to
    // 0.917.
    if (out.h < 0) out.h += 1;
    if (out.h > 1) out.h -= 1;
    return out;
}

TColor FromHsv(double hue, double sat, double val) {
    auto part = [](double x) { return static_cast<int>(std::nearbyint(x * 255)); };
    if (sat == 0) return TColor::FromRGB(part(val), part(val), part(val));
    const double h = hue * 6, i = std::floor(h), f = h - i;
    const double p = val * (1 - sat), q = val * (1 - sat * f), t = val * (1 - sat * (1 - f));
    // These starting values are already right for sector 5, which therefore has no case of its
    // own.
    double r = val, g = p, b = q;
    switch (static_cast<int>(i)) {
    case 0: r = val; g = t; b = p; break;
    case 1: r = q; g = val; b = p; break;
    case 2: r = p; g = val; b = t; break;
    case 3: r = p; g = q; b = val; break;
    case 4: r = t; g = p; b = val; break;
    default: break;
    }
    return TColor::FromRGB(part(r), part(g), part(b));
}

std::string Grouped(uint64_t whole) {
    std::string digits = std::to_string(whole);
    std::string out;
    const int n = static_cast<int>(digits.size());
    for (int i = 0; i < n; ++i) {
        // A dot goes in wherever the digits still to come are a multiple of three: 1234567 gets
        // dots before its second and fifth digits, giving 1.234.567.
        if (i > 0 && (n - i) % 3 == 0) out += '.';
        out += digits[static_cast<size_t>(i)];
    }
    return out;
}

std::string Two(int v) { return (v < 10 ? "0" : "") + std::to_string(v); }

} // namespace

TColor TColor::ToRGB() const {
    if (!IsSystemColor()) return *this;
    switch (value_ & 0xFF) {
    case 5: case 14: return FromRGB(255, 255, 255);
    case 8: return FromRGB(0, 0, 0);
    case 13: return FromRGB(10, 36, 106);
    case 15: return FromRGB(212, 208, 200);
    case 16: return FromRGB(128, 128, 128);
    default: return TColor(0);
    }
}

// FromRGB clips each channel, so a subtraction below 0 stops at 0.
TColor DarkenRG10(TColor c) { return TColor::FromRGB(c.Red() - 10, c.Green() - 10, c.Blue()); }
TColor DarkenGB20(TColor c) { return TColor::FromRGB(c.Red(), c.Green() - 20, c.Blue() - 20); }

// Returns n + 1 colours, the first being start; end itself is not reached. With n = 4 the weight
// of end runs 0, 0.2, 0.4, 0.6, 0.8. Hue is mixed linearly, not by the shorter way round the
// circle. A negative n gives an empty list.
std::vector<TColor> ColorGradient(TColor start, TColor end, int n) {
    std::vector<TColor> out;
    if (n < 0) return out;
    const Hsv a = ToHsv(start), b = ToHsv(end);
    const double steps = n + 1.0;
    for (int k = 0; k <= n; ++k) {
        const double wa = steps - k, wb = k;
        out.push_back(FromHsv((wa * a.h + wb * b.h) / steps, (wa * a.s + wb * b.s) / steps,
                              (wa * a.v + wb * b.v) / steps));
    }
    return out;
}

// The value counts ten-thousandths, and surplus decimals are cut, not rounded: -12345678 with 2
// decimals gives -1.234,56.
std::string FormatCurrencyRo(int decimals, int64_t value) {
    // Negating as unsigned keeps the smallest 64-bit value from overflowing.
    const uint64_t a = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    std::string text = Grouped(a / 10000);
    if (decimals > 0) {
        std::string fraction = std::to_string(a % 10000);
        // Restores the leading zeros lost by to_string: a remainder of 50 has to read 0050, or it
        // would show as 50 hundredths.
        fraction.insert(0, 4 - fraction.size(), '0');
        text += "," + fraction.substr(0, static_cast<size_t>(std::min(decimals, 4)));
    }
    return value < 0 ? "-" + text : text;
}

std::string FormatDateLongRo(const QDate& d) {
    static const char* const months[] = {"ianuarie", "februarie", "martie",     "aprilie",   "mai",      "iunie",
                                         "iulie",    "august",    "septembrie", "octombrie", "noiembrie", "decembrie"};
    // Must precede the table lookup, since an invalid date has no month to index with.
    if (!d.isValid()) return {};
    return std::to_string(d.day()) + " " + months[d.month() - 1] + " " + std::to_string(d.year());
}

std::string FormatDateDayMonth(const QDate& d) {
    return d.isValid() ? Two(d.day()) + "/" + Two(d.month()) : std::string();
}

std::string FormatDateShort(const QDate& d) {
    if (!d.isValid()) return {};
    std::string year = std::to_string(d.year());
    // Padding keeps substr(2, 2) within the string; on a one-digit year it would otherwise throw.
    if (year.size() < 4) year.append(4 - year.size(), '?');
    return Two(d.day()) + "/" + Two(d.month()) + "/" + year.substr(2, 2);
}

} // namespace kpv
