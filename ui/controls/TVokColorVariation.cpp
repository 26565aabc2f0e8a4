#include "ui/controls/TVokColorVariation.h"

#include <stdexcept>

namespace kpv {

TVokColorVariation::TVokColorVariation(std::function<void()> onChange)
    : m_onChange(std::move(onChange)) {}

void TVokColorVariation::SetBaseColor(TColor color) {
    m_baseColor = color;
    Changed();
}

void TVokColorVariation::SetVariation(TVokColorVariationEnum variation) {
    m_variation = variation;
    Changed();
}

void TVokColorVariation::Assign(const TVokColorVariation& other) {
    m_baseColor = other.m_baseColor;
    m_variation = other.m_variation;
    Changed();
}

void TVokColorVariation::Changed() {
    if (m_onChange) m_onChange();
}

TColor TVokColorVariation::ColorVariationValue() const {
    switch (m_variation) {
    case cvNoVariation: return m_baseColor.ToRGB();
    case cvLiteBlue: return DarkenRG20(m_baseColor);
    case cvLiteGreen: return DarkenRB20(m_baseColor);
    case cvLiteRed: return DarkenGB20(m_baseColor);
    case cvLiteLiteBlue: return DarkenRG10(m_baseColor);
    case cvLiteLiteGreen: return DarkenRB10(m_baseColor);
    case cvLiteLiteRed: return DarkenGB10(m_baseColor);
    case cvLite: return Lighten20(m_baseColor);
    case cvLiteLite: return Lighten10(m_baseColor);
    }
    throw std::runtime_error("Don't know variation");
}

}  // namespace kpv
