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

    TVokTextEditStyle& Cold() { return m_cold; }
    TVokTextEditStyle& Hot() { return m_hot; }
    TVokTextEditStyle& Hover() { return m_hover; }
    TVokTextEditStyle& ReadOnlyCold() { return m_readOnlyCold; }
    TVokTextEditStyle& ReadOnlyHot() { return m_readOnlyHot; }
    TVokTextEditStyle& ReadOnlyHover() { return m_readOnlyHover; }

    void SetCold(const TVokTextEditStyle& style) { m_cold.Assign(style); }
    void SetHot(const TVokTextEditStyle& style) { m_hot.Assign(style); }
    void SetHover(const TVokTextEditStyle& style) { m_hover.Assign(style); }
    void SetReadOnlyCold(const TVokTextEditStyle& style) { m_readOnlyCold.Assign(style); }
    void SetReadOnlyHot(const TVokTextEditStyle& style) { m_readOnlyHot.Assign(style); }
    void SetReadOnlyHover(const TVokTextEditStyle& style) { m_readOnlyHover.Assign(style); }

private:
    TVokTextEditStyle m_cold;
    TVokTextEditStyle m_hot;
    TVokTextEditStyle m_hover;
    TVokTextEditStyle m_readOnlyCold;
    TVokTextEditStyle m_readOnlyHot;
    TVokTextEditStyle m_readOnlyHover;
};

// The repository every control uses, created on first use and freed when the
// application object ends. Main thread only.
TVokTextEditStyleRepository& DefaultStyleRepository();

}  // namespace kpv
