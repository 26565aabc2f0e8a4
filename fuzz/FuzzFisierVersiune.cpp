// Any bytes as the update folder's version file: the version check reads them or refuses
// them with its own message.
#include "net/FisierVersiune.h"

#include <cstdint>
#include <stdexcept>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Date, std::size_t Lungime) {
    try {
        kpv::CitesteFisierVersiune(QByteArray(reinterpret_cast<const char*>(Date), static_cast<qsizetype>(Lungime)),
                                   "1.0.6.0");
    } catch (const std::runtime_error&) {
    }
    return 0;
}
