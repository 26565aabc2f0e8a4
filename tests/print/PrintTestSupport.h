#pragma once
// Shared pieces of the printing tests: a measurer whose numbers are worked out by hand, a
// print target writing PDF files, poppler's tools, a grid filled from a table of texts, and
// waiting for a modal window to act on it.
#include "core/filesystem/AppPaths.h"
#include "core/filesystem/FileSystem.h"
#include "print/preview/MediuTiparire.h"
#include "print/preview/ITintaTiparire.h"
#include "print/report/IMasuratorText.h"
#include "support/Asteptari.h"
#include "tests/ui/MesajeDeTest.h"
#include "ui/controls/grid/TVokVirtualGrid.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

// Readable texts in failure messages.
inline void PrintTo(const QString& Text, std::ostream* Os) { *Os << '"' << Text.toStdString() << '"'; }
inline void PrintTo(const QStringList& Texte, std::ostream* Os) {
    *Os << '{';
    for (const QString& T : Texte)
        *Os << '"' << T.toStdString() << "\" ";
    *Os << '}';
}

namespace kpv {

// The message of what Fn throws.
// Every character is Marime pixels wide; a line is 2 x Marime pixels tall.
class TMasuratorSintetic : public IMasuratorText {
public:
    int Latime(const TFontRaport& Font, const QString& Text) override {
        ++Masurari;
        return static_cast<int>(Text.size()) * Font.Marime;
    }
    int Inaltime(const TFontRaport& Font) override { return 2 * Font.Marime; }
    int Masurari = 0;
};

// Printers that write numbered PDF files into a folder.
class TTintaPdf : public ITintaTiparire {
public:
    explicit TTintaPdf(QString Dosar) : Dosar_(std::move(Dosar)) {}
    QStringList Imprimante() override { return Nume; }
    int ImprimantaCurenta() override { return Curenta; }
    std::unique_ptr<QPrinter> Imprimanta(const QString& Imprimanta) override {
        auto Printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        Printer->setOutputFormat(QPrinter::PdfFormat);
        Fisiere.push_back(QStringLiteral("%1/lucrare_%2.pdf").arg(Dosar_).arg(Fisiere.size() + 1));
        Printer->setOutputFileName(Fisiere.back());
        Folosite.push_back(Imprimanta);
        return Printer;
    }

    QStringList Nume{QStringLiteral("Imprimanta birou"), QStringLiteral("Imprimanta contabilitate")};
    int Curenta = 1;
    std::vector<QString> Fisiere; // one per job
    QStringList Folosite;         // printer of each job

private:
    QString Dosar_;
};

// Output of one of poppler's tools; the test fails when it cannot run.
inline QString Poppler(const QString& Program, const QStringList& Argumente) {
    QProcess Proces;
    Proces.start(Program, Argumente);
    const bool Gata = Proces.waitForFinished(60000);
    EXPECT_TRUE(Gata && Proces.exitStatus() == QProcess::NormalExit && Proces.exitCode() == 0)
        << Program.toStdString() << " failed: " << Proces.readAllStandardError().toStdString();
    return QString::fromUtf8(Proces.readAllStandardOutput());
}

struct TInfoPdf {
    int Pagini = 0;
    double Latime = 0, Inaltime = 0; // points
    QString Titlu;
};

inline TInfoPdf InfoPdf(const QString& Fisier) {
    const QString Text = Poppler(QStringLiteral("pdfinfo"), {Fisier});
    TInfoPdf Info;
    const auto Pagini = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(Text);
    if (Pagini.hasMatch())
        Info.Pagini = Pagini.captured(1).toInt();
    const auto Titlu = QRegularExpression(QStringLiteral("Title:\\s+([^\\n]*)")).match(Text);
    if (Titlu.hasMatch())
        Info.Titlu = Titlu.captured(1).trimmed();
    const auto Marime = QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+) pts")).match(Text);
    if (Marime.hasMatch()) {
        Info.Latime = Marime.captured(1).toDouble();
        Info.Inaltime = Marime.captured(2).toDouble();
    }
    return Info;
}

// The text of one page (from 1).
inline QString TextPaginaPdf(const QString& Fisier, int Pagina) {
    return Poppler(QStringLiteral("pdftotext"),
                   {QStringLiteral("-layout"), QStringLiteral("-f"), QString::number(Pagina), QStringLiteral("-l"),
                    QString::number(Pagina), Fisier, QStringLiteral("-")});
}

// The folder of pictures for a person to look at.
inline QString DosarImagini() {
    const QString Dosar = QStringLiteral(KPV_TEST_OUTPUT_DIR "/print");
    QDir().mkpath(Dosar);
    return Dosar;
}

// Pages of a PDF as PNG files <Nume>-<n>.png in the pictures folder.
inline void PdfInImagini(const QString& Fisier, const QString& Nume, int Dpi = 60) {
    Poppler(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(Dpi), Fisier,
                                         DosarImagini() + QLatin1Char('/') + Nume});
}

