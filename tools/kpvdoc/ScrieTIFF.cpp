/*
 * Turns an image into a TIFF held in memory. libtiff works through callbacks that treat a growing
 * byte vector as a file with a position. Each row is reduced to one bit per pixel and handed over
 * in order, and the vector is returned once libtiff has closed the file.
 */
#include "tools/kpvdoc/ScrieTIFF.h"

#include <tiffio.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace kpv {

namespace {

// The growing file libtiff writes into.
struct TMemorie {
    std::vector<unsigned char> Octeti;
    toff_t Pozitie = 0;
};

// Reads stop at the end of the data: with 10 bytes and position 8, a request for 4 gives 2. Past
// the end the available count is negative and is raised to 0.
tmsize_t Citeste(thandle_t H, void* Date, tmsize_t N) {
    auto& M = *static_cast<TMemorie*>(H);
    const auto Disponibil = static_cast<tmsize_t>(M.Octeti.size()) - static_cast<tmsize_t>(M.Pozitie);
    const tmsize_t Citit = std::max<tmsize_t>(0, std::min(N, Disponibil));
    if (Citit > 0)
        std::memcpy(Date, M.Octeti.data() + M.Pozitie, static_cast<std::size_t>(Citit));
    M.Pozitie += static_cast<toff_t>(Citit);
    return Citit;
}

// Grows the vector only when the write passes its end. libtiff also goes back to fill in offsets,
// and those writes replace bytes in place.
tmsize_t Scrie(thandle_t H, void* Date, tmsize_t N) {
    auto& M = *static_cast<TMemorie*>(H);
    const std::size_t Sfarsit = static_cast<std::size_t>(M.Pozitie) + static_cast<std::size_t>(N);
    if (M.Octeti.size() < Sfarsit)
        M.Octeti.resize(Sfarsit);
    std::memcpy(M.Octeti.data() + M.Pozitie, Date, static_cast<std::size_t>(N));
    M.Pozitie = Sfarsit;
    return N;
}

// With SEEK_SET the offset is already absolute. The position may pass the end; the next write then
// fills the gap with zeros.
toff_t Cauta(thandle_t H, toff_t Deplasare, int DeLa) {
    auto& M = *static_cast<TMemorie*>(H);
    if (DeLa == SEEK_CUR)
        Deplasare += M.Pozitie;
    else if (DeLa == SEEK_END)
        Deplasare += M.Octeti.size();
    M.Pozitie = Deplasare;
    return M.Pozitie;
}

int Inchide(thandle_t) { return 0; }
toff_t Marime(thandle_t H) { return static_cast<TMemorie*>(H)->Octeti.size(); }
// Returning 0 says that mapping is unavailable, so libtiff uses the read callback.
int Mapeaza(thandle_t, void**, toff_t*) { return 0; }
void Demapeaza(thandle_t, void*, toff_t) {}

} // namespace

std::vector<unsigned char> ScrieTIFFG4(const QImage& Imagine, int Dpi) {
    // One byte per pixel, which the row loop relies on when it indexes by X.
    const QImage Alb = Imagine.convertToFormat(QImage::Format_Grayscale8);
    TMemorie M;
    TIFF* T = TIFFClientOpen("pagina", "w", &M, Citeste, Scrie, Cauta, Inchide, Marime, Mapeaza, Demapeaza);
    if (!T)
        throw std::runtime_error("libtiff nu poate scrie pagina");
    const auto Latime = static_cast<std::uint32_t>(Alb.width());
    const auto Inaltime = static_cast<std::uint32_t>(Alb.height());
    TIFFSetField(T, TIFFTAG_IMAGEWIDTH, Latime);
    TIFFSetField(T, TIFFTAG_IMAGELENGTH, Inaltime);
    TIFFSetField(T, TIFFTAG_BITSPERSAMPLE, 1);
    TIFFSetField(T, TIFFTAG_SAMPLESPERPIXEL, 1);
    TIFFSetField(T, TIFFTAG_COMPRESSION, COMPRESSION_CCITTFAX4);
    // A set bit means black, matching how the rows are packed below.
    TIFFSetField(T, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_MINISWHITE);
    TIFFSetField(T, TIFFTAG_FILLORDER, FILLORDER_MSB2LSB);
    TIFFSetField(T, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(T, TIFFTAG_ROWSPERSTRIP, Inaltime);
    TIFFSetField(T, TIFFTAG_XRESOLUTION, static_cast<float>(Dpi));
    TIFFSetField(T, TIFFTAG_YRESOLUTION, static_cast<float>(Dpi));
    TIFFSetField(T, TIFFTAG_RESOLUTIONUNIT, RESUNIT_INCH);
    // Rounded up to whole bytes: 1754 pixels need 220, with six bits left over.
    std::vector<unsigned char> Rand((Latime + 7) / 8);
    bool Bun = true;
    for (std::uint32_t Y = 0; Y < Inaltime && Bun; ++Y) {
        // Bits are only ever added below, so the previous row has to be cleared. Pixel 10 sets
        // 0x20 in byte 1.
        std::fill(Rand.begin(), Rand.end(), 0);
        const uchar* Pixeli = Alb.constScanLine(static_cast<int>(Y));
        for (std::uint32_t X = 0; X < Latime; ++X)
            if (Pixeli[X] < 128)
                Rand[X / 8] |= static_cast<unsigned char>(0x80 >> (X % 8));
        Bun = TIFFWriteScanline(T, Rand.data(), Y, 0) == 1;
    }
    Bun = Bun && TIFFWriteDirectory(T) == 1;
    // Closed before the result is tested, so the handle is released on failure too.
    TIFFClose(T);
    if (!Bun)
        throw std::runtime_error("libtiff nu poate scrie pagina");
    return M.Octeti;
}

} // namespace kpv
