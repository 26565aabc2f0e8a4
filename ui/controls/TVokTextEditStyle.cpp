#include "ui/controls/TVokTextEditStyle.h"

namespace kpv {

TVokTextEditStyle::TVokTextEditStyle(std::function<void()> onChange)
    : OnChange_(std::move(onChange)),
      BkColor_([this] { Changed(); }),
      BorderColor_([this] { Changed(); }),
      FontColor_([this] { Changed(); }) {}

void TVokTextEditStyle::SetBorderWidth(int width) {
    BorderWidth_ = width;
    Changed();
}

void TVokTextEditStyle::SetFont(const QFont& font) {
    Font_ = font;
    Changed();
}

void TVokTextEditStyle::Assign(const TVokTextEditStyle& other) {
    Font_ = other.Font_;
    BorderWidth_ = other.BorderWidth_;
    BkColor_.Assign(other.BkColor_);
    BorderColor_.Assign(other.BorderColor_);
    FontColor_.Assign(other.FontColor_);
    Changed();
}

void TVokTextEditStyle::Changed() {
    if (OnChange_) OnChange_();
}

}  // namespace kpv
