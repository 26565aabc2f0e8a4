// Lines follow the classic pen rule of drawing up to, not including, their end point.
#include "ui/controls/grid/TVokCellPainter.h"

#include "ui/controls/grid/TVokVirtualGrid.h"
#include "ui/controls/grid/VokSumaIncadrata.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStringList>

#include <algorithm>

namespace kpv {
namespace {

// Used for a header position that has no column; a real column brings its own CuloareHeader.
constexpr TColor HeaderBackground{0xDCFAF3};
constexpr int ShadowSteps = 4; // five shadow lines

QColor RgbToQColor(TColor C) { return QColor(C.Red(), C.Green(), C.Blue()); }

// One past the last pixel, unlike QRect::right() and bottom(), which name the last pixel itself.
// The drawing code below counts on this when it subtracts 1.
int RightOf(const QRect& R) { return R.x() + R.width(); }
int BottomOf(const QRect& R) { return R.y() + R.height(); }

// An axis-parallel line from (x1, y1) towards (x2, y2), the end point left out.
void LineTo(QPainter& P, int X1, int Y1, int X2, int Y2, TColor Colour) {
    const QColor C = RgbToQColor(Colour);
    if (Y1 == Y2) {
        // The start pixel is painted in either direction. From 4 to 10 this covers 4 to 9, from 10
        // to 4 it covers 5 to 10, hence the + 1 in the second case. Equal ends draw nothing.
        if (X2 > X1)
            P.fillRect(QRect(X1, Y1, X2 - X1, 1), C);
        else if (X2 < X1)
            P.fillRect(QRect(X2 + 1, Y1, X1 - X2, 1), C);
    } else if (X1 == X2) {
        if (Y2 > Y1)
            P.fillRect(QRect(X1, Y1, 1, Y2 - Y1), C);
        else
            P.fillRect(QRect(X1, Y2 + 1, 1, Y1 - Y2), C);
    }
}

// The three edges a cell draws itself: top, right, bottom (its left edge is the neighbour's
// right one). A cleared edge is skipped.
void CellLines(QPainter& P, const QRect& R, int Top, TColor Pen, bool ClearVertical, bool ClearHorizontal) {
    // Top is passed apart from R because a header cell's lines begin below its caption bands.
    const int Left = R.x(), Right = RightOf(R), Bottom = BottomOf(R);
    if (!ClearHorizontal)
        LineTo(P, Left, Top, Right - 1, Top, Pen);
    if (!ClearVertical)
        LineTo(P, Right - 1, Top, Right - 1, Bottom - 1, Pen);
    // Runs leftwards so that it includes the corner where the right edge stopped. In a cell from 0
    // to 10 it paints pixels 1 to 9.
    if (!ClearHorizontal)
        LineTo(P, Right - 1, Bottom - 1, Left, Bottom - 1, Pen);
}

// Text with its top-left corner at (x, top), clipped to clip.
void TextAt(QPainter& P, const QFont& Font, TColor Colour, int X, int Top, const QString& Text, const QRect& Clip) {
    if (Text.isEmpty() || Clip.isEmpty())
        return;
    P.setClipRect(Clip);
    P.setFont(Font);
    P.setPen(RgbToQColor(Colour));
    // drawText wants the baseline, so the font's ascent is added to the top position.
    P.drawText(QPoint(X, Top + QFontMetrics(Font, P.device()).ascent()), Text);
    // This switches clipping off altogether, so a clip set by the caller does not survive the
    // call.
    P.setClipping(false);
}

// Left and right keep a 2 pixel margin. For a cell at 100, 80 wide, and a text of 30, right gives
// 148, centre 125 and left 102. Any other flag counts as left.
int AlignedX(Qt::AlignmentFlag Align, const QRect& Cell, int TextWidth) {
    switch (Align) {
    case Qt::AlignRight:
        return RightOf(Cell) - TextWidth - 2;
    case Qt::AlignHCenter:
        return Cell.x() + (Cell.width() - TextWidth) / 2;
    default:
        return Cell.x() + 2;
    }
}

// A band text with a "|" shows only what follows its first "|".
QString ShownBandText(const QString& Text) {
    const qsizetype Bar = Text.indexOf(QLatin1Char('|'));
    return Bar < 0 ? Text : Text.mid(Bar + 1);
}

// Caption words filled greedily into lines no wider than width; a word wider than that
// stands alone on its line.
QStringList WrapCaption(const QString& Caption, const QFontMetrics& Fm, int Width) {
    QStringList Lines;
    QString Current;
    for (const QString& Word : Caption.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // A word that does not fit closes the current line and is tried once more on an empty one.
        // There it either fits or is too wide by itself and becomes its own line, so the loop ends
        // by the second pass.
        while (true) {
            const QString Candidate = (Current + QLatin1Char(' ') + Word).trimmed();
            if (Fm.horizontalAdvance(Candidate) <= Width) {
                Current = Candidate;
                break;
            }
            if (!Current.isEmpty()) {
                Lines << Current;
                Current.clear();
                continue;
            }
            Lines << Word;
            break;
        }
    }
    if (!Current.trimmed().isEmpty())
        Lines << Current.trimmed();
    return Lines;
}

} // namespace

// Works out the colours, font, text and alignment of a body cell without painting. Line and Column
// are dereferenced unchecked, so the caller must pass real ones. Later steps override earlier
// ones: column style, line colours, font flags, then the format handler.
void TVokCellPainter::Appearance(TFontVokCuloriColoana& Font, TColor& PenColor, TColor& BkColor,
                                 TVokVirtualGridLine* Line, TVokVirtualGridColumn* Column, QString& Text,
                                 Qt::AlignmentFlag& Align, TVokGridDrawState State, bool RaiseFormat) const {
    const TVokCuloriColoana* Style = &Column->Stil(1);
    // Takes the nearest active style at or below the line's number, with style 1 as the fallback
    // whether active or not. A line of style 4 in a column where only style 2 is active gets style
    // 2.
    for (int N = Line->Stil(); N >= 2; --N) {
        if (Column->Stil(N).Activ()) {
            Style = &Column->Stil(N);
            break;
        }
    }
    PenColor = clWindowText;
    const bool Selected = State.testFlag(gdSelected);
    if (Selected) {
        BkColor = Style->CuloareBackgroundSelectat();
        Font = Style->FontSelectat();
    } else {
        BkColor = Style->CuloareBackgroundNormal();
        Font = Style->FontNormal();
        // clNone means that the line has no colour of its own. Line colours count only for
        // unselected cells; a selected one keeps its style's pair.
        if (!(Line->CuloareBackground == clNone))
            BkColor = Line->CuloareBackground;
        if (!(Line->CuloareFont == clNone))
            Font.Color = Line->CuloareFont;
    }
    static constexpr int Sizes[] = {6, 8, 10, 11};
    // Bits are applied from low to high, so the higher one wins a conflict: bits 0 and 1 together
    // give a font that is not bold. Bits 4 to 7 pick from Sizes, so flags 0x21 mean bold at size
    // 8. This also applies to selected cells.
    for (int Bit = 0; Bit < 8; ++Bit) {
        if (!(Line->FlagsFont & (1u << Bit)))
            continue;
        switch (Bit) {
        case 0:
            Font.Bold = true;
            break;
        case 1:
            Font.Bold = false;
            break;
        case 2:
            Font.Italic = true;
            break;
        case 3:
            Font.Italic = false;
            break;
        default:
            Font.Size = Sizes[Bit - 4];
            break;
        }
    }
    Text = Column->CellText(Line);
    Align = Style->Aliniere();
    if (RaiseFormat && Grid_.OnFormatCell)
        Grid_.OnFormatCell(Line, Column->Index(), BkColor, Font);
}

void TVokCellPainter::DrawCell(QPainter& P, int ACol, int ARow, const QRect& ARect, TVokGridDrawState AState) const {
    // Row 0 is the header, so body row N shows item N - 1 of the lines.
    if (ARow == 0)
        DrawHeaderCell(P, ACol, ARect);
    else
        DrawBodyCell(P, ACol, ARow, ARect, AState);
}

void TVokCellPainter::DrawBodyCell(QPainter& P, int ACol, int ARow, const QRect& R, TVokGridDrawState State) const {
    const TVokVirtualGridColumns& Coloane = Grid_.Coloane();
    const TVokVirtualGridList& Linii = Grid_.Linii();
    const TVokGridOptions Optiuni = Grid_.Optiuni();
    TFontVokCuloriColoana Font;
    TColor Pen = clWindowText;
    TColor Background = clWindow;
    QString Text;
    Qt::AlignmentFlag Align = Qt::AlignLeft;
    TVokVirtualGridLine* Line = nullptr;
    // A cell beyond the last column or line keeps the defaults above and is drawn empty, with Line
    // left null.
    if (ACol < Coloane.Count() && ARow <= Linii.Count()) {
        Line = Linii.Items(ARow - 1);
        Appearance(Font, Pen, Background, Line, Coloane.Items(ACol), Text, Align, State, false);
    }
    const bool Selected = State.testFlag(gdSelected);
    // Appearance was called with RaiseFormat false so that the handler runs here, once, and only
    // for an unselected cell.
    if (!Selected && Line && Grid_.OnFormatCell)
        Grid_.OnFormatCell(Line, ACol, Background, Font);
    // Follows the handler so that the hover colour starts from the handler's background.
    if (!Selected)
        Background = Grid_.HoverColor(ACol, ARow, Background);
    // Comes last because the highlight of the current row has to win over style, handler and
    // hover.
    if (Optiuni.testFlag(goSelectezLinia) && ARow == Grid_.Row()) {
        Background = clHighlight;
        Font.Color = clHighlightText;
    }

    P.fillRect(R, RgbToQColor(Background));
    // The last fixed column carries a shadow over its five rightmost pixels, blending from the
    // background towards the pen. In a cell from 0 to 100 these are 95 to 99. CellLines then draws
    // over the last one, unless vertical lines are off.
    if (ACol == Grid_.FixedCols() - 1) {
        const std::vector<TColor> S = ColorGradient(Background, Pen, ShadowSteps);
        for (int I = 0; I <= ShadowSteps; ++I) {
            const int X = RightOf(R) - 5 + I;
            LineTo(P, X, R.y(), X, BottomOf(R) - 1, S[static_cast<size_t>(I)]);
        }
    }
    // Cells outside the fixed columns get the button shadow colour for their lines; fixed ones
    // keep the window text colour.
    if (ACol >= Grid_.FixedCols() && Pen == clWindowText)
        Pen = clBtnShadow;
    CellLines(P, R, R.y(), Pen, Optiuni.testFlag(goNuAfisezLiniiVerticale),
              Optiuni.testFlag(goNuAfisezLiniiOrizontale));

    if (Text.isEmpty())
        return;
    const QFont Qfont = Font.ToQFont();
    const QFontMetrics Fm(Qfont, P.device());
    // The 4 pixels taken off are the two side margins, matching AlignedX and the clip below. The
    // text is measured again afterwards because it may have changed.
    Text = SumaIncadrata(Text, R.width() - 4, [&Fm](const QString& T) { return Fm.horizontalAdvance(T); });
    const int Y = R.y() + (R.height() - Fm.height()) / 2;
    const int X = AlignedX(Align, R, Fm.horizontalAdvance(Text));
    TextAt(P, Qfont, Font.Color, X, Y, Text, R.adjusted(2, 1, -2, -1));
}

void TVokCellPainter::DrawHeaderCell(QPainter& P, int ACol, const QRect& R) const {
    const TVokVirtualGridColumns& Coloane = Grid_.Coloane();
    const bool IsColumn = ACol < Coloane.Count();
    const TVokVirtualGridColumn* Column = IsColumn ? Coloane.Items(ACol) : nullptr;
    QString Caption;
    TColor Background = HeaderBackground;
    Qt::AlignmentFlag Align = Qt::AlignLeft;
    TFontVokCuloriColoana CaptionFont;
    if (Column) {
        Caption = Column->NumeColoana();
        Background = Column->CuloareHeader();
        Align = Column->AliniereTextInHeader();
        CaptionFont = Column->Stil(1).FontNormal();
        // Captions are two sizes smaller than the column's body font but not below 8: 12 becomes
        // 10, while 9 would become 7 and is raised to 8.
        CaptionFont.Size -= 2;
    }
    CaptionFont.Size = std::max(CaptionFont.Size, 8);

    P.fillRect(R, RgbToQColor(Background));
    TColor Pen = clWindowText;
    TColor ShadowBase = Background;
    int Top = R.y();
    const int Left = R.x(), Right = RightOf(R), Bottom = BottomOf(R);

    // Caption bands: a run of neighbouring columns with the same band text shares one caption,
    // centred over the run; each column draws its own part of it.
    auto Band = [&](int N) {
        // Runs are matched on the whole text, including what precedes the bar. Two neighbours that
        // show the same words after different prefixes therefore stay separate bands.
        const QString Whole = Column->Umbrela(N);
        const QString Shown = ShownBandText(Whole);
        if (Shown.isEmpty())
            return false;
        int First = ACol, Last = ACol;
        while (First > 0 && Coloane.Items(First - 1)->Umbrela(N) == Whole)
            --First;
        while (Last < Coloane.Count() - 1 && Coloane.Items(Last + 1)->Umbrela(N) == Whole)
            ++Last;
        // Font and colour come from the run's first column, so each cell of the run computes the
        // same band height and the parts line up.
        const TVokVirtualGridColumn* Head = Coloane.Items(First);
        const QFont BandFont = Head->FontUmbrela(N).ToQFont();
        const TColor BandColour = Head->CuloareUmbrela(N);
        // The shadow at the cell's bottom then starts from the band's colour; a second band with a
        // colour replaces the first one's.
        if (!(BandColour == clNone))
            ShadowBase = BandColour;
        const QFontMetrics Fm(BandFont, P.device());
        const int H = Fm.height();
        const QRect FirstRect = Grid_.CellRect(First, 0);
        const QRect LastRect = Grid_.CellRect(Last, 0);
        const int RunLeft = FirstRect.x();
        const int RunRight = RightOf(LastRect);
        // The position is computed for the whole run, and the clip to R leaves each cell its own
        // slice. A run from 100 to 300 with a text of 60 starts at 170 in each of its cells.
        const int X = RunLeft + (RunRight - RunLeft - Fm.horizontalAdvance(Shown)) / 2;
        if (!(BandColour == clNone))
            P.fillRect(QRect(Left, Top, Right - Left, H), RgbToQColor(BandColour));
        TextAt(P, BandFont, Head->FontUmbrela(N).Color, X, Top, Shown, R);
        LineTo(P, Left, Top, Right - 1, Top, clWindowText);
        // Only the grid's first column needs a left edge; elsewhere the neighbour's right edge
        // serves. The right edge is drawn just at the run's end, which keeps the band undivided.
        if (ACol == First && ACol == 0)
            LineTo(P, Left, Top, Left, Top + H, clWindowText);
        if (ACol == Last)
            LineTo(P, Right - 1, Top, Right - 1, Top + H, clWindowText);
        // Moves the second band, the cell lines and the caption below this band.
        Top += H;
        return true;
    };
    // The second band is tried only when the first was drawn, so a text at level 2 alone does not
    // show. The Column test is needed because Band dereferences it.
    if (Column && Band(1))
        Band(2);

    const std::vector<TColor> S = ColorGradient(ShadowBase, Pen, ShadowSteps);
    const int FixedCols = Grid_.FixedCols();
    if (ACol >= FixedCols) {
        // Outside the fixed columns the shadow lies along the bottom only, in five rows, and the
        // cell's lines then take its last shade.
        for (int I = 0; I <= ShadowSteps; ++I) {
            const int Y = Bottom - 5 + I;
            LineTo(P, Left, Y, Right - 1, Y, S[static_cast<size_t>(I)]);
        }
        Pen = S[ShadowSteps];
    } else if (ACol == FixedCols - 1) {
        // The last fixed column gets a shadow at its bottom right corner, made of nested right
        // angles that each start one pixel further in. With Right 100 and Bottom 20 they start at
        // (95, 15) up to (99, 19); the last has no length, and CellLines draws that edge in the
        // same shade.
        for (int I = 0; I <= ShadowSteps; ++I) {
            const int X = Right - 5 + I, Y = Bottom - 5 + I;
            LineTo(P, X, Y, Right - 1, Y, S[static_cast<size_t>(I)]);
            LineTo(P, X, Y, X, Bottom - 1, S[static_cast<size_t>(I)]);
        }
        Pen = S[ShadowSteps];
    }
    // The header keeps its vertical lines whatever the options say, and column 0 keeps its
    // horizontal ones too.
    CellLines(P, R, Top, Pen, false, Grid_.Optiuni().testFlag(goNuAfisezLiniiOrizontale) && ACol != 0);

    // This QRect constructor includes both corner points, hence the extra 1 taken off. For a cell
    // from 0 to 100 the usable pixels are 3 to 96.
    const QRect Usable(QPoint(Left + 3, Top + 1), QPoint(Right - 3 - 1, Bottom - 1 - 1));
    const QFont Qfont = CaptionFont.ToQFont();
    const QFontMetrics Fm(Qfont, P.device());
    const QStringList Lines = WrapCaption(Caption, Fm, Usable.width() - 1);
    const int H = Fm.height();
    // Centres the block of lines below the bands: with Top 0, Bottom 40 and two lines of 14, they
    // start at 6 and 20. A block that is too tall starts above Top, and the clip cuts what sticks
    // out.
    const int Y0 = Top + (Bottom - Top - static_cast<int>(Lines.size()) * H) / 2;
    for (int K = 0; K < Lines.size(); ++K) {
        const int Y = Y0 + K * H;
        const int X = AlignedX(Align, R, Fm.horizontalAdvance(Lines[K]));
        const QRect Clip = Usable.intersected(QRect(Usable.x(), Y, Usable.width(), H));
        TextAt(P, Qfont, CaptionFont.Color, X, Y, Lines[K], Clip);
    }
}

} // namespace kpv
