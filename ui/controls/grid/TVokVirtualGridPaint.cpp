// Painting of the virtual grid: every pixel of a cell is drawn here (the core fills nothing).
// Lines follow the classic pen rule of drawing up to, not including, their end point.
#include "ui/controls/grid/TVokVirtualGrid.h"
#include "ui/controls/grid/VokSumaIncadrata.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStringList>

#include <algorithm>

namespace kpv::controls {
namespace {

constexpr TColor kHeaderBackground{0xDCFAF3};
// The gradient is indexed from 0 to kShadowSteps inclusive, hence one line more than steps.
constexpr int kShadowSteps = 4; // five shadow lines

QColor RgbToQColor(TColor c) { return QColor(c.Red(), c.Green(), c.Blue()); }

// Exclusive edges, unlike QRect::right() and bottom(): x 10 and width 50 give 60 here, where
// right() gives 59.
int RightOf(const QRect& r) { return r.x() + r.width(); }
int BottomOf(const QRect& r) { return r.y() + r.height(); }

// An axis-parallel line from (x1, y1) towards (x2, y2), the end point left out.
void LineTo(QPainter& p, int x1, int y1, int x2, int y2, TColor colour) {
    const QColor c = RgbToQColor(colour);
    // A zero-length line lands here and draws nothing. Backwards, the start pixel is still the one
    // kept: from x 10 to 4 fills pixels 5 to 10.
    if (y1 == y2) {
        if (x2 > x1) p.fillRect(QRect(x1, y1, x2 - x1, 1), c);
        else if (x2 < x1) p.fillRect(QRect(x2 + 1, y1, x1 - x2, 1), c);
    } else if (x1 == x2) {
        if (y2 > y1) p.fillRect(QRect(x1, y1, 1, y2 - y1), c);
        else p.fillRect(QRect(x1, y2 + 1, 1, y1 - y2), c);
    }
}

// The three edges a cell draws itself: top, right, bottom (its left edge is the neighbour's
// right one). A cleared edge is skipped.
void CellLines(QPainter& p, const QRect& r, int top, TColor pen, bool clearVertical, bool clearHorizontal) {
    // The three lines chain without overlapping. For left 0 and right 10 the top covers pixels 0
    // to 8, the right edge is column 9, and the bottom runs back from 9 to 1. The separate top
    // lets a header cell start its frame below the bands.
    const int left = r.x(), right = RightOf(r), bottom = BottomOf(r);
    if (!clearHorizontal) LineTo(p, left, top, right - 1, top, pen);
    if (!clearVertical) LineTo(p, right - 1, top, right - 1, bottom - 1, pen);
    if (!clearHorizontal) LineTo(p, right - 1, bottom - 1, left, bottom - 1, pen);
}

// Text with its top-left corner at (x, top), clipped to clip.
void TextAt(QPainter& p, const QFont& font, TColor colour, int x, int top, const QString& text, const QRect& clip) {
    if (text.isEmpty() || clip.isEmpty()) return;
    p.setClipRect(clip);
    p.setFont(font);
    p.setPen(RgbToQColor(colour));
    // drawText places the baseline, so the ascent turns the top edge into one.
    p.drawText(QPoint(x, top + QFontMetrics(font, p.device()).ascent()), text);
    // The painter is shared by all cells; a clip left on would cut the next one.
    p.setClipping(false);
}

// For a cell at x 0 of width 100 and a text of 30, right gives 68, centre 35 and left 2.
int AlignedX(Qt::AlignmentFlag align, const QRect& cell, int textWidth) {
    switch (align) {
    case Qt::AlignRight: return RightOf(cell) - textWidth - 2;
    case Qt::AlignHCenter: return cell.x() + (cell.width() - textWidth) / 2;
    default: return cell.x() + 2;
    }
}

// A band text with a "|" shows only what follows its first "|".
QString ShownBandText(const QString& text) {
    // "A|B|C" shows "B|C"; "A|" shows nothing, which the header treats as no band.
    const qsizetype bar = text.indexOf(QLatin1Char('|'));
    return bar < 0 ? text : text.mid(bar + 1);
}

// Caption words filled greedily into lines no wider than width; a word wider than that
// stands alone on its line.
QStringList WrapCaption(const QString& caption, const QFontMetrics& fm, int width) {
    QStringList lines;
    QString current;
    for (const QString& word : caption.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // Runs at most twice per word: if the word does not fit behind the current line, that line
        // is closed and the word tried again alone. If it is still too wide, it becomes its own
        // line and current stays empty for the next word.
        while (true) {
            const QString candidate = (current + QLatin1Char(' ') + word).trimmed();
            if (fm.horizontalAdvance(candidate) <= width) {
                current = candidate;
                break;
            }
            if (!current.isEmpty()) {
                lines << current;
                current.clear();
                continue;
            }
            lines << word;
            break;
        }
    }
    if (!current.trimmed().isEmpty()) lines << current.trimmed();
    return lines;
}

} // namespace

void TVokVirtualGrid::CellAppearance(TFontVokCuloriColoana& Font, TColor& PenColor, TColor& BkColor,
                                     TVokVirtualGridLine* Line, TVokVirtualGridColumn* Column, QString& Text,
                                     Qt::AlignmentFlag& Align, TVokGridDrawState State, bool RaiseFormat) {
    // Takes the nearest active style at or below the line's number: for style 5 with only 2 and 4
    // active, 4 is used. Style 1 is the fallback even when it is inactive.
    const TVokCuloriColoana* style = &Column->Stil(1);
    for (int n = Line->Stil(); n >= 2; --n) {
        if (Column->Stil(n).Activ()) {
            style = &Column->Stil(n);
            break;
        }
    }
    PenColor = clWindowText;
    const bool selected = State.testFlag(gdSelected);
    if (selected) {
        BkColor = style->CuloareBackgroundSelectat();
        Font = style->FontSelectat();
    } else {
        BkColor = style->CuloareBackgroundNormal();
        Font = style->FontNormal();
        // The line's own colours beat the style's, but only here, so a selected cell keeps the
        // selection colours.
        if (!(Line->CuloareBackground == clNone)) BkColor = Line->CuloareBackground;
        if (!(Line->CuloareFont == clNone)) Font.Color = Line->CuloareFont;
    }
    static constexpr int kSizes[] = {6, 8, 10, 11};
    // Applied to selected cells too, in rising bit order, so the higher bit wins: bits 0 and 1
    // together end as not bold, bits 4 and 5 together as size 8.
    for (int bit = 0; bit < 8; ++bit) {
        if (!(Line->FlagsFont & (1u << bit))) continue;
        switch (bit) {
        case 0: Font.Bold = true; break;
        case 1: Font.Bold = false; break;
        case 2: Font.Italic = true; break;
        case 3: Font.Italic = false; break;
        default: Font.Size = kSizes[bit - 4]; break;
        }
    }
    Text = Column->CellText(Line);
    Align = style->Aliniere();
    // DrawBodyCell passes false and raises the event itself, because it leaves selected cells out.
    if (RaiseFormat && OnFormatCell) OnFormatCell(Line, Column->Index(), BkColor, Font);
}

void TVokVirtualGrid::DrawCell(int ACol, int ARow, const QRect& ARect, TVokGridDrawState AState) {
    QPainter& p = *Canvas();
    if (ARow == 0)
        DrawHeaderCell(p, ACol, ARect);
    else
        DrawBodyCell(p, ACol, ARow, ARect, AState);
}

void TVokVirtualGrid::DrawBodyCell(QPainter& p, int ACol, int ARow, const QRect& R, TVokGridDrawState State) {
    TFontVokCuloriColoana font;
    TColor pen = clWindowText;
    TColor background = clWindow;
    QString text;
    Qt::AlignmentFlag align = Qt::AlignLeft;
    TVokVirtualGridLine* line = nullptr;
    // Row 0 is the header, so body row n shows line n - 1. A cell outside the columns or lines
    // keeps the defaults above and is painted blank.
    if (ACol < Coloane_.Count() && ARow <= Linii_.Count()) {
        line = Linii_.Items(ARow - 1);
        CellAppearance(font, pen, background, line, Coloane_.Items(ACol), text, align, State, false);
    }
    const bool selected = State.testFlag(gdSelected);
    if (!selected && line && OnFormatCell) OnFormatCell(line, ACol, background, font);
    // After the handler, so that the hover colour is derived from the background the handler
    // chose.
    if (!selected) background = HoverColor(ACol, ARow, background);
    // Overrides everything decided so far, handler included, for the whole current row; only the
    // font's face, size and style remain.
    if (Optiuni_.testFlag(goSelectezLinia) && ARow == Row()) {
        background = clHighlight;
        font.Color = clHighlightText;
    }

    p.fillRect(R, RgbToQColor(background));
    // The last fixed column carries a shadow of five vertical lines on its right side, from right
    // - 5 to right - 1.
    if (ACol == FixedCols() - 1) {
        const std::vector<TColor> s = ColorGradient(background, pen, kShadowSteps);
        for (int i = 0; i <= kShadowSteps; ++i) {
            const int x = RightOf(R) - 5 + i;
            LineTo(p, x, R.y(), x, BottomOf(R) - 1, s[static_cast<size_t>(i)]);
        }
    }
    // Must follow the shadow, whose gradient needs the original pen. Only scrolling columns get
    // the softer frame.
    if (ACol >= FixedCols() && pen == clWindowText) pen = clBtnShadow;
    CellLines(p, R, R.y(), pen, Optiuni_.testFlag(goNuAfisezLiniiVerticale),
              Optiuni_.testFlag(goNuAfisezLiniiOrizontale));

    if (text.isEmpty()) return;
    const QFont qfont = font.ToQFont();
    const QFontMetrics fm(qfont, p.device());
    // The width passed is the cell less 2 pixels on each side, the same margin the clip below
    // leaves, and it is measured in the font used for drawing.
    text = SumaIncadrata(text, R.width() - 4, [&fm](const QString& t) { return fm.horizontalAdvance(t); });
    const int y = R.y() + (R.height() - fm.height()) / 2;
    const int x = AlignedX(align, R, fm.horizontalAdvance(text));
    TextAt(p, qfont, font.Color, x, y, text, R.adjusted(2, 1, -2, -1));
}

void TVokVirtualGrid::DrawHeaderCell(QPainter& p, int ACol, const QRect& R) {
    const bool isColumn = ACol < Coloane_.Count();
    const TVokVirtualGridColumn* column = isColumn ? Coloane_.Items(ACol) : nullptr;
    QString caption;
    TColor background = kHeaderBackground;
    Qt::AlignmentFlag align = Qt::AlignLeft;
    TFontVokCuloriColoana captionFont;
    if (column) {
        caption = column->NumeColoana();
        background = column->CuloareHeader();
        align = column->AliniereTextInHeader();
        captionFont = column->Stil(1).FontNormal();
        captionFont.Size -= 2;
    }
    // A font of 12 points gives a caption of 10; one of 9 would give 7 and is raised to 8.
    captionFont.Size = std::max(captionFont.Size, 8);

    p.fillRect(R, RgbToQColor(background));
    TColor pen = clWindowText;
    TColor shadowBase = background;
    // Each band moves top down by its height; the frame and the caption use only what is left
    // below it.
    int top = R.y();
    const int left = R.x(), right = RightOf(R), bottom = BottomOf(R);

    // Caption bands: a run of neighbouring columns with the same band text shares one caption,
    // centred over the run; each column draws its own part of it.
    auto band = [&](int n) {
        const QString whole = column->Umbrela(n);
        const QString shown = ShownBandText(whole);
        if (shown.isEmpty()) return false;
        // Runs compare the whole text, not the shown part: "1|Total" and "2|Total" look alike but
        // stay separate bands.
        int first = ACol, last = ACol;
        while (first > 0 && Coloane_.Items(first - 1)->Umbrela(n) == whole) --first;
        while (last < Coloane_.Count() - 1 && Coloane_.Items(last + 1)->Umbrela(n) == whole) ++last;
        // Font and colour come from the first column of the run, so the parts drawn by different
        // cells match.
        const TVokVirtualGridColumn* head = Coloane_.Items(first);
        const QFont bandFont = head->FontUmbrela(n).ToQFont();
        const TColor bandColour = head->CuloareUmbrela(n);
        if (!(bandColour == clNone)) shadowBase = bandColour;
        const QFontMetrics fm(bandFont, p.device());
        const int h = fm.height();
        const QRect firstRect = CellRect(first, 0);
        const QRect lastRect = CellRect(last, 0);
        const int runLeft = firstRect.x();
        const int runRight = RightOf(lastRect);
        // Centred over the run, not this cell: a run from 100 to 300 with a text of 60 starts at
        // 170. Each cell draws the full text there and its clip keeps its own slice.
        const int x = runLeft + (runRight - runLeft - fm.horizontalAdvance(shown)) / 2;
        if (!(bandColour == clNone)) p.fillRect(QRect(left, top, right - left, h), RgbToQColor(bandColour));
        TextAt(p, bandFont, head->FontUmbrela(n).Color, x, top, shown, R);
        LineTo(p, left, top, right - 1, top, clWindowText);
        // Only the outer ends of a run get vertical lines, so no divider cuts the shared caption.
        // The left one is needed just for column 0, as elsewhere the neighbour's right edge
        // serves.
        if (ACol == first && ACol == 0) LineTo(p, left, top, left, top + h, clWindowText);
        if (ACol == last) LineTo(p, right - 1, top, right - 1, top + h, clWindowText);
        top += h;
        return true;
    };
    // Band 2 is drawn only when band 1 has something to show.
    if (column && band(1)) band(2);

    const std::vector<TColor> s = ColorGradient(shadowBase, pen, kShadowSteps);
    if (ACol >= FixedCols()) {
        // Scrolling columns have the shadow along the bottom edge only.
        for (int i = 0; i <= kShadowSteps; ++i) {
            const int y = bottom - 5 + i;
            LineTo(p, left, y, right - 1, y, s[static_cast<size_t>(i)]);
        }
        pen = s[kShadowSteps];
    } else if (ACol == FixedCols() - 1) {
        // Each step draws a corner shape from (x, y) to the right and downwards, one pixel further
        // in each time. Fixed columns before the last one get no shadow.
        for (int i = 0; i <= kShadowSteps; ++i) {
            const int x = right - 5 + i, y = bottom - 5 + i;
            LineTo(p, x, y, right - 1, y, s[static_cast<size_t>(i)]);
            LineTo(p, x, y, x, bottom - 1, s[static_cast<size_t>(i)]);
        }
        pen = s[kShadowSteps];
    }
    // Vertical lines are drawn here whatever the options say, and column 0 keeps its horizontal
    // ones too.
    CellLines(p, R, top, pen, false, Optiuni_.testFlag(goNuAfisezLiniiOrizontale) && ACol != 0);

    // This constructor takes the last pixel inside the rectangle, hence the extra - 1: left 0 and
    // right 100 give pixels 3 to 96.
    const QRect usable(QPoint(left + 3, top + 1), QPoint(right - 3 - 1, bottom - 1 - 1));
    const QFont qfont = captionFont.ToQFont();
    const QFontMetrics fm(qfont, p.device());
    const QStringList lines = WrapCaption(caption, fm, usable.width() - 1);
    const int h = fm.height();
    // Centres the block of lines: two of height 14 in 40 pixels start 6 below top. Three in 30
    // start 6 above it, and the clip cuts off what sticks out.
    const int y0 = top + (bottom - top - static_cast<int>(lines.size()) * h) / 2;
    for (int k = 0; k < lines.size(); ++k) {
        const int y = y0 + k * h;
        const int x = AlignedX(align, R, fm.horizontalAdvance(lines[k]));
        const QRect clip = usable.intersected(QRect(usable.x(), y, usable.width(), h));
        TextAt(p, qfont, captionFont.Color, x, y, lines[k], clip);
    }
}

} // namespace kpv::controls
