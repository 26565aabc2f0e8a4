// Page images of form pictures: TIFF pages in every compression the shipped pictures may
// use, made by libtiff's own tools, decode to the same picture.
#include "ui/documents/DecodorTIFF.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <tiffio.h>

#include <string>
#include <vector>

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
    const TCompresie Cazuri[] = {{"none", 1}, {"lzw", 1},  {"packbits", 1}, {"g3", 1},
                                 {"g4", 1},   {"zip", 8},  {"lzw", 8},      {"jpeg", 8}};
    for (const TCompresie& Caz : Cazuri) {
        const QString Iesire = Dir.filePath(QStringLiteral("%1-%2.tif").arg(Caz.Nume).arg(Caz.Biti));
        const int Cod = QProcess::execute(QStringLiteral("tiffcp"),
                                          {QStringLiteral("-c"), QString::fromLatin1(Caz.Nume),
                                           Caz.Biti == 1 ? Bilevel : Gri, Iesire});
        ASSERT_EQ(Cod, 0) << "tiffcp -c " << Caz.Nume;
        const QImage Imagine = DecodeazaTIFF(Octeti(Iesire));
        ASSERT_EQ(Imagine.width(), Latime) << Caz.Nume;
        ASSERT_EQ(Imagine.height(), Inaltime) << Caz.Nume;
        // JPEG blurs edges: look well inside and well outside the mark.
        for (const auto& [X, Y] : {std::pair{12, 7}, {20, 9}, {40, 20}, {2, 30}, {63, 39}}) {
            const int Gri_ = qGray(Imagine.pixel(X, Y));
            if (EsteNegru(X, Y))
                EXPECT_LT(Gri_, 60) << Caz.Nume << " " << X << "," << Y;
            else
                EXPECT_GT(Gri_, 195) << Caz.Nume << " " << X << "," << Y;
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
        try {
            DecodeazaTIFF(Rau);
            ADD_FAILURE() << "decodat " << Rau.size();
        } catch (const EImagineTIFF& E) {
            EXPECT_EQ(std::string(E.what()).rfind("Nu pot citi imaginea paginii: ", 0), 0u) << E.what();
        }
    }
}

} // namespace
