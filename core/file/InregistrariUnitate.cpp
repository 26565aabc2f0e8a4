// The unit record of the statement file and its configuration block.
#include "core/bank/TConfiguratieGUID.h"
#include "core/bank/TListaConfiguratieGUID.h"
#include "core/bank/TUnitate.h"
#include "core/file/TCititorFlux.h"
#include "core/file/TScriitorFlux.h"

#include <algorithm>
#include <memory>

namespace {

// The three headers mark growing layouts of the same record: code only, code and name, then all
// the texts.
constexpr const char* AntetUnitate = "TUnitate";
constexpr const char* AntetUnitate2 = "TUnitate/2";
constexpr const char* AntetUnitate3 = "TUnitate/3";
constexpr const char* AntetListaConfiguratii = "TListaConfiguratieGUID";
constexpr const char* AntetConfiguratie = "TConfiguratieGUID";
constexpr std::int32_t VersiuneConfiguratii = 1;

[[noreturn]] void FluxInvalid() { throw EroareFlux(MesajeFlux::FluxInvalid); }

// Room for as many items as the stream can still hold at MarimeMinima bytes each.
std::size_t LocPentru(const TCititorFlux& Flux, std::int32_t Numar, std::uint64_t MarimeMinima) {
    // Limits the reservation, not the number of items read: a count of 1000000 with 100 bytes left
    // at 2 bytes each reserves 50 places, and the reading loop then runs into the end of the
    // stream.
    return static_cast<std::size_t>(std::min<std::uint64_t>(static_cast<std::uint64_t>(Numar), Flux.OctetiRamasi() / MarimeMinima));
}

} // namespace

void TConfiguratieGUID::Citeste(TCititorFlux& Flux) {
    // The version must match exactly, so raising VersiuneConfiguratii makes existing files
    // unreadable unless the old number is still accepted here.
    if (Flux.CitesteText() != AntetConfiguratie || Flux.CitesteIntreg() != VersiuneConfiguratii)
        FluxInvalid();
    Nume = Flux.CitesteText();
    const std::int32_t Numar = Flux.CitesteNumar();
    Valori.clear();
    // Every text takes at least two bytes.
    Valori.reserve(LocPentru(Flux, Numar, 2));
    for (std::int32_t I = 0; I < Numar; ++I)
        Valori.push_back(Flux.CitesteText());
}

void TConfiguratieGUID::Scrie(TScriitorFlux& Flux) const {
    Flux.ScrieText(AntetConfiguratie);
    Flux.ScrieIntreg(VersiuneConfiguratii);
    Flux.ScrieText(Nume);
    // The count goes before the values because Citeste needs it to know where the record ends.
    Flux.ScrieIntreg(static_cast<std::int32_t>(Valori.size()));
    for (const std::string& Valoare : Valori)
        Flux.ScrieText(Valoare);
}

void TListaConfiguratieGUID::Citeste(TCititorFlux& Flux) {
    if (Flux.CitesteText() != AntetListaConfiguratii || Flux.CitesteIntreg() != VersiuneConfiguratii)
        FluxInvalid();
    const std::int32_t Numar = Flux.CitesteNumar();
    // Emptied only after the header and count are read, so a wrong header leaves the old list in
    // place.
    Goleste();
    for (std::int32_t I = 0; I < Numar; ++I) {
        auto Configuratie = std::make_unique<TConfiguratieGUID>();
        // Filled before it is added, so a record that fails to read never enters the list.
        Configuratie->Citeste(Flux);
        Adauga(std::move(Configuratie));
    }
}

void TListaConfiguratieGUID::Scrie(TScriitorFlux& Flux) const {
    Flux.ScrieText(AntetListaConfiguratii);
    Flux.ScrieIntreg(VersiuneConfiguratii);
    Flux.ScrieIntreg(Count());
    for (const auto& Configuratie : Configuratii_)
        Configuratie->Scrie(Flux);
}

void TUnitate::Citeste(TCititorFlux& Flux) {
    const std::string Antet = Flux.CitesteText();
    if (Antet != AntetUnitate && Antet != AntetUnitate2 && Antet != AntetUnitate3)
        FluxInvalid();
    Cod_ = Flux.CitesteText();
    // Older layouts lack some of these texts; clearing them first keeps values of an earlier read
    // from surviving.
    for (std::string* Text : {&Denumire, &CodFiscal, &CodCAEN, &Director, &SefFinanciar, &Antet1, &Antet2, &Antet3})
        Text->clear();
    if (Antet == AntetUnitate) {
        // The oldest layout has no name, so code "123" gives "Cod 123".
        Denumire = "Cod " + Cod_;
    } else {
        Denumire = Flux.CitesteText();
        if (Antet == AntetUnitate3)
            for (std::string* Text : {&CodFiscal, &CodCAEN, &Director, &SefFinanciar, &Antet1, &Antet2, &Antet3})
                *Text = Flux.CitesteText();
    }
    Configuratii_.Citeste(Flux);
}

// Writes the newest layout whatever was read, so a unit from an older file is upgraded when saved.
// The order of the texts must match Citeste, since nothing in the stream names them.
void TUnitate::Scrie(TScriitorFlux& Flux) const {
    Flux.ScrieText(AntetUnitate3);
    Flux.ScrieText(Cod_);
    for (const std::string* Text : {&Denumire, &CodFiscal, &CodCAEN, &Director, &SefFinanciar, &Antet1, &Antet2, &Antet3})
        Flux.ScrieText(*Text);
    Configuratii_.Scrie(Flux);
}
