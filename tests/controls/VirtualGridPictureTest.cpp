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

// Gives the opaque Qt form of a colour, so that it can be compared directly with a pixel of the
// image.
QRgb Rgb(TColor C) { return qRgb(C.Red(), C.Green(), C.Blue()); }

// The grid's events pass the base type, and the handlers below cast it back to Rand. That holds
// because each line of this fixture is added through AddNew<Rand>; a plain line would break the
// casts.
struct Rand : TVokVirtualGridLine {
    Rand(TVokVirtualGridList* L, QString C, QString D, std::vector<int64_t> S, bool V)
        : TVokVirtualGridLine(L), Cod(C), Denumire(D), Sume(std::move(S)), Verificat(V) {}
    QString Cod, Denumire;
    std::vector<int64_t> Sume; // four amounts, ten-thousandths
    bool Verificat;
};

class VirtualGridPicture : public ::testing::Test {
protected:
    void SetUp() override {
        // No layout is done while an update is open, so the columns and lines added here are laid
        // out together at EndUpdate.
        Grid_.BeginUpdate();
        Grid_.SetNrColoaneFixe(1);
        Column("Nr. rand", atString, 50, Qt::AlignHCenter);
        Column("Denumirea indicatorului", atString, 220, Qt::AlignLeft);
        // TColor keeps red in its lowest byte: 0xFFE8D0 is blue FF, green E8 and red D0, which the
        // pixel checks below expect as qRgb(0xD0, 0xE8, 0xFF).
        const TColor Band(0xFFE8D0);
        for (const char* name : {"Debit", "Credit"}) {
            TVokVirtualGridColumn* C = Column(name, atCurrency, 100, Qt::AlignRight);
            C->SetUmbrela1("Solduri initiale");
            C->SetCuloareUmbrela1(Band);
        }
        for (const char* name : {"Debit", "Credit"}) {
            TVokVirtualGridColumn* C = Column(name, atCurrency, 100, Qt::AlignRight);
            // Only the part after the bar is shown, but the whole text decides whether
            // neighbouring columns share one band.
            C->SetUmbrela1("Rulaje|Rulaje cumulate");
            C->SetUmbrela2("Trimestrul I");
        }
        Column("Verificat", atString, 60, Qt::AlignHCenter);

        const char* Names[] = {"Active fixe necorporale",
                               "Terenuri si constructii",
                               "Instalatii tehnice",
                               "Stocuri de materiale",
                               "Casa in lei",
                               "Conturi la banci",
                               "Avansuri de trezorerie",
                               "Furnizori",
                               "Creditori diversi"};
        for (int I = 0; I < 9; ++I) {
            // The LL suffix makes the product 64 bits wide, which is needed from the second line
            // on: 2 * 1234567890 = 2469135780 is already past a 32-bit int. In ten-thousandths the
            // first line's base reads 123.456,78 with two decimals.
            const int64_t Base = (I + 1) * 1234567890LL;
            // Only the line with I = 2 gets a negative amount, -2.500,00, in Sume[1]. With the
            // header as row 0 and amounts starting at column 2, it appears at column 3, row 3.
            Grid_.Linii().AddNew<Rand>(QString("%1").arg(I + 1, 2, 10, QChar('0')), Names[I],
                                       std::vector<int64_t>{Base, I == 2 ? -25000000 : 0, Base / 3, Base / 7},
                                       I % 3 != 1);
        }
        Rand* Total = Grid_.Linii().AddNew<Rand>("", "TOTAL", std::vector<int64_t>{99999999, 0, 5555555, 0}, true);
        Total->FlagsFont = 0x01;                     // bold
        Total->CuloareBackground = TColor(0xCCFFFF); // light yellow
        Grid_.EndUpdate();

        // The kind set here has to match the kind of the column, otherwise reading the cell's text
        // raises an error. Amount columns 2 to 5 map to Sume[0] to Sume[3].
        Grid_.OnGetCellValue = [](TVokVirtualGridLine* Obj, int C, TVokValoareDate& V) {
            auto* R = static_cast<Rand*>(Obj);
            if (C == 0)
                V.SetString(R->Cod);
            else if (C == 1)
                V.SetString(R->Denumire);
            else if (C <= 5)
                V.SetCurrency(R->Sume[static_cast<size_t>(C - 2)]);
            else
                V.SetString(R->Verificat ? "X" : " ");
        };
        // As a table screen does: a negative amount in red and bold.
        Grid_.OnFormatCell = [](TVokVirtualGridLine* Obj, int C, TColor& Bk, TFontVokCuloriColoana& Font) {
            auto* R = static_cast<Rand*>(Obj);
            // The column range is tested first because it guards the index: outside columns 2 to
            // 5, C - 2 would fall outside the four amounts.
            if (C >= 2 && C <= 5 && R->Sume[static_cast<size_t>(C - 2)] < 0) {
                Font.Color = clRed;
                Font.Bold = true;
                Bk = DarkenGB20(Bk);
            }
        };
        Grid_.resize(760, 330);
        Grid_.show();
        QApplication::processEvents();
    }

