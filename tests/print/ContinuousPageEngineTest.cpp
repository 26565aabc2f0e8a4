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

TTextMatrix Rows(const std::vector<QString>& firstCells) {
    return TTextMatrix{firstCells};
}

TEST(Paginate, CutsPagesOfNRowsTheFirstOneMore) {
    const TTextMatrix fifty = Rows(std::vector<QString>(50, "x"));
    EXPECT_EQ(Paginate(fifty, 21), (std::vector<TPageRange>{{0, 21}, {22, 42}, {43, 49}}));
    EXPECT_EQ(Paginate(Rows({}), 21), (std::vector<TPageRange>{{0, -1}}));
    EXPECT_EQ(Paginate(TTextMatrix{}, 21), (std::vector<TPageRange>{{0, -1}}));
    EXPECT_EQ(Paginate(Rows(std::vector<QString>(22, "x")), 21), (std::vector<TPageRange>{{0, 21}}));
    EXPECT_EQ(Paginate(Rows(std::vector<QString>(5, "x")), 1), (std::vector<TPageRange>{{0, 1}, {2, 2}, {3, 3}, {4, 4}}));
}

TEST(Paginate, ABangRowSecondToLastOpensTheNextPage) {
    std::vector<QString> cells(60, "x");
    cells[19] = "!Subtotal"; // would be the 20th row of the first page
    cells[19 + 19] = "!Alt";  // would be the 20th row of the second page
    cells[45] = "!nu";        // elsewhere a '!' row stays
    EXPECT_EQ(Paginate(Rows(cells), 21), (std::vector<TPageRange>{{0, 18}, {19, 37}, {38, 58}, {59, 59}}));
    // With two rows a page the rule would leave pages empty: a page always keeps its first row.
    EXPECT_EQ(Paginate(Rows({"!a", "!b", "!c"}), 2), (std::vector<TPageRange>{{0, 2}}));
}

TEST(SmartBloc, SizesOnceClearsThenKeepsAndChecksOffsets) {
    TFakeMessages messages;
    TSmartBloc block(3, &messages);
    EXPECT_EQ(block.RowCount(), 1);
    block.SetCell(2, 0, 7);
    block.SetRowCount(4);
    EXPECT_EQ(block.GetCell(2, 0), 0);
    block.SetCell(1, 3, 5000000000LL);
    EXPECT_EQ(block.GetCell(1, 3), 5000000000LL);
    EXPECT_EQ(block.GetCell(5, 1), 0); // offset 8 lies inside: only the offset is checked
    EXPECT_TRUE(messages.Shown.empty());

    block.SetRowCount(5);
    ASSERT_EQ(messages.Shown.size(), 1u);
    EXPECT_EQ(messages.Shown[0].Text, "TSmartBloc.SetRowCount a fost apelata de cel putin 2 ori!");
    EXPECT_EQ(block.GetCell(1, 3), 5000000000LL);
    EXPECT_EQ(block.GetCell(2, 4), 0);

    for (auto [c, r] : {std::pair{3, 4}, {0, 5}, {-1, 0}, {0, -1}}) {
        ExpectError<std::out_of_range>([&] { block.GetCell(c, r); }, "Offset in afara tabloului");
        EXPECT_THROW(block.SetCell(c, r, 1), std::out_of_range);
    }
}

