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

class PrinterObjects : public TSettingsFixture {
protected:
    void SetUp() override {
        TSettingsFixture::SetUp();
        info = std::make_unique<PrinterInfo>(printers, messages);
        ASSERT_EQ(info->ScaleV(90), 900);
        ASSERT_EQ(info->ScaleH(2), 20);
    }
    std::unique_ptr<PrinterColumn> Column(int bits = 127, bool leftThick = false, bool rightThick = false) {
        return std::make_unique<PrinterColumn>(bits, leftThick, rightThick, info->ThickPen(), info->ThinPen(), 40, 90,
                                               307, 100, 100, *info);
    }
    void Fill(PrinterColumnBase& column, const std::vector<QString>& cells, int rowSlots) {
        for (size_t i = 0; i < cells.size(); ++i)
            column.SetCell(static_cast<int>(i) + 1, cells[i]);
        column.SetCellCount(static_cast<int>(cells.size()));
        column.SetRowSlots(rowSlots);
    }
    std::vector<const TCall*> Lines() const { return canvas.Recording->Of(TCall::Line); }
    const TCall* LineAt(int y) const {
        for (const TCall* c : Lines())
            if (c->Y == y && c->Y2 == y)
                return c;
        return nullptr;
    }

    TFakePrinterSystem printers;
    TFakeMessages messages;
    std::unique_ptr<PrinterInfo> info;
    TRecordingCanvas canvas;
};

TEST_F(PrinterObjects, LabelIsMeasuredInItsFontAndSkippedLeftOfTheOffset) {
    PrinterLabel label("Pagina nr. 2", info->SmallBoldFont(), 500, 16, *info, canvas);
    EXPECT_EQ(label.Width(), 12 * 30);
    EXPECT_EQ(label.Y(), 160);
    EXPECT_EQ(canvas.SelectedFont(), canvas.DeviceFont()); // given back

    label.Draw(canvas, 860); // x + width = 860: still drawn
    label.Draw(canvas, 861);
    const auto texts = canvas.Recording->Of(TCall::TextOut);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0]->X, 500 - 860);
    EXPECT_EQ(texts[0]->Y, 160);
    EXPECT_EQ(texts[0]->Font->Height, 60);
    label.MoveDown(7);
    EXPECT_EQ(label.Y(), 167);
}

TEST_F(PrinterObjects, ColumnIsAsWideAsItsWidestTextPlusTwoUnits) {
    auto column = Column();
    column->SetHeader("Nr");
    Fill(*column, {"1", "*123456", "12"}, 5); // '*' measured as stored, in the text font
    column->Measure(canvas, *info);
    EXPECT_EQ(column->Right(), 100 + 7 * 20 + 20);
    EXPECT_EQ(column->Width(), 160);

    column->SetHeader("Denumirea");
    column->Measure(canvas, *info);
    EXPECT_EQ(column->Right(), 100 + 9 * 20 + 20);
}

// A printer whose bold letters are twice as wide: a bold total wider than its plain text
// widens the column, so that its amount prints whole.
TEST_F(PrinterObjects, ABoldTotalWiderThanItsPlainTextWidensTheColumn) {
    class TCanvasBoldLat : public TRecordingCanvas {
    public:
        TTextExtent Measure(const QString& text) override {
            TTextExtent e = TRecordingCanvas::Measure(text);
            if (SelectedFont()->Weight >= 700)
                e.Width *= 2;
            return e;
        }
    } lat;
    auto column = Column();
    Fill(*column, {"1", "*1.234,00"}, 2);
    column->Measure(lat, *info);
    EXPECT_EQ(column->Right(), 100 + 8 * 20 * 2 + 20);
    column->Draw(lat, 0);
    const TCall* total = lat.Recording->FindText("1.234,00");
    ASSERT_TRUE(total);
    EXPECT_GE(total->X, 100) << "starts inside the column";
    EXPECT_EQ(lat.Recording->Count(TCall::ClippedText), 2);
}

