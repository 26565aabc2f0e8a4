/*
 * Stores a base colour and a variation and computes the varied colour anew at each request, so no
 * cached result can go stale.
 */
#include "ui/controls/TVokColorVariation.h"

#include <stdexcept>

namespace kpv {

TVokColorVariation::TVokColorVariation(std::function<void()> OnChange) : OnChange_(std::move(OnChange)) {}

void TVokColorVariation::SetBaseColor(TColor Color) {
    BaseColor_ = Color;
    Changed();
}

void TVokColorVariation::SetVariation(TVokColorVariationEnum Variation) {
    Variation_ = Variation;
    Changed();
}

// Copies the two values but keeps this object's own callback, which runs once, after both are
// stored, so the owner does not see a half-made change.
void TVokColorVariation::Assign(const TVokColorVariation& Other) {
    BaseColor_ = Other.BaseColor_;
    Variation_ = Other.Variation_;
    Changed();
}

void TVokColorVariation::Changed() {
    // Calling an empty std::function would throw.
    if (OnChange_)
        OnChange_();
}

TColor TVokColorVariation::ColorVariationValue() const {
    switch (Variation_) {
    case cvNoVariation:
        return BaseColor_.ToRGB();
    case cvLiteBlue:
        return DarkenRG20(BaseColor_);
    case cvLiteGreen:
        return DarkenRB20(BaseColor_);
    case cvLiteRed:
        return DarkenGB20(BaseColor_);
    case cvLiteLiteBlue:
        return DarkenRG10(BaseColor_);
    case cvLiteLiteGreen:
        return DarkenRB10(BaseColor_);
    case cvLiteLiteRed:
        return DarkenGB10(BaseColor_);
    case cvLite:
        return Lighten20(BaseColor_);
    case cvLiteLite:
        return Lighten10(BaseColor_);
    }
    // Reached when Variation_ holds a value outside the enumeration, for instance after a cast.
    throw std::runtime_error("Don't know variation");
}

} // namespace kpv