class PageEngine : public TSettingsFixture {
protected:
    void Print(const TPrintTableData& table) {
        TContinuousServices services{printers, chooser, messages};
        PrintTable(table, services);
    }
    // "*Nr", "*Denumire" across; "Suma" upward, a total column; row r is worth (r + 1) * 1000.
    static TPrintTableData Payroll(int rows) {
        TPrintTableData t;
        t.Headers = {{"*Nr||"}, {"*Denumire||"}, {"Suma||"}};
        t.Matrix.resize(3);
        t.FirstNumeric = 2;
        t.Totals = TSmartBloc(1);
        t.Totals.SetRowCount(rows + 1);
        for (int r = 0; r < rows; ++r) {
            t.Matrix[0].push_back(QString::number(r + 1));
            t.Matrix[1].push_back("Rand " + QString::number(r + 1));
            t.Matrix[2].push_back(QString::fromStdString(FormatNumberByCode(0, (r + 1) * 1000)));
            t.Totals.SetCell(0, r + 1, (r + 1) * 1000);
        }
        t.BigTitle = "STAT";
        return t;
    }
    static int Texts(const TRecording& job, const QString& text) {
        int n = 0;
        for (const TCall& c : job.Calls)
            n += (c.Kind == TCall::TextOut || c.Kind == TCall::ClippedText) && c.Text == text;
        return n;
    }

    TFakePrinterSystem printers;
    TFakePageChooser chooser;
    TFakeMessages messages;
};

TEST_F(PageEngine, EveryPageIsAJobAndTotalsCarryOver) {
    printers.HorzRes = 3000; // the last page's signature lines reach past 2000
    Print(Payroll(50));
    EXPECT_EQ(chooser.Asked, 3);
    const auto jobs = printers.PrintJobs();
    ASSERT_EQ(jobs.size(), 3u);
    for (const TRecording& job : jobs) {
        EXPECT_EQ(job.Calls.front().Text, "Statul de plata");
        EXPECT_EQ(job.Count(TCall::StartPage), 1);
        EXPECT_EQ(job.Calls.back().Kind, TCall::EndDoc);
    }
    // Page 1: rows 1..22, carried at the bottom.
    EXPECT_EQ(Texts(jobs[0], "22"), 1);
    EXPECT_EQ(Texts(jobs[0], "23"), 0);
    EXPECT_EQ(Texts(jobs[0], "REPORT"), 1);
    EXPECT_EQ(Texts(jobs[0], "253.000"), 1);
    // Page 2: carried in at the top and out at the bottom.
    EXPECT_EQ(Texts(jobs[1], "REPORT"), 2);
    EXPECT_EQ(Texts(jobs[1], "253.000"), 1);
    EXPECT_EQ(Texts(jobs[1], "946.000"), 1);
    EXPECT_EQ(Texts(jobs[1], "Pagina nr. 2"), 1);
    // Page 3: carried in only.
    EXPECT_EQ(Texts(jobs[2], "REPORT"), 1);
    EXPECT_EQ(Texts(jobs[2], "946.000"), 1);
    EXPECT_EQ(Texts(jobs[2], "1.275.000"), 0);
    const TCall* report = jobs[2].FindText("REPORT");
    const TCall* nr = jobs[2].FindText("44");
    const TCall* name = jobs[2].FindText("Rand 44");
    ASSERT_TRUE(report && nr && name);
    EXPECT_LT(report->Y, nr->Y);       // top row
    EXPECT_GT(report->X, nr->X);       // second column
    EXPECT_EQ(report->Clip.Left, name->Clip.Left);
    // Settings are written back.
    EXPECT_EQ(Get("General/NrLinii"), "21");
    EXPECT_EQ(Get("General/TitluMic"), "0");
    EXPECT_EQ(Get("General/Tiparesc"), "0");
}

TEST_F(PageEngine, UntickedPagesStillCountTowardsTheTotals) {
    chooser.Answer = std::vector<bool>{false, true, false};
    Print(Payroll(50));
    const auto jobs = printers.PrintJobs();
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(Texts(jobs[0], "Pagina nr. 2"), 1);
    EXPECT_EQ(Texts(jobs[0], "253.000"), 1);
    EXPECT_EQ(Texts(jobs[0], "946.000"), 1);
}

TEST_F(PageEngine, GivingUpPrintsNothing) {
    chooser.Cancel = true;
    Print(Payroll(50));
    EXPECT_TRUE(printers.PrintJobs().empty());
}

