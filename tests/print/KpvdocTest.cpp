// The kpvdoc tool as a user runs it: a variant from its JSON description, a picture from
// its pages and fields, the seven forms (the same bytes every run) and the dump.
#include "core/documents/TDocumentFormatDXB.h"
#include "core/documents/TLumoDocFile.h"
#include "tools/kpvdoc/ScrieTIFF.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kpv {

namespace {

struct TRulare {
    int Cod = -1;
    QString Iesire, Erori;
};

TRulare Kpvdoc(const QStringList& Argumente) {
    QProcess P;
    P.start(QStringLiteral(KPV_KPVDOC), Argumente);
    EXPECT_TRUE(P.waitForFinished(60000));
    return {P.exitStatus() == QProcess::NormalExit ? P.exitCode() : -1, QString::fromUtf8(P.readAllStandardOutput()),
            QString::fromUtf8(P.readAllStandardError())};
}

void Scrie(const QString& Cale, const QByteArray& Continut) {
    QFile F(Cale);
    ASSERT_TRUE(F.open(QIODevice::WriteOnly));
    F.write(Continut);
}

QByteArray Citeste(const QString& Cale) {
    QFile F(Cale);
    EXPECT_TRUE(F.open(QIODevice::ReadOnly)) << Cale.toStdString();
    return F.readAll();
}

TEST(Kpvdoc, AVariantFromItsDescription) {
    QTemporaryDir Dosar;
    const QString Dxb = Dosar.filePath(QStringLiteral("v.dxb"));
    const TRulare R = Kpvdoc(
        {QStringLiteral("dxb"), QStringLiteral(KPV_TEST_DATA_DIR "/../../tools/kpvdoc/samples/ce_c_02.json"), Dxb});
    ASSERT_EQ(R.Cod, 0) << R.Erori.toStdString();
    TDocumentFormatDXB D;
    D.IncarcaDinFisier(Dxb.toStdString());
    EXPECT_EQ(D.Header.Nume, "CE C 02 - varianta restransa");
    EXPECT_EQ(D.Coloane.Count(), 6);
    EXPECT_EQ(D.Coloane.Coloana(2).Formula1, "ln_cod('%cod%', 3)");
    EXPECT_EQ(D.Coloane.Coloana(2).Format.ModAliniere, 2);
    EXPECT_EQ(D.Linii.Count(), 11);
    EXPECT_TRUE(D.Linii.Linie(10).AfiseazaMereu);
    EXPECT_EQ(D.Linii.Linie(10).Format.ModBold, 1);
    EXPECT_EQ(D.AntetLinia1, "%antet3_L1%");
    EXPECT_TRUE(D.PrintPortrait);

    const TRulare Dump = Kpvdoc({QStringLiteral("dump"), Dxb});
    EXPECT_EQ(Dump.Cod, 0);
    EXPECT_TRUE(Dump.Iesire.startsWith(
        QStringLiteral("DXB \"CE C 02 - varianta restransa\": \"Cont de executie cheltuieli - varianta restransa\"")));
    EXPECT_TRUE(Dump.Iesire.contains(QStringLiteral("  formula: ln_cod('%cod%', 9)")));

    const QString Gresit = Dosar.filePath(QStringLiteral("gresit.json"));
    Scrie(Gresit, R"({"coloane": [{"titlu": "A"}], "linii": [{"cod": "1", "celule": []}]})");
    const TRulare Refuz = Kpvdoc({QStringLiteral("dxb"), Gresit, Dosar.filePath(QStringLiteral("g.dxb"))});
    EXPECT_EQ(Refuz.Cod, 1);
    EXPECT_TRUE(Refuz.Erori.trimmed().endsWith(QStringLiteral(
                    "\nkpvdoc: Descriere DXB: linia \"1\" trebuie sa aiba cate o celula pentru fiecare coloana")) ||
                Refuz.Erori.trimmed().startsWith(QStringLiteral("kpvdoc: Descriere DXB: linia \"1\"")))
        << Refuz.Erori.toStdString();
    EXPECT_FALSE(QFile::exists(Dosar.filePath(QStringLiteral("g.dxb"))));
}

TEST(Kpvdoc, APictureFromPagesAndFields) {
    QTemporaryDir Dosar;
    QImage Pagina(80, 60, QImage::Format_Grayscale8);
    Pagina.fill(Qt::white);
    const std::vector<unsigned char> Tiff = ScrieTIFFG4(Pagina, 150);
    const QString Tif = Dosar.filePath(QStringLiteral("p.tif"));
    Scrie(Tif, QByteArray(reinterpret_cast<const char*>(Tiff.data()), static_cast<qsizetype>(Tiff.size())));
    const QString Campuri = Dosar.filePath(QStringLiteral("c.json"));
    Scrie(Campuri, R"([{"pagina": 1, "stanga": 10, "sus": 20, "latime": 30, "inaltime": 40, "text": "01/1"},
                       {"text": "!!antet1"}])");
    const QString Bin = Dosar.filePath(QStringLiteral("poza.bin"));
    const TRulare R = Kpvdoc({QStringLiteral("poza"), Bin, Campuri, Tif, Tif});
    ASSERT_EQ(R.Cod, 0) << R.Erori.toStdString();
    TLumoDocFile D;
    D.IncarcaDinFisier(Bin.toStdString());
    ASSERT_EQ(D.Pagini.Count(), 2);
    EXPECT_EQ(D.Pagini.Pagina(1).Imagine, Tiff);
    ASSERT_EQ(D.Overlayuri.Count(), 2);
    EXPECT_EQ(D.Overlayuri.Overlay(0).Latime, 30);

    const TRulare Dump = Kpvdoc({QStringLiteral("dump"), Bin});
    EXPECT_TRUE(Dump.Iesire.contains(QStringLiteral("camp pagina 1 (10, 20, 30 x 40): \"01/1\"")))
        << Dump.Iesire.toStdString();
}

TEST(Kpvdoc, TheFormsComeOutTheSameEveryRun) {
    QTemporaryDir A, B;
    ASSERT_EQ(Kpvdoc({QStringLiteral("forms"), A.path()}).Cod, 0);
    ASSERT_EQ(Kpvdoc({QStringLiteral("forms"), B.path()}).Cod, 0);
    const QStringList Fisiere = QDir(A.path()).entryList(QDir::Files, QDir::Name);
    EXPECT_EQ(Fisiere, (QStringList{"a12.bin", "poza_01.bin", "poza_14b.bin", "poza_19norme.bin", "poza_40b.bin",
                                    "poza_a30.bin", "poza_rp.bin"}));
    for (const QString& F : Fisiere)
        EXPECT_EQ(Citeste(A.filePath(F)), Citeste(B.filePath(F))) << F.toStdString();
    EXPECT_EQ(Kpvdoc({QStringLiteral("nimic")}).Cod, 2);
}

} // namespace

} // namespace kpv
