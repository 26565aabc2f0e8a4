#include "ui/controls/TVokColorVariation.h"

#include <stdexcept>

namespace kpv {

TVokColorVariation::TVokColorVariation(std::function<void()> onChange)
    : OnChange_(std::move(onChange)) {}

void TVokColorVariation::SetBaseColor(TColor color) {
    BaseColor_ = color;
    Changed();
}

void TVokColorVariation::SetVariation(TVokColorVariationEnum variation) {
    Variation_ = variation;
    Changed();
}

void TVokColorVariation::Assign(const TVokColorVariation& other) {
    BaseColor_ = other.BaseColor_;
    Variation_ = other.Variation_;
    Changed();
}

void TVokColorVariation::Changed() {
    if (OnChange_) OnChange_();
}

TColor TVokColorVariation::ColorVariationValue() const {
    switch (Variation_) {
    case cvNoVariation: return BaseColor_.ToRGB();
    case cvLiteBlue: return DarkenRG20(BaseColor_);
    case cvLiteGreen: return DarkenRB20(BaseColor_);
    case cvLiteRed: return DarkenGB20(BaseColor_);
    case cvLiteLiteBlue: return DarkenRG10(BaseColor_);
    case cvLiteLiteGreen: return DarkenRB10(BaseColor_);
    case cvLiteLiteRed: return DarkenGB10(BaseColor_);
    case cvLite: return Lighten20(BaseColor_);
    case cvLiteLite: return Lighten10(BaseColor_);
    }
    throw std::runtime_error("Don't know variation");
}

}  // namespace kpv
