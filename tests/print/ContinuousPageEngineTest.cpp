// The continuous-paper page engine on fake printers: pagination, page choice, carried totals,
// umbrella boxes, labels, sheets and the settings it reads. Page units scale by 10 here
// (ScaleV(n) = ScaleH(n) = 10 n for the n used); a character is half its font's height wide.
#include "ContinuousFakes.h"

#include "core/text/CodePages.h"
#include "print/continuous/EPrintFail.h"
#include "print/continuous/PrintTable.h"

#include <gmock/gmock.h>

namespace kpv {

namespace {

TTextMatrix Rows(const std::vector<QString>& FirstCells) { return TTextMatrix{FirstCells}; }

TEST(Paginate, CutsPagesOfNRowsTheFirstOneMore) {
    const TTextMatrix Fifty = Rows(std::vector<QString>(50, "x"));
    EXPECT_EQ(Paginate(Fifty, 21), (std::vector<TPageRange>{{0, 21}, {22, 42}, {43, 49}}));
    EXPECT_EQ(Paginate(Rows({}), 21), (std::vector<TPageRange>{{0, -1}}));
    EXPECT_EQ(Paginate(TTextMatrix{}, 21), (std::vector<TPageRange>{{0, -1}}));
    EXPECT_EQ(Paginate(Rows(std::vector<QString>(22, "x")), 21), (std::vector<TPageRange>{{0, 21}}));
    EXPECT_EQ(Paginate(Rows(std::vector<QString>(5, "x")), 1),
              (std::vector<TPageRange>{{0, 1}, {2, 2}, {3, 3}, {4, 4}}));
}

TEST(Paginate, ABangRowSecondToLastOpensTheNextPage) {
    std::vector<QString> Cells(60, "x");
    Cells[19] = "!Subtotal"; // would be the 20th row of the first page
    Cells[19 + 19] = "!Alt"; // would be the 20th row of the second page
    Cells[45] = "!nu";       // elsewhere a '!' row stays
    EXPECT_EQ(Paginate(Rows(Cells), 21), (std::vector<TPageRange>{{0, 18}, {19, 37}, {38, 58}, {59, 59}}));
    // With two rows a page the rule would leave pages empty: a page always keeps its first row.
    EXPECT_EQ(Paginate(Rows({"!a", "!b", "!c"}), 2), (std::vector<TPageRange>{{0, 2}}));
}

TEST(SmartBloc, SizesOnceClearsThenKeepsAndChecksOffsets) {
    TFakeMessages Messages;
    TSmartBloc Block(3, &Messages);
    EXPECT_EQ(Block.RowCount(), 1);
    Block.SetCell(2, 0, 7);
    Block.SetRowCount(4);
    EXPECT_EQ(Block.GetCell(2, 0), 0);
    Block.SetCell(1, 3, 5000000000LL);
    EXPECT_EQ(Block.GetCell(1, 3), 5000000000LL);
    EXPECT_EQ(Block.GetCell(5, 1), 0); // offset 8 lies inside: only the offset is checked
    EXPECT_TRUE(Messages.Shown.empty());

    Block.SetRowCount(5);
    ASSERT_EQ(Messages.Shown.size(), 1u);
    EXPECT_EQ(Messages.Shown[0].Text, "TSmartBloc.SetRowCount a fost apelata de cel putin 2 ori!");
    EXPECT_EQ(Block.GetCell(1, 3), 5000000000LL);
    EXPECT_EQ(Block.GetCell(2, 4), 0);

    for (auto [C, R] : {std::pair{3, 4}, {0, 5}, {-1, 0}, {0, -1}}) {
        ExpectError<std::out_of_range>([&] { Block.GetCell(C, R); }, "Offset in afara tabloului");
        EXPECT_THROW(Block.SetCell(C, R, 1), std::out_of_range);
    }
}

class PageEngine : public TSettingsFixture {
protected:
    void Print(const TPrintTableData& Table) {
        TContinuousServices Services{Printers_, Chooser_, Messages_};
        PrintTable(Table, Services);
    }
    // "*Nr", "*Denumire" across; "Suma" upward, a total column; row r is worth (r + 1) * 1000.
    static TPrintTableData Payroll(int Rows) {
        TPrintTableData T;
        T.Headers = {{"*Nr||"}, {"*Denumire||"}, {"Suma||"}};
        T.Matrix.resize(3);
        T.FirstNumeric = 2;
        T.Totals = TSmartBloc(1);
        T.Totals.SetRowCount(Rows + 1);
        for (int R = 0; R < Rows; ++R) {
            T.Matrix[0].push_back(QString::number(R + 1));
            T.Matrix[1].push_back("Rand " + QString::number(R + 1));
            T.Matrix[2].push_back(QString::fromStdString(FormatNumberByCode(0, (R + 1) * 1000)));
            T.Totals.SetCell(0, R + 1, (R + 1) * 1000);
        }
        T.BigTitle = "STAT";
        return T;
    }
    static int Texts(const TRecording& Job, const QString& Text) {
        int N = 0;
        for (const TCall& C : Job.Calls)
            N += (C.Kind == TCall::TextOut || C.Kind == TCall::ClippedText) && C.Text == Text;
        return N;
    }

