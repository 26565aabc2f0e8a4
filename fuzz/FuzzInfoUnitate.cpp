// Any bytes as a unit folder's "info.ui": read as the register reads it; the fiscal code
// and name it gives, written back as the centre writes "info.ui", read back the same (less
// the control characters the writing drops).
#include "centralizer/register/DosarCentralizare.h"
#include "centralizer/register/TInfoUnitate.h"
#include "core/params/EroareFisierParametri.h"
#include "fuzz/FisierDeIntrare.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Date, std::size_t Lungime) {
    const std::string Cale = kpv::fuzz::ScrieIntrarea("info.ui", Date, Lungime);
    try {
        kpv::TInfoUnitate Unitate;
        Unitate.CitesteInfo(Cale);
        kpv::CodFiscalValid(Unitate.CodFiscal());
        const std::string Scris = kpv::ContinutInfoUnitate(Unitate.CodFiscal(), Unitate.Denumire());
        const std::string Copie =
            kpv::fuzz::ScrieIntrarea("copie.ui", reinterpret_cast<const std::uint8_t*>(Scris.data()), Scris.size());
        kpv::TInfoUnitate Recitita;
        Recitita.CitesteInfo(Copie);
        if (Recitita.CodFiscal() != kpv::FaraCaractereDeControl(Unitate.CodFiscal()) ||
            Recitita.Denumire() != kpv::FaraCaractereDeControl(Unitate.Denumire()))
            std::abort();
    } catch (const kpv::EroareFisierParametri&) {
    }
    return 0;
}
