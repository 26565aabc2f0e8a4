// The continuous-paper front end: a grid copied into typed columns, the column order, the
// page-total columns, printed texts and the totals block, its errors, and a grid printed
// through the installed continuous-paper printing onto fake printers.
#include "ContinuousFakes.h"

#include "print/continuous/TContinuousGridPrint.h"
#include "ui/controls/grid/TVokVirtualGrid.h"

#include <gmock/gmock.h>

namespace kpv {

namespace {

// A line that remembers its position, from which the cell callback computes the values. The
// callback casts every line to this type without a check, so a grid using it must hold no other
// kind of line.
struct Row : TVokVirtualGridLine {
    Row(TVokVirtualGridList* List, int I) : TVokVirtualGridLine(List), Index(I) {}
    int Index;
};

// A grid with one column per kind; values by kind and line. (The value holder has no setter
// for hundredths, so such columns are added to the front end directly.)
std::unique_ptr<TVokVirtualGrid> Grid(const std::vector<TVokTipDeDateColoana>& Kinds, int Lines) {
    auto G = std::make_unique<TVokVirtualGrid>();
    G->BeginUpdate();
    for (size_t C = 0; C < Kinds.size(); ++C) {
        TVokVirtualGridColumn* Column = G->Coloane().Add();
        Column->SetTipDeDate(Kinds[C]);
        Column->SetNumeColoana("C" + QString::number(C));
    }
    for (int I = 0; I < Lines; ++I)
        G->Linii().AddNew<Row>(I);
    G->EndUpdate();
    // Nothing is captured, so the callback outlives this function. It looks up the column's kind
    // at each call, so a test that changes the kind afterwards gets a value of the new kind.
    G->OnGetCellValue = [](TVokVirtualGridLine* Line, int C, TVokValoareDate& V) {
        const int I = static_cast<Row*>(Line)->Index;
        switch (Line->Lista()->Grid()->Coloane().Items(C)->TipDeDate()) {
        case atCurrency:
            V.SetCurrency((I + 1) * 12345678LL);
            break;
        case atInteger:
            V.SetInteger((I + 1) * 1000);
            break;
        case atDataScurtFaraAn:
            V.SetDataScurtFaraAn(QDate(2006, 3, 5));
            break;
        case atDataScurtCuAn:
            V.SetDataScurtCuAn(QDate(2006, 3, 5));
            break;
        case atDataLung:
            V.SetDataLung(QDate(2006, 3, 5));
            break;
        default:
            V.SetString("t" + QString::number(C) + "r" + QString::number(I));
        }
    };
    return G;
}

// Grid captions its columns C0, C1 and so on by their original position, so this list shows where
// each column ended up.
QStringList Captions(TFrontEndTable& Table) {
    QStringList Out;
    for (int C = 0; C < Table.Columns().Count(); ++C)
        Out << Table.Columns().Items(C)->Caption;
    return Out;
}

// Order, FirstNumeric and TotalSlots describe the columns after reordering. TotalSlots runs
// parallel to Order, with 0 for a column without a page total. FirstNumeric equals the column
// count when there is no number, as in "no_numbers".
struct OrderCase {
    const char* Name;
    std::vector<TVokTipDeDateColoana> Kinds;
    QStringList Order;
    int FirstNumeric;
    std::vector<int> TotalSlots;
};

class ColumnOrder : public ::testing::TestWithParam<OrderCase> {};

TEST_P(ColumnOrder, TextsGoFirstAndTheIntegersAfterThemCarryTotals) {
    const OrderCase& C = GetParam();
    auto G = Grid(C.Kinds, 2);
    auto Table = BuildFrontEndTable(*G);
    // Made before the captions and slots are read, so the checks below see the columns as the
    // print data leaves them.
    const TPrintTableData Data = Table->BuildPrintData();
    EXPECT_EQ(Captions(*Table), C.Order);
    EXPECT_EQ(Data.FirstNumeric, C.FirstNumeric);
    std::vector<int> Actual;
    for (int I = 0; I < Table->Columns().Count(); ++I)
        Actual.push_back(Table->Columns().Items(I)->TotalSlot);
    EXPECT_EQ(Actual, C.TotalSlots);
    int Totals = 0;
    for (int S : C.TotalSlots)
        Totals += S != 0;
    EXPECT_EQ(Data.Totals.ColCount(), Totals);
    // One row more than the grid's two lines, because line values start at row 1 of the block.
    EXPECT_EQ(Data.Totals.RowCount(), 3);
}

// A text moves ahead of the numbers only when another number follows it: "amount_text" keeps C0,
// C1 with the first number at 0, while "amount_text_amount" becomes C1, C0, C2. Slots count up
// from 100 along the unbroken run of integers that starts at the first number. In
// "integers_after_texts" the amount C3 ends the run, so the integer C4 gets 0. The case names
// become part of the test names, so they must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, ColumnOrder,
    ::testing::Values(
        OrderCase{"text_amount_text_amount",
                  {atString, atCurrency, atString, atCurrency},
                  {"C0", "C2", "C1", "C3"},
                  2,
                  {0, 0, 0, 0}},
        OrderCase{"amount_text_amount", {atCurrency, atString, atCurrency}, {"C1", "C0", "C2"}, 1, {0, 0, 0}},
        OrderCase{"amount_text", {atCurrency, atString}, {"C0", "C1"}, 0, {0, 0}},
        OrderCase{"text_amount_text", {atString, atCurrency, atString}, {"C0", "C1", "C2"}, 1, {0, 0, 0}},
        OrderCase{"integers_after_texts",
                  {atString, atInteger, atInteger, atCurrency, atInteger},
                  {"C0", "C1", "C2", "C3", "C4"},
                  1,
                  {0, 100, 101, 0, 0}},
        OrderCase{"dates_are_texts",
                  {atInteger, atDataLung, atString, atInteger},
                  {"C1", "C2", "C0", "C3"},
                  2,
                  {0, 0, 100, 101}},
        OrderCase{"no_numbers", {atString, atAsk}, {"C0", "C1"}, 2, {0, 0}}),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST(FrontEnd, CellsPrintByTheirKind) {
    auto G = Grid({atString, atDataScurtFaraAn, atDataScurtCuAn, atDataLung, atCurrency, atInteger}, 1);
    G->AntetLinia1 = "  Unitatea ";
    G->AntetLinia2 = "";
    G->AntetLinia3 = "CUI 123";
    G->InfoSemnaturi_func2 = "Contabil";
    G->InfoSemnaturi_nume2 = "Ana";
    auto Table = BuildFrontEndTable(*G);
    // Lands at index 6, after the six grid columns, and needs a row of its own to match the grid's
    // single line.
    Table->Columns().Add(std::make_unique<TFrontEndInteger2Column>())->AppendRow();
    Table->SetValue(6, 0, QVariant::fromValue<qlonglong>(5000000000LL)); // beyond 32 bits
    const TPrintTableData Data = Table->BuildPrintData();
    std::vector<QString> Row;
    for (const auto& Column : Data.Matrix)
        Row.push_back(Column.at(0));
    EXPECT_EQ(Row,
              (std::vector<QString>{"t0r0", "05/03", "05/03/06", "5 martie 2006", "1.234,56", "1.000", "50000000,00"}));
    // Header texts are trimmed and an empty one is skipped, so the third line moves up to second
    // place.
    EXPECT_EQ(Data.HeaderLine1, "Unitatea");
    EXPECT_EQ(Data.HeaderLine2, "CUI 123");
    // The grid numbers its signatures from 1 and the print data from 0, so the second one is at
    // index 1.
    EXPECT_EQ(Data.Signatures[1].Function, "Contabil");
    EXPECT_EQ(Data.Signatures[1].Name, "Ana");
    // The money column comes first among the numbers: no page totals at all.
    EXPECT_EQ(Data.FirstNumeric, 4);
    EXPECT_EQ(Data.Totals.ColCount(), 0);
    // A header entry joins the caption and the two umbrella texts with bars; both umbrellas are
    // empty here.
    EXPECT_EQ(Data.Headers.at(4).Text, "C4||");
}

TEST(FrontEnd, TotalsBlockHoldsTheIntegerRunRowByRow) {
    auto G = Grid({atString, atInteger, atCurrency}, 3);
    auto Table = BuildFrontEndTable(*G);
    auto* Hundredths = Table->Columns().Add(std::make_unique<TFrontEndInteger2Column>());
    for (int R = 0; R < 3; ++R)
        Hundredths->AppendRow();
    // Puts the hundredths right after the integer. Behind the money column they would fall outside
    // the run and get no total.
    Table->Columns().Swap(2, 3); // text, integer, hundredths, money
    Table->SetValue(2, 2, QVariant::fromValue<qlonglong>(5000000000LL));
    const TPrintTableData Data = Table->BuildPrintData();
    ASSERT_EQ(Data.Totals.ColCount(), 2);
    EXPECT_EQ(Data.Totals.GetCell(0, 1), 1000);
    EXPECT_EQ(Data.Totals.GetCell(0, 3), 3000);
    // The block keeps the raw number of hundredths, while the matrix holds the same cell as
    // formatted text.
    EXPECT_EQ(Data.Totals.GetCell(1, 3), 5000000000LL);
    EXPECT_EQ(Data.Matrix[2][2], "50000000,00");
}

TEST(FrontEnd, ColumnDefaultsAndHeaderEntries) {
    TFrontEndTable Table;
    auto* Text = Table.Columns().Add(std::make_unique<TFrontEndStringColumn>());
    auto* Number = Table.Columns().Add(std::make_unique<TFrontEndInt64Column>());
    Number->Umbrella1 = "Grupa";
    Number->Umbrella2 = "Sub";
    Number->Flag1 = true;
    Table.Columns().AppendRow();
    // An unset text cell prints as one space, not as an empty string.
    EXPECT_EQ(Text->DisplayText(0), " ");
    EXPECT_EQ(Text->Caption, "o coloana");
    EXPECT_EQ(Number->DisplayText(0), "0");
    EXPECT_EQ(Number->GetValue(0).toLongLong(), 0);
    // The single appended row is row 0, so row 1 is already out of range.
    EXPECT_THROW(Number->SetValue(1, 5), std::out_of_range);
    const TPrintTableData Data = Table.BuildPrintData();
    EXPECT_EQ(Data.Headers[1].Text, "o coloana|Grupa|Sub");
    EXPECT_EQ(Data.Headers[1].Code, 1);
}

// All three errors come from BuildFrontEndTable, before any print data exists.
TEST(FrontEnd, GridErrorsStopBeforePrinting) {
    {
        auto G = Grid({atString}, 1);
        G->OnGetCellValue = nullptr;
        ExpectError<std::runtime_error>([&] { BuildFrontEndTable(*G); }, "Nu stiu extrage datele din tabel");
    }
    {
        auto G = Grid({atString, atString}, 1);
        // A value just past atAsk stands for an unknown kind; the first column stays valid, so the
        // second one causes the error.
        G->Coloane().Items(1)->SetTipDeDate(static_cast<TVokTipDeDateColoana>(atAsk + 1));
        ExpectError<std::runtime_error>([&] { BuildFrontEndTable(*G); }, "Nu cunosc tipul coloanei!");
    }
    // The callback answers with an integer whatever the column's kind, and a value that doesn't
    // fit the kind is refused.
    for (TVokTipDeDateColoana kind : {atCurrency, atAuto, atDataLung}) {
        auto G = Grid({kind}, 1);
        G->OnGetCellValue = [](TVokVirtualGridLine*, int, TVokValoareDate& V) { V.SetInteger(1); };
        ExpectError<std::runtime_error>([&] { BuildFrontEndTable(*G); }, "Tip incorect");
    }
}

TEST(FrontEnd, TheInstalledPrintingPrintsAGridOnContinuousPaper) {
    QTemporaryDir Dir;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, Dir.path());
    LoadPrinterResolution();
    TFakePrinterSystem Printers;
    TFakePageChooser Chooser;
    TFakeMessages Messages;
    // The installed printing is global but works on this test's local fakes, so it is removed
    // below while they still exist.
    InstaleazaPrintContinuous(std::make_unique<TContinuousGridPrint>(Printers, Chooser, Messages));
    auto G = Grid({atCurrency, atString, atInteger}, 30);
    G->Coloane().Items(0)->SetTipDeDate(atInteger); // integer, text, integer: text, integer, integer
    // The leading star is not printed: FindText compares whole texts, and the test looks for
    // "Nume".
    G->Coloane().Items(1)->SetNumeColoana("*Nume");
    G->TitluMare = "STAT DE PLATA";
    ASSERT_TRUE(GetPrintContinuous());
    GetPrintContinuous()->PrintContinuous(*G);
    InstaleazaPrintContinuous(nullptr);
    const auto Jobs = Printers.PrintJobs();

