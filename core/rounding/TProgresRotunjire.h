#pragma once
// How the rounding pass reports its progress: two progress lines and a chance for the
// application to process pending messages. Any member may be empty.
#include <functional>
#include <string>

namespace kpv {

struct TProgresRotunjire {
    // The check side being kept: "Rotunjesc cu respectarea corelatiei <k>/<count>".
    std::function<void(const std::string&)> Corelatie;
    // The round within it: "Runda <k> din max. <N> runde" or "Runda <k>.<i> din max. <N> runde".
    std::function<void(const std::string&)> Runda;
    std::function<void()> ProceseazaMesaje;

    void ArataCorelatie(const std::string& Text) const {
        if (Corelatie)
            Corelatie(Text);
        Proceseaza();
    }
    void ArataRunda(const std::string& Text) const {
        if (Runda)
            Runda(Text);
        Proceseaza();
    }
    void Proceseaza() const {
        if (ProceseazaMesaje)
            ProceseazaMesaje();
    }
};

} // namespace kpv
