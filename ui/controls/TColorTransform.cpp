#include "ui/controls/TColorTransform.h"

#include <algorithm>
#include <stdexcept>

namespace kpv {

TColor TColorTransform::Transform(TColor color) const {
    if (!m_enableMix) return color;
    const int total = m_baseColorW + m_mixColorW;
    if (total == 0) throw std::domain_error("Division by zero");
    const TRGBParts c = ColorToRGBParts(color);
    const TRGBParts m = ColorToRGBParts(m_mixColor);
    auto mix = [&](int base, int with) {
        return std::min(255, (m_baseColorW * base + m_mixColorW * with) / total);
    };
    return TColor::FromRGB(mix(c.Red, m.Red), mix(c.Green, m.Green), mix(c.Blue, m.Blue));
}

}  // namespace kpv