    TVokVirtualGridColumn* Column(const QString& Name, TVokTipDeDateColoana Tip, int Width, Qt::AlignmentFlag A) {
        TVokVirtualGridColumn* C = Grid_.Coloane().Add();
        C->SetNumeColoana(Name);
        C->SetTipDeDate(Tip);
        C->SetWidth(Width);
        C->Stil(1).SetAliniere(A);
        return C;
    }

    // Renders the whole widget, so the image has the grid's coordinates and not the viewport's; At
    // translates between them. The folder is created first because saving a pixmap does not create
    // it. A failed save is reported, yet the image is still returned for the pixel checks.
    QImage Shoot(const QString& Name) {
        const QPixmap Pixmap = Grid_.grab();
        QDir().mkpath(KPV_TEST_OUTPUT_DIR);
        EXPECT_TRUE(Pixmap.save(QString(KPV_TEST_OUTPUT_DIR) + "/" + Name));
        return Pixmap.toImage();
    }

    // A pixel given in viewport coordinates.
    QRgb At(const QImage& Image, QPoint P) { return Image.pixel(Grid_.viewport()->mapTo(&Grid_, P)); }
    // Samples near the top left corner, which stays clear of the cell lines on the right and
    // bottom edges and so gives the background.
    QRgb Inside(const QImage& Image, int Col, int Row) {
        const QRect R = Grid_.CellRect(Col, Row);
        return At(Image, R.topLeft() + QPoint(4, 3));
    }

    TVokVirtualGrid Grid_;
};