TEST_F(PrinterObjects, CellPrefixesSteerFontPlaceAndSeparators) {
    auto column = Column();
    // Rows of m = (3070 - 900) div 7 = 310 pixels.
    Fill(*column, {"a", "*Total", "Plata", ">", "!x", "?q", "b"}, 7);
    column->Measure(canvas, *info); // right = 100 + 6*20 + 20 = 240 ("*Total" as stored)
    ASSERT_EQ(column->Right(), 240);
    column->Draw(canvas, 0);
    const int m = 310;
    const TRecording& rec = *canvas.Recording;

    const TCall* total = rec.FindText("Total");
    ASSERT_TRUE(total);
    EXPECT_EQ(total->Kind, TCall::ClippedText);
    EXPECT_EQ(total->Font->Weight, 700);
    EXPECT_EQ(total->X, 100 + (140 - 100) / 2);
    EXPECT_EQ(total->Y, 900 + m + (m - 40) / 2);
    EXPECT_EQ(total->Clip, (TClipRect{100, 900 + m, 240, 900 + 2 * m}));

    // "Plata" over the row that holds ">": lower by v - cy div 3, its clip down by v.
    const int v = (2 * m - 40) / 2;
    const TCall* plata = rec.FindText("Plata");
    ASSERT_TRUE(plata);
    EXPECT_EQ(plata->Font->Weight, 400);
    EXPECT_EQ(plata->Y, 900 + 2 * m + (m - 40) / 2 + v - 40 / 3);
    EXPECT_EQ(plata->Clip, (TClipRect{100, 900 + 2 * m + v, 240, 900 + 3 * m + v}));
    EXPECT_FALSE(rec.FindText(">"));
    EXPECT_EQ(rec.Count(TCall::ClippedText), 6); // a, Total, Plata, x, q, b

    // "!x" is centred as two characters and drawn as one.
    const TCall* x = rec.FindText("x");
    ASSERT_TRUE(x);
    EXPECT_EQ(x->X, 100 + (140 - 40) / 2);
    ASSERT_TRUE(rec.FindText("q"));

    // Separators: thick around the '*' cell, none under "!x", thin elsewhere.
    ASSERT_TRUE(LineAt(900 + m));
    EXPECT_EQ(LineAt(900 + m)->PenWidth, 7);
    EXPECT_EQ(LineAt(900 + 2 * m)->PenWidth, 7);
    EXPECT_EQ(LineAt(900 + 3 * m)->PenWidth, 0);
    EXPECT_EQ(LineAt(900 + 4 * m)->PenWidth, 0);
    EXPECT_FALSE(LineAt(900 + 5 * m));
    EXPECT_EQ(LineAt(900 + 7 * m)->PenWidth, 0);
    EXPECT_EQ(canvas.SelectedFont(), canvas.DeviceFont());
    EXPECT_EQ(canvas.SelectedPen(), canvas.DevicePen());
}

