/*
 * Stores a text field's look and reports each write through one optional callback: the setters
 * here call it directly, and the three colours get handlers leading to the same place.
 */
#include "ui/controls/TVokTextEditStyle.h"

namespace kpv {

// These handlers capture this, so a style has to stay at its address for as long as it lives.
TVokTextEditStyle::TVokTextEditStyle(std::function<void()> OnChange)
    : OnChange_(std::move(OnChange)), BkColor_([this] { Changed(); }), BorderColor_([this] { Changed(); }),
      FontColor_([this] { Changed(); }) {}

void TVokTextEditStyle::SetBorderWidth(int Width) {
    BorderWidth_ = Width;
    Changed();
}

void TVokTextEditStyle::SetFont(const QFont& Font) {
    Font_ = Font;
    Changed();
}

void TVokTextEditStyle::Assign(const TVokTextEditStyle& Other) {
    // Font and width bypass their setters, so the one Changed at the end announces both.
    Font_ = Other.Font_;
    BorderWidth_ = Other.BorderWidth_;
    BkColor_.Assign(Other.BkColor_);
    BorderColor_.Assign(Other.BorderColor_);
    FontColor_.Assign(Other.FontColor_);
    Changed();
}

void TVokTextEditStyle::Changed() {
    if (OnChange_)
        OnChange_();
}

} // namespace kpv
