// Any bytes as an import's ".pi" parameter file: read as the register reads it (date, check
// result, icon, statement path and its fall-back beside the file) and as LumoKPV's check
// writes into it (the bytes Salveaza writes). Refused only with the reader's own error; a
// value set reads back, and the file written holds every line it read.
#include "centralizer/register/TInfoPreluareUnitate.h"
#include "core/params/EroareFisierParametri.h"
#include "core/params/TFisierParametri.h"
#include "fuzz/FisierDeIntrare.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Date, std::size_t Lungime) {
    const std::string Cale = kpv::fuzz::ScrieIntrarea("preluare.pi", Date, Lungime);
    try {
        kpv::TInfoPreluareUnitate Preluare;
        Preluare.IncarcaDinFisier(Cale);
        Preluare.DataAfisata();

        kpv::TFisierParametri Parametri = kpv::TFisierParametri::Incarca(Cale);
        Parametri.SeteazaValoare("info", "Cu 2 erori identificate");
        Parametri.SeteazaValoare("img", "2");
        const std::string Scris = Parametri.Continut();
        const kpv::TFisierParametri Recitit = kpv::TFisierParametri::Incarca(
            kpv::fuzz::ScrieIntrarea("scris.pi", reinterpret_cast<const std::uint8_t*>(Scris.data()), Scris.size()));
        if (Recitit.Valoare("img") != "2" || Recitit.Valoare("info") != "Cu 2 erori identificate" ||
            Recitit.Linii().size() != Parametri.Linii().size())
            std::abort();
    } catch (const kpv::EroareFisierParametri&) {
    }
    return 0;
}
