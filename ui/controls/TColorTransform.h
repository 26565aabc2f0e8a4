#pragma once

#include "ui/controls/VokColors.h"

#include <cstdint>

namespace kpv {

// Mixes a colour with MixColor by weights, when EnableMix is set:
// each part = (BaseColorW x part + MixColorW x MixColor's part) / (BaseColorW + MixColorW),
// at most 255. Errors: mixing with both weights 0 raises "Division by zero".
class TColorTransform {
public:
    TColor MixColor() const { return m_mixColor; }
    void SetMixColor(TColor color) { m_mixColor = color; }
    std::uint8_t BaseColorW() const { return m_baseColorW; }
    void SetBaseColorW(std::uint8_t weight) { m_baseColorW = weight; }
    std::uint8_t MixColorW() const { return m_mixColorW; }
    void SetMixColorW(std::uint8_t weight) { m_mixColorW = weight; }
    bool EnableMix() const { return m_enableMix; }
    void SetEnableMix(bool enable) { m_enableMix = enable; }

    void Assign(const TColorTransform& other) { *this = other; }

    // The colour as RGB when mixing is on, else unchanged.
    TColor Transform(TColor color) const;

private:
    TColor m_mixColor{255};
    std::uint8_t m_baseColorW = 50;
    std::uint8_t m_mixColorW = 50;
    bool m_enableMix = false;
};

}  // namespace kpv
