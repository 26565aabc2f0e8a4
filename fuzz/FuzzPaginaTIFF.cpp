// Any bytes as the TIFF image of a form picture's page: the decoder gives a picture or
// refuses with its own error, and never allocates beyond its cap.
#include "ui/documents/DecodorTIFF.h"

#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Date, std::size_t Lungime) {
    try {
        kpv::DecodeazaTIFF(std::vector<unsigned char>(Date, Date + Lungime));
    } catch (const kpv::EImagineTIFF&) {
    }
    return 0;
}