    TFakePrinterSystem Printers_;
    TFakePageChooser Chooser_;
    TFakeMessages Messages_;
};

TEST_F(PageEngine, EveryPageIsAJobAndTotalsCarryOver) {
    Printers_.HorzRes = 3000; // the last page's signature lines reach past 2000
    Print(Payroll(50));
    EXPECT_EQ(Chooser_.Asked, 3);
    const auto Jobs = Printers_.PrintJobs();
    ASSERT_EQ(Jobs.size(), 3u);
    for (const TRecording& Job : Jobs) {
        EXPECT_EQ(Job.Calls.front().Text, "Statul de plata");
        EXPECT_EQ(Job.Count(TCall::StartPage), 1);
        EXPECT_EQ(Job.Calls.back().Kind, TCall::EndDoc);
    }
    // Page 1: rows 1..22, carried at the bottom.
    EXPECT_EQ(Texts(Jobs[0], "22"), 1);
    EXPECT_EQ(Texts(Jobs[0], "23"), 0);
    EXPECT_EQ(Texts(Jobs[0], "REPORT"), 1);
    EXPECT_EQ(Texts(Jobs[0], "253.000"), 1);
    // Page 2: carried in at the top and out at the bottom.
    EXPECT_EQ(Texts(Jobs[1], "REPORT"), 2);
    EXPECT_EQ(Texts(Jobs[1], "253.000"), 1);
    EXPECT_EQ(Texts(Jobs[1], "946.000"), 1);
    EXPECT_EQ(Texts(Jobs[1], "Pagina nr. 2"), 1);
    // Page 3: carried in only.
    EXPECT_EQ(Texts(Jobs[2], "REPORT"), 1);
    EXPECT_EQ(Texts(Jobs[2], "946.000"), 1);
    EXPECT_EQ(Texts(Jobs[2], "1.275.000"), 0);
    const TCall* Report = Jobs[2].FindText("REPORT");
    const TCall* Nr = Jobs[2].FindText("44");
    const TCall* Name = Jobs[2].FindText("Rand 44");
    ASSERT_TRUE(Report && Nr && Name);
    EXPECT_LT(Report->Y, Nr->Y); // top row
    EXPECT_GT(Report->X, Nr->X); // second column
    EXPECT_EQ(Report->Clip.Left, Name->Clip.Left);
    // Settings are written back.
    EXPECT_EQ(Get("General/NrLinii"), "21");
    EXPECT_EQ(Get("General/TitluMic"), "0");
    EXPECT_EQ(Get("General/Tiparesc"), "0");
}

TEST_F(PageEngine, UntickedPagesStillCountTowardsTheTotals) {
    Chooser_.Answer = std::vector<bool>{false, true, false};
    Print(Payroll(50));
    const auto Jobs = Printers_.PrintJobs();
    ASSERT_EQ(Jobs.size(), 1u);
    EXPECT_EQ(Texts(Jobs[0], "Pagina nr. 2"), 1);
    EXPECT_EQ(Texts(Jobs[0], "253.000"), 1);
    EXPECT_EQ(Texts(Jobs[0], "946.000"), 1);
}

TEST_F(PageEngine, GivingUpPrintsNothing) {
    Chooser_.Cancel = true;
    Print(Payroll(50));
    EXPECT_TRUE(Printers_.PrintJobs().empty());
}

TEST_F(PageEngine, RowsPerPageOutsideOneToSixtyEightAreRefusedBeforeAnythingPrints) {
    for (const char* value : {"0", "69", "-3"}) {
        Set("General/NrLinii", value);
        ExpectError<std::runtime_error>(
            [&] { Print(Payroll(50)); },
            std::string("Setarea \"NrLinii\" are valoarea ") + value + "; sunt permise valori de la 1 la 68.");
    }
    Set("General/NrLinii", "douazeci");
    ExpectError<std::runtime_error>([&] { Print(Payroll(50)); }, "'douazeci' is not a valid integer value");
    EXPECT_TRUE(Printers_.InformationModes.empty());
    EXPECT_EQ(Chooser_.Asked, -1);
}

TEST_F(PageEngine, SixtyEightRowsFillAColumnToItsSeventyCells) {
    Set("General/NrLinii", "68");
    Print(Payroll(200));
    const auto Jobs = Printers_.PrintJobs();
    ASSERT_EQ(Jobs.size(), 3u);
    EXPECT_EQ(Texts(Jobs[0], "69"), 1); // the first page's 69th row, then the carried total
    EXPECT_EQ(Texts(Jobs[0], "REPORT"), 1);
    EXPECT_EQ(Texts(Jobs[1], "70"), 1);
    EXPECT_EQ(Texts(Jobs[1], "137"), 1);
    EXPECT_EQ(Texts(Jobs[1], "REPORT"), 2);
}

TEST_F(PageEngine, EmptyCellsPrintAsBoldMarksOnTheFirstPageOnly) {
    // A '*' cell gets thick separators: count them in the rotated column.
    TPrintTableData T = Payroll(30);
    for (int r : {3, 25})
        T.Matrix[2][static_cast<size_t>(r)].clear();
    Print(T);
    const auto Jobs = Printers_.PrintJobs();
    ASSERT_EQ(Jobs.size(), 2u);
    auto ThickSeparators = [](const TRecording& Job) {
        int N = 0;
        for (const TCall* L : Job.Of(TCall::Line))
            N += L->Y == L->Y2 && L->PenWidth == 7 && L->Y > 900 && L->Y < 3070;
        return N;
    };
    EXPECT_EQ(ThickSeparators(Jobs[0]), 2); // above and below row 4; row 26 is on the second page
    EXPECT_EQ(ThickSeparators(Jobs[1]), 0);
}

class Umbrella : public PageEngine {
protected:
    static TPrintTableData Groups() {
        TPrintTableData T;
        T.Headers = {{"*Nr||"}, {"Ana|Grupa A|"}, {"Bob|Grupa A|"}, {"Cici|Grupa B|"}};
        T.Matrix = {{"1"}, {"2"}, {"3"}, {"4"}};
        T.FirstNumeric = 1;
        T.BigTitle = "TITLU";
        T.SmallTitle = "subtitlu";
        T.HeaderLine1 = "Antet";
        T.HeaderLine2 = "Linia2";
        T.Signatures = {TSignature{"Director", "Ion"}, TSignature{"Contabil", ""}, TSignature{"Casier", "Ana"}};
        return T;
    }
    static bool HasLine(const TRecording& Job, int X1, int Y1, int X2, int Y2) {
        for (const TCall* L : Job.Of(TCall::Line))
            if (L->X == X1 && L->Y == Y1 && L->X2 == X2 && L->Y2 == Y2)
                return true;
        return false;
    }
};

TEST_F(Umbrella, BoxesSpanTheirColumnsAndWidenTheLastOne) {
    Print(Groups());
    const auto Jobs = Printers_.PrintJobs();
    ASSERT_EQ(Jobs.size(), 1u);
    const TRecording& Job = Jobs[0];
    // "Nr" 0..60; "Grupa A" (140 + ScaleV(6)) from 60 to 260 is wider than Ana (60..150)
    // and Bob (150..240): Bob widens to 260. "Grupa B" 260..460 widens Cici to 460.
    EXPECT_TRUE(HasLine(Job, 60, 400, 260, 400));  // box A top, thick
    EXPECT_TRUE(HasLine(Job, 60, 500, 260, 500));  // box A bottom
    EXPECT_TRUE(HasLine(Job, 260, 400, 460, 400)); // box B top
    EXPECT_TRUE(HasLine(Job, 260, 500, 260, 900)); // Bob's header right side moved to the box
    EXPECT_TRUE(HasLine(Job, 460, 500, 460, 900)); // Cici's, closed after the last column
    EXPECT_FALSE(HasLine(Job, 60, 500, 150, 500)); // no top line on a column under a box
    EXPECT_TRUE(HasLine(Job, 0, 400, 60, 400));    // the horizontal column has its own
    ASSERT_TRUE(Job.FindText("Grupa A"));
    EXPECT_EQ(Job.FindText("Grupa A")->X, 60 + (200 - 140) / 2);
}

TEST_F(Umbrella, SecondLevelBoxesAndStarredCaptions) {
    TPrintTableData T;
    T.Headers = {{"Ana|*Grupa|Sub"}, {"Bob|*Grupa|"}};
    T.Matrix = {{"1"}, {"2"}};
    Print(T);
    const TRecording Job = Printers_.PrintJobs().at(0);
    // "Sub" (0..120) closes at Bob, widening Ana (0..90) to 120; Bob runs 120..210, and
    // "Grupa" (160 wide) is stretched to him when it closes after the last column. It loses
    // its '*' and gets all four lines thick.
    const TCall* Caption = Job.FindText("Grupa");
    ASSERT_TRUE(Caption);
    auto Pen = [&](int X1, int Y1, int X2, int Y2) {
        for (const TCall* L : Job.Of(TCall::Line))
            if (L->X == X1 && L->Y == Y1 && L->X2 == X2 && L->Y2 == Y2)
                return L->PenWidth;
        return -1;
    };
    EXPECT_EQ(Pen(0, 400, 210, 400), 7);
    EXPECT_EQ(Pen(0, 500, 210, 500), 7);
    EXPECT_EQ(Pen(0, 400, 0, 500), 7);
    EXPECT_EQ(Pen(210, 400, 210, 500), 7);
    ASSERT_TRUE(Job.FindText("Sub"));
    EXPECT_EQ(Pen(0, 500, 0, 600), 0); // "Sub" from 50 to 60, thin
    EXPECT_EQ(Pen(120, 500, 120, 600), 0);
    EXPECT_EQ(Pen(0, 600, 0, 900), 0); // Ana under both boxes: header from 60
    EXPECT_EQ(Pen(120, 600, 120, 900), 0);
    EXPECT_EQ(Pen(210, 500, 210, 900), 0); // Bob under one: header from 50
}

TEST_F(PageEngine, PrinterFailuresStopBeforeThePageDialog) {
    Printers_.Local.clear();
    ExpectError<EPrintFail>([&] { Print(Payroll(5)); },
                            "PrinterInfo::Logica de imprimanta specifica Windows 2000/NT a esuat. Exista vreo "
                            "imprimanta configurata si accesibila utilizatorului curent?");
    EXPECT_EQ(Chooser_.Asked, -1);
    Printers_.Local = {TPrinterEntry{"A", "d", false}, TPrinterEntry{"B", "d", false}};
    Printers_.SystemDefault = "C";
    ExpectError<EPrintFail>([&] { Print(Payroll(5)); },
                            "PrinterInfo::Din 2 imprimante identificate nici una nu pare a fi implicita.");
    EXPECT_TRUE(Printers_.PrintJobs().empty());
}

TEST_F(Umbrella, LabelsSitAtTheirUnitsAroundTheTable) {
    Print(Groups()); // table right edge 460
    const TRecording Job = Printers_.PrintJobs().at(0);
    auto At = [&](const QString& Text, int X, int Y, int Height) {
        SCOPED_TRACE(Text.toStdString());
        const TCall* C = Job.FindText(Text);
        ASSERT_TRUE(C);
        EXPECT_EQ(C->X, X);
        EXPECT_EQ(C->Y, Y);
        EXPECT_EQ(C->Font->Height, Height);
    };
    At("TITLU", (460 - 500) / 2, 0, 200);
    At("subtitlu", (460 - 440) / 2, 200, 110);
    At("Antet", 150, 20, 120);
    At("Linia2", (300 - 360) / 2 + 150 / 2, 140, 120);
    At("Pagina nr. 1", 460 - 360, 160, 60);
    At("Director, Ion", 650, 3100, 60);
    At("Casier, Ana", (460 - 150 - 330) / 2, 3100, 60);
    EXPECT_FALSE(Job.FindText("Contabil")); // right-aligned off the narrow table's left edge
    const auto Dots = [&] {
        std::vector<int> Xs;
        for (const TCall& C : Job.Calls)
            if (C.Text == ".........................." && C.Y == 3170)
                Xs.push_back(C.X);
        return Xs;
    }();
    EXPECT_EQ(Dots, (std::vector<int>{650 + 390, -10 + 330, -430 + 240}));
}

TEST_F(Umbrella, TitleFontFollowsTitluMic) {
    Set("General/TitluMic", "2");
    Print(Groups());
    EXPECT_EQ(Printers_.PrintJobs().at(0).FindText("TITLU")->Font->Height, 120);
    Set("General/TitluMic", "5");
    Print(Groups());
    EXPECT_FALSE(Printers_.PrintJobs().at(1).FindText("TITLU"));
}

TEST_F(Umbrella, SignaturesOnlyOnTheLastPage) {
    TPrintTableData T = Groups();
    for (auto& Column : T.Matrix)
        Column.resize(30, "5");
    Print(T);
    const auto Jobs = Printers_.PrintJobs();
    ASSERT_EQ(Jobs.size(), 2u);
    EXPECT_FALSE(Jobs[0].FindText("Director, Ion"));
    EXPECT_TRUE(Jobs[1].FindText("Director, Ion"));
}

class Sheet : public PageEngine {
protected:
    // Ten upward columns 290 pixels wide; the right signature's dotted line ends at
    // 2900 - 650 + 780 = 3030, so w = 3030 + ScaleH(60) = 3630.
    static TPrintTableData Wide() {
        TPrintTableData T;
        for (int C = 0; C < 10; ++C) {
            T.Headers.push_back({"Col " + QString::number(C) + "||"});
            T.Matrix.push_back({"1.000.000.000", "1.000.000.000"});
        }
        return T;
    }
};

TEST_F(Sheet, AWidePageGoesOnSheetsSideBySide) {
    Print(Wide());
    const auto Jobs = Printers_.PrintJobs();
    ASSERT_EQ(Jobs.size(), 1u);
    ASSERT_EQ(Jobs[0].Count(TCall::StartPage), 2);
    std::vector<std::vector<const TCall*>> Sheets(2);
    int S = -1;
    for (const TCall& C : Jobs[0].Calls) {
        if (C.Kind == TCall::StartPage)
            ++S;
        if (C.Kind == TCall::ClippedText && C.Text == "1.000.000.000")
            Sheets[static_cast<size_t>(S)].push_back(&C);
    }
    EXPECT_EQ(Sheets[0].size(), 20u);
    // Columns 0..5 end left of 2000 and are skipped; column 6 (1740..2030) shifts left by 2000.
    ASSERT_EQ(Sheets[1].size(), 8u);
    EXPECT_EQ(Sheets[1][0]->X, 1740 + (290 - 260) / 2 - 2000);
}

TEST_F(Sheet, OneSheetAsWideAsThePageWithTiparesc) {
    Set("General/Tiparesc", "1");
    Printers_.HorzResFor = [](const TDeviceMode& M) { return M.PaperLength ? M.PaperLength : 2000; };
    Print(Wide());
    // 3630 * 1000 div ScaleH(10) div 100 + 1 = 364 mm, asked without retry.
    ASSERT_EQ(Printers_.DeviceModes.size(), 2u);
    EXPECT_EQ(Printers_.DeviceModes[0].PaperLength, 0);
    EXPECT_EQ(Printers_.DeviceModes[1].PaperLength, 3640);
    const auto Jobs = Printers_.PrintJobs();
    ASSERT_EQ(Jobs.size(), 1u);
    EXPECT_EQ(Jobs[0].Count(TCall::StartPage), 1);
}

} // namespace

} // namespace kpv
