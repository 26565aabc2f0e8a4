/*
 * Blends channel by channel in integer arithmetic, so each part is truncated: with weights 50 and
 * 50, the parts 255 and 0 give 12750 / 100 = 127.
 */
#include "ui/controls/TColorTransform.h"

#include <algorithm>
#include <stdexcept>

namespace kpv {

TColor TColorTransform::Transform(TColor Color) const {
    if (!EnableMix_)
        return Color;
    const int Total = BaseColorW_ + MixColorW_;
    if (Total == 0)
        throw std::domain_error("Division by zero");
    const TRGBParts C = ColorToRGBParts(Color);
    const TRGBParts M = ColorToRGBParts(MixColor_);
    auto Mix = [&](int Base, int With) { return std::min(255, (BaseColorW_ * Base + MixColorW_ * With) / Total); };
    return TColor::FromRGB(Mix(C.Red, M.Red), Mix(C.Green, M.Green), Mix(C.Blue, M.Blue));
}

} // namespace kpv
