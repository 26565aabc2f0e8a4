// Pictures of the virtual grid, saved as PNG files under the build folder for a person to
// look at; the pixels that matter (focus, hover, bands, lines, shadows) are checked here.
#include "ui/controls/grid/TVokVirtualGrid.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QMouseEvent>
#include <QPixmap>

#include <gtest/gtest.h>

#include <vector>

namespace kpv {

namespace {

QRgb Rgb(TColor c) { return qRgb(c.Red(), c.Green(), c.Blue()); }

struct Rand : TVokVirtualGridLine {
    Rand(TVokVirtualGridList* l, QString c, QString d, std::vector<int64_t> s, bool v)
        : TVokVirtualGridLine(l), cod(c), denumire(d), sume(std::move(s)), verificat(v) {}
    QString cod, denumire;
    std::vector<int64_t> sume; // four amounts, ten-thousandths
    bool verificat;
};

class VirtualGridPicture : public ::testing::Test {
protected:
    void SetUp() override {
        grid.BeginUpdate();
        grid.SetNrColoaneFixe(1);
        Column("Nr. rand", atString, 50, Qt::AlignHCenter);
        Column("Denumirea indicatorului", atString, 220, Qt::AlignLeft);
        const TColor band(0xFFE8D0);
        for (const char* name : {"Debit", "Credit"}) {
            TVokVirtualGridColumn* c = Column(name, atCurrency, 100, Qt::AlignRight);
            c->SetUmbrela1("Solduri initiale");
            c->SetCuloareUmbrela1(band);
        }
        for (const char* name : {"Debit", "Credit"}) {
            TVokVirtualGridColumn* c = Column(name, atCurrency, 100, Qt::AlignRight);
            c->SetUmbrela1("Rulaje|Rulaje cumulate");
            c->SetUmbrela2("Trimestrul I");
        }
        Column("Verificat", atString, 60, Qt::AlignHCenter);

        const char* names[] = {"Active fixe necorporale", "Terenuri si constructii", "Instalatii tehnice",
                               "Stocuri de materiale", "Casa in lei", "Conturi la banci",
                               "Avansuri de trezorerie", "Furnizori", "Creditori diversi"};
        for (int i = 0; i < 9; ++i) {
            const int64_t base = (i + 1) * 1234567890LL;
            grid.Linii().AddNew<Rand>(QString("%1").arg(i + 1, 2, 10, QChar('0')), names[i],
                                      std::vector<int64_t>{base, i == 2 ? -25000000 : 0, base / 3, base / 7},
                                      i % 3 != 1);
        }
        Rand* total = grid.Linii().AddNew<Rand>("", "TOTAL", std::vector<int64_t>{99999999, 0, 5555555, 0}, true);
        total->FlagsFont = 0x01;                   // bold
        total->CuloareBackground = TColor(0xCCFFFF); // light yellow
        grid.EndUpdate();

        grid.OnGetCellValue = [](TVokVirtualGridLine* obj, int c, TVokValoareDate& v) {
            auto* r = static_cast<Rand*>(obj);
            if (c == 0) v.SetString(r->cod);
            else if (c == 1) v.SetString(r->denumire);
            else if (c <= 5) v.SetCurrency(r->sume[static_cast<size_t>(c - 2)]);
            else v.SetString(r->verificat ? "X" : " ");
        };
        // As a table screen does: a negative amount in red and bold.
        grid.OnFormatCell = [](TVokVirtualGridLine* obj, int c, TColor& bk, TFontVokCuloriColoana& font) {
            auto* r = static_cast<Rand*>(obj);
            if (c >= 2 && c <= 5 && r->sume[static_cast<size_t>(c - 2)] < 0) {
                font.Color = clRed;
                font.Bold = true;
                bk = DarkenGB20(bk);
            }
        };
        grid.resize(760, 330);
        grid.show();
        QApplication::processEvents();
    }

    TVokVirtualGridColumn* Column(const QString& name, TVokTipDeDateColoana tip, int width, Qt::AlignmentFlag a) {
        TVokVirtualGridColumn* c = grid.Coloane().Add();
        c->SetNumeColoana(name);
        c->SetTipDeDate(tip);
        c->SetWidth(width);
        c->Stil(1).SetAliniere(a);
        return c;
    }

