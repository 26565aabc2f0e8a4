#pragma once

#include "ui/controls/VokColors.h"

#include <cstdint>

namespace kpv {

// Mixes a colour with MixColor by weights, when EnableMix is set:
// each part = (BaseColorW x part + MixColorW x MixColor's part) / (BaseColorW + MixColorW),
// at most 255. Errors: mixing with both weights 0 raises "Division by zero".
class TColorTransform {
public:
    TColor MixColor() const { return MixColor_; }
    void SetMixColor(TColor Color) { MixColor_ = Color; }
    std::uint8_t BaseColorW() const { return BaseColorW_; }
    void SetBaseColorW(std::uint8_t Weight) { BaseColorW_ = Weight; }
    std::uint8_t MixColorW() const { return MixColorW_; }
    void SetMixColorW(std::uint8_t Weight) { MixColorW_ = Weight; }
    bool EnableMix() const { return EnableMix_; }
    void SetEnableMix(bool Enable) { EnableMix_ = Enable; }

    void Assign(const TColorTransform& Other) { *this = Other; }

    // The colour as RGB when mixing is on, else unchanged.
    TColor Transform(TColor Color) const;

private:
    TColor MixColor_{255};
    std::uint8_t BaseColorW_ = 50;
    std::uint8_t MixColorW_ = 50;
    bool EnableMix_ = false;
};

} // namespace kpv