TEST_F(PrinterObjects, BorderBitsChooseTheLinesAndFlagsTheirPens) {
    struct Case {
        int bits;
        bool leftThick, rightThick;
        // x1, y1, x2, y2, pen width
        std::vector<std::array<int, 5>> lines;
    };
    const std::vector<Case> cases{
        {127, false, false,
         {{100, 400, 220, 400, 7},
          {100, 400, 100, 900, 0},
          {220, 400, 220, 900, 0},
          {100, 900, 220, 900, 7},
          {100, 900, 100, 3070, 0},
          {220, 900, 220, 3070, 0},
          {100, 3070, 220, 3070, 7}}},
        {126, true, false,
         {{100, 400, 100, 900, 7},
          {220, 400, 220, 900, 0},
          {100, 900, 220, 900, 7},
          {100, 900, 100, 3070, 7},
          {220, 900, 220, 3070, 0},
          {100, 3070, 220, 3070, 7}}},
        {4 | 32, false, true, {{220, 400, 220, 900, 7}, {220, 900, 220, 3070, 7}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bits);
        TRecordingCanvas fresh;
        auto column = Column(c.bits, c.leftThick, c.rightThick);
        column->SetRight(220);
        column->Draw(fresh, 0);
        std::vector<std::array<int, 5>> drawn;
        for (const TCall* l : fresh.Recording->Of(TCall::Line))
            drawn.push_back({l->X, l->Y, l->X2, l->Y2, l->PenWidth});
        EXPECT_EQ(drawn, c.lines);
    }
}

TEST_F(PrinterObjects, ColumnsLeftOfTheOffsetDrawNothing) {
    auto column = Column();
    Fill(*column, {"1"}, 3);
    column->Measure(canvas, *info); // right 140
    column->Draw(canvas, 141);
    EXPECT_TRUE(canvas.Recording->Calls.empty());
    column->Draw(canvas, 140);
    const TCall* one = canvas.Recording->FindText("1");
    ASSERT_TRUE(one);
    EXPECT_EQ(one->X, 100 + (40 - 20) / 2 - 140);
}

TEST_F(PrinterObjects, ColumnKeepsAtMostSeventyCells) {
    auto column = Column();
    column->SetCellCount(90);
    EXPECT_EQ(column->CellCount(), 70);
    column->SetCell(71, "dincolo");
    EXPECT_EQ(column->Cell(71), "");
    column->MoveDown(5);
    EXPECT_EQ(column->Top(), 405);
    EXPECT_EQ(column->HeaderBottom(), 905);
    EXPECT_EQ(column->BodyBottom(), 3075);
}

TEST(VerticalHeaderSplit, BreaksAfterBlanksHyphensAndTabsOutsideQuotes) {
    const std::vector<std::pair<QString, QStringList>> cases{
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
    for (const auto& [header, pieces] : cases)
        EXPECT_EQ(VerticalPrinterColumn::SplitHeader(header), pieces) << header.toStdString();
}

class VerticalColumn : public PrinterObjects {
protected:
    std::unique_ptr<VerticalPrinterColumn> Vertical(int top, const QString& header, const std::vector<QString>& cells) {
        auto column = std::make_unique<VerticalPrinterColumn>(127, false, false, info->ThickPen(), info->ThinPen(), top,
                                                              90, 307, 100, 100, *info);
        column->SetHeader(header);
        Fill(*column, cells, 5);
        column->Measure(canvas, *info);
        return column;
    }
    static QStringList Texts(const VerticalPrinterColumn& column) {
        QStringList out;
        for (const auto& line : column.HeaderLines())
            out << line.Text;
        return out;
    }
};

TEST_F(VerticalColumn, JoinsPiecesGreedilyBelowTheLimit) {
    // Limit 900 - 500 - 60 = 340: "Total " + "general " = 280 fits, adding "de " (340) does not.
    auto column = Vertical(50, "Total general de plata", {"1"});
    EXPECT_EQ(Texts(*column), (QStringList{"Total general ", "de plata"}));
    EXPECT_EQ(column->HeaderLines()[0].Width, 280);
    // Two lines of 40 + ScaleH(2): band 120, wider than the cell.
    EXPECT_EQ(column->Right(), 100 + 30 + 120);
}

TEST_F(VerticalColumn, AWordReachingTheLimitStopsAllJoining) {
    // Limit 900 - 800 - 60 = 40; "Sume " alone is 100 wide.
    auto column = Vertical(80, "Sume de plata in lei", {"1"});
    EXPECT_EQ(Texts(*column), (QStringList{"Sume ", "de ", "plata ", "in ", "lei"}));
}

TEST_F(VerticalColumn, EmptyHeaderIsAsWideAsTheWidestCell) {
    auto column = Vertical(40, "", {"12.345.678", "1"});
    EXPECT_TRUE(column->HeaderLines().empty());
    EXPECT_EQ(column->Right(), 100 + 30 + 10 * 20);
}

TEST_F(VerticalColumn, HeaderLinesRunUpwardFromTheHeaderBottom) {
    auto column = Vertical(50, "Total general de plata", {"1"});
    column->Draw(canvas, 30);
    const TCall* first = canvas.Recording->FindText("Total general ");
    const TCall* second = canvas.Recording->FindText("de plata");
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->Kind, TCall::TextOut);
    EXPECT_EQ(first->Font->Escapement, 900);
    EXPECT_EQ(first->X, 100 + 20 - 30);
    EXPECT_EQ(first->Y, 900 - 20);
    EXPECT_EQ(second->X, first->X + 60);
    EXPECT_EQ(second->Y, first->Y);
}

TEST_F(PrinterObjects, BoxIsItsCaptionWideWithSixVerticalUnitsAndDrawsItsBits) {
    CasetaSimpla box(40, 50, 300, false, true, true, info->ThickPen(), info->ThinPen(), info->ColumnHeaderFont(),
                     "Venituri", 15, *info, canvas);
    EXPECT_EQ(box.Width(), 8 * 20 + info->ScaleV(6));
    box.SetRight(700);
    box.Draw(canvas, 100);
    const TCall* caption = canvas.Recording->FindText("Venituri");
    ASSERT_TRUE(caption);
    EXPECT_EQ(caption->X, 300 + (400 - 160) / 2 - 100);
    EXPECT_EQ(caption->Y, 400 + (100 - 40) / 2);
    std::vector<std::array<int, 5>> drawn;
    for (const TCall* l : canvas.Recording->Of(TCall::Line))
        drawn.push_back({l->X, l->Y, l->X2, l->Y2, l->PenWidth});
    const std::vector<std::array<int, 5>> expected{
        {200, 400, 600, 400, 7}, {200, 500, 600, 500, 0}, {200, 400, 200, 500, 0}, {600, 400, 600, 500, 7}};
    EXPECT_EQ(drawn, expected);
    box.MoveDown(3);
    EXPECT_EQ(box.Top(), 403);
    EXPECT_EQ(box.Bottom(), 503);
}

TEST_F(PrinterObjects, WithoutATextFontCellsUseTheContextsFont) {
    QSettings(QSettings::UserScope, "Brevok", "Pondix 2000").setValue("General/CustomFont", "Da");
    PrinterInfo custom(printers, messages);
    ASSERT_EQ(custom.TextFont(), nullptr);
    PrinterColumn column(127, false, false, custom.ThickPen(), custom.ThinPen(), 40, 90, 307, 0, 0, custom);
    Fill(column, {"abc"}, 3);
    column.Measure(canvas, custom); // the context's own font: 10 high, 5 a character
    EXPECT_EQ(column.Right(), 15 + custom.ScaleH(2));
    column.Draw(canvas, 0);
    const TCall* abc = canvas.Recording->FindText("abc");
    ASSERT_TRUE(abc);
    EXPECT_EQ(abc->Font->Face, "System");
}

} // namespace

} // namespace kpv
