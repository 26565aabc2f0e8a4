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

    void SetCold(const TVokTextEditStyle& Style) { Cold_.Assign(Style); }
    void SetHot(const TVokTextEditStyle& Style) { Hot_.Assign(Style); }
    void SetHover(const TVokTextEditStyle& Style) { Hover_.Assign(Style); }
    void SetReadOnlyCold(const TVokTextEditStyle& Style) { ReadOnlyCold_.Assign(Style); }
    void SetReadOnlyHot(const TVokTextEditStyle& Style) { ReadOnlyHot_.Assign(Style); }
    void SetReadOnlyHover(const TVokTextEditStyle& Style) { ReadOnlyHover_.Assign(Style); }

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

} // namespace kpv