TEST_F(VirtualGridPicture, TableWithBandsFocusedLineHoverAndTotal) {
    Grid_.SetOptiuni(goSelectezLinia);
    Grid_.MoveCurrent(3, 4, true, true);
    const QPoint Hover = Grid_.CellRect(4, 6).center();
    QMouseEvent Move(QEvent::MouseMove, Hover, Grid_.viewport()->mapToGlobal(Hover), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    // No event loop runs between this event and the picture, so a tick posted in the meantime
    // cannot fade the hover before it is painted.
    QApplication::sendEvent(Grid_.viewport(), &Move);
    const QImage Image = Shoot("grid_table.png");

    for (int C = 0; C < Grid_.ColCount(); ++C)
        EXPECT_EQ(Inside(Image, C, 4), Rgb(clHighlight)) << "focused line, column " << C;
    // The texts of the focused line's other cells are painted in the highlight text colour,
    // legible on the highlight: bright pixels, none darker than the background.
    for (int C : {1, 2, 4}) {
        // The loops stay inside the cell's edges, so that its lines are not counted as text.
        const QRect R = Grid_.CellRect(C, 4);
        int Bright = 0, Dark = 0;
        for (int X = R.left() + 2; X < R.right() - 2; ++X)
            for (int Y = R.top() + 1; Y < R.bottom() - 1; ++Y) {
                const QColor P = At(Image, QPoint(X, Y));
                // Each comparison adds 0 or 1. Text in a dark font colour would raise Dark, while
                // the light highlight text raises Bright.
                Bright += P.red() > 200 && P.green() > 200;
                Dark += P.blue() < 100;
            }
        EXPECT_GT(Bright, 10) << "focused line text, column " << C;
        EXPECT_EQ(Dark, 0) << "focused line text, column " << C;
    }
    EXPECT_EQ(Inside(Image, 4, 6), Rgb(Grid_.HoverColor(4, 6, clWindow))) << "hovered line";
    // The check above takes its expected colour from the grid itself, so this one is needed to
    // show that the hover differs from the plain background.
    EXPECT_NE(Rgb(Grid_.HoverColor(4, 6, clWindow)), Rgb(clWindow));
    EXPECT_EQ(Inside(Image, 5, 6), Rgb(Grid_.HoverColor(5, 6, clWindow))) << "line selection hovers the whole line";
    EXPECT_EQ(Inside(Image, 4, 7), Rgb(clWindow)) << "the line below";
    // Nine lines come before the total, which puts it in row 10. Its 0xCCFFFF has blue CC, hence
    // the yellow FF, FF, CC.
    EXPECT_EQ(Inside(Image, 3, 10), qRgb(0xFF, 0xFF, 0xCC)) << "total line background";
    EXPECT_EQ(Inside(Image, 0, 0), qRgb(0xF3, 0xFA, 0xDC)) << "header without a band";
    EXPECT_EQ(Inside(Image, 2, 0), qRgb(0xD0, 0xE8, 0xFF)) << "band colour";
    EXPECT_EQ(Inside(Image, 3, 0), qRgb(0xD0, 0xE8, 0xFF)) << "same band, second column";
    EXPECT_EQ(Inside(Image, 4, 0), qRgb(0xF3, 0xFA, 0xDC)) << "a band without colour keeps the header's";

    // Cell lines: scrollable cells in the button-shadow colour, the fixed column in black
    // with its five-pixel shadow.
    const QRect Amount = Grid_.CellRect(2, 2);
    // QRect's right() and bottom() are the last pixels inside the cell, and that is where a cell
    // draws its lines.
    EXPECT_EQ(At(Image, QPoint(Amount.right(), Amount.top() + 5)), Rgb(clBtnShadow));
    EXPECT_EQ(At(Image, QPoint(Amount.left() + 5, Amount.bottom())), Rgb(clBtnShadow));
    const QRect Fixed = Grid_.CellRect(0, 2);
    const std::vector<TColor> Shadow = ColorGradient(clWindow, clWindowText, 4);
    // Steps 0 to 3 of the gradient lie at right() - 4 to right() - 1; the fifth pixel, right()
    // itself, is checked after the loop.
    for (int I = 0; I < 4; ++I)
        EXPECT_EQ(At(Image, QPoint(Fixed.right() - 4 + I, Fixed.top() + 6)), Rgb(Shadow[static_cast<size_t>(I)]))
            << "shadow line " << I;
    EXPECT_EQ(At(Image, QPoint(Fixed.right(), Fixed.top() + 6)), Rgb(clWindowText)) << "the cell's own edge last";

    // The negative amount is painted red on a background darkened in green and blue.
    const QRect Negative = Grid_.CellRect(3, 3);
    EXPECT_EQ(Inside(Image, 3, 3), Rgb(DarkenGB20(clWindow)));
    int Red = 0;
    for (int X = Negative.left(); X <= Negative.right(); ++X)
        for (int Y = Negative.top(); Y <= Negative.bottom(); ++Y) {
            const QColor C = At(Image, QPoint(X, Y));
            // The limits are loose because smoothed glyph edges mix the red with the background; a
            // few clearly red pixels are enough.
            if (C.red() > 180 && C.green() < 90 && C.blue() < 90)
                ++Red;
        }
    EXPECT_GT(Red, 10);
}

TEST_F(VirtualGridPicture, FocusedCellWithoutLineSelectionAndWithoutVerticalLines) {
    Grid_.SetOptiuni(goNuAfisezLiniiVerticale);
    Grid_.Coloane().Items(1)->SetNumeColoana("Denumirea indicatorului economic conform planului de conturi");
    Grid_.MoveCurrent(2, 5, true, true);
    Grid_.setFocus();
    const QPoint Hover = Grid_.CellRect(4, 7).center();
    QMouseEvent Move(QEvent::MouseMove, Hover, Grid_.viewport()->mapToGlobal(Hover), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(Grid_.viewport(), &Move);
    const QImage Image = Shoot("grid_focused_cell.png");

    EXPECT_EQ(Inside(Image, 4, 7), Rgb(Grid_.HoverColor(4, 7, clWindow))) << "hovered cell";
    // Without goSelectezLinia the hover covers a single cell, unlike in the test above, where the
    // whole row is tinted.
    EXPECT_EQ(Inside(Image, 5, 7), Rgb(clWindow)) << "its neighbour";

    EXPECT_EQ(Inside(Image, 2, 5), Rgb(clHighlight)) << "the focused cell";
    EXPECT_EQ(Inside(Image, 3, 5), Rgb(clWindow)) << "the rest of its line";
    const QRect Cell = Grid_.CellRect(3, 5);
    // With vertical lines off, the cell's last pixel column shows the background, while its last
    // pixel row still carries the horizontal line.
    EXPECT_EQ(At(Image, QPoint(Cell.right(), Cell.top() + 5)), Rgb(clWindow)) << "no vertical line";
    EXPECT_EQ(At(Image, QPoint(Cell.left() + 5, Cell.bottom())), Rgb(clBtnShadow)) << "horizontal line kept";
    const QRect Header = Grid_.CellRect(3, 0);
    EXPECT_NE(At(Image, QPoint(Header.right(), Header.top() + 20)), qRgb(0xF3, 0xFA, 0xDC))
        << "header cells keep their vertical lines";

    // The long caption wraps into lines that stay inside the header cell.
    const QRect Caption = Grid_.CellRect(1, 0);
    int DarkRows = 0;
    for (int Y = Caption.top() + 1; Y < Caption.bottom() - 5; ++Y) {
        bool Dark = false;
        for (int X = Caption.left() + 3; X < Caption.right() - 3; ++X)
            if (qGray(At(Image, QPoint(X, Y))) < 100)
                Dark = true;
        // Adds one for each pixel row that holds a dark pixel, however many it holds. A caption
        // left on one line would be wide but only a few rows high, so a larger count means that it
        // wrapped.
        DarkRows += Dark;
    }
    EXPECT_GT(DarkRows, 14) << "more than one line of text";
}

TEST_F(VirtualGridPicture, BandCaptionIsCentredOverItsRun) {
    const QImage Image = Shoot("grid_bands.png");
    // The dark pixels of the band caption "Solduri initiale" spread over both columns of its
    // run, centred on the border between them.
    const QRect First = Grid_.CellRect(2, 0), Second = Grid_.CellRect(3, 0);
    // The start values lie beyond any pixel position, so the first match sets both. If nothing
    // matches, Left stays greater than Right and the ASSERT_LT below ends the test before the
    // averages are taken.
    int Left = INT_MAX, Right = INT_MIN;
    for (int X = First.left() + 1; X < Second.right() - 1; ++X)
        for (int Y = First.top() + 2; Y < First.top() + 12; ++Y) {
            const QColor C = At(Image, QPoint(X, Y));
            // The lower limit on blue leaves out black pixels, such as those of the cell lines.
            if (C.blue() > 80 && C.red() < 90 && C.green() < 90) { // navy band text
                Left = std::min(Left, X);
                Right = std::max(Right, X);
            }
        }
    ASSERT_LT(Left, Right);
    EXPECT_LT(Left, Second.left());
    EXPECT_GT(Right, Second.left());
    // The mean of the outermost text pixels is the middle of the caption. It may be off by up to 4
    // pixels, since the first and last letters do not fill their widths alike.
    EXPECT_NEAR((Left + Right) / 2.0, Second.left(), 4.0);
    // A run has no vertical line inside its band, only at its end.
    const int BandY = First.top() + 3;
    EXPECT_EQ(At(Image, QPoint(First.right(), BandY)), qRgb(0xD0, 0xE8, 0xFF)) << "inside the run";
    EXPECT_EQ(At(Image, QPoint(Second.right(), BandY)), Rgb(clWindowText)) << "end of the run";
    const QRect Debit = Grid_.CellRect(4, 0);
    EXPECT_EQ(At(Image, QPoint(Debit.right(), BandY)), qRgb(0xF3, 0xFA, 0xDC)) << "same texts form one run";

    // Texts that differ only before the bar are two runs, though they show the same words.
    Grid_.Coloane().Items(5)->SetUmbrela1("Alte|Rulaje cumulate");
    const QImage Split = Shoot("grid_bands_split.png");
    EXPECT_EQ(At(Split, QPoint(Debit.right(), BandY)), Rgb(clWindowText));
}

} // namespace

} // namespace kpv
