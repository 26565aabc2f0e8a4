#pragma once

#include "ui/controls/TVokColorVariation.h"

#include <QFont>

#include <functional>

namespace kpv {

// The look of a text field in one state: background, border and font. Owns its three
// colours; every change of any member calls the owner's change callback.
class TVokTextEditStyle {
public:
    explicit TVokTextEditStyle(std::function<void()> OnChange = {});

    TVokTextEditStyle(const TVokTextEditStyle&) = delete;
    TVokTextEditStyle& operator=(const TVokTextEditStyle&) = delete;

    TVokColorVariation& BkColor() { return BkColor_; }
    const TVokColorVariation& BkColor() const { return BkColor_; }
    TVokColorVariation& BorderColor() { return BorderColor_; }
    const TVokColorVariation& BorderColor() const { return BorderColor_; }
    TVokColorVariation& FontColor() { return FontColor_; }
    const TVokColorVariation& FontColor() const { return FontColor_; }

    int BorderWidth() const { return BorderWidth_; }
    void SetBorderWidth(int Width);

    const QFont& Font() const { return Font_; }
    void SetFont(const QFont& Font);

    // Copies the font, the border width and the three colours.
    void Assign(const TVokTextEditStyle& Other);

private:
    void Changed();

    std::function<void()> OnChange_;
    TVokColorVariation BkColor_;
    TVokColorVariation BorderColor_;
    TVokColorVariation FontColor_;
    int BorderWidth_ = 1;
    QFont Font_;
};

} // namespace kpv
