#include "ui/controls/TVokTextEditStyle.h"

namespace kpv {

TVokTextEditStyle::TVokTextEditStyle(std::function<void()> onChange)
    : m_onChange(std::move(onChange)),
      m_bkColor([this] { Changed(); }),
      m_borderColor([this] { Changed(); }),
      m_fontColor([this] { Changed(); }) {}

void TVokTextEditStyle::SetBorderWidth(int width) {
    m_borderWidth = width;
    Changed();
}

void TVokTextEditStyle::SetFont(const QFont& font) {
    m_font = font;
    Changed();
}

void TVokTextEditStyle::Assign(const TVokTextEditStyle& other) {
    m_font = other.m_font;
    m_borderWidth = other.m_borderWidth;
    m_bkColor.Assign(other.m_bkColor);
    m_borderColor.Assign(other.m_borderColor);
    m_fontColor.Assign(other.m_fontColor);
    Changed();
}

void TVokTextEditStyle::Changed() {
    if (m_onChange) m_onChange();
}

}  // namespace kpv
