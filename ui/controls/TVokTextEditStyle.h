#pragma once

#include "ui/controls/TVokColorVariation.h"

#include <QFont>

#include <functional>

namespace kpv {

// The look of a text field in one state: background, border and font. Owns its three
// colours; every change of any member calls the owner's change callback.
class TVokTextEditStyle {
public:
    explicit TVokTextEditStyle(std::function<void()> onChange = {});

    TVokTextEditStyle(const TVokTextEditStyle&) = delete;
    TVokTextEditStyle& operator=(const TVokTextEditStyle&) = delete;

    TVokColorVariation& BkColor() { return m_bkColor; }
    const TVokColorVariation& BkColor() const { return m_bkColor; }
    TVokColorVariation& BorderColor() { return m_borderColor; }
    const TVokColorVariation& BorderColor() const { return m_borderColor; }
    TVokColorVariation& FontColor() { return m_fontColor; }
    const TVokColorVariation& FontColor() const { return m_fontColor; }

    int BorderWidth() const { return m_borderWidth; }
    void SetBorderWidth(int width);

    const QFont& Font() const { return m_font; }
    void SetFont(const QFont& font);

    // Copies the font, the border width and the three colours.
    void Assign(const TVokTextEditStyle& other);
    void SetOnChange(std::function<void()> onChange) { m_onChange = std::move(onChange); }

private:
    void Changed();

    std::function<void()> m_onChange;
    TVokColorVariation m_bkColor;
    TVokColorVariation m_borderColor;
    TVokColorVariation m_fontColor;
    int m_borderWidth = 1;
    QFont m_font;
};

}  // namespace kpv
