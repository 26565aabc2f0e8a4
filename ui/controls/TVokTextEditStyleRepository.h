#pragma once

#include "ui/controls/TVokTextEditStyle.h"

namespace kpv {

// The six looks of a text field: editable (cold, hover, focused = hot) and read-only.
// Owns its styles; setting one copies the given style into it.
class TVokTextEditStyleRepository {
public:
    TVokTextEditStyleRepository();

    TVokTextEditStyleRepository(const TVokTextEditStyleRepository&) = delete;
    TVokTextEditStyleRepository& operator=(const TVokTextEditStyleRepository&) = delete;

    TVokTextEditStyle& Cold() { return Cold_; }
    TVokTextEditStyle& Hot() { return Hot_; }
    TVokTextEditStyle& Hover() { return Hover_; }
    TVokTextEditStyle& ReadOnlyCold() { return ReadOnlyCold_; }
    TVokTextEditStyle& ReadOnlyHot() { return ReadOnlyHot_; }
    TVokTextEditStyle& ReadOnlyHover() { return ReadOnlyHover_; }

    void SetCold(const TVokTextEditStyle& style) { Cold_.Assign(style); }
    void SetHot(const TVokTextEditStyle& style) { Hot_.Assign(style); }
    void SetHover(const TVokTextEditStyle& style) { Hover_.Assign(style); }
    void SetReadOnlyCold(const TVokTextEditStyle& style) { ReadOnlyCold_.Assign(style); }
    void SetReadOnlyHot(const TVokTextEditStyle& style) { ReadOnlyHot_.Assign(style); }
    void SetReadOnlyHover(const TVokTextEditStyle& style) { ReadOnlyHover_.Assign(style); }

private:
    TVokTextEditStyle Cold_;
    TVokTextEditStyle Hot_;
    TVokTextEditStyle Hover_;
    TVokTextEditStyle ReadOnlyCold_;
    TVokTextEditStyle ReadOnlyHot_;
    TVokTextEditStyle ReadOnlyHover_;
};

// The repository every control uses, created on first use and freed when the
// application object ends. Main thread only.
TVokTextEditStyleRepository& DefaultStyleRepository();

}  // namespace kpv
