// The printer objects measured and drawn on a recording canvas. The fake printer gives
// ScaleV(n) = 10 n and ScaleH(n) = 10 n for the small n used here; the synthetic measurer makes
// a character half as wide as its font is high (text and header fonts 40 high: 20 a character).
#include "ContinuousFakes.h"

#include "print/continuous/CasetaSimpla.h"
#include "print/continuous/PrinterColumn.h"
#include "print/continuous/PrinterLabel.h"
#include "print/continuous/VerticalPrinterColumn.h"

#include <gmock/gmock.h>

namespace kpv {

namespace {

// Builds labels, columns and boxes with the pens, fonts and scales of a real PrinterInfo, draws
// them on a canvas that records calls, and compares the recorded texts and lines with numbers
// worked out by hand. A column is filled with cells, then measured, which fixes its right edge,
// then drawn; SetRight can stand in for measuring. Vertical positions go in as page units and come
// out ten times larger, while left edges and the offset given to Draw are pixels. The offset is
// subtracted from every x.
class PrinterObjects : public TSettingsFixture {
protected:
    void SetUp() override {
        // The base comes first, because the PrinterInfo built next reads and writes settings at
        // once.
        TSettingsFixture::SetUp();
        Info_ = std::make_unique<PrinterInfo>(Printers_, Messages_);
        // The expected coordinates below rest on the factor of 10. If it ever changes, the test
        // stops here with one clear failure and its body does not run.
        ASSERT_EQ(Info_->ScaleV(90), 900);
        ASSERT_EQ(Info_->ScaleH(2), 20);
    }
    std::unique_ptr<PrinterColumn> Column(int Bits = 127, bool LeftThick = false, bool RightThick = false) {
        // With the scale of 10, the units 40, 90 and 307 become top 400, header bottom 900 and
        // body bottom 3070. The left edge is 100 pixels, and 127 switches on all seven border
        // lines.
        return std::make_unique<PrinterColumn>(Bits, LeftThick, RightThick, Info_->ThickPen(), Info_->ThinPen(), 40, 90,
                                               307, 100, 100, *Info_);
    }
    void Fill(PrinterColumnBase& Column, const std::vector<QString>& Cells, int RowSlots) {
        // Cells are numbered from 1. RowSlots is independent of the number of cells: it divides
        // the body height, so 7 slots in 3070 - 900 give rows of 310 pixels.
        for (size_t I = 0; I < Cells.size(); ++I)
            Column.SetCell(static_cast<int>(I) + 1, Cells[I]);
        Column.SetCellCount(static_cast<int>(Cells.size()));
        Column.SetRowSlots(RowSlots);
    }
    std::vector<const TCall*> Lines() const { return Canvas_.Recording->Of(TCall::Line); }
    // Returns the first horizontal line recorded at this height, or null. When two lines share a
    // height, the one drawn earlier is found.
    const TCall* LineAt(int Y) const {
        for (const TCall* C : Lines())
            if (C->Y == Y && C->Y2 == Y)
                return C;
        return nullptr;
    }