TEST_F(PageEngine, RowsPerPageOutsideOneToSixtyEightAreRefusedBeforeAnythingPrints) {
    for (const char* value : {"0", "69", "-3"}) {
        Set("General/NrLinii", value);
        ExpectError<std::runtime_error>([&] { Print(Payroll(50)); },
                                        std::string("Setarea \"NrLinii\" are valoarea ") + value +
                                            "; sunt permise valori de la 1 la 68.");
    }
    Set("General/NrLinii", "douazeci");
    ExpectError<std::runtime_error>([&] { Print(Payroll(50)); }, "'douazeci' is not a valid integer value");
    EXPECT_TRUE(printers.InformationModes.empty());
    EXPECT_EQ(chooser.Asked, -1);
}

TEST_F(PageEngine, SixtyEightRowsFillAColumnToItsSeventyCells) {
    Set("General/NrLinii", "68");
    Print(Payroll(200));
    const auto jobs = printers.PrintJobs();
    ASSERT_EQ(jobs.size(), 3u);
    EXPECT_EQ(Texts(jobs[0], "69"), 1); // the first page's 69th row, then the carried total
    EXPECT_EQ(Texts(jobs[0], "REPORT"), 1);
    EXPECT_EQ(Texts(jobs[1], "70"), 1);
    EXPECT_EQ(Texts(jobs[1], "137"), 1);
    EXPECT_EQ(Texts(jobs[1], "REPORT"), 2);
}

TEST_F(PageEngine, EmptyCellsPrintAsBoldMarksOnTheFirstPageOnly) {
    // A '*' cell gets thick separators: count them in the rotated column.
    TPrintTableData t = Payroll(30);
    for (int r : {3, 25})
        t.Matrix[2][static_cast<size_t>(r)].clear();
    Print(t);
    const auto jobs = printers.PrintJobs();
    ASSERT_EQ(jobs.size(), 2u);
    auto thickSeparators = [](const TRecording& job) {
        int n = 0;
        for (const TCall* l : job.Of(TCall::Line))
            n += l->Y == l->Y2 && l->PenWidth == 7 && l->Y > 900 && l->Y < 3070;
        return n;
    };
    EXPECT_EQ(thickSeparators(jobs[0]), 2); // above and below row 4; row 26 is on the second page
    EXPECT_EQ(thickSeparators(jobs[1]), 0);
}

class Umbrella : public PageEngine {
protected:
    static TPrintTableData Groups() {
        TPrintTableData t;
        t.Headers = {{"*Nr||"}, {"Ana|Grupa A|"}, {"Bob|Grupa A|"}, {"Cici|Grupa B|"}};
        t.Matrix = {{"1"}, {"2"}, {"3"}, {"4"}};
        t.FirstNumeric = 1;
        t.BigTitle = "TITLU";
        t.SmallTitle = "subtitlu";
        t.HeaderLine1 = "Antet";
        t.HeaderLine2 = "Linia2";
        t.Signatures = {TSignature{"Director", "Ion"}, TSignature{"Contabil", ""}, TSignature{"Casier", "Ana"}};
        return t;
    }
    static bool HasLine(const TRecording& job, int x1, int y1, int x2, int y2) {
        for (const TCall* l : job.Of(TCall::Line))
            if (l->X == x1 && l->Y == y1 && l->X2 == x2 && l->Y2 == y2)
                return true;
        return false;
    }
};

TEST_F(Umbrella, BoxesSpanTheirColumnsAndWidenTheLastOne) {
    Print(Groups());
    const auto jobs = printers.PrintJobs();
    ASSERT_EQ(jobs.size(), 1u);
    const TRecording& job = jobs[0];
    // "Nr" 0..60; "Grupa A" (140 + ScaleV(6)) from 60 to 260 is wider than Ana (60..150)
    // and Bob (150..240): Bob widens to 260. "Grupa B" 260..460 widens Cici to 460.
    EXPECT_TRUE(HasLine(job, 60, 400, 260, 400));   // box A top, thick
    EXPECT_TRUE(HasLine(job, 60, 500, 260, 500));   // box A bottom
    EXPECT_TRUE(HasLine(job, 260, 400, 460, 400));  // box B top
    EXPECT_TRUE(HasLine(job, 260, 500, 260, 900));  // Bob's header right side moved to the box
    EXPECT_TRUE(HasLine(job, 460, 500, 460, 900));  // Cici's, closed after the last column
    EXPECT_FALSE(HasLine(job, 60, 500, 150, 500));  // no top line on a column under a box
    EXPECT_TRUE(HasLine(job, 0, 400, 60, 400));     // the horizontal column has its own
    ASSERT_TRUE(job.FindText("Grupa A"));
    EXPECT_EQ(job.FindText("Grupa A")->X, 60 + (200 - 140) / 2);
}

