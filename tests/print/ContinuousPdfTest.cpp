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

// PDF sizes are counted in points, 72 to the inch, and an inch is 25.4 mm, so 297 mm becomes about
// 841.9 points. The 1.5 tolerance in the size checks is therefore about half a millimetre.
constexpr double PointsPerMm = 72.0 / 25.4;

// A payroll: number and name across, fifteen amounts upward under two umbrellas.
struct Payroll {
    // Builds 17 columns: 0 and 1 are text, 2 to 8 the income amounts, 9 to 16 the deductions and
    // the net pay. The value callback tells them apart by index alone, so a column added or moved
    // here must be matched there.
    explicit Payroll(int Lines) {
        Grid.BeginUpdate();
        auto Add = [&](const QString& Name, TVokTipDeDateColoana Kind, const QString& Umbrella = {}) {
            TVokVirtualGridColumn* C = Grid.Coloane().Add();
            C->SetNumeColoana(Name);
            C->SetTipDeDate(Kind);
            C->SetUmbrela1(Umbrella);
        };
        // A leading star on a column name makes its heading run across the page; the names without
        // one are printed upward.
        Add("*Nr.", atString);
        Add("*Numele si prenumele", atString);
        const QStringList Income{"Salariu de baza", "Spor vechime",       "Ore suplimentare", "Indemnizatie conducere",
                                 "Prime",           "Concediu de odihna", "Total venit brut"};
        const QStringList Deductions{"CAS",   "Sanatate", "Somaj",          "Impozit",
                                     "Avans", "Popriri",  "Total retineri", "Rest de plata"};
        for (const QString& Name : Income)
            Add(Name, atInteger, "Venituri");
        // Neighbouring columns with the same umbrella share one box, so columns 9 to 15 stand
        // under a single caption and the last column stands outside it. Here the star belongs to
        // the box: it is dropped from the caption and gives the box thick lines.
        for (const QString& Name : Deductions)
            Add(Name, atInteger, Name == "Rest de plata" ? QString() : QStringLiteral("*Retineri"));
        // The callback below casts each line to TLinieTest without a check and reads its index, so
        // no other line type may be added to this grid.
        for (int I = 0; I < Lines; ++I)
            Grid.Linii().AddNew<TLinieTest>(I);
        Grid.EndUpdate();
        Grid.TitluMare = "STAT DE PLATA";
        Grid.TitluMic = "luna martie 2006";
        Grid.AntetLinia1 = "Primaria comunei Exemplu";
        Grid.AntetLinia2 = "";
        Grid.AntetLinia3 = "CUI 1234567";
        Grid.InfoSemnaturi_func1 = "Primar";
        Grid.InfoSemnaturi_nume1 = "Ion Popescu";
        Grid.InfoSemnaturi_func2 = "Contabil";
        Grid.InfoSemnaturi_nume2 = "Maria Ionescu";
        Grid.InfoSemnaturi_func3 = "Casier";
        Grid.OnGetCellValue = [](TVokVirtualGridLine* Line, int C, TVokValoareDate& V) {
            const int I = static_cast<TLinieTest*>(Line)->Index;
            if (C == 0)
                V.SetString(QString::number(I + 1));
            else if (C == 1)
                V.SetString(QStringLiteral("Angajatul numarul %1").arg(I + 1));
            else
                V.SetInteger(100000 + 7919 * ((I * 31 + C * 17) % 97));
        };
    }
    TVokVirtualGrid Grid;
};

// Fixture for printing through the real dialog and canvas. A test writes its settings, fills a
// grid, queues the answer to the page dialog and prints; the files the print target recorded are
// then examined.
class ContinuousPdf : public TMediuTest {
protected:
    void SetUp() override {
        TMediuTest::SetUp();
        LoadPrinterResolution();
    }
    void TearDown() override {
        // The hook and the installed printing outlive the test object, so both are emptied here;
        // otherwise a test that installs them would change how grids print in the tests after it.
        GridPrintHook() = nullptr;
        InstaleazaPrintContinuous(nullptr);
        TMediuTest::TearDown();
    }
    void PrintAll(TVokVirtualGrid& Grid) {
        // The answer has to be queued before printing starts, because PrintContinuous waits on the
        // dialog. All pages are ticked when it opens, so pressing Button3 straight away prints the
        // whole table.
        CandApare<TSelectPageToPrint>([](TSelectPageToPrint& D) { D.Button3->click(); });
        TContinuousGridPrint Printing;
        Printing.PrintContinuous(Grid);
    }
    // Keeps the recorded names that exist on disk, in job order. With all pages ticked, entry 0 is
    // page 1; when some are unticked the entries close up. The list grows over the whole test, so
    // a second print adds to the first one's files.
    QStringList Written() const {
        QStringList Files;
        for (const QString& F : Tinta_->Fisiere)
            if (QFile::exists(F))
                Files << F;
        return Files;
    }
    // The temporary QSettings object is destroyed at the end of the statement, which writes the
    // value out. Printing reads its settings when it starts, so call this before printing.
    static void Set(const QString& Key, const QString& Value) {
        QSettings(QSettings::UserScope, "Brevok", "Pondix 2000").setValue(Key, Value);
    }
};