    TFakePrinterSystem Printers_;
    TFakeMessages Messages_;
    // Declared after the fakes it works with, so it is destroyed before them. It is null until
    // SetUp has run.
    std::unique_ptr<PrinterInfo> Info_;
    TRecordingCanvas Canvas_;
};

TEST_F(PrinterObjects, LabelIsMeasuredInItsFontAndSkippedLeftOfTheOffset) {
    PrinterLabel Label("Pagina nr. 2", Info_->SmallBoldFont(), 500, 16, *Info_, Canvas_);
    // Half of the 60-high font is 30 a character. The right edge is 500 + 360 = 860, so an offset
    // of 860 still draws and 861 does not.
    EXPECT_EQ(Label.Width(), 12 * 30);
    EXPECT_EQ(Label.Y(), 160);
    EXPECT_EQ(Canvas_.SelectedFont(), Canvas_.DeviceFont()); // given back

    Label.Draw(Canvas_, 860); // x + width = 860: still drawn
    Label.Draw(Canvas_, 861);
    const auto Texts = Canvas_.Recording->Of(TCall::TextOut);
    ASSERT_EQ(Texts.size(), 1u);
    EXPECT_EQ(Texts[0]->X, 500 - 860);
    EXPECT_EQ(Texts[0]->Y, 160);
    EXPECT_EQ(Texts[0]->Font->Height, 60);
    // Takes pixels, not page units: 160 becomes 167.
    Label.MoveDown(7);
    EXPECT_EQ(Label.Y(), 167);
}

TEST_F(PrinterObjects, ColumnIsAsWideAsItsWidestTextPlusTwoUnits) {
    auto Col = Column();
    Col->SetHeader("Nr");
    Fill(*Col, {"1", "*123456", "12"}, 5); // '*' measured as stored, in the text font
    Col->Measure(Canvas_, *Info_);
    EXPECT_EQ(Col->Right(), 100 + 7 * 20 + 20);
    EXPECT_EQ(Col->Width(), 160);

    Col->SetHeader("Denumirea");
    // Measuring again starts from the left edge and not from the previous right edge, so the
    // result is 300 and not 260 plus something.
    Col->Measure(Canvas_, *Info_);
    EXPECT_EQ(Col->Right(), 100 + 9 * 20 + 20);
}

// A printer whose bold letters are twice as wide: a bold total wider than its plain text
// widens the column, so that its amount prints whole.
TEST_F(PrinterObjects, ABoldTotalWiderThanItsPlainTextWidensTheColumn) {
    class TCanvasBoldLat : public TRecordingCanvas {
    public:
        TTextExtent Measure(const QString& Text) override {
            TTextExtent E = TRecordingCanvas::Measure(Text);
            // The doubling depends on the font selected at that moment, so the column has to
            // select the bold font before it measures a '*' cell.
            if (SelectedFont()->Weight >= 700)
                E.Width *= 2;
            return E;
        }
    } Lat;
    auto Col = Column();
    Fill(*Col, {"1", "*1.234,00"}, 2);
    Col->Measure(Lat, *Info_);
    // Both forms count. As stored, nine plain characters take 180; as printed, eight bold ones
    // take 320. The wider one wins, giving 100 + 320 + 20 = 440, and the centred amount starts at
    // 110.
    EXPECT_EQ(Col->Right(), 100 + 8 * 20 * 2 + 20);
    Col->Draw(Lat, 0);
    const TCall* Total = Lat.Recording->FindText("1.234,00");
    ASSERT_TRUE(Total);
    EXPECT_GE(Total->X, 100) << "starts inside the column";
    EXPECT_EQ(Lat.Recording->Count(TCall::ClippedText), 2);
}

TEST_F(PrinterObjects, CellPrefixesSteerFontPlaceAndSeparators) {
    auto Col = Column();
    // Rows of m = (3070 - 900) div 7 = 310 pixels.
    Fill(*Col, {"a", "*Total", "Plata", ">", "!x", "?q", "b"}, 7);
    Col->Measure(Canvas_, *Info_); // right = 100 + 6*20 + 20 = 240 ("*Total" as stored)
    ASSERT_EQ(Col->Right(), 240);
    Col->Draw(Canvas_, 0);
    const int M = 310;
    const TRecording& Rec = *Canvas_.Recording;

    const TCall* Total = Rec.FindText("Total");
    ASSERT_TRUE(Total);
    EXPECT_EQ(Total->Kind, TCall::ClippedText);
    EXPECT_EQ(Total->Font->Weight, 700);
    // The '*' is removed before centring: "Total" is 100 wide in a 140-wide column, so it starts
    // at 120.
    EXPECT_EQ(Total->X, 100 + (140 - 100) / 2);
    EXPECT_EQ(Total->Y, 900 + M + (M - 40) / 2);
    EXPECT_EQ(Total->Clip, (TClipRect{100, 900 + M, 240, 900 + 2 * M}));

    // "Plata" over the row that holds ">": lower by v - cy div 3, its clip down by v.
    const int V = (2 * M - 40) / 2;
    const TCall* Plata = Rec.FindText("Plata");
    ASSERT_TRUE(Plata);
    EXPECT_EQ(Plata->Font->Weight, 400);
    EXPECT_EQ(Plata->Y, 900 + 2 * M + (M - 40) / 2 + V - 40 / 3);
    EXPECT_EQ(Plata->Clip, (TClipRect{100, 900 + 2 * M + V, 240, 900 + 3 * M + V}));
    EXPECT_FALSE(Rec.FindText(">"));
    EXPECT_EQ(Rec.Count(TCall::ClippedText), 6); // a, Total, Plata, x, q, b

    // "!x" is centred as two characters and drawn as one.
    const TCall* X = Rec.FindText("x");
    ASSERT_TRUE(X);
    // Starts at 150, whereas a lone character centred by itself would start at 160.
    EXPECT_EQ(X->X, 100 + (140 - 40) / 2);
    ASSERT_TRUE(Rec.FindText("q"));

    // Separators: thick around the '*' cell, none under "!x", thin elsewhere.
    ASSERT_TRUE(LineAt(900 + M));
    EXPECT_EQ(LineAt(900 + M)->PenWidth, 7);
    EXPECT_EQ(LineAt(900 + 2 * M)->PenWidth, 7);
    EXPECT_EQ(LineAt(900 + 3 * M)->PenWidth, 0);
    EXPECT_EQ(LineAt(900 + 4 * M)->PenWidth, 0);
    EXPECT_FALSE(LineAt(900 + 5 * M));
    // The bottom border, 7 wide, also lies at 3070. Finding width 0 here means the row separator
    // is drawn before that border.
    EXPECT_EQ(LineAt(900 + 7 * M)->PenWidth, 0);
    // Font and pen are given back, since objects drawn later on the same canvas would otherwise
    // inherit them. Cells without a text font rely on the context's own.
    EXPECT_EQ(Canvas_.SelectedFont(), Canvas_.DeviceFont());
    EXPECT_EQ(Canvas_.SelectedPen(), Canvas_.DevicePen());
}

TEST_F(PrinterObjects, BorderBitsChooseTheLinesAndFlagsTheirPens) {
    struct Case {
        int Bits;
        bool LeftThick, RightThick;
        // x1, y1, x2, y2, pen width
        std::vector<std::array<int, 5>> Lines;
    };
    // Leaving out bit 1 removes the top line, and 4 with 32 leaves just the right side of header
    // and body. The flags affect the vertical lines of their side; the horizontal ones stay thick
    // in all cases. The lists also fix the drawing order.
    const std::vector<Case> Cases{
        {127,
         false,
         false,
         {{100, 400, 220, 400, 7},
          {100, 400, 100, 900, 0},
          {220, 400, 220, 900, 0},
          {100, 900, 220, 900, 7},
          {100, 900, 100, 3070, 0},
          {220, 900, 220, 3070, 0},
          {100, 3070, 220, 3070, 7}}},
        {126,
         true,
         false,
         {{100, 400, 100, 900, 7},
          {220, 400, 220, 900, 0},
          {100, 900, 220, 900, 7},
          {100, 900, 100, 3070, 7},
          {220, 900, 220, 3070, 0},
          {100, 3070, 220, 3070, 7}}},
        {4 | 32, false, true, {{220, 400, 220, 900, 7}, {220, 900, 220, 3070, 7}}},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Bits);
        TRecordingCanvas Fresh;
        auto Col = Column(C.Bits, C.LeftThick, C.RightThick);
        // Sets the edge directly, without measuring. The column has no cells, so no separators mix
        // with the borders.
        Col->SetRight(220);
        Col->Draw(Fresh, 0);
        std::vector<std::array<int, 5>> Drawn;
        for (const TCall* L : Fresh.Recording->Of(TCall::Line))
            Drawn.push_back({L->X, L->Y, L->X2, L->Y2, L->PenWidth});
        EXPECT_EQ(Drawn, C.Lines);
    }
}

TEST_F(PrinterObjects, ColumnsLeftOfTheOffsetDrawNothing) {
    auto Col = Column();
    Fill(*Col, {"1"}, 3);
    Col->Measure(Canvas_, *Info_); // right 140
    // The right edge is 140. At offset 141 nothing at all is recorded, borders included; at 140
    // the column is still drawn, partly at negative x.
    Col->Draw(Canvas_, 141);
    EXPECT_TRUE(Canvas_.Recording->Calls.empty());
    Col->Draw(Canvas_, 140);
    const TCall* One = Canvas_.Recording->FindText("1");
    ASSERT_TRUE(One);
    EXPECT_EQ(One->X, 100 + (40 - 20) / 2 - 140);
}

TEST_F(PrinterObjects, ColumnKeepsAtMostSeventyCells) {
    auto Col = Column();
    Col->SetCellCount(90);
    EXPECT_EQ(Col->CellCount(), 70);
    // Numbers above 70 are ignored without an error, and reading one gives an empty text.
    Col->SetCell(71, "dincolo");
    EXPECT_EQ(Col->Cell(71), "");
    Col->MoveDown(5);
    EXPECT_EQ(Col->Top(), 405);
    EXPECT_EQ(Col->HeaderBottom(), 905);
    EXPECT_EQ(Col->BodyBottom(), 3075);
}

TEST(VerticalHeaderSplit, BreaksAfterBlanksHyphensAndTabsOutsideQuotes) {
    // The breaking character stays with the piece before it, except line ends, which are dropped.
    // A blank that starts a piece does not end it, hence " a " and " y". Single quotes pair up
    // too: the one in O'Neil opens a quotation that the next one closes, so the first break comes
    // after "a".
    const std::vector<std::pair<QString, QStringList>> Cases{
        {"Total general de plata", {"Total ", "general ", "de ", "plata"}},
        {"Sold-final", {"Sold-", "final"}},
        {" a b", {" a ", "b"}},
        {"x  y", {"x ", " y"}},
        {"Suma \"de plata\" bruta", {"Suma ", "\"de plata\" ", "bruta"}},
        {"O'Neil 'a b'", {"O'Neil 'a ", "b'"}},
        {"Cap\r\ncoada", {"Cap", "coada"}},
        {"Tab\tdupa", {"Tab\t", "dupa"}},
        {"", {}},
    };
    for (const auto& [Header, Pieces] : Cases)
        EXPECT_EQ(VerticalPrinterColumn::SplitHeader(Header), Pieces) << Header.toStdString();
}

class VerticalColumn : public PrinterObjects {
protected:
    std::unique_ptr<VerticalPrinterColumn> Vertical(int Top, const QString& Header, const std::vector<QString>& Cells) {
        // Top is the one varying position. It sets the room for the rotated text, which runs
        // between Top and the header bottom at 900, so it also sets the joining limit.
        auto Column = std::make_unique<VerticalPrinterColumn>(127, false, false, Info_->ThickPen(), Info_->ThinPen(),
                                                              Top, 90, 307, 100, 100, *Info_);
        Column->SetHeader(Header);
        Fill(*Column, Cells, 5);
        Column->Measure(Canvas_, *Info_);
        return Column;
    }
    static QStringList Texts(const VerticalPrinterColumn& Column) {
        QStringList Out;
        for (const auto& Line : Column.HeaderLines())
            Out << Line.Text;
        return Out;
    }
};

TEST_F(VerticalColumn, JoinsPiecesGreedilyBelowTheLimit) {
    // Limit 900 - 500 - 60 = 340: "Total " + "general " = 280 fits, adding "de " (340) does not.
    auto Column = Vertical(50, "Total general de plata", {"1"});
    EXPECT_EQ(Texts(*Column), (QStringList{"Total general ", "de plata"}));
    EXPECT_EQ(Column->HeaderLines()[0].Width, 280);
    // Two lines of 40 + ScaleH(2): band 120, wider than the cell.
    EXPECT_EQ(Column->Right(), 100 + 30 + 120);
}

TEST_F(VerticalColumn, AWordReachingTheLimitStopsAllJoining) {
    // Limit 900 - 800 - 60 = 40; "Sume " alone is 100 wide.
    auto Column = Vertical(80, "Sume de plata in lei", {"1"});
    // All five pieces are wider than 40, the shortest being 60. They are kept whole on lines of
    // their own, not cut to fit.
    EXPECT_EQ(Texts(*Column), (QStringList{"Sume ", "de ", "plata ", "in ", "lei"}));
}

TEST_F(VerticalColumn, EmptyHeaderIsAsWideAsTheWidestCell) {
    auto Column = Vertical(40, "", {"12.345.678", "1"});
    EXPECT_TRUE(Column->HeaderLines().empty());
    EXPECT_EQ(Column->Right(), 100 + 30 + 10 * 20);
}

TEST_F(VerticalColumn, HeaderLinesRunUpwardFromTheHeaderBottom) {
    auto Column = Vertical(50, "Total general de plata", {"1"});
    Column->Draw(Canvas_, 30);
    const TCall* First = Canvas_.Recording->FindText("Total general ");
    const TCall* Second = Canvas_.Recording->FindText("de plata");
    ASSERT_TRUE(First && Second);
    EXPECT_EQ(First->Kind, TCall::TextOut);
    EXPECT_EQ(First->Font->Escapement, 900);
    EXPECT_EQ(First->X, 100 + 20 - 30);
    EXPECT_EQ(First->Y, 900 - 20);
    // Text turned upward stacks its lines sideways: the next line lies 60 to the right, 40 of font
    // height plus 20, and starts at the same y.
    EXPECT_EQ(Second->X, First->X + 60);
    EXPECT_EQ(Second->Y, First->Y);
}

TEST_F(PrinterObjects, BoxIsItsCaptionWideWithSixVerticalUnitsAndDrawsItsBits) {
    CasetaSimpla Box(40, 50, 300, false, true, true, Info_->ThickPen(), Info_->ThinPen(), Info_->ColumnHeaderFont(),
                     "Venituri", 15, *Info_, Canvas_);
    EXPECT_EQ(Box.Width(), 8 * 20 + Info_->ScaleV(6));
    // Widens the box from its measured 220 to 400. The caption is centred in the final width, so
    // it starts at 300 + 120 - 100 = 320 after the offset.
    Box.SetRight(700);
    Box.Draw(Canvas_, 100);
    const TCall* Caption = Canvas_.Recording->FindText("Venituri");
    ASSERT_TRUE(Caption);
    EXPECT_EQ(Caption->X, 300 + (400 - 160) / 2 - 100);
    EXPECT_EQ(Caption->Y, 400 + (100 - 40) / 2);
    std::vector<std::array<int, 5>> Drawn;
    for (const TCall* L : Canvas_.Recording->Of(TCall::Line))
        Drawn.push_back({L->X, L->Y, L->X2, L->Y2, L->PenWidth});
    const std::vector<std::array<int, 5>> Expected{
        {200, 400, 600, 400, 7}, {200, 500, 600, 500, 0}, {200, 400, 200, 500, 0}, {600, 400, 600, 500, 7}};
    EXPECT_EQ(Drawn, Expected);
    Box.MoveDown(3);
    EXPECT_EQ(Box.Top(), 403);
    EXPECT_EQ(Box.Bottom(), 503);
}

TEST_F(PrinterObjects, WithoutATextFontCellsUseTheContextsFont) {
    QSettings(QSettings::UserScope, "Brevok", "Pondix 2000").setValue("General/CustomFont", "Da");
    // A second PrinterInfo is needed because the one from SetUp read its settings before the
    // change and already has a text font.
    PrinterInfo Custom(Printers_, Messages_);
    ASSERT_EQ(Custom.TextFont(), nullptr);
    PrinterColumn Column(127, false, false, Custom.ThickPen(), Custom.ThinPen(), 40, 90, 307, 0, 0, Custom);
    Fill(Column, {"abc"}, 3);
    Column.Measure(Canvas_, Custom); // the context's own font: 10 high, 5 a character
    EXPECT_EQ(Column.Right(), 15 + Custom.ScaleH(2));
    Column.Draw(Canvas_, 0);
    const TCall* Abc = Canvas_.Recording->FindText("abc");
    ASSERT_TRUE(Abc);
    EXPECT_EQ(Abc->Font->Face, "System");
}

} // namespace

} // namespace kpv