// A line of a test grid: its index into the table of texts.
struct TLinieTest : TVokVirtualGridLine {
    TLinieTest(TVokVirtualGridList* Lista, int I) : TVokVirtualGridLine(Lista), Index(I) {}
    int Index;
};

struct TColoanaTest {
    TColoanaTest(QString Nume, int Latime = 100, QString Umbrela1 = {}, QString Umbrela2 = {},
                 TVokTipDeDateColoana Tip = atString, bool MaiMulteLinii = false)
        : Nume(std::move(Nume)), Latime(Latime), Umbrela1(std::move(Umbrela1)), Umbrela2(std::move(Umbrela2)),
          Tip(Tip), MaiMulteLinii(MaiMulteLinii) {}
    QString Nume;
    int Latime;
    QString Umbrela1, Umbrela2;
    TVokTipDeDateColoana Tip;
    bool MaiMulteLinii;
};

// A grid whose cell (line, column) is Text(line, column); amount columns get the value
// Suma(line, column).
class TGrilaTest {
public:
    std::function<QString(int, int)> Text = [](int L, int C) { return QStringLiteral("r%1c%2").arg(L).arg(C); };
    std::function<int64_t(int, int)> Suma = [](int L, int C) { return int64_t(L) * 100000000 + C * 100; };

    TGrilaTest(const std::vector<TColoanaTest>& Coloane, int Linii) {
        Grid.BeginUpdate();
        for (const TColoanaTest& D : Coloane) {
            TVokVirtualGridColumn* C = Grid.Coloane().Add();
            C->SetNumeColoana(D.Nume);
            C->SetWidth(D.Latime);
            C->SetUmbrela1(D.Umbrela1);
            C->SetUmbrela2(D.Umbrela2);
            C->SetTipDeDate(D.Tip);
            C->AllowMultiLineGridPrint = D.MaiMulteLinii;
            if (D.Tip == atCurrency)
                C->Stil(1).SetAliniere(Qt::AlignRight);
        }
        for (int L = 0; L < Linii; ++L)
            Grid.Linii().AddNew<TLinieTest>(L);
        Grid.EndUpdate();
        Grid.OnGetCellValue = [this](TVokVirtualGridLine* Linie, int C, TVokValoareDate& V) {
            const int L = static_cast<TLinieTest*>(Linie)->Index;
            if (Grid.Coloane().Items(C)->TipDeDate() == atCurrency)
                V.SetCurrency(Suma(L, C));
            else
                V.SetString(Text(L, C));
        };
    }

    TVokVirtualGrid Grid;
};

// Serves the main thread's events for a while (layouts settle).
inline void ServeEvents(int Milisecunde) {
    QElapsedTimer Ceas;
    Ceas.start();
    while (Ceas.elapsed() < Milisecunde)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// When a modal window of class W comes up, Actiune runs on it (from the event loop).
template <class W>
void CandApare(std::function<void(W&)> Actiune, int Milisecunde = 20000) {
    auto* Ceas = new QTimer(qApp);
    auto* Timp = new QElapsedTimer;
    Timp->start();
    Ceas->setInterval(5);
    QObject::connect(Ceas, &QTimer::timeout, [Ceas, Timp, Actiune, Milisecunde] {
        W* Fereastra = qobject_cast<W*>(QApplication::activeModalWidget());
        if (!Fereastra && Timp->elapsed() < Milisecunde)
            return;
        Ceas->stop();
        Ceas->deleteLater();
        delete Timp;
        if (!Fereastra) {
            ADD_FAILURE() << "no modal " << W::staticMetaObject.className() << " came up";
            if (QWidget* Alta = QApplication::activeModalWidget())
                Alta->close();
            return;
        }
        Actiune(*Fereastra);
    });
    Ceas->start();
}

// Temporary folders for files and settings, the PDF printers, the fake message service
// and the measurer in force; all put back at the end.
class TMediuTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(Dosar_.isValid());
        SetProgramDir(Dosar_.path().toStdString());
        QDir(Dosar_.path()).mkpath(QStringLiteral("temp"));
        SetTempDir((Dosar_.path() + QStringLiteral("/temp")).toStdString());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, Dosar_.path() + QStringLiteral("/settings"));
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, Dosar_.path() + QStringLiteral("/settings"));
        Tinta_ = std::make_unique<TTintaPdf>(Dosar_.path());
        MediuTiparire().Mesaje = &Mesaje_;
        MediuTiparire().Tinta = Tinta_.get();
    }
    void TearDown() override {
        ReseteazaMediuTiparire();
        SetTempDir("");
        SetProgramDir("");
    }

    // Files left in the temporary folder.
    QStringList FisiereTemporare() const {
        return QDir(Dosar_.path() + QStringLiteral("/temp")).entryList(QDir::Files | QDir::System | QDir::Hidden);
    }

    QTemporaryDir Dosar_;
    TMesajeDeTest Mesaje_;
    std::unique_ptr<TTintaPdf> Tinta_;
};

} // namespace kpv
