#pragma once
// Asks the user which pages of a continuous-paper printout to print.
#include <vector>

namespace kpv::print {

class IPageChooser {
public:
    virtual ~IPageChooser() = default;
    // ticked holds one entry per page, all true on entry; false when the user cancelled.
    virtual bool ChoosePages(std::vector<bool>& ticked) = 0;
};

} // namespace kpv::print