// With the default of 21 rows, the first page takes one more: 50 lines split into 22, 21 and 7,
// which makes three jobs. The columns are too wide for one sheet, so each job holds two.
TEST_F(ContinuousPdf, AWideTableOfThreePagesPrintsTwoSheetsAPage) {
    Payroll P(50);
    PrintAll(P.Grid);
    const QStringList Files = Written();
    ASSERT_EQ(Files.size(), 3);
    for (const QString& File : Files) {
        SCOPED_TRACE(File.toStdString());
        const TInfoPdf Info = InfoPdf(File);
        EXPECT_EQ(Info.Pagini, 2);
        // Landscape continuous paper: the printer's own length across, 340 mm fanfold down.
        EXPECT_NEAR(Info.Latime, 297 * PointsPerMm, 1.5);
        EXPECT_NEAR(Info.Inaltime, 340 * PointsPerMm, 1.5);
    }
    // Text is looked up by sheet, counted from 1. The middle job must show the carried total on
    // its left sheet, and the signatures are expected in the last job because they are drawn on
    // the final page alone.
    EXPECT_THAT(TextPaginaPdf(Files[1], 1).toStdString(), ::testing::HasSubstr("REPORT"));
    EXPECT_THAT(TextPaginaPdf(Files[2], 1).toStdString(), ::testing::HasSubstr("Primar, Ion Popescu"));
    PdfInImagini(Files[0], "continuous_page1", 50);
    PdfInImagini(Files[2], "continuous_page3", 50);
}

TEST_F(ContinuousPdf, TiparescPrintsEachPageOnOneSheetAsLongAsTheTable) {
    // The sheet's length counts a page unit (1/328 of the printable height) as a millimetre:
    // on 210 mm paper that is more than the table needs.
    Set("General/Tiparesc", "1");
    // Thirty rows a page puts 31 lines on the first page and the other 9 on the second, hence two
    // files.
    Set("General/NrLinii", "30");
    Set("TipDocument", "3");
    Payroll P(40);
    PrintAll(P.Grid);
    const QStringList Files = Written();
    ASSERT_EQ(Files.size(), 2);
    for (const QString& File : Files) {
        const TInfoPdf Info = InfoPdf(File);
        EXPECT_EQ(Info.Pagini, 1);
        // Only the height is compared, since the width follows from the table and is not a fixed
        // paper size.
        EXPECT_NEAR(Info.Inaltime, 210 * PointsPerMm, 1.5);
    }
    PdfInImagini(Files[0], "continuous_one_sheet", 40);
}

TEST_F(ContinuousPdf, LaserSheetsAreA4InTheChosenOrientation) {
    Set("General/Laser", "1");
    Set("TipDocument", "2");
    // "Nu" is Romanian for no, so the sheet stands upright: 210 mm across and 297 mm down.
    Set("General/Landscape", "Nu");
    Payroll P(10);
    PrintAll(P.Grid);
    const QStringList Files = Written();
    ASSERT_EQ(Files.size(), 1);
    const TInfoPdf Info = InfoPdf(Files[0]);
    EXPECT_NEAR(Info.Latime, 210 * PointsPerMm, 1.5);
    EXPECT_NEAR(Info.Inaltime, 297 * PointsPerMm, 1.5);
    // How many sheets the table needs side by side depends on the measured column widths, so only
    // a lower bound is checked.
    EXPECT_GE(Info.Pagini, 1);
}

