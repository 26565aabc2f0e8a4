// The unit record of the statement file and its configuration block.
#include "core/bankfile/TInregistrareUnitate.h"

#include "core/bank/TConfiguratieGUID.h"
#include "core/bank/TListaConfiguratieGUID.h"
#include "core/bank/TUnitate.h"
#include "core/bankfile/TCititorFlux.h"
#include "core/bankfile/TScriitorFlux.h"

#include <algorithm>
#include <memory>

namespace kpv {

namespace {

// The header text doubles as the record's version. Citeste accepts all three and Scrie writes the
// third, so an older record is upgraded when it is saved again.
constexpr const char* AntetUnitate = "TUnitate";
constexpr const char* AntetUnitate2 = "TUnitate/2";
constexpr const char* AntetUnitate3 = "TUnitate/3";
constexpr const char* AntetListaConfiguratii = "TListaConfiguratieGUID";
constexpr const char* AntetConfiguratie = "TConfiguratieGUID";
// Shared by the list and its configurations, and compared for equality: raising it makes the
// reader refuse streams written with 1.
constexpr std::int32_t VersiuneConfiguratii = 1;

[[noreturn]] void FluxInvalid() { throw EroareFlux(MesajeFlux::FluxInvalid); }

// Room for as many items as the stream can still hold at MarimeMinima bytes each.
std::size_t LocPentru(const TCititorFlux& Flux, std::int32_t Numar, std::uint64_t MarimeMinima) {
    // Keeps a false count from reserving huge memory: a count of 1000000 with 500 bytes left at 2
    // bytes each reserves 250. MarimeMinima must not be 0.
    return static_cast<std::size_t>(
        std::min<std::uint64_t>(static_cast<std::uint64_t>(Numar), Flux.OctetiRamasi() / MarimeMinima));
}

} // namespace

void TInregistrareUnitate::CitesteConfiguratie(TConfiguratieGUID& Configuratie, TCititorFlux& Flux) {
    // The left side is evaluated first, so the header is consumed before the version, and a wrong
    // header stops before the version is read.
    if (Flux.CitesteText() != AntetConfiguratie || Flux.CitesteIntreg() != VersiuneConfiguratii)
        FluxInvalid();
    Configuratie.Nume = Flux.CitesteText();
    const std::int32_t Numar = Flux.CitesteNumar();
    std::vector<std::string>& Valori = Configuratie.Valori;
    Valori.clear();
    // Every text takes at least two bytes.
    Valori.reserve(LocPentru(Flux, Numar, 2));
    // Runs to the stated count, not the reserved room; a count that is too high ends in a stream
    // error from CitesteText.
    for (std::int32_t I = 0; I < Numar; ++I)
        Valori.push_back(Flux.CitesteText());
}

void TInregistrareUnitate::ScrieConfiguratie(const TConfiguratieGUID& Configuratie, TScriitorFlux& Flux) {
    Flux.ScrieText(AntetConfiguratie);
    Flux.ScrieIntreg(VersiuneConfiguratii);
    Flux.ScrieText(Configuratie.Nume);
    // The count must precede the texts, as the reader has no end marker to look for.
    Flux.ScrieIntreg(static_cast<std::int32_t>(Configuratie.Valori.size()));
    for (const std::string& Valoare : Configuratie.Valori)
        Flux.ScrieText(Valoare);
}

void TInregistrareUnitate::CitesteConfiguratii(TListaConfiguratieGUID& Lista, TCititorFlux& Flux) {
    if (Flux.CitesteText() != AntetListaConfiguratii || Flux.CitesteIntreg() != VersiuneConfiguratii)
        FluxInvalid();
    const std::int32_t Numar = Flux.CitesteNumar();
    // Emptied after the header and count are accepted, so a refusal there leaves the old list
    // intact. A later error leaves the configurations added so far.
    Lista.Goleste();
    for (std::int32_t I = 0; I < Numar; ++I) {
        auto Configuratie = std::make_unique<TConfiguratieGUID>();
        // Filled before it joins the list, so a half-read configuration is never added.
        CitesteConfiguratie(*Configuratie, Flux);
        Lista.Adauga(std::move(Configuratie));
    }
}

void TInregistrareUnitate::ScrieConfiguratii(const TListaConfiguratieGUID& Lista, TScriitorFlux& Flux) {
    Flux.ScrieText(AntetListaConfiguratii);
    Flux.ScrieIntreg(VersiuneConfiguratii);
    Flux.ScrieIntreg(Lista.Count());
    for (int I = 0; I < Lista.Count(); ++I)
        ScrieConfiguratie(Lista.Configuratie(I), Flux);
}

// Overwrites the unit in place; an error midway leaves the fields already read.
void TInregistrareUnitate::Citeste(TUnitate& Unitate, TCititorFlux& Flux) {
    const std::string Antet = Flux.CitesteText();
    if (Antet != AntetUnitate && Antet != AntetUnitate2 && Antet != AntetUnitate3)
        FluxInvalid();
    Unitate.SetCod(Flux.CitesteText());
    // Cleared first because the older forms do not carry all of these, and a reused unit would
    // keep its previous texts.
    for (std::string* Text : {&Unitate.Denumire, &Unitate.CodFiscal, &Unitate.CodCAEN, &Unitate.Director,
                              &Unitate.SefFinanciar, &Unitate.Antet1, &Unitate.Antet2, &Unitate.Antet3})
        Text->clear();
    if (Antet == AntetUnitate) {
        // The first form stores no name, so one is made from the code: "12" gives "Cod 12".
        Unitate.Denumire = "Cod " + Unitate.Cod();
    } else {
        Unitate.Denumire = Flux.CitesteText();
        // The second form ends its texts with Denumire; the third adds these seven.
        if (Antet == AntetUnitate3)
            for (std::string* Text : {&Unitate.CodFiscal, &Unitate.CodCAEN, &Unitate.Director, &Unitate.SefFinanciar,
                                      &Unitate.Antet1, &Unitate.Antet2, &Unitate.Antet3})
                *Text = Flux.CitesteText();
    }
    CitesteConfiguratii(Unitate.Configuratii(), Flux);
}

void TInregistrareUnitate::Scrie(const TUnitate& Unitate, TScriitorFlux& Flux) {
    Flux.ScrieText(AntetUnitate3);
    Flux.ScrieText(Unitate.Cod());
    // The order must match the reading order in Citeste, since the texts carry no field names and
    // a swap would go unnoticed.
    for (const std::string* Text : {&Unitate.Denumire, &Unitate.CodFiscal, &Unitate.CodCAEN, &Unitate.Director,
                                    &Unitate.SefFinanciar, &Unitate.Antet1, &Unitate.Antet2, &Unitate.Antet3})
        Flux.ScrieText(*Text);
    ScrieConfiguratii(Unitate.Configuratii(), Flux);
}

} // namespace kpv
