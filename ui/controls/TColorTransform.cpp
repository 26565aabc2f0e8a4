#include "ui/controls/TColorTransform.h"

#include <algorithm>
#include <stdexcept>

namespace kpv {

TColor TColorTransform::Transform(TColor color) const {
    if (!EnableMix_) return color;
    const int total = BaseColorW_ + MixColorW_;
    if (total == 0) throw std::domain_error("Division by zero");
    const TRGBParts c = ColorToRGBParts(color);
    const TRGBParts m = ColorToRGBParts(MixColor_);
    auto mix = [&](int base, int with) {
        return std::min(255, (BaseColorW_ * base + MixColorW_ * with) / total);
    };
    return TColor::FromRGB(mix(c.Red, m.Red), mix(c.Green, m.Green), mix(c.Blue, m.Blue));
}

}  // namespace kpv