TEST_F(ContinuousPdf, ThePageDialogTicksInvertsAndGivesUp) {
    TSelectPageToPrint Dialog;
    Dialog.SetPages(5);
    EXPECT_EQ(Dialog.windowTitle(), "Tiparire state de plata");
    EXPECT_EQ(Dialog.Label1->text(), QString::fromUtf8("Selectaţi paginile care vor fi tipărite:"));
    EXPECT_EQ(Dialog.Button1->text(), QString::fromUtf8("Selectează toate paginile"));
    EXPECT_EQ(Dialog.Button2->text(), QString::fromUtf8("Inversează selecţia"));
    EXPECT_EQ(Dialog.Button3->text(), QString::fromUtf8("Tipăreşte"));
    EXPECT_EQ(Dialog.Button4->text(), QString::fromUtf8("Renunţ"));
    ASSERT_EQ(Dialog.CheckListBox1->count(), 5);
    EXPECT_EQ(Dialog.CheckListBox1->item(4)->text(), "Pagina 5");
    EXPECT_EQ(Dialog.Ticked(), std::vector<bool>(5, true));
    // A dialog counts as given up from the moment it is created, and pressing Button3 is what
    // clears that. Closing it by the frame therefore needs no handling of its own, as the second
    // dialog below shows.
    EXPECT_TRUE(Dialog.Cancelled());

    Dialog.CheckListBox1->item(1)->setCheckState(Qt::Unchecked);
    // Inverting after unticking only the second page leaves just that page ticked, which shows
    // that each tick is flipped rather than all being set alike.
    Dialog.Button2->click();
    EXPECT_EQ(Dialog.Ticked(), (std::vector<bool>{false, true, false, false, false}));
    // The dialog must really be on screen here, or the final check that Button3 hides it would
    // pass without proving anything.
    Dialog.show();
    QApplication::processEvents();
    Dialog.grab().save(DosarImagini() + "/continuous_select_pages.png");
    Dialog.Button1->click();
    EXPECT_EQ(Dialog.Ticked(), std::vector<bool>(5, true));
    Dialog.Button3->click();
    EXPECT_FALSE(Dialog.Cancelled());
    EXPECT_FALSE(Dialog.isVisible());

    TSelectPageToPrint Another;
    Another.SetPages(2);
    Another.show();
    Another.close(); // by the frame
    EXPECT_TRUE(Another.Cancelled());
}

TEST_F(ContinuousPdf, ChoosingInTheDialogPrintsOnlyTheTickedPages) {
    Payroll P(50);
    CandApare<TSelectPageToPrint>([](TSelectPageToPrint& D) {
        D.CheckListBox1->item(0)->setCheckState(Qt::Unchecked);
        D.CheckListBox1->item(2)->setCheckState(Qt::Unchecked);
        D.Button3->click();
    });
    TContinuousGridPrint Printing;
    Printing.PrintContinuous(P.Grid);
    const QStringList Files = Written();
    ASSERT_EQ(Files.size(), 1);
    // The page number is printed at the table's right edge, which for this wide table falls on the
    // second sheet.
    EXPECT_THAT(TextPaginaPdf(Files[0], 2).toStdString(), ::testing::HasSubstr("Pagina nr. 2"));

    CandApare<TSelectPageToPrint>([](TSelectPageToPrint& D) { D.Button4->click(); });
    Printing.PrintContinuous(P.Grid);
    // Still one file: giving up adds no job to the one from the first print.
    EXPECT_EQ(Written().size(), 1);
}

TEST_F(ContinuousPdf, TheGridPrintDialogsContinuousFormatsPrintHere) {
    InstaleazaGridPrint();
    InstaleazaContinuousGridPrint();
    Payroll P(10);
    CandApare<TGenericGridPrint>([](TGenericGridPrint& D) {
        D.RzComboBox1()->setCurrentIndex(2);
        D.RzBitBtn1()->click();
    });
    // Both answers are queued before Print, because the page dialog opens while the click in the
    // first dialog is still being handled.
    CandApare<TSelectPageToPrint>([](TSelectPageToPrint& D) { D.Button3->click(); });
    P.Grid.Print();
    EXPECT_EQ(Written().size(), 1);

    // A refused setting reaches the user through the dialog, which stays open.
    Set("General/NrLinii", "0");
    // No answer is queued for the page dialog this time, since the row count is refused before
    // pages are offered. The print dialog stays open after the error, so the test has to close it
    // itself for Print to return.
    CandApare<TGenericGridPrint>([](TGenericGridPrint& D) {
        D.RzComboBox1()->setCurrentIndex(3);
        D.RzBitBtn1()->click();
        EXPECT_TRUE(D.isVisible());
        D.RzBitBtn2()->click();
    });
    P.Grid.Print();
    ASSERT_EQ(Mesaje_.Primite.size(), 1u);
    EXPECT_EQ(Mesaje_.Primite[0].Text, "Setarea \"NrLinii\" are valoarea 0; sunt permise valori de la 1 la 68.");
    EXPECT_EQ(Mesaje_.Primite[0].Fel, TMessageKind::Error);
    EXPECT_EQ(Written().size(), 1);
}

