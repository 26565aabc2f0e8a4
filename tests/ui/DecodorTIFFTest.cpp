// Page images of form pictures: TIFF pages in every compression the shipped pictures may
// use, made by libtiff's own tools, decode to the same picture.
#include "support/Asteptari.h"
#include "tools/kpvdoc/ScrieTIFF.h"
#include "ui/documents/DecodorTIFF.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <tiffio.h>

#include <string>
#include <vector>

namespace kpv {

namespace {

constexpr int Latime = 64, Inaltime = 40;

// Black where the page has its mark: a rectangle from (8, 4) to (23, 11).
bool EsteNegru(int X, int Y) { return X >= 8 && X < 24 && Y >= 4 && Y < 12; }

// A page of 1 or 8 bits per sample, white with the mark, uncompressed.
void ScriePagina(const std::string& Cale, int Biti) {
    TIFF* T = TIFFOpen(Cale.c_str(), "w");
    ASSERT_NE(T, nullptr);
    TIFFSetField(T, TIFFTAG_IMAGEWIDTH, Latime);
    TIFFSetField(T, TIFFTAG_IMAGELENGTH, Inaltime);
    TIFFSetField(T, TIFFTAG_BITSPERSAMPLE, Biti);
    TIFFSetField(T, TIFFTAG_SAMPLESPERPIXEL, 1);
    TIFFSetField(T, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_MINISBLACK);
    TIFFSetField(T, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(T, TIFFTAG_ROWSPERSTRIP, Inaltime);
    std::vector<unsigned char> Rand(static_cast<std::size_t>(Biti == 1 ? Latime / 8 : Latime));
    for (int Y = 0; Y < Inaltime; ++Y) {
        std::fill(Rand.begin(), Rand.end(), 0);
        for (int X = 0; X < Latime; ++X) {
            if (EsteNegru(X, Y))
                continue;
            if (Biti == 1)
                Rand[static_cast<std::size_t>(X / 8)] |= static_cast<unsigned char>(0x80 >> (X % 8));
            else
                Rand[static_cast<std::size_t>(X)] = 255;
        }
        ASSERT_EQ(TIFFWriteScanline(T, Rand.data(), static_cast<std::uint32_t>(Y), 0), 1);
    }
    TIFFClose(T);
}

std::vector<unsigned char> Octeti(const QString& Cale) {
    QFile F(Cale);
    EXPECT_TRUE(F.open(QIODevice::ReadOnly));
    const QByteArray B = F.readAll();
    return {B.begin(), B.end()};
}

struct TCompresie {
    const char* Nume;
    int Biti;
};

TEST(DecodorTIFF, EveryCompressionDecodesToTheSamePage) {
    QTemporaryDir Dir;
    const QString Bilevel = Dir.filePath("bilevel.tif"), Gri = Dir.filePath("gri.tif");
    ScriePagina(Bilevel.toStdString(), 1);
    ScriePagina(Gri.toStdString(), 8);
    const TCompresie Cazuri[] = {{"none", 1}, {"lzw", 1}, {"packbits", 1}, {"g3", 1},
                                 {"g4", 1},   {"zip", 8}, {"lzw", 8},      {"jpeg", 8}};
    for (const TCompresie& Caz : Cazuri) {
        const QString Iesire = Dir.filePath(QStringLiteral("%1-%2.tif").arg(Caz.Nume).arg(Caz.Biti));
        const int Cod = QProcess::execute(
            QStringLiteral("tiffcp"),
            {QStringLiteral("-c"), QString::fromLatin1(Caz.Nume), Caz.Biti == 1 ? Bilevel : Gri, Iesire});
        ASSERT_EQ(Cod, 0) << "tiffcp -c " << Caz.Nume;
        const QImage Imagine = DecodeazaTIFF(Octeti(Iesire));
        ASSERT_EQ(Imagine.width(), Latime) << Caz.Nume;
        ASSERT_EQ(Imagine.height(), Inaltime) << Caz.Nume;
        // JPEG blurs edges: look well inside and well outside the mark.
        for (const auto& [X, Y] : {std::pair{12, 7}, {20, 9}, {40, 20}, {2, 30}, {63, 39}}) {
            const int G = qGray(Imagine.pixel(X, Y));
            if (EsteNegru(X, Y))
                EXPECT_LT(G, 60) << Caz.Nume << " " << X << "," << Y;
            else
                EXPECT_GT(G, 195) << Caz.Nume << " " << X << "," << Y;
        }
    }
}

TEST(DecodorTIFF, EmptyDamagedAndForeignBytesFailClearly) {
    QTemporaryDir Dir;
    const QString Pagina = Dir.filePath("p.tif");
    ScriePagina(Pagina.toStdString(), 8);
    std::vector<unsigned char> Taiat = Octeti(Pagina);
    Taiat.resize(Taiat.size() / 3);
    const std::vector<std::vector<unsigned char>> Rele{{}, Taiat, {'G', 'I', 'F', '8', '9', 'a', 0, 0}};
    for (const auto& Rau : Rele) {
        EXPECT_THROW_MESAJ(DecodeazaTIFF(Rau), EImagineTIFF, ::testing::StartsWith("Nu pot citi imaginea paginii: "))
            << "decodat " << Rau.size();
    }
}

// A hand-made little-endian TIFF of Marime bytes: one page that claims Latime x Inaltime
// pixels in one strip of LungimeBanda bytes at offset 122 (zeros up to Marime).
std::vector<unsigned char> PaginaPretinsa(std::uint16_t Compresie, std::uint16_t Biti, std::uint32_t Latime,
                                          std::uint32_t Inaltime, std::uint32_t LungimeBanda,
                                          std::size_t Marime = 130) {
    std::vector<unsigned char> O{'I', 'I', 42, 0, 8, 0, 0, 0};
    const auto Le = [&O](std::uint32_t V, int N) {
        for (int I = 0; I < N; ++I)
            O.push_back(static_cast<unsigned char>(V >> (8 * I)));
    };
    struct TIntrare {
        std::uint16_t Eticheta, Tip;
        std::uint32_t Valoare;
    };
    constexpr std::uint16_t Scurt = 3, Lung = 4;
    const TIntrare Intrari[] = {{256, Lung, Latime},     {257, Lung, Inaltime}, {258, Scurt, Biti},
                                {259, Scurt, Compresie}, {262, Scurt, 1},       {273, Lung, 122},
                                {277, Scurt, 1},         {278, Lung, Inaltime}, {279, Lung, LungimeBanda}};
    Le(std::size(Intrari), 2);
    for (const TIntrare& I : Intrari) {
        Le(I.Eticheta, 2);
        Le(I.Tip, 2);
        Le(1, 4);
        Le(I.Valoare, 4);
    }
    Le(0, 4);
    EXPECT_EQ(O.size(), 122u);
    O.resize(Marime, 0);
    return O;
}

std::string Refuz(const std::vector<unsigned char>& Octeti) {
    try {
        DecodeazaTIFF(Octeti);
    } catch (const EImagineTIFF& E) {
        return E.what();
    }
    return "(decodat)";
}

// A 130-byte page that claims 9999 x 9999 pixels is refused by the check of its strip
// against its claimed size, which comes before any buffer for the page is allocated,
// whatever its compression.
TEST(DecodorTIFF, ASmallFileClaimingAHugePageIsRefusedBeforeDecoding) {
    const std::string Putine =
        "Nu pot citi imaginea paginii: fisierul are prea putine date pentru o imagine de 9999x9999 pixeli";
    const struct {
        const char* Nume;
        std::uint16_t Compresie, Biti;
    } Cazuri[] = {{"g4", COMPRESSION_CCITTFAX4, 1}, {"g3", COMPRESSION_CCITTFAX3, 1},
                  {"none", COMPRESSION_NONE, 8},    {"packbits", COMPRESSION_PACKBITS, 1},
                  {"lzw", COMPRESSION_LZW, 8},      {"zip", COMPRESSION_ADOBE_DEFLATE, 8},
                  {"lzma", COMPRESSION_LZMA, 8}};
    // libtiff reads one large uncompressed strip as many small ones, each with its place in
    // the file: more than the file's bytes could describe.
    const std::string Structura = "Nu pot citi imaginea paginii: imaginea de 9999x9999 pixeli are o structura invalida";
    for (const auto& Caz : Cazuri) {
        const auto Pagina = PaginaPretinsa(Caz.Compresie, Caz.Biti, 9999, 9999, 8);
        ASSERT_EQ(Pagina.size(), 130u);
        EXPECT_THAT(Refuz(Pagina), testing::AnyOf(Putine, Structura)) << Caz.Nume;
    }
    // A strip that runs past the end of the file.
    EXPECT_EQ(Refuz(PaginaPretinsa(COMPRESSION_CCITTFAX4, 1, 9999, 9999, 5000)),
              "Nu pot citi imaginea paginii: datele imaginii de 9999x9999 pixeli depasesc fisierul");
    // The same claim with enough bytes for a blank G4 page passes that check and meets the
    // size cap, still before anything is allocated for it.
    EXPECT_EQ(Refuz(PaginaPretinsa(COMPRESSION_CCITTFAX4, 1, 9999, 9999, 1300, 122 + 1300)),
              "Nu pot citi imaginea paginii: imaginea de 9999x9999 pixeli este prea mare");
}

// A real page well above any shipped one, written by libtiff, still decodes; one beyond the
// cap is refused although its data are all there.
TEST(DecodorTIFF, PagesUpToTheCapDecodeAndLargerOnesAreRefused) {
    // The shipped pictures' own writer: a blank page in G4.
    const auto PaginaAlba = [](int L, int H) {
        QImage Alb(L, H, QImage::Format_Grayscale8);
        Alb.fill(255);
        return ScrieTIFFG4(Alb, 300);
    };
    // A3 at 300 dpi: over six times the shipped A4 page at 150 dpi.
    const QImage Mare = DecodeazaTIFF(PaginaAlba(3508, 4961));
    EXPECT_EQ(Mare.size(), QSize(3508, 4961));
    EXPECT_EQ(qGray(Mare.pixel(3000, 4000)), 255);
    EXPECT_EQ(Refuz(PaginaAlba(7000, 7000)),
              "Nu pot citi imaginea paginii: imaginea de 7000x7000 pixeli este prea mare");
}

// The fuzz target's seeds (a 32 x 20 page with a black mark from (6, 4) to (19, 11) in each
// compression) decode; the inputs that once failed it ("pretinde-*") are refused.
TEST(DecodorTIFF, FuzzSeedsDecodeAndRegressionsAreRefused) {
    const QDir Dosar(QStringLiteral(KPV_TEST_DATA_DIR "/fuzz/tiff"));
    const QStringList Fisiere = Dosar.entryList(QDir::Files, QDir::Name);
    ASSERT_GE(Fisiere.size(), 9);
    for (const QString& Nume : Fisiere) {
        const std::vector<unsigned char> Pagina = Octeti(Dosar.filePath(Nume));
        if (Nume.startsWith(QStringLiteral("pretinde-"))) {
            EXPECT_EQ(Refuz(Pagina).rfind("Nu pot citi imaginea paginii: ", 0), 0u) << Nume.toStdString();
            continue;
        }
        const QImage Imagine = DecodeazaTIFF(Pagina);
        ASSERT_EQ(Imagine.size(), QSize(32, 20)) << Nume.toStdString();
        EXPECT_LT(qGray(Imagine.pixel(12, 8)), 60) << Nume.toStdString();
        EXPECT_GT(qGray(Imagine.pixel(28, 16)), 195) << Nume.toStdString();
    }
}

} // namespace

} // namespace kpv
