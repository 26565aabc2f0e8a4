// Any bytes as a mailed ".z" attachment: the inflating either refuses them with its own
// message or gives at most its bound, and what it gives, compressed again, inflates to the
// same bytes.
#include "net/Zlib.h"

#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Date, std::size_t Lungime) {
    constexpr std::size_t Maxim = 1 << 20;
    std::string Situatie;
    try {
        Situatie = kpv::Dezarhiveaza(std::string(reinterpret_cast<const char*>(Date), Lungime), Maxim);
    } catch (const std::runtime_error&) {
        return 0;
    }
    if (Situatie.size() > Maxim ||
        kpv::Dezarhiveaza(kpv::ComprimaZlib(QByteArray::fromStdString(Situatie)).toStdString(), Maxim) != Situatie)
        std::abort();
    return 0;
}