TEST(ContinuousDevice, DeviceModeBecomesThePrintersSettings) {
    // Mode sizes are in tenths of a millimetre. When the page lies landscape, the first figure
    // runs down it and the second across: 3400 and 2000 give a page 200 mm wide and 340 mm high. A
    // zero second figure falls back to 297 mm.
    struct Case {
        const char* Name;
        TDeviceMode Mode;
        double Width, Height; // mm, as the page lies
        int Dpi;
    };
    const std::vector<Case> Cases{
        {"continuous", {TDeviceMode::PaperUser, true, 3400, 2000, -2, true}, 200, 340, 180},
        {"own_length", {TDeviceMode::PaperUser, true, 2100, 0, 300, true}, 297, 210, 300},
        {"a3_portrait", {TDeviceMode::PaperA3, false, 0, 0, std::nullopt, false}, 297, 420, 1200},
        {"a4_landscape", {TDeviceMode::PaperA4, true, 0, 0, -4, false}, 297, 210, 360},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        auto Printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        Printer->setOutputFormat(QPrinter::PdfFormat);
        ASSERT_TRUE(ApplyDeviceMode(*Printer, C.Mode));
        // The printer is checked before it is moved into the canvas, as the pointer is empty
        // afterwards. A mode without a quality leaves the 1200 dpi of a high-resolution PDF
        // printer.
        EXPECT_EQ(Printer->resolution(), C.Dpi);
        EXPECT_EQ(Printer->colorMode(), C.Mode.Monochrome ? QPrinter::GrayScale : QPrinter::Color);
        TQPainterCanvas Canvas(std::move(Printer), {});
        // Standard sizes are whole points: allow half a point.
        EXPECT_NEAR(Canvas.HorzRes(), C.Width * C.Dpi / 25.4, C.Dpi / 144.0 + 1);
        // Half a point is 1/144 inch, or Dpi / 144 pixels, and one more pixel allows for rounding:
        // at 180 dpi the result may be off by 2.25 pixels.
        EXPECT_NEAR(Canvas.VertRes(), C.Height * C.Dpi / 25.4, C.Dpi / 144.0 + 1);
        EXPECT_EQ(Canvas.LogPixelsX(), C.Dpi);
    }
    EXPECT_EQ(ResolutionForQuality(-1), 120);
    EXPECT_EQ(ResolutionForQuality(-3), 240);
    // Negative qualities are steps rather than dots per inch; one outside the known steps, such as
    // -9, gets the same 180 as -2. Positive values are taken as the resolution itself.
    EXPECT_EQ(ResolutionForQuality(-9), 180);
    EXPECT_EQ(ResolutionForQuality(600), 600);
}

TEST(ContinuousDevice, FontsTakeTheLargestSizeWhoseCellFitsTheHeight) {
    auto Printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    Printer->setOutputFormat(QPrinter::PdfFormat);
    Printer->setResolution(180);
    // Taken before the printer moves into the canvas, so that the font metrics come from the same
    // device the canvas draws on. It is valid only while the canvas lives.
    QPrinter* Device = Printer.get();
    TQPainterCanvas Canvas(std::move(Printer), {});
    for (int height : {12, 29, 40, 120, 200}) {
        for (const TPrinterFont& font :
             {TPrinterFont{"Times New Roman", 700, height, 0}, TPrinterFont{"Tahoma", 0, height, 900}}) {
            SCOPED_TRACE(height);
            QFont Qfont = Canvas.QtFont(font);
            const QFontMetrics Metrics(Qfont, Device);
            EXPECT_LE(Metrics.ascent() + Metrics.descent(), height);
            // One pixel more must overflow the height, which proves the chosen size is the largest
            // that fits and not merely a small one. This relies on QtFont setting its size in
            // pixels, as pixelSize() is -1 for a font sized in points.
            Qfont.setPixelSize(Qfont.pixelSize() + 1);
            const QFontMetrics Larger(Qfont, Device);
            EXPECT_GT(Larger.ascent() + Larger.descent(), height);
            Canvas.SelectFont(&font);
            // The canvas must report the full cell, ascent plus descent, whatever the text, so
            // that layout and drawing agree on the height.
            EXPECT_EQ(Canvas.Measure("Total").Height, Metrics.ascent() + Metrics.descent());
        }
    }
}

} // namespace

} // namespace kpv
