#pragma once
// The edition built into both programs: no unit list, default statement "KPVDB", no
// centre mailbox, single-file mode.
#include <memory>

#include "ui/profile/TResurseCoBrand.h"

namespace kpv {

class TResurseCoBrandTORVA : public TResurseCoBrand {
public:
    TResurseCoBrandTORVA();
};

std::unique_ptr<TResurseCoBrand> CreeazaResurseCoBrandTORVA();

} // namespace kpv