TEST_F(Umbrella, SecondLevelBoxesAndStarredCaptions) {
    TPrintTableData t;
    t.Headers = {{"Ana|*Grupa|Sub"}, {"Bob|*Grupa|"}};
    t.Matrix = {{"1"}, {"2"}};
    Print(t);
    const TRecording job = printers.PrintJobs().at(0);
    // "Sub" (0..120) closes at Bob, widening Ana (0..90) to 120; Bob runs 120..210, and
    // "Grupa" (160 wide) is stretched to him when it closes after the last column. It loses
    // its '*' and gets all four lines thick.
    const TCall* caption = job.FindText("Grupa");
    ASSERT_TRUE(caption);
    auto pen = [&](int x1, int y1, int x2, int y2) {
        for (const TCall* l : job.Of(TCall::Line))
            if (l->X == x1 && l->Y == y1 && l->X2 == x2 && l->Y2 == y2)
                return l->PenWidth;
        return -1;
    };
    EXPECT_EQ(pen(0, 400, 210, 400), 7);
    EXPECT_EQ(pen(0, 500, 210, 500), 7);
    EXPECT_EQ(pen(0, 400, 0, 500), 7);
    EXPECT_EQ(pen(210, 400, 210, 500), 7);
    ASSERT_TRUE(job.FindText("Sub"));
    EXPECT_EQ(pen(0, 500, 0, 600), 0);     // "Sub" from 50 to 60, thin
    EXPECT_EQ(pen(120, 500, 120, 600), 0);
    EXPECT_EQ(pen(0, 600, 0, 900), 0);     // Ana under both boxes: header from 60
    EXPECT_EQ(pen(120, 600, 120, 900), 0);
    EXPECT_EQ(pen(210, 500, 210, 900), 0); // Bob under one: header from 50
}

TEST_F(PageEngine, PrinterFailuresStopBeforeThePageDialog) {
    printers.Local.clear();
    ExpectError<EPrintFail>([&] { Print(Payroll(5)); },
                            "PrinterInfo::Logica de imprimanta specifica Windows 2000/NT a esuat. Exista vreo "
                            "imprimanta configurata si accesibila utilizatorului curent?");
    EXPECT_EQ(chooser.Asked, -1);
    printers.Local = {TPrinterEntry{"A", "d", false}, TPrinterEntry{"B", "d", false}};
    printers.SystemDefault = "C";
    ExpectError<EPrintFail>([&] { Print(Payroll(5)); },
                            "PrinterInfo::Din 2 imprimante identificate nici una nu pare a fi implicita.");
    EXPECT_TRUE(printers.PrintJobs().empty());
}

