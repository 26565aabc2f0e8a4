// Loads the input as a statement file; stops on anything but a clean load (whose writing
// is stable) or one of the reader's own messages.
#include "tests/core/IncarcareAleatoare.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Date, std::size_t Lungime) {
    const std::string Rezultat =
        kpv::IncarcareAleatoare::Verifica(std::string_view(reinterpret_cast<const char*>(Date), Lungime));
    if (!Rezultat.empty()) {
        std::fprintf(stderr, "%s\n", Rezultat.c_str());
        std::abort();
    }
    return 0;
}
