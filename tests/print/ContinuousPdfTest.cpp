// Continuous-paper printing end to end: a grid through the installed continuous printing, the
// page dialog answered by the test, the print target writing one PDF per job. pdfinfo checks
// each job's sheets and paper; pdftoppm leaves the sheets of a wide three-page table, two
// sheets a page, in build/test-output/print for a person to look at.
#include "PrintTestSupport.h"

#include "print/continuous/PrinterInfo.h"
#include "print/continuous/TContinuousGridPrint.h"
#include "print/continuous/TQPainterCanvas.h"
#include "print/continuous/TQtPrinterSystem.h"
#include "print/continuous/TSelectPageToPrint.h"
#include "print/grid/TGenericGridPrint.h"

#include <gmock/gmock.h>

#include <QComboBox>
#include <QFile>
#include <QFontMetrics>
#include <QPrinter>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace kpv {

namespace {

constexpr double kPointsPerMm = 72.0 / 25.4;

// A payroll: number and name across, fifteen amounts upward under two umbrellas.
struct Payroll {
    explicit Payroll(int lines) {
        grid.BeginUpdate();
        auto add = [&](const QString& name, TVokTipDeDateColoana kind, const QString& umbrella = {}) {
            TVokVirtualGridColumn* c = grid.Coloane().Add();
            c->SetNumeColoana(name);
            c->SetTipDeDate(kind);
            c->SetUmbrela1(umbrella);
        };
        add("*Nr.", atString);
        add("*Numele si prenumele", atString);
        const QStringList income{"Salariu de baza", "Spor vechime", "Ore suplimentare", "Indemnizatie conducere",
                                 "Prime", "Concediu de odihna", "Total venit brut"};
        const QStringList deductions{"CAS", "Sanatate", "Somaj", "Impozit", "Avans", "Popriri", "Total retineri",
                                     "Rest de plata"};
        for (const QString& name : income)
            add(name, atInteger, "Venituri");
        for (const QString& name : deductions)
            add(name, atInteger, name == "Rest de plata" ? QString() : QStringLiteral("*Retineri"));
        for (int i = 0; i < lines; ++i)
            grid.Linii().AddNew<TLinieTest>(i);
        grid.EndUpdate();
        grid.TitluMare = "STAT DE PLATA";
        grid.TitluMic = "luna martie 2006";
        grid.AntetLinia1 = "Primaria comunei Exemplu";
        grid.AntetLinia2 = "";
        grid.AntetLinia3 = "CUI 1234567";
        grid.InfoSemnaturi_func1 = "Primar";
        grid.InfoSemnaturi_nume1 = "Ion Popescu";
        grid.InfoSemnaturi_func2 = "Contabil";
        grid.InfoSemnaturi_nume2 = "Maria Ionescu";
        grid.InfoSemnaturi_func3 = "Casier";
        grid.OnGetCellValue = [](TVokVirtualGridLine* line, int c, TVokValoareDate& v) {
            const int i = static_cast<TLinieTest*>(line)->Index;
            if (c == 0)
                v.SetString(QString::number(i + 1));
            else if (c == 1)
                v.SetString(QStringLiteral("Angajatul numarul %1").arg(i + 1));
            else
                v.SetInteger(100000 + 7919 * ((i * 31 + c * 17) % 97));
        };
    }
    TVokVirtualGrid grid;
};

class ContinuousPdf : public TMediuTest {
protected:
    void SetUp() override {
        TMediuTest::SetUp();
        LoadPrinterResolution();
    }
    void TearDown() override {
        GridPrintHook() = nullptr;
        InstallPrintContinuous(nullptr);
        TMediuTest::TearDown();
    }
    void PrintAll(TVokVirtualGrid& grid) {
        CandApare<TSelectPageToPrint>([](TSelectPageToPrint& d) { d.Button3->click(); });
        TContinuousGridPrint printing;
        printing.PrintContinuous(grid);
    }
    QStringList Written() const {
        QStringList files;
        for (const QString& f : Tinta->Fisiere)
            if (QFile::exists(f))
                files << f;
        return files;
    }
    static void Set(const QString& key, const QString& value) {
        QSettings(QSettings::UserScope, "Brevok", "Pondix 2000").setValue(key, value);
    }
};

TEST_F(ContinuousPdf, AWideTableOfThreePagesPrintsTwoSheetsAPage) {
    Payroll payroll(50);
    PrintAll(payroll.grid);
    const QStringList files = Written();
    ASSERT_EQ(files.size(), 3);
    for (const QString& file : files) {
        SCOPED_TRACE(file.toStdString());
        const TInfoPdf info = InfoPdf(file);
        EXPECT_EQ(info.Pagini, 2);
        // Landscape continuous paper: the printer's own length across, 340 mm fanfold down.
        EXPECT_NEAR(info.Latime, 297 * kPointsPerMm, 1.5);
        EXPECT_NEAR(info.Inaltime, 340 * kPointsPerMm, 1.5);
    }
    EXPECT_THAT(TextPaginaPdf(files[1], 1).toStdString(), ::testing::HasSubstr("REPORT"));
    EXPECT_THAT(TextPaginaPdf(files[2], 1).toStdString(), ::testing::HasSubstr("Primar, Ion Popescu"));
    PdfInImagini(files[0], "continuous_page1", 50);
    PdfInImagini(files[2], "continuous_page3", 50);
}

TEST_F(ContinuousPdf, TiparescPrintsEachPageOnOneSheetAsLongAsTheTable) {
    // The sheet's length counts a page unit (1/328 of the printable height) as a millimetre:
    // on 210 mm paper that is more than the table needs.
    Set("General/Tiparesc", "1");
    Set("General/NrLinii", "30");
    Set("TipDocument", "3");
    Payroll payroll(40);
    PrintAll(payroll.grid);
    const QStringList files = Written();
    ASSERT_EQ(files.size(), 2);
    for (const QString& file : files) {
        const TInfoPdf info = InfoPdf(file);
        EXPECT_EQ(info.Pagini, 1);
        EXPECT_NEAR(info.Inaltime, 210 * kPointsPerMm, 1.5);
    }
    PdfInImagini(files[0], "continuous_one_sheet", 40);
}

TEST_F(ContinuousPdf, LaserSheetsAreA4InTheChosenOrientation) {
    Set("General/Laser", "1");
    Set("TipDocument", "2");
    Set("General/Landscape", "Nu");
    Payroll payroll(10);
    PrintAll(payroll.grid);
    const QStringList files = Written();
    ASSERT_EQ(files.size(), 1);
    const TInfoPdf info = InfoPdf(files[0]);
    EXPECT_NEAR(info.Latime, 210 * kPointsPerMm, 1.5);
    EXPECT_NEAR(info.Inaltime, 297 * kPointsPerMm, 1.5);
    EXPECT_GE(info.Pagini, 1);
}

TEST_F(ContinuousPdf, ThePageDialogTicksInvertsAndGivesUp) {
    TSelectPageToPrint dialog;
    dialog.SetPages(5);
    EXPECT_EQ(dialog.windowTitle(), "Tiparire state de plata");
    EXPECT_EQ(dialog.Label1->text(), QString::fromUtf8("Selectaţi paginile care vor fi tipărite:"));
    EXPECT_EQ(dialog.Button1->text(), QString::fromUtf8("Selectează toate paginile"));
    EXPECT_EQ(dialog.Button2->text(), QString::fromUtf8("Inversează selecţia"));
    EXPECT_EQ(dialog.Button3->text(), QString::fromUtf8("Tipăreşte"));
    EXPECT_EQ(dialog.Button4->text(), QString::fromUtf8("Renunţ"));
    ASSERT_EQ(dialog.CheckListBox1->count(), 5);
    EXPECT_EQ(dialog.CheckListBox1->item(4)->text(), "Pagina 5");
    EXPECT_EQ(dialog.Ticked(), std::vector<bool>(5, true));
    EXPECT_TRUE(dialog.Cancelled());

    dialog.CheckListBox1->item(1)->setCheckState(Qt::Unchecked);
    dialog.Button2->click();
    EXPECT_EQ(dialog.Ticked(), (std::vector<bool>{false, true, false, false, false}));
    dialog.show();
    QApplication::processEvents();
    dialog.grab().save(DosarImagini() + "/continuous_select_pages.png");
    dialog.Button1->click();
    EXPECT_EQ(dialog.Ticked(), std::vector<bool>(5, true));
    dialog.Button3->click();
    EXPECT_FALSE(dialog.Cancelled());
    EXPECT_FALSE(dialog.isVisible());

    TSelectPageToPrint another;
    another.SetPages(2);
    another.show();
    another.close(); // by the frame
    EXPECT_TRUE(another.Cancelled());
}

TEST_F(ContinuousPdf, ChoosingInTheDialogPrintsOnlyTheTickedPages) {
    Payroll payroll(50);
    CandApare<TSelectPageToPrint>([](TSelectPageToPrint& d) {
        d.CheckListBox1->item(0)->setCheckState(Qt::Unchecked);
        d.CheckListBox1->item(2)->setCheckState(Qt::Unchecked);
        d.Button3->click();
    });
    TContinuousGridPrint printing;
    printing.PrintContinuous(payroll.grid);
    const QStringList files = Written();
    ASSERT_EQ(files.size(), 1);
    EXPECT_THAT(TextPaginaPdf(files[0], 2).toStdString(), ::testing::HasSubstr("Pagina nr. 2"));

    CandApare<TSelectPageToPrint>([](TSelectPageToPrint& d) { d.Button4->click(); });
    printing.PrintContinuous(payroll.grid);
    EXPECT_EQ(Written().size(), 1);
}

TEST_F(ContinuousPdf, TheGridPrintDialogsContinuousFormatsPrintHere) {
    InstallGridPrint();
    InstallContinuousPrint();
    Payroll payroll(10);
    CandApare<TGenericGridPrint>([](TGenericGridPrint& d) {
        d.RzComboBox1()->setCurrentIndex(2);
        d.RzBitBtn1()->click();
    });
    CandApare<TSelectPageToPrint>([](TSelectPageToPrint& d) { d.Button3->click(); });
    payroll.grid.Print();
    EXPECT_EQ(Written().size(), 1);

    // A refused setting reaches the user through the dialog, which stays open.
    Set("General/NrLinii", "0");
    CandApare<TGenericGridPrint>([](TGenericGridPrint& d) {
        d.RzComboBox1()->setCurrentIndex(3);
        d.RzBitBtn1()->click();
        EXPECT_TRUE(d.isVisible());
        d.RzBitBtn2()->click();
    });
    payroll.grid.Print();
    ASSERT_EQ(Mesaje.Primite.size(), 1u);
    EXPECT_EQ(Mesaje.Primite[0].Text, "Setarea \"NrLinii\" are valoarea 0; sunt permise valori de la 1 la 68.");
    EXPECT_EQ(Mesaje.Primite[0].Fel, TMessageKind::Error);
    EXPECT_EQ(Written().size(), 1);
}

TEST(ContinuousDevice, DeviceModeBecomesThePrintersSettings) {
    struct Case {
        const char* name;
        TDeviceMode mode;
        double width, height; // mm, as the page lies
        int dpi;
    };
    const std::vector<Case> cases{
        {"continuous", {TDeviceMode::PaperUser, true, 3400, 2000, -2, true}, 200, 340, 180},
        {"own_length", {TDeviceMode::PaperUser, true, 2100, 0, 300, true}, 297, 210, 300},
        {"a3_portrait", {TDeviceMode::PaperA3, false, 0, 0, std::nullopt, false}, 297, 420, 1200},
        {"a4_landscape", {TDeviceMode::PaperA4, true, 0, 0, -4, false}, 297, 210, 360},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        ASSERT_TRUE(ApplyDeviceMode(*printer, c.mode));
        EXPECT_EQ(printer->resolution(), c.dpi);
        EXPECT_EQ(printer->colorMode(), c.mode.Monochrome ? QPrinter::GrayScale : QPrinter::Color);
        TQPainterCanvas canvas(std::move(printer), {});
        // Standard sizes are whole points: allow half a point.
        EXPECT_NEAR(canvas.HorzRes(), c.width * c.dpi / 25.4, c.dpi / 144.0 + 1);
        EXPECT_NEAR(canvas.VertRes(), c.height * c.dpi / 25.4, c.dpi / 144.0 + 1);
        EXPECT_EQ(canvas.LogPixelsX(), c.dpi);
    }
    EXPECT_EQ(ResolutionForQuality(-1), 120);
    EXPECT_EQ(ResolutionForQuality(-3), 240);
    EXPECT_EQ(ResolutionForQuality(-9), 180);
    EXPECT_EQ(ResolutionForQuality(600), 600);
}

TEST(ContinuousDevice, FontsTakeTheLargestSizeWhoseCellFitsTheHeight) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setResolution(180);
    QPrinter* device = printer.get();
    TQPainterCanvas canvas(std::move(printer), {});
    for (int height : {12, 29, 40, 120, 200}) {
        for (const TPrinterFont& font : {TPrinterFont{"Times New Roman", 700, height, 0},
                                         TPrinterFont{"Tahoma", 0, height, 900}}) {
            SCOPED_TRACE(height);
            QFont qfont = canvas.QtFont(font);
            const QFontMetrics metrics(qfont, device);
            EXPECT_LE(metrics.ascent() + metrics.descent(), height);
            qfont.setPixelSize(qfont.pixelSize() + 1);
            const QFontMetrics larger(qfont, device);
            EXPECT_GT(larger.ascent() + larger.descent(), height);
            canvas.SelectFont(&font);
            EXPECT_EQ(canvas.Measure("Total").Height, metrics.ascent() + metrics.descent());
        }
    }
}

} // namespace

} // namespace kpv