    // Each page is a print job of its own: 22 of the 30 lines go on the first and the other 8 on
    // the second.
    ASSERT_EQ(Jobs.size(), 2u);
    EXPECT_TRUE(Jobs[0].FindText("STAT DE PLATA"));
    EXPECT_TRUE(Jobs[0].FindText("Nume"));
    EXPECT_TRUE(Jobs[0].FindText("t1r0"));
    // 22 rows on the first page: each integer column's total carried over is 253.000.
    EXPECT_TRUE(Jobs[0].FindText("253.000"));
    // The sum 1000 + 2000 + ... + 22000 = 253000 appears again on the second page, as the amount
    // brought forward.
    EXPECT_TRUE(Jobs[1].FindText("253.000"));
}

TEST(FrontEnd, StartUpInstallsTheProgramsOwnPrintingAndReadsTheQuality) {
    QTemporaryDir Dir;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, Dir.path());
    // Stored before the installation, which is what reads the resolution.
    QSettings(QSettings::UserScope, "Brevok", "Pondix 2000").setValue("General/Resolution", "-4");
    InstaleazaContinuousGridPrint();
    EXPECT_TRUE(dynamic_cast<TContinuousGridPrint*>(GetPrintContinuous()));
    EXPECT_EQ(PrinterResolution(), -4);
    InstaleazaPrintContinuous(nullptr);
    LoadPrinterResolution();
}

} // namespace

} // namespace kpv
