#include "ui/documents/DecodorTIFF.h"

#include <tiffio.h>

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

// A page image never needs more: an A3 form scanned at 600 dpi is about 70 million pixels.
constexpr std::uint64_t PixeliMaxim = 100'000'000;

struct TSursaMemorie {
    const std::vector<unsigned char>* Octeti;
    toff_t Pozitie = 0;
};

tmsize_t Citeste(thandle_t H, void* Tinta, tmsize_t Numar) {
    auto* S = static_cast<TSursaMemorie*>(H);
    const toff_t Ramas = S->Pozitie < S->Octeti->size() ? S->Octeti->size() - S->Pozitie : 0;
    const auto N = static_cast<toff_t>(Numar) < Ramas ? static_cast<toff_t>(Numar) : Ramas;
    if (N > 0)
        std::memcpy(Tinta, S->Octeti->data() + S->Pozitie, N);
    S->Pozitie += N;
    return static_cast<tmsize_t>(N);
}
tmsize_t Scrie(thandle_t, void*, tmsize_t) { return 0; }
toff_t Cauta(thandle_t H, toff_t Deplasare, int Origine) {
    auto* S = static_cast<TSursaMemorie*>(H);
    const toff_t Baza = Origine == SEEK_CUR ? S->Pozitie : Origine == SEEK_END ? S->Octeti->size() : 0;
    S->Pozitie = Baza + Deplasare;
    return S->Pozitie;
}
int Inchide(thandle_t) { return 0; }
toff_t Marime(thandle_t H) { return static_cast<TSursaMemorie*>(H)->Octeti->size(); }
int Mapeaza(thandle_t, void**, toff_t*) { return 0; }
void Demapeaza(thandle_t, void*, toff_t) {}

// libtiff reports through handlers; the first error of a decoding becomes its message.
thread_local std::string PrimaEroare;
int LaEroare(TIFF*, void*, const char*, const char* Format, va_list Argumente) {
    if (PrimaEroare.empty()) {
        char Text[512];
        std::vsnprintf(Text, sizeof Text, Format, Argumente);
        PrimaEroare = Text;
    }
    return 1;
}
int LaAvertisment(TIFF*, void*, const char*, const char*, va_list) { return 1; }

[[noreturn]] void Refuza(const std::string& Motiv) { throw EImagineTIFF("Nu pot citi imaginea paginii: " + Motiv); }

} // namespace

QImage DecodeazaTIFF(const std::vector<unsigned char>& Octeti) {
    if (Octeti.empty())
        Refuza("fisierul imaginii este gol");
    PrimaEroare.clear();
    TIFFOpenOptions* Optiuni = TIFFOpenOptionsAlloc();
    TIFFOpenOptionsSetErrorHandlerExtR(Optiuni, LaEroare, nullptr);
    TIFFOpenOptionsSetWarningHandlerExtR(Optiuni, LaAvertisment, nullptr);
    TSursaMemorie Sursa{&Octeti};
    TIFF* Tif = TIFFClientOpenExt("pagina", "rm", &Sursa, Citeste, Scrie, Cauta, Inchide, Marime, Mapeaza,
                                  Demapeaza, Optiuni);
    TIFFOpenOptionsFree(Optiuni);
    if (!Tif)
        Refuza(PrimaEroare.empty() ? "nu este un fisier TIFF" : PrimaEroare);
    std::uint32_t Latime = 0, Inaltime = 0;
    TIFFGetField(Tif, TIFFTAG_IMAGEWIDTH, &Latime);
    TIFFGetField(Tif, TIFFTAG_IMAGELENGTH, &Inaltime);
    if (Latime == 0 || Inaltime == 0 || static_cast<std::uint64_t>(Latime) * Inaltime > PixeliMaxim) {
        TIFFClose(Tif);
        Refuza("dimensiuni invalide " + std::to_string(Latime) + "x" + std::to_string(Inaltime));
    }
    // TIFF's RGBA raster is R, G, B, A byte by byte, as Qt's RGBA8888.
    QImage Imagine(static_cast<int>(Latime), static_cast<int>(Inaltime), QImage::Format_RGBA8888);
    if (Imagine.isNull()) {
        TIFFClose(Tif);
        Refuza("memorie insuficienta");
    }
    const int Citit = TIFFReadRGBAImageOriented(Tif, Latime, Inaltime, reinterpret_cast<std::uint32_t*>(Imagine.bits()),
                                                ORIENTATION_TOPLEFT, 0);
    TIFFClose(Tif);
    if (!Citit || !PrimaEroare.empty())
        Refuza(PrimaEroare.empty() ? "date de imagine defecte" : PrimaEroare);
    return Imagine;
}
