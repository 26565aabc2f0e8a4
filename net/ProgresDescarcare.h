#pragma once
// The progress line of the installer's download: a pure function of what arrived and of the
// time since the download started.
#include <cstdint>
#include <string>

namespace kpv {

// The remaining-time estimate: " [timp nedeterminat]" during the first 10 seconds,
// " [imposibil de determinat]" while nothing arrived, otherwise elapsed x (total - received)
// / received as " <s> secunde" under one minute, else " <minutes>:<ss>" (0 once everything
// arrived).
std::string EstimareTimpRamas(double SecundeTrecute, std::int64_t Primiti, std::int64_t Total);

// "<message>: Am copiat <kb> kb din total= <kb> kb, mai dureaza aproximativ <estimate>".
std::string TextProgres(const std::string& MesajActualizare, std::int64_t Primiti, std::int64_t Total,
                        double SecundeTrecute);

} // namespace kpv
