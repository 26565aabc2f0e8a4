#include "ui/documents/DecodorTIFF.h"

#include <tiffio.h>

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>

namespace kpv {

namespace {

// A page image never needs more: an A4 form scanned at 600 dpi is about 35 million pixels,
// sixteen times the largest shipped page (A4 at 150 dpi). The decoded page takes 4 bytes
// a pixel; no single buffer libtiff allocates for it may be larger than that.
constexpr std::uint64_t PixeliMaxim = 40'000'000;
constexpr std::uint64_t AlocareMaxima = 4 * PixeliMaxim;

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

// The fewest compressed bytes that can hold Decodati bytes of samples in Randuri rows: no
// codec packs tighter. CCITT codes a blank row in one bit; PackBits a run of 128 bytes in
// two; LZW, deflate and JPEG stay under 4096 to 1; other codecs are given 65536 to 1.
std::uint64_t OctetiMinimi(std::uint16_t Compresie, std::uint64_t Decodati, std::uint64_t Randuri) {
    const auto Cel = [](std::uint64_t A, std::uint64_t B) { return A / B + (A % B != 0); };
    switch (Compresie) {
    case COMPRESSION_NONE:
        return Decodati;
    case COMPRESSION_CCITTRLE:
    case COMPRESSION_CCITTRLEW:
    case COMPRESSION_CCITTFAX3:
    case COMPRESSION_CCITTFAX4:
        return Cel(Randuri, 8);
    case COMPRESSION_PACKBITS:
        return Cel(Decodati, 64);
    case COMPRESSION_LZW:
    case COMPRESSION_ADOBE_DEFLATE:
    case COMPRESSION_DEFLATE:
    case COMPRESSION_JPEG:
    case COMPRESSION_OJPEG:
        return Cel(Decodati, 4096);
    default:
        return Cel(Decodati, 65536);
    }
}

// Before anything is allocated for the page: every strip or tile lies inside the file, and
// together they hold at least the bytes its claimed size needs; then the pixel cap.
void VerificaPagina(TIFF* Tif, std::uint64_t MarimeFisier, std::uint32_t Latime, std::uint32_t Inaltime) {
    const std::string Dimensiuni = std::to_string(Latime) + "x" + std::to_string(Inaltime);
    const bool Placi = TIFFIsTiled(Tif);
    const std::uint32_t Bucati = Placi ? TIFFNumberOfTiles(Tif) : TIFFNumberOfStrips(Tif);
    // Each strip or tile has its offset and its length written in the file.
    if (Bucati == 0 || Bucati > MarimeFisier)
        Refuza("imaginea de " + Dimensiuni + " pixeli are o structura invalida");
    std::uint64_t Prezenti = 0;
    for (std::uint32_t I = 0; I < Bucati; ++I) {
        const std::uint64_t Inceput = TIFFGetStrileOffset(Tif, I);
        const std::uint64_t Lungime = TIFFGetStrileByteCount(Tif, I);
        if (Lungime == 0)
            continue;
        if (Inceput > MarimeFisier || Lungime > MarimeFisier - Inceput)
            Refuza("datele imaginii de " + Dimensiuni + " pixeli depasesc fisierul");
        Prezenti += Lungime;
    }
    std::uint16_t Compresie = COMPRESSION_NONE, Planar = PLANARCONFIG_CONTIG, Esantioane = 1;
    TIFFGetFieldDefaulted(Tif, TIFFTAG_COMPRESSION, &Compresie);
    TIFFGetFieldDefaulted(Tif, TIFFTAG_PLANARCONFIG, &Planar);
    TIFFGetFieldDefaulted(Tif, TIFFTAG_SAMPLESPERPIXEL, &Esantioane);
    // Claimed sizes may be absurd: products stop at the largest value instead of wrapping.
    const auto Produs = [](std::uint64_t A, std::uint64_t B) {
        return B != 0 && A > std::numeric_limits<std::uint64_t>::max() / B ? std::numeric_limits<std::uint64_t>::max()
                                                                           : A * B;
    };
    std::uint64_t Decodati = 0, Randuri = 0;
    if (Placi) {
        std::uint32_t InaltimePlaca = 0;
        TIFFGetField(Tif, TIFFTAG_TILELENGTH, &InaltimePlaca);
        Decodati = Produs(TIFFTileSize64(Tif), Bucati);
        Randuri = std::uint64_t{InaltimePlaca} * Bucati;
    } else {
        const std::uint64_t Planuri = Planar == PLANARCONFIG_SEPARATE ? Esantioane : 1;
        Decodati = Produs(Produs(TIFFScanlineSize64(Tif), Inaltime), Planuri);
        Randuri = std::uint64_t{Inaltime} * Planuri;
    }
    if (Decodati == 0 || Prezenti < OctetiMinimi(Compresie, Decodati, Randuri))
        Refuza("fisierul are prea putine date pentru o imagine de " + Dimensiuni + " pixeli");
    if (std::uint64_t{Latime} * Inaltime > PixeliMaxim)
        Refuza("imaginea de " + Dimensiuni + " pixeli este prea mare");
}

} // namespace

QImage DecodeazaTIFF(const std::vector<unsigned char>& Octeti) {
    if (Octeti.empty())
        Refuza("fisierul imaginii este gol");
    PrimaEroare.clear();
    TIFFOpenOptions* Optiuni = TIFFOpenOptionsAlloc();
    TIFFOpenOptionsSetErrorHandlerExtR(Optiuni, LaEroare, nullptr);
    TIFFOpenOptionsSetWarningHandlerExtR(Optiuni, LaAvertisment, nullptr);
    TIFFOpenOptionsSetMaxSingleMemAlloc(Optiuni, static_cast<tmsize_t>(AlocareMaxima));
    TSursaMemorie Sursa{&Octeti};
    TIFF* Tif =
        TIFFClientOpenExt("pagina", "rm", &Sursa, Citeste, Scrie, Cauta, Inchide, Marime, Mapeaza, Demapeaza, Optiuni);
    TIFFOpenOptionsFree(Optiuni);
    if (!Tif)
        Refuza(PrimaEroare.empty() ? "nu este un fisier TIFF" : PrimaEroare);
    std::uint32_t Latime = 0, Inaltime = 0;
    TIFFGetField(Tif, TIFFTAG_IMAGEWIDTH, &Latime);
    TIFFGetField(Tif, TIFFTAG_IMAGELENGTH, &Inaltime);
    try {
        if (Latime == 0 || Inaltime == 0)
            Refuza("dimensiuni invalide " + std::to_string(Latime) + "x" + std::to_string(Inaltime));
        VerificaPagina(Tif, Octeti.size(), Latime, Inaltime);
    } catch (...) {
        TIFFClose(Tif);
        throw;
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

} // namespace kpv
