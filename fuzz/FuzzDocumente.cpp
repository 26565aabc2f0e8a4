// Any bytes as a DXB variant and as a form picture: each reader either reads them or
// refuses them with its own stream error; nothing else may escape.
#include "core/documents/TDocumentFormatDXB.h"
#include "core/documents/TLumoDocFile.h"
#include "core/bankfile/EroareFlux.h"
#include "core/bankfile/TCititorFlux.h"

#include <cstdint>
#include <stdexcept>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Date, std::size_t Lungime) {
    try {
        kpv::TCititorFlux Flux(Date, Lungime);
        kpv::TDocumentFormatDXB().Citeste(Flux);
    } catch (const kpv::EroareFlux&) {
    }
    try {
        kpv::TCititorFlux Flux(Date, Lungime);
        kpv::TLumoDocFile().Citeste(Flux);
    } catch (const kpv::EroareFlux&) {
    }
    return 0;
}
