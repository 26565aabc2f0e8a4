// The continuous-paper front end: a grid copied into typed columns, the column order, the
// page-total columns, printed texts and the totals block, its errors, and a grid printed
// through the installed continuous-paper printing onto fake printers.
#include "ContinuousFakes.h"

#include "print/continuous/TContinuousGridPrint.h"
#include "ui/controls/grid/TVokVirtualGrid.h"

#include <gmock/gmock.h>

namespace kpv {

namespace {

struct Row : TVokVirtualGridLine {
    Row(TVokVirtualGridList* list, int i) : TVokVirtualGridLine(list), Index(i) {}
    int Index;
};

// A grid with one column per kind; values by kind and line. (The value holder has no setter
// for hundredths, so such columns are added to the front end directly.)
std::unique_ptr<TVokVirtualGrid> Grid(const std::vector<TVokTipDeDateColoana>& kinds, int lines) {
    auto grid = std::make_unique<TVokVirtualGrid>();
    grid->BeginUpdate();
    for (size_t c = 0; c < kinds.size(); ++c) {
        TVokVirtualGridColumn* column = grid->Coloane().Add();
        column->SetTipDeDate(kinds[c]);
        column->SetNumeColoana("C" + QString::number(c));
    }
    for (int i = 0; i < lines; ++i)
        grid->Linii().AddNew<Row>(i);
    grid->EndUpdate();
    grid->OnGetCellValue = [](TVokVirtualGridLine* line, int c, TVokValoareDate& v) {
        const int i = static_cast<Row*>(line)->Index;
        switch (line->Lista()->Grid()->Coloane().Items(c)->TipDeDate()) {
        case atCurrency:
            v.SetCurrency((i + 1) * 12345678LL);
            break;
        case atInteger:
            v.SetInteger((i + 1) * 1000);
            break;
        case atDataScurtFaraAn:
            v.SetDataScurtFaraAn(QDate(2006, 3, 5));
            break;
        case atDataScurtCuAn:
            v.SetDataScurtCuAn(QDate(2006, 3, 5));
            break;
        case atDataLung:
            v.SetDataLung(QDate(2006, 3, 5));
            break;
        default:
            v.SetString("t" + QString::number(c) + "r" + QString::number(i));
        }
    };
    return grid;
}

QStringList Captions(TFrontEndTable& table) {
    QStringList out;
    for (int c = 0; c < table.Columns().Count(); ++c)
        out << table.Columns().Items(c)->Caption;
    return out;
}

struct OrderCase {
    const char* name;
    std::vector<TVokTipDeDateColoana> kinds;
    QStringList order;
    int firstNumeric;
    std::vector<int> totalSlots;
};

class ColumnOrder : public ::testing::TestWithParam<OrderCase> {};

TEST_P(ColumnOrder, TextsGoFirstAndTheIntegersAfterThemCarryTotals) {
    const OrderCase& c = GetParam();
    auto grid = Grid(c.kinds, 2);
    auto table = BuildFrontEndTable(*grid);
    const TPrintTableData data = table->BuildPrintData();
    EXPECT_EQ(Captions(*table), c.order);
    EXPECT_EQ(data.FirstNumeric, c.firstNumeric);
    std::vector<int> actual;
    for (int i = 0; i < table->Columns().Count(); ++i)
        actual.push_back(table->Columns().Items(i)->TotalSlot);
    EXPECT_EQ(actual, c.totalSlots);
    int totals = 0;
    for (int s : c.totalSlots)
        totals += s != 0;
    EXPECT_EQ(data.Totals.ColCount(), totals);
    EXPECT_EQ(data.Totals.RowCount(), 3);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ColumnOrder,
    ::testing::Values(
        OrderCase{"text_amount_text_amount", {atString, atCurrency, atString, atCurrency},
                  {"C0", "C2", "C1", "C3"}, 2, {0, 0, 0, 0}},
        OrderCase{"amount_text_amount", {atCurrency, atString, atCurrency}, {"C1", "C0", "C2"}, 1, {0, 0, 0}},
        OrderCase{"amount_text", {atCurrency, atString}, {"C0", "C1"}, 0, {0, 0}},
        OrderCase{"text_amount_text", {atString, atCurrency, atString}, {"C0", "C1", "C2"}, 1, {0, 0, 0}},
        OrderCase{"integers_after_texts", {atString, atInteger, atInteger, atCurrency, atInteger},
                  {"C0", "C1", "C2", "C3", "C4"}, 1, {0, 100, 101, 0, 0}},
        OrderCase{"dates_are_texts", {atInteger, atDataLung, atString, atInteger},
                  {"C1", "C2", "C0", "C3"}, 2, {0, 0, 100, 101}},
        OrderCase{"no_numbers", {atString, atAsk}, {"C0", "C1"}, 2, {0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FrontEnd, CellsPrintByTheirKind) {
    auto grid = Grid({atString, atDataScurtFaraAn, atDataScurtCuAn, atDataLung, atCurrency, atInteger}, 1);
    grid->AntetLinia1 = "  Unitatea ";
    grid->AntetLinia2 = "";
    grid->AntetLinia3 = "CUI 123";
    grid->InfoSemnaturi_func2 = "Contabil";
    grid->InfoSemnaturi_nume2 = "Ana";
    auto table = BuildFrontEndTable(*grid);
    table->Columns().Add(std::make_unique<TFrontEndInteger2Column>())->AppendRow();
    table->SetValue(6, 0, QVariant::fromValue<qlonglong>(5000000000LL)); // beyond 32 bits
    const TPrintTableData data = table->BuildPrintData();
    std::vector<QString> row;
    for (const auto& column : data.Matrix)
        row.push_back(column.at(0));
    EXPECT_EQ(row, (std::vector<QString>{"t0r0", "05/03", "05/03/06", "5 martie 2006", "1.234,56", "1.000",
                                         "50000000,00"}));
    EXPECT_EQ(data.HeaderLine1, "Unitatea");
    EXPECT_EQ(data.HeaderLine2, "CUI 123");
    EXPECT_EQ(data.Signatures[1].Function, "Contabil");
    EXPECT_EQ(data.Signatures[1].Name, "Ana");
    // The money column comes first among the numbers: no page totals at all.
    EXPECT_EQ(data.FirstNumeric, 4);
    EXPECT_EQ(data.Totals.ColCount(), 0);
    EXPECT_EQ(data.Headers.at(4).Text, "C4||");
}

TEST(FrontEnd, TotalsBlockHoldsTheIntegerRunRowByRow) {
    auto grid = Grid({atString, atInteger, atCurrency}, 3);
    auto table = BuildFrontEndTable(*grid);
    auto* hundredths = table->Columns().Add(std::make_unique<TFrontEndInteger2Column>());
    for (int r = 0; r < 3; ++r)
        hundredths->AppendRow();
    table->Columns().Swap(2, 3); // text, integer, hundredths, money
    table->SetValue(2, 2, QVariant::fromValue<qlonglong>(5000000000LL));
    const TPrintTableData data = table->BuildPrintData();
    ASSERT_EQ(data.Totals.ColCount(), 2);
    EXPECT_EQ(data.Totals.GetCell(0, 1), 1000);
    EXPECT_EQ(data.Totals.GetCell(0, 3), 3000);
    EXPECT_EQ(data.Totals.GetCell(1, 3), 5000000000LL);
    EXPECT_EQ(data.Matrix[2][2], "50000000,00");
}

TEST(FrontEnd, ColumnDefaultsAndHeaderEntries) {
    TFrontEndTable table;
    auto* text = table.Columns().Add(std::make_unique<TFrontEndStringColumn>());
    auto* number = table.Columns().Add(std::make_unique<TFrontEndInt64Column>());
    number->Umbrella1 = "Grupa";
    number->Umbrella2 = "Sub";
    number->Flag1 = true;
    table.Columns().AppendRow();
    EXPECT_EQ(text->DisplayText(0), " ");
    EXPECT_EQ(text->Caption, "o coloana");
    EXPECT_EQ(number->DisplayText(0), "0");
    EXPECT_EQ(number->GetValue(0).toLongLong(), 0);
    EXPECT_THROW(number->SetValue(1, 5), std::out_of_range);
    const TPrintTableData data = table.BuildPrintData();
    EXPECT_EQ(data.Headers[1].Text, "o coloana|Grupa|Sub");
    EXPECT_EQ(data.Headers[1].Code, 1);
}

TEST(FrontEnd, GridErrorsStopBeforePrinting) {
    {
        auto grid = Grid({atString}, 1);
        grid->OnGetCellValue = nullptr;
        ExpectError<std::runtime_error>([&] { BuildFrontEndTable(*grid); }, "Nu stiu extrage datele din tabel");
    }
    {
        auto grid = Grid({atString, atString}, 1);
        grid->Coloane().Items(1)->SetTipDeDate(static_cast<TVokTipDeDateColoana>(atAsk + 1));
        ExpectError<std::runtime_error>([&] { BuildFrontEndTable(*grid); }, "Nu cunosc tipul coloanei!");
    }
    for (TVokTipDeDateColoana kind : {atCurrency, atAuto, atDataLung}) {
        auto grid = Grid({kind}, 1);
        grid->OnGetCellValue = [](TVokVirtualGridLine*, int, TVokValoareDate& v) { v.SetInteger(1); };
        ExpectError<std::runtime_error>([&] { BuildFrontEndTable(*grid); }, "Tip incorect");
    }
}

TEST(FrontEnd, TheInstalledPrintingPrintsAGridOnContinuousPaper) {
    QTemporaryDir dir;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
    LoadPrinterResolution();
    TFakePrinterSystem printers;
    TFakePageChooser chooser;
    TFakeMessages messages;
    InstallPrintContinuous(std::make_unique<TContinuousGridPrint>(printers, chooser, messages));
    auto grid = Grid({atCurrency, atString, atInteger}, 30);
    grid->Coloane().Items(0)->SetTipDeDate(atInteger); // integer, text, integer: text, integer, integer
    grid->Coloane().Items(1)->SetNumeColoana("*Nume");
    grid->TitluMare = "STAT DE PLATA";
    ASSERT_TRUE(GetPrintContinuous());
    GetPrintContinuous()->PrintContinuous(*grid);
    InstallPrintContinuous(nullptr);
    const auto jobs = printers.PrintJobs();

    ASSERT_EQ(jobs.size(), 2u);
    EXPECT_TRUE(jobs[0].FindText("STAT DE PLATA"));
    EXPECT_TRUE(jobs[0].FindText("Nume"));
    EXPECT_TRUE(jobs[0].FindText("t1r0"));
    // 22 rows on the first page: each integer column's total carried over is 253.000.
    EXPECT_TRUE(jobs[0].FindText("253.000"));
    EXPECT_TRUE(jobs[1].FindText("253.000"));
}

TEST(FrontEnd, StartUpInstallsTheProgramsOwnPrintingAndReadsTheQuality) {
    QTemporaryDir dir;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
    QSettings(QSettings::UserScope, "Brevok", "Pondix 2000").setValue("General/Resolution", "-4");
    InstallContinuousPrint();
    EXPECT_TRUE(dynamic_cast<TContinuousGridPrint*>(GetPrintContinuous()));
    EXPECT_EQ(PrinterResolution(), -4);
    InstallPrintContinuous(nullptr);
    LoadPrinterResolution();
}

} // namespace

} // namespace kpv
