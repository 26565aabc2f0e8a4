#pragma once
// One record of the LOT file as the export writes it. The key of a record is
// CODFORM + "." + TIPIND + "." + CODIND.
#include "core/cells/Currency.h"

#include <array>
#include <cstdint>
#include <string>

namespace kpv {

struct TInregistrareLOT {
    static constexpr int NumarValori = 15;

    std::string TIPUNT;
    std::string CODSECT;
    std::string CODORD;
    std::string CODFORM;
    std::string TIPIND;
    std::string CODIND;
    std::int32_t NRVAL = 0;
    std::array<Currency, NumarValori> VAL{}; // VAL01 .. VAL15
    std::string OCTBL = "n";

    std::string Cheie() const { return CODFORM + "." + TIPIND + "." + CODIND; }
};

} // namespace kpv
