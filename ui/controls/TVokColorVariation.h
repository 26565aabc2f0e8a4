#pragma once

#include "ui/controls/VokColors.h"

#include <functional>

namespace kpv {

enum TVokColorVariationEnum {
    cvNoVariation,
    cvLiteBlue,
    cvLiteGreen,
    cvLiteRed,
    cvLiteLiteBlue,
    cvLiteLiteGreen,
    cvLiteLiteRed,
    cvLite,
    cvLiteLite
};

// A base colour with a fixed variation applied (a shade lighter, a touch bluer...).
// Every change, and every assignment, calls the owner's change callback.
class TVokColorVariation {
public:
    explicit TVokColorVariation(std::function<void()> OnChange = {});

    TVokColorVariation(const TVokColorVariation&) = delete;
    TVokColorVariation& operator=(const TVokColorVariation&) = delete;

    TColor BaseColor() const { return BaseColor_; }
    void SetBaseColor(TColor Color);

    TVokColorVariationEnum Variation() const { return Variation_; }
    void SetVariation(TVokColorVariationEnum Variation);

    void Assign(const TVokColorVariation& Other);

    // The base colour as RGB with the variation applied.
    // Errors: an unknown variation raises "Don't know variation".
    TColor ColorVariationValue() const;

private:
    void Changed();

    TColor BaseColor_ = clWindow;
    TVokColorVariationEnum Variation_ = cvNoVariation;
    std::function<void()> OnChange_;
};

} // namespace kpv