TEST_F(Umbrella, LabelsSitAtTheirUnitsAroundTheTable) {
    Print(Groups()); // table right edge 460
    const TRecording job = printers.PrintJobs().at(0);
    auto at = [&](const QString& text, int x, int y, int height) {
        SCOPED_TRACE(text.toStdString());
        const TCall* c = job.FindText(text);
        ASSERT_TRUE(c);
        EXPECT_EQ(c->X, x);
        EXPECT_EQ(c->Y, y);
        EXPECT_EQ(c->Font->Height, height);
    };
    at("TITLU", (460 - 500) / 2, 0, 200);
    at("subtitlu", (460 - 440) / 2, 200, 110);
    at("Antet", 150, 20, 120);
    at("Linia2", (300 - 360) / 2 + 150 / 2, 140, 120);
    at("Pagina nr. 1", 460 - 360, 160, 60);
    at("Director, Ion", 650, 3100, 60);
    at("Casier, Ana", (460 - 150 - 330) / 2, 3100, 60);
    EXPECT_FALSE(job.FindText("Contabil")); // right-aligned off the narrow table's left edge
    const auto dots = [&] {
        std::vector<int> xs;
        for (const TCall& c : job.Calls)
            if (c.Text == ".........................." && c.Y == 3170)
                xs.push_back(c.X);
        return xs;
    }();
    EXPECT_EQ(dots, (std::vector<int>{650 + 390, -10 + 330, -430 + 240}));
}

TEST_F(Umbrella, TitleFontFollowsTitluMic) {
    Set("General/TitluMic", "2");
    Print(Groups());
    EXPECT_EQ(printers.PrintJobs().at(0).FindText("TITLU")->Font->Height, 120);
    Set("General/TitluMic", "5");
    Print(Groups());
    EXPECT_FALSE(printers.PrintJobs().at(1).FindText("TITLU"));
}

TEST_F(Umbrella, SignaturesOnlyOnTheLastPage) {
    TPrintTableData t = Groups();
    for (auto& column : t.Matrix)
        column.resize(30, "5");
    Print(t);
    const auto jobs = printers.PrintJobs();
    ASSERT_EQ(jobs.size(), 2u);
    EXPECT_FALSE(jobs[0].FindText("Director, Ion"));
    EXPECT_TRUE(jobs[1].FindText("Director, Ion"));
}

class Sheet : public PageEngine {
protected:
    // Ten upward columns 290 pixels wide; the right signature's dotted line ends at
    // 2900 - 650 + 780 = 3030, so w = 3030 + ScaleH(60) = 3630.
    static TPrintTableData Wide() {
        TPrintTableData t;
        for (int c = 0; c < 10; ++c) {
            t.Headers.push_back({"Col " + QString::number(c) + "||"});
            t.Matrix.push_back({"1.000.000.000", "1.000.000.000"});
        }
        return t;
    }
};

TEST_F(Sheet, AWidePageGoesOnSheetsSideBySide) {
    Print(Wide());
    const auto jobs = printers.PrintJobs();
    ASSERT_EQ(jobs.size(), 1u);
    ASSERT_EQ(jobs[0].Count(TCall::StartPage), 2);
    std::vector<std::vector<const TCall*>> sheets(2);
    int sheet = -1;
    for (const TCall& c : jobs[0].Calls) {
        if (c.Kind == TCall::StartPage)
            ++sheet;
        if (c.Kind == TCall::ClippedText && c.Text == "1.000.000.000")
            sheets[static_cast<size_t>(sheet)].push_back(&c);
    }
    EXPECT_EQ(sheets[0].size(), 20u);
    // Columns 0..5 end left of 2000 and are skipped; column 6 (1740..2030) shifts left by 2000.
    ASSERT_EQ(sheets[1].size(), 8u);
    EXPECT_EQ(sheets[1][0]->X, 1740 + (290 - 260) / 2 - 2000);
}

TEST_F(Sheet, OneSheetAsWideAsThePageWithTiparesc) {
    Set("General/Tiparesc", "1");
    printers.HorzResFor = [](const TDeviceMode& m) { return m.PaperLength ? m.PaperLength : 2000; };
    Print(Wide());
    // 3630 * 1000 div ScaleH(10) div 100 + 1 = 364 mm, asked without retry.
    ASSERT_EQ(printers.DeviceModes.size(), 2u);
    EXPECT_EQ(printers.DeviceModes[0].PaperLength, 0);
    EXPECT_EQ(printers.DeviceModes[1].PaperLength, 3640);
    const auto jobs = printers.PrintJobs();
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0].Count(TCall::StartPage), 1);
}

} // namespace

} // namespace kpv
