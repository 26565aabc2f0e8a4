// The report file: a round trip keeps every item; the reader refuses newer versions and
// anything whose counts or lengths run past the bytes; the temporary file is created
// exclusively and deleted on every way out.
#include "print/report/DesenatorRaport.h"
#include "print/report/FisierRaport.h"
#include "print/report/TFisierRaportTemporar.h"
#include "tests/print/PrintTestSupport.h"

#include <QBuffer>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QPainter>

#include <gtest/gtest.h>

namespace kpv {

namespace {

// Builds a sample report, turns it into bytes in memory and back, and damages those bytes at
// chosen places to pin down what the reader accepts. RaportDeProba supplies the report, Octeti
// writes it and Citeste reads it; the tests chain these and compare objects, bytes or, through
// MesajulErorii, error texts. The temporary-file test saves and loads through real paths instead,
// and the last two tests draw a page into an image and sample its pixels. Changing the sample
// affects several tests at once, since they rely on its three pages and on the order of its items.
TRaport RaportDeProba() {
    TRaport R;
    R.Hartie = THartie::A3;
    R.Orientare = TOrientare::Peisaj;
    QImage Imagine(4, 3, QImage::Format_ARGB32);
    Imagine.fill(QColor(10, 200, 30));
    TFontRaport Font;
    Font.Nume = QStringLiteral("Times New Roman");
    Font.Marime = 14;
    Font.Bold = Font.StrikeOut = true;
    // This text must stay the first item of the first page: the damage test writes at fixed
    // offsets that are right only for it. Its letters outside ASCII make the round trip cover more
    // than single-byte characters.
    R.Pagini.push_back({{TTextRaport{QRect(1, 2, 300, 20), QStringLiteral("Bilanţ contabil – ăîşţâ"), Font, 0xFF112233,
                                     Qt::AlignRight},
                         TLinieRaport{QPoint(0, 5), QPoint(400, 5), 2, 0xFF000000},
                         TDreptunghiRaport{QRect(10, 10, 50, 60), 2, 0xFF445566, true, 0xFFFFFFFF}}});
    // A page without items must come back as a page of its own, so the count stays 3.
    R.Pagini.push_back({});
    R.Pagini.push_back({{TImagineRaport{QRect(5, 5, 40, 30), Imagine}, TTextRaport{}}});
    return R;
}

QByteArray Octeti(const TRaport& R) {
    QByteArray B;
    QBuffer Buffer(&B);
    Buffer.open(QIODevice::WriteOnly);
    ScrieRaport(R, Buffer);
    return B;
}

// B is taken by value because QBuffer needs a pointer to a byte array it may change, while callers
// pass temporaries and constants.
TRaport Citeste(QByteArray B) {
    QBuffer Buffer(&B);
    Buffer.open(QIODevice::ReadOnly);
    return CitesteRaport(Buffer);
}

TEST(FisierRaport, RoundTripKeepsEveryItem) {
    const TRaport R = RaportDeProba();
    const TRaport Citit = Citeste(Octeti(R));
    EXPECT_EQ(Citit.Hartie, THartie::A3);
    EXPECT_EQ(Citit.Orientare, TOrientare::Peisaj);
    // Fatal on a mismatch, because the lines below index pages 0 to 2.
    ASSERT_EQ(Citit.Pagini.size(), 3u);
    EXPECT_EQ(Citit.Pagini[0], R.Pagini[0]);
    EXPECT_TRUE(Citit.Pagini[1].Elemente.empty());
    const auto& Imagine = std::get<TImagineRaport>(Citit.Pagini[2].Elemente.at(0));
    EXPECT_EQ(Imagine.Loc, QRect(5, 5, 40, 30));
    // QImage equality also compares the pixel format, so the image read back is brought to the
    // sample's ARGB32 first.
    EXPECT_EQ(Imagine.Imagine.convertToFormat(QImage::Format_ARGB32),
              std::get<TImagineRaport>(R.Pagini[2].Elemente[0]).Imagine);
    // Saved again, the same bytes.
    EXPECT_EQ(Octeti(Citit), Octeti(R));
}

// Whatever alignment the writer writes, the reader reads back; bits that are no alignment
// mark the file as damaged.
TEST(FisierRaport, EveryAlignmentTheWriterWritesReadsBack) {
    const struct {
        const char* Nume;
        Qt::Alignment Aliniere;
    } Cazuri[] = {
        {"left", Qt::AlignLeft},
        {"right", Qt::AlignRight},
        {"centred across", Qt::AlignHCenter},
        {"centred both ways", Qt::AlignCenter},
        {"justified", Qt::AlignJustify},
        {"right at the bottom", Qt::AlignRight | Qt::AlignBottom},
        {"left, centred down", Qt::AlignLeft | Qt::AlignVCenter},
        {"on the baseline", Qt::AlignLeft | Qt::AlignBaseline},
        {"absolute left", Qt::AlignAbsolute | Qt::AlignLeft},
        {"none", Qt::Alignment()},
    };
    for (const auto& Caz : Cazuri) {
        TRaport R;
        R.Pagini.push_back(
            {{TTextRaport{QRect(1, 2, 300, 40), QStringLiteral("Total"), TFontRaport{}, 0xFF000000, Caz.Aliniere}}});
        // Declared outside the macro so that the value read is still in scope for the comparison
        // after it.
        TRaport Citit;
        ASSERT_NO_THROW(Citit = Citeste(Octeti(R))) << Caz.Nume;
        EXPECT_EQ(std::get<TTextRaport>(Citit.Pagini.at(0).Elemente.at(0)).Aliniere, Caz.Aliniere) << Caz.Nume;
    }
    // A single bit outside the alignment flags, in an otherwise ordinary item, is enough for the
    // refusal.
    TRaport R;
    R.Pagini.push_back({{TTextRaport{QRect(1, 2, 300, 40), QStringLiteral("Total"), TFontRaport{}, 0xFF000000,
                                     Qt::Alignment::fromInt(0x10000)}}});
    EXPECT_EQ(MesajulErorii([&] { Citeste(Octeti(R)); }), "Fisierul raportului este deteriorat");
}

TEST(FisierRaport, NewerVersionRefused) {
    QByteArray B = Octeti(RaportDeProba());
    B[4] = 0;
    B[5] = 2; // version 2, big-endian after the magic
    // The message carries the number found in the file and differs from the damage text, so a
    // newer file can be told from a broken one.
    EXPECT_EQ(MesajulErorii([&] { Citeste(B); }), "Fisierul raportului are o versiune mai noua (2)");
}

TEST(FisierRaport, DamagedFilesRefusedBeforeAnythingLarge) {
    const QByteArray Bun = Octeti(RaportDeProba());
    // Copies the good bytes and overwrites one 32-bit field, high byte first: for 0x7FFFFFFF the
    // shifts 24, 16, 8 and 0 give 7F FF FF FF. Bun stays intact, so a row differs from the good
    // file in that field alone.
    auto CuUint32La = [&](qsizetype Pozitie, quint32 Valoare) {
        QByteArray B = Bun;
        for (int I = 0; I < 4; ++I)
            B[Pozitie + I] = char((Valoare >> (24 - 8 * I)) & 0xFF);
        return B;
    };
    // Magic 4, version 2, paper 1, orientation 1, page count at 8; first page's item
    // count at 12; the first item: kind at 16, rectangle 17..32, text length at 33.
    const struct {
        const char* Nume;
        QByteArray Octeti;
    } Cazuri[] = {
        {"empty", QByteArray()},
        {"bad magic", QByteArray("XXXX") + Bun.mid(4)},
        {"cut in the middle", Bun.left(Bun.size() / 2)},
        {"cut by one byte", Bun.left(Bun.size() - 1)},
        {"a trailing byte", Bun + QByteArray(1, '\0')},
        {"page count past the bytes", CuUint32La(8, 0x7FFFFFFF)},
        {"item count past the bytes", CuUint32La(12, 0x10000000)},
        {"text length past the bytes", CuUint32La(33, 0xFFFFFFF0)},
        {"unknown item kind",
         [&] {
             QByteArray B = Bun;
             B[16] = 9;
             return B;
         }()},
        {"unknown paper",
         [&] {
             QByteArray B = Bun;
             B[6] = 7;
             return B;
         }()},
        {"negative rectangle", CuUint32La(25, 0xFFFFFFFF)},
        // Coordinates whose sums would overflow a 32-bit integer.
        {"rectangle's right edge past the int range", CuUint32La(17, 0x7FFFFFF0)},
        {"rectangle's bottom edge past the int range", CuUint32La(29, 0x7FFFFFF0)},
        {"coordinate far outside the sheet", CuUint32La(21, 0x80000000)},
        {"line end far outside the sheet",
         [] {
             TRaport R;
             // Each end fits an int, but the distance between them, 4,000,000,000, is above
             // 2,147,483,647. The writer must accept such a line, as this runs while the table is
             // built, outside MesajulErorii.
             R.Pagini.push_back({{TLinieRaport{QPoint(-2'000'000'000, 5), QPoint(2'000'000'000, 5), 1, 0}}});
             return Octeti(R);
         }()},
    };
    // A damaged file that was accepted would yield "(nicio eroare)" and fail its row, so silence
    // cannot pass for a refusal.
    for (const auto& Caz : Cazuri)
        EXPECT_EQ(MesajulErorii([&] { Citeste(Caz.Octeti); }), "Fisierul raportului este deteriorat") << Caz.Nume;
}

// The fuzz target's seeds and the inputs that once failed it: the good ones read and are
// drawn; every other one is refused with the reader's message.
TEST(FisierRaport, FuzzSeedsAndRegressionsReadOrAreRefused) {
    const QDir Dosar(QStringLiteral(KPV_TEST_DATA_DIR "/fuzz/report"));
    const QStringList Bune{QStringLiteral("pagini-a4"), QStringLiteral("a3-peisaj"), QStringLiteral("gol")};
    const QStringList Fisiere = Dosar.entryList(QDir::Files, QDir::Name);
    // A missing or empty folder gives an empty list, and the loop below would then pass without
    // checking anything.
    ASSERT_GE(Fisiere.size(), Bune.size());
    for (const QString& Nume : Fisiere) {
        QFile F(Dosar.filePath(Nume));
        ASSERT_TRUE(F.open(QIODevice::ReadOnly));
        const QByteArray B = F.readAll();
        // Files are told apart by name alone: a new seed that should be readable must be added to
        // Bune, or it is expected to be refused.
        if (Bune.contains(Nume)) {
            const TRaport R = Citeste(B);
            // For a report without pages the loop does nothing, and reading it without an
            // exception is the whole check.
            for (int I = 0; I < static_cast<int>(R.Pagini.size()); ++I)
                EXPECT_FALSE(ImaginePagina(R, I, 0.2).isNull()) << Nume.toStdString();
        } else {
            EXPECT_EQ(MesajulErorii([&] { Citeste(B); }), "Fisierul raportului este deteriorat") << Nume.toStdString();
        }
    }
}

class FisierTemporar : public TMediuTest {};

TEST_F(FisierTemporar, CreatedExclusivelyAndDeletedOnEveryWayOut) {
    // Kept outside the lambda so that the path can still be checked once Fisier is gone.
    QString Nume;
    EXPECT_EQ(MesajulErorii([&] {
                  const TFisierRaportTemporar Fisier;
                  Nume = Fisier.Nume();
                  EXPECT_TRUE(Nume.endsWith("/GenericPrint_1.qrp")) << Nume.toStdString();
                  EXPECT_TRUE(QFile::exists(Nume));
                  // Checked before anything is saved, so access must be narrow from creation on:
                  // no reading by the group or others, no writing by others.
                  EXPECT_EQ(QFile::permissions(Nume) & (QFile::ReadOther | QFile::WriteOther | QFile::ReadGroup), 0);
                  SalveazaRaport(RaportDeProba(), Nume);
                  EXPECT_EQ(IncarcaRaport(Nume).Pagini.size(), 3u);
                  // Leaves the scope by an exception, so the file must be deleted by the
                  // destructor during unwinding. Getting exactly this text back also shows that
                  // nothing earlier in the lambda threw.
                  throw std::runtime_error("oprit");
              }),
              "oprit");
    EXPECT_FALSE(QFile::exists(Nume));
    EXPECT_TRUE(FisiereTemporare().isEmpty());

    // A name taken (even by a dangling link) is never reused.
    ASSERT_TRUE(QFile::link(Dosar_.path() + "/nicaieri", Dosar_.path() + "/temp/GenericPrint_1.qrp"));
    {
        // QFile::exists follows links and reports a dangling one as absent, so a mere existence
        // test would take number 1 as free. Exclusive creation fails on the link and the next
        // number is used.
        const TFisierRaportTemporar Fisier;
        EXPECT_TRUE(Fisier.Nume().endsWith("/GenericPrint_2.qrp"));
    }
    // Opening through the link would have created its target.
    EXPECT_FALSE(QFile::exists(Dosar_.path() + "/nicaieri"));

    // The report is never written through a link swapped in at the file's name.
    QFile Victima(Dosar_.path() + "/victima");
    ASSERT_TRUE(Victima.open(QIODevice::WriteOnly));
    Victima.write("al altcuiva");
    Victima.close();
    {
        const TFisierRaportTemporar Fisier;
        // Puts a link under the very name Fisier still holds, so the save meets a path that now
        // leads to someone else's file.
        ASSERT_TRUE(QFile::remove(Fisier.Nume()));
        ASSERT_TRUE(QFile::link(Dosar_.path() + "/victima", Fisier.Nume()));
        EXPECT_EQ(MesajulErorii([&] { SalveazaRaport(RaportDeProba(), Fisier.Nume()); }),
                  "Nu pot scrie fisierul raportului " + Fisier.Nume().toStdString());
    }
    // Read only after Fisier is destroyed, so neither the refused save nor the cleanup at that
    // name may have touched the target.
    ASSERT_TRUE(Victima.open(QIODevice::ReadOnly));
    EXPECT_EQ(Victima.readAll(), "al altcuiva");
}

TEST(DesenatorRaport, DrawsTheSheetStretchedOntoTheTarget) {
    TRaport R;
    // The rectangle fills the left half of the 794-wide sheet and the line crosses the right half,
    // so no sampled point lies on both.
    R.Pagini.push_back({{TDreptunghiRaport{QRect(0, 0, 397, 1123), 0, 0, true, 0xFF000000},
                         TLinieRaport{QPoint(397, 100), QPoint(794, 100), 4, 0xFFFF0000}}});
    // Half the size: the black half and the red line (2 rows at y 50).
    const QImage Imagine = ImaginePagina(R, 0, 0.5);
    // Half of 794 is 397; half of 1123 is 561.5, which comes out as 562.
    EXPECT_EQ(Imagine.size(), QSize(397, 562));
    EXPECT_EQ(Imagine.pixelColor(100, 300), QColor(Qt::black));
    EXPECT_EQ(Imagine.pixelColor(300, 300), QColor(Qt::white));
    // At half size, y 100 and thickness 4 become 50 and 2. Rows 50 and 51 are red and 52 is white,
    // so the thickness runs down from the line's y instead of being centred on it.
    EXPECT_EQ(Imagine.pixelColor(300, 50), QColor(Qt::red));
    EXPECT_EQ(Imagine.pixelColor(300, 51), QColor(Qt::red));
    EXPECT_EQ(Imagine.pixelColor(300, 52), QColor(Qt::white));
    // An index outside the report draws nothing.
    EXPECT_EQ(ImaginePagina(R, 1).pixelColor(10, 10), QColor(Qt::white));
}

// A text stands at the top of its place unless its alignment says otherwise.
TEST(DesenatorRaport, DrawsATextWhereItsAlignmentPutsIt) {
    // Scans the text's 400 by 300 place from the top and returns the first row with a pixel darker
    // than mid-grey; paler smoothing at the edges of letters does not count.
    const auto PrimaLinieCuCerneala = [](Qt::Alignment Aliniere) {
        TRaport R;
        TFontRaport Font;
        Font.Marime = 12;
        R.Pagini.push_back({{TTextRaport{QRect(0, 0, 400, 300), QStringLiteral("Total"), Font, 0xFF000000, Aliniere}}});
        const QImage Imagine = ImaginePagina(R, 0);
        for (int Y = 0; Y < 300; ++Y)
            for (int X = 0; X < 400; ++X)
                if (qGray(Imagine.pixel(X, Y)) < 128)
                    return Y;
        return -1;
    };
    const int Sus = PrimaLinieCuCerneala(Qt::AlignLeft);
    // Without this bound, the -1 returned for a blank page would satisfy the next check.
    EXPECT_GE(Sus, 0);
    EXPECT_LT(Sus, 30);
    // The middle of the place is row 150, so centred text must begin less than 30 rows above it.
    const int Mijloc = PrimaLinieCuCerneala(Qt::AlignCenter);
    EXPECT_GT(Mijloc, 120);
    EXPECT_LT(Mijloc, 150);
    EXPECT_GT(PrimaLinieCuCerneala(Qt::AlignRight | Qt::AlignBottom), 260);
}

} // namespace

} // namespace kpv
