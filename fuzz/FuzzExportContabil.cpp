// Any bytes as the accounting program's export, imported into a fresh unit of the programs'
// configurators as the window's command imports it: the file is refused with the import's
// own error, or imported; nothing else may escape.
#include "apps/common/Configuratoare.h"
#include "config/import/TImportExportContabil.h"
#include "core/bank/TBancaDeDate.h"
#include "core/bank/TUnitate.h"
#include "fuzz/FisierDeIntrare.h"

#include <cstdint>
#include <memory>
#include <stdexcept>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    kpv::CableazaConfiguratoarele();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Date, std::size_t Lungime) {
    const std::string Cale = kpv::fuzz::ScrieIntrarea("lumo_out.txt", Date, Lungime);
    kpv::TBancaDeDate Banca;
    auto Noua = std::make_unique<kpv::TUnitate>(&Banca);
    Noua->SetCod("0001");
    kpv::TUnitate& Unitate = Banca.Unitati().Adauga(std::move(Noua));
    try {
        kpv::TImportExportContabil(kpv::SursaCunoscutaDinConfiguratoare()).ImportaFisier(Unitate, Cale);
    } catch (const std::runtime_error&) {
    }
    return 0;
}
