/*
 * Reads a form document from a typed value stream, strictly in the order the values were written.
 * Citeste walks the page list and then, from version 2 on, the overlay list, while the helpers
 * compare the fixed texts around each part and throw at the first mismatch. Nothing is skipped or
 * searched for, so each read must stay in its place.
 */
#include "core/documents/TLumoDocFile.h"

#include "core/bankfile/EroareFlux.h"
#include "core/bankfile/TCititorFlux.h"

#include <memory>
#include <string_view>

namespace kpv {

const char* const MesajDocumentMaiNou =
    "Fisierul document este generat cu un program mai nou decat programul utilizat de dumneavoastra. "
    "Va rugam contactati Brevok SOFT pentru a obtine o versiune actualizata a programului";

namespace {

[[noreturn]] void RefuzaDocumentul(const char* Mesaj) { throw EroareFlux(Mesaj); }

void Asteapta(TCititorFlux& Flux, std::string_view Text, const char* Mesaj = "Eroare la citirea fisierului") {
    if (Flux.CitesteText() != Text)
        RefuzaDocumentul(Mesaj);
}

// Only a version above Maxima is refused; lower numbers are read with the same layout.
void Versiune(TCititorFlux& Flux, std::int32_t Maxima) {
    if (Flux.CitesteIntreg() > Maxima)
        RefuzaDocumentul(MesajDocumentMaiNou);
}

void CitestePagina(TCititorFlux& Flux, TLumoDocPage& Pagina) {
    Asteapta(Flux, "TLumoDocPage");
    Versiune(Flux, 1);
    Asteapta(Flux, "<stream data>");
    const std::int32_t Marime = Flux.CitesteIntreg();
    // Must come before the unsigned comparison: -1 would become a huge value there and be reported
    // as a short stream instead of a format error.
    if (Marime < 0)
        RefuzaDocumentul("Eroare la citirea fisierului");
    // Checked against what is left before anything is allocated for it.
    if (static_cast<std::uint64_t>(Marime) > Flux.OctetiRamasi())
        RefuzaDocumentul(MesajeFlux::CitireEsuata);
    Pagina.Imagine.resize(static_cast<std::size_t>(Marime));
    if (Marime > 0)
        Flux.CitesteOcteti(Pagina.Imagine.data(), Pagina.Imagine.size());
    Asteapta(Flux, "</stream data>");
    Pagina.Neutilizat = Flux.CitesteText();
    Pagina.Neutilizat1 = Flux.CitesteIntreg();
    Pagina.Neutilizat2 = Flux.CitesteIntreg();
    Pagina.Neutilizat3 = Flux.CitesteIntreg();
}

// No names separate the values inside a field, so swapping two integer reads would raise no error
// and would only move the text on the page.
void CitesteOverlay(TCititorFlux& Flux, TOverlayDocLumo& O) {
    Asteapta(Flux, "TOverlayDocLumo");
    Versiune(Flux, 1);
    O.Neutilizat1 = Flux.CitesteText();
    O.Pagina = Flux.CitesteIntreg();
    O.Stanga = Flux.CitesteIntreg();
    O.Sus = Flux.CitesteIntreg();
    O.Latime = Flux.CitesteIntreg();
    O.Inaltime = Flux.CitesteIntreg();
    O.Neutilizat2 = Flux.CitesteText();
    O.Text = Flux.CitesteText();
    O.Neutilizat3 = Flux.CitesteIntreg();
}

} // namespace

void TLumoDocFile::IncarcaDinFisier(const std::string& NumeFisier) {
    TCititorFlux Flux(NumeFisier);
    Citeste(Flux);
}

void TLumoDocFile::Citeste(TCititorFlux& Flux) {
    Asteapta(Flux, "TLumoDocFile");
    // Kept rather than checked through Versiune, because it later decides whether an overlay list
    // follows.
    const std::int32_t VersiuneFisier = Flux.CitesteIntreg();
    if (VersiuneFisier > 2)
        RefuzaDocumentul(MesajDocumentMaiNou);
    Asteapta(Flux, "<lista pagini>");
    Pagini.Goleste();
    Asteapta(Flux, "TListLumoDocPage");
    Versiune(Flux, 1);
    const std::int32_t NumarPagini = Flux.CitesteIntreg();
    Flux.VerificaNumar(NumarPagini);
    // The page joins the list before it is filled, so a read that fails midway leaves a partial
    // page there.
    for (std::int32_t I = 0; I < NumarPagini; ++I)
        CitestePagina(Flux, Pagini.Adauga(std::make_unique<TLumoDocPage>()));
    Asteapta(Flux, "</lista pagini>");
    if (VersiuneFisier < 2)
        return;
    Asteapta(Flux, "<lista overlay>");
    Overlayuri.Goleste();
    const std::int32_t NumarCampuri = Flux.CitesteIntreg();
    Flux.VerificaNumar(NumarCampuri);
    for (std::int32_t I = 0; I < NumarCampuri; ++I) {
        // Fields are bracketed by their own index: the first lies between "0(" and "0)", the
        // thirteenth between "12(" and "12)". A field that is missing or out of order is noticed
        // at once.
        const std::string Index = std::to_string(I);
        Asteapta(Flux, Index + "(", "Fisierul document este defect");
        CitesteOverlay(Flux, Overlayuri.Adauga(std::make_unique<TOverlayDocLumo>()));
        Asteapta(Flux, Index + ")", "Fisierul document este defect");
    }
    Asteapta(Flux, "</lista overlay>");
}

} // namespace kpv
