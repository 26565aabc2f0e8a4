#include "ui/controls/TColorTransform.h"

#include <algorithm>
#include <stdexcept>

namespace kpv {

TColor TColorTransform::Transform(TColor color) const {
    if (!m_enableMix) return color;
    const int total = m_baseColorW + m_mixColorW;
    if (total == 0) throw std::domain_error("Division by zero");
    int r = 0, g = 0, b = 0, mr = 0, mg = 0, mb = 0;
    ColorToRGBParts(color, r, g, b);
    ColorToRGBParts(m_mixColor, mr, mg, mb);
    auto mix = [&](int base, int with) {
        return std::min(255, (m_baseColorW * base + m_mixColorW * with) / total);
    };
    return mix(r, mr) | (mix(g, mg) << 8) | (mix(b, mb) << 16);
}

}  // namespace kpv
