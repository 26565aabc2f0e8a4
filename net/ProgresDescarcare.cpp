/*
 * Builds the text shown while the installer downloads: TextProgres turns byte counts into whole
 * kilobytes and appends what EstimareTimpRamas extrapolates from the average speed so far.
 */
#include "net/ProgresDescarcare.h"

#include <cmath>

namespace kpv {

std::string EstimareTimpRamas(double SecundeTrecute, std::int64_t Primiti, std::int64_t Total) {
    if (SecundeTrecute < 10)
        return " [timp nedeterminat]";
    if (Primiti <= 0)
        return " [imposibil de determinat]";
    // An unknown total (0), or one already passed, leaves 0 rather than a negative time.
    const std::int64_t Ramas = Total > Primiti ? Total - Primiti : 0;
    // Whole seconds, as a clock would show them.
    const auto Secunde = static_cast<std::int64_t>(std::floor(SecundeTrecute * double(Ramas) / double(Primiti)));
    // 1000 of 4250 bytes in 20 seconds leave 20 x 3250 / 1000 = 65 seconds, shown as 1:05.
    const std::int64_t Minute = Secunde / 60;
    const std::int64_t Rest = Secunde % 60;
    if (Minute == 0)
        return " " + std::to_string(Rest) + " secunde";
    return " " + std::to_string(Minute) + ":" + (Rest < 10 ? "0" : "") + std::to_string(Rest);
}

std::string TextProgres(const std::string& MesajActualizare, std::int64_t Primiti, std::int64_t Total,
                        double SecundeTrecute) {
    return MesajActualizare + ": Am copiat " + std::to_string(Primiti / 1024) + " kb" +
           " din total= " + std::to_string(Total / 1024) + " kb, mai dureaza aproximativ " +
           EstimareTimpRamas(SecundeTrecute, Primiti, Total);
}

} // namespace kpv
