#pragma once
// A form picture: the scanned pages of an official form (each a complete TIFF file) and
// the overlay fields where the table's values and texts are printed on them. Read from a
// typed value stream prepared outside the program; the program never writes these files.
//
// Errors (EroareFlux, what() is the user's text): "Cannot open file "<name>". <reason>";
// "Stream read error" when the file ends early (also inside an image) and for a page or
// field count above the bytes left; the newer-version message for a version above the
// reader's; "Fisierul document este defect" for a wrong field bracket; "Eroare la citirea
// fisierului" for any other mismatch. A failed read leaves the document partly filled.
#include "core/containers/TListaDetinuta.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kpv {

class TCititorFlux;

struct TLumoDocPage {
    // One complete TIFF file, decoded by whoever prints the page.
    std::vector<unsigned char> Imagine;
    std::string Neutilizat;
    std::int32_t Neutilizat1 = 0, Neutilizat2 = 0, Neutilizat3 = 0;
};

struct TOverlayDocLumo {
    std::string Neutilizat1;
    std::int32_t Pagina = 0;                                    // from 0
    std::int32_t Stanga = 0, Sus = 0, Latime = 0, Inaltime = 0; // pixels of the page's image
    std::string Neutilizat2;
    // A keyword after "!!", or a line code, a separator and an amount-column number.
    std::string Text;
    std::int32_t Neutilizat3 = 0;
};

class TListLumoDocPage : public TListaDetinuta<TLumoDocPage> {
public:
    TLumoDocPage& Pagina(int Index) const { return ElementLa(Index); }
    using TListaDetinuta::Goleste;
};

class TListaOverlayDocLumo : public TListaDetinuta<TOverlayDocLumo> {
public:
    TOverlayDocLumo& Overlay(int Index) const { return ElementLa(Index); }
    using TListaDetinuta::Goleste;
};

// The message for a file written by a newer program.
extern const char* const MesajDocumentMaiNou;

class TLumoDocFile {
public:
    TListLumoDocPage Pagini;
    TListaOverlayDocLumo Overlayuri;

    void IncarcaDinFisier(const std::string& NumeFisier);
    void Citeste(TCititorFlux& Flux);
};

} // namespace kpv