    QImage Shoot(const QString& name) {
        const QPixmap pixmap = grid.grab();
        QDir().mkpath(KPV_TEST_OUTPUT_DIR);
        EXPECT_TRUE(pixmap.save(QString(KPV_TEST_OUTPUT_DIR) + "/" + name));
        return pixmap.toImage();
    }

    // A pixel given in viewport coordinates.
    QRgb At(const QImage& image, QPoint p) { return image.pixel(grid.viewport()->mapTo(&grid, p)); }
    QRgb Inside(const QImage& image, int col, int row) {
        const QRect r = grid.CellRect(col, row);
        return At(image, r.topLeft() + QPoint(4, 3));
    }

    TVokVirtualGrid grid;
};

TEST_F(VirtualGridPicture, TableWithBandsFocusedLineHoverAndTotal) {
    grid.SetOptiuni(goSelectezLinia);
    grid.MoveCurrent(3, 4, true, true);
    const QPoint hover = grid.CellRect(4, 6).center();
    QMouseEvent move(QEvent::MouseMove, hover, grid.viewport()->mapToGlobal(hover), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(grid.viewport(), &move);
    const QImage image = Shoot("grid_table.png");

    for (int c = 0; c < grid.ColCount(); ++c)
        EXPECT_EQ(Inside(image, c, 4), Rgb(clHighlight)) << "focused line, column " << c;
    // The texts of the focused line's other cells are painted in the highlight text colour,
    // legible on the highlight: bright pixels, none darker than the background.
    for (int c : {1, 2, 4}) {
        const QRect r = grid.CellRect(c, 4);
        int bright = 0, dark = 0;
        for (int x = r.left() + 2; x < r.right() - 2; ++x)
            for (int y = r.top() + 1; y < r.bottom() - 1; ++y) {
                const QColor p = At(image, QPoint(x, y));
                bright += p.red() > 200 && p.green() > 200;
                dark += p.blue() < 100;
            }
        EXPECT_GT(bright, 10) << "focused line text, column " << c;
        EXPECT_EQ(dark, 0) << "focused line text, column " << c;
    }
    EXPECT_EQ(Inside(image, 4, 6), Rgb(grid.HoverColor(4, 6, clWindow))) << "hovered line";
    EXPECT_NE(Rgb(grid.HoverColor(4, 6, clWindow)), Rgb(clWindow));
    EXPECT_EQ(Inside(image, 5, 6), Rgb(grid.HoverColor(5, 6, clWindow))) << "line selection hovers the whole line";
    EXPECT_EQ(Inside(image, 4, 7), Rgb(clWindow)) << "the line below";
    EXPECT_EQ(Inside(image, 3, 10), qRgb(0xFF, 0xFF, 0xCC)) << "total line background";
    EXPECT_EQ(Inside(image, 0, 0), qRgb(0xF3, 0xFA, 0xDC)) << "header without a band";
    EXPECT_EQ(Inside(image, 2, 0), qRgb(0xD0, 0xE8, 0xFF)) << "band colour";
    EXPECT_EQ(Inside(image, 3, 0), qRgb(0xD0, 0xE8, 0xFF)) << "same band, second column";
    EXPECT_EQ(Inside(image, 4, 0), qRgb(0xF3, 0xFA, 0xDC)) << "a band without colour keeps the header's";

    // Cell lines: scrollable cells in the button-shadow colour, the fixed column in black
    // with its five-pixel shadow.
    const QRect amount = grid.CellRect(2, 2);
    EXPECT_EQ(At(image, QPoint(amount.right(), amount.top() + 5)), Rgb(clBtnShadow));
    EXPECT_EQ(At(image, QPoint(amount.left() + 5, amount.bottom())), Rgb(clBtnShadow));
    const QRect fixed = grid.CellRect(0, 2);
    const std::vector<TColor> shadow = ColorGradient(clWindow, clWindowText, 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(At(image, QPoint(fixed.right() - 4 + i, fixed.top() + 6)), Rgb(shadow[static_cast<size_t>(i)]))
            << "shadow line " << i;
    EXPECT_EQ(At(image, QPoint(fixed.right(), fixed.top() + 6)), Rgb(clWindowText)) << "the cell's own edge last";

    // The negative amount is painted red on a background darkened in green and blue.
    const QRect negative = grid.CellRect(3, 3);
    EXPECT_EQ(Inside(image, 3, 3), Rgb(DarkenGB20(clWindow)));
    int red = 0;
    for (int x = negative.left(); x <= negative.right(); ++x)
        for (int y = negative.top(); y <= negative.bottom(); ++y) {
            const QColor c = At(image, QPoint(x, y));
            if (c.red() > 180 && c.green() < 90 && c.blue() < 90) ++red;
        }
    EXPECT_GT(red, 10);
}

TEST_F(VirtualGridPicture, FocusedCellWithoutLineSelectionAndWithoutVerticalLines) {
    grid.SetOptiuni(goNuAfisezLiniiVerticale);
    grid.Coloane().Items(1)->SetNumeColoana("Denumirea indicatorului economic conform planului de conturi");
    grid.MoveCurrent(2, 5, true, true);
    grid.setFocus();
    const QPoint hover = grid.CellRect(4, 7).center();
    QMouseEvent move(QEvent::MouseMove, hover, grid.viewport()->mapToGlobal(hover), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(grid.viewport(), &move);
    const QImage image = Shoot("grid_focused_cell.png");

    EXPECT_EQ(Inside(image, 4, 7), Rgb(grid.HoverColor(4, 7, clWindow))) << "hovered cell";
    EXPECT_EQ(Inside(image, 5, 7), Rgb(clWindow)) << "its neighbour";

    EXPECT_EQ(Inside(image, 2, 5), Rgb(clHighlight)) << "the focused cell";
    EXPECT_EQ(Inside(image, 3, 5), Rgb(clWindow)) << "the rest of its line";
    const QRect cell = grid.CellRect(3, 5);
    EXPECT_EQ(At(image, QPoint(cell.right(), cell.top() + 5)), Rgb(clWindow)) << "no vertical line";
    EXPECT_EQ(At(image, QPoint(cell.left() + 5, cell.bottom())), Rgb(clBtnShadow)) << "horizontal line kept";
    const QRect header = grid.CellRect(3, 0);
    EXPECT_NE(At(image, QPoint(header.right(), header.top() + 20)), qRgb(0xF3, 0xFA, 0xDC))
        << "header cells keep their vertical lines";

    // The long caption wraps into lines that stay inside the header cell.
    const QRect caption = grid.CellRect(1, 0);
    int darkRows = 0;
    for (int y = caption.top() + 1; y < caption.bottom() - 5; ++y) {
        bool dark = false;
        for (int x = caption.left() + 3; x < caption.right() - 3; ++x)
            if (qGray(At(image, QPoint(x, y))) < 100) dark = true;
        darkRows += dark;
    }
    EXPECT_GT(darkRows, 14) << "more than one line of text";
}

TEST_F(VirtualGridPicture, BandCaptionIsCentredOverItsRun) {
    const QImage image = Shoot("grid_bands.png");
    // The dark pixels of the band caption "Solduri initiale" spread over both columns of its
    // run, centred on the border between them.
    const QRect first = grid.CellRect(2, 0), second = grid.CellRect(3, 0);
    int left = INT_MAX, right = INT_MIN;
    for (int x = first.left() + 1; x < second.right() - 1; ++x)
        for (int y = first.top() + 2; y < first.top() + 12; ++y) {
            const QColor c = At(image, QPoint(x, y));
            if (c.blue() > 80 && c.red() < 90 && c.green() < 90) { // navy band text
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    ASSERT_LT(left, right);
    EXPECT_LT(left, second.left());
    EXPECT_GT(right, second.left());
    EXPECT_NEAR((left + right) / 2.0, second.left(), 4.0);
    // A run has no vertical line inside its band, only at its end.
    const int bandY = first.top() + 3;
    EXPECT_EQ(At(image, QPoint(first.right(), bandY)), qRgb(0xD0, 0xE8, 0xFF)) << "inside the run";
    EXPECT_EQ(At(image, QPoint(second.right(), bandY)), Rgb(clWindowText)) << "end of the run";
    const QRect debit = grid.CellRect(4, 0);
    EXPECT_EQ(At(image, QPoint(debit.right(), bandY)), qRgb(0xF3, 0xFA, 0xDC)) << "same texts form one run";

    // Texts that differ only before the bar are two runs, though they show the same words.
    grid.Coloane().Items(5)->SetUmbrela1("Alte|Rulaje cumulate");
    const QImage split = Shoot("grid_bands_split.png");
    EXPECT_EQ(At(split, QPoint(debit.right(), bandY)), Rgb(clWindowText));
}

} // namespace

} // namespace kpv
