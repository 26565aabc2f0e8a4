/*
 * Turns the column and line lists into the base grid's counts and sizes, and routes keys, mouse
 * moves and ticks to the editor helper and the hover list. Changes to the layout go through
 * BeginUpdate and EndUpdate, and UpdateLayout runs when the outermost pair closes. Mouse moves add
 * cells to the hover list, and the tick thread's events come back through event() to fade them, so
 * that list is touched on the main thread alone. Painting reads the hover list through HoverColor
 * and leaves the cell's look to a painter object.
 */
#include "ui/controls/grid/TVokVirtualGrid.h"
#include "core/servicii/TServicii.h"
#include "ui/controls/grid/TVokCellPainter.h"
#include "ui/controls/grid/TVokGridEditing.h"
#include "ui/controls/grid/TVokTickTackThread.h"
#include "ui/controls/grid/VokEventGuard.h"
#include "ui/controls/grid/VokKeys.h"
#include "ui/controls/grid/VokMessages.h"
#include "ui/util/LargeFontScaler.h"

#include <QCoreApplication>
#include <QCursor>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QToolTip>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace kpv {

namespace {

struct TTiparireGrila final : TServicii::TParte {
    std::function<void(TVokVirtualGrid& Grid)> Tipareste;
};

} // namespace

// Returned by reference, so the print procedure is installed by assigning to the result.
std::function<void(TVokVirtualGrid& Grid)>& GridPrintHook() { return Servicii().Parte<TTiparireGrila>().Tipareste; }

namespace {
constexpr int DefaultHeaderHeight = 48;
constexpr int FullIntensity = 10;
// A cell the mouse has left goes 10, 8, 6, 4, 2, 0, so it fades out in five ticks, about half a
// second at the default pace.
constexpr int FadeStep = 2;
} // namespace

TVokVirtualGrid::TVokVirtualGrid(QWidget* Parent)
    : TVokCustomDrawGrid(Parent), Editing_(std::make_unique<TVokGridEditing>(*this)) {
    SetOptions(goColSizing);
    SetDefaultDrawing(false);
    // UpdateLayout writes heights from row 1 down, so the header height has to be set here and
    // then survives later layouts.
    SetRowHeights(0, DefaultHeaderHeight);
    UpdateLayout();
}

TVokVirtualGrid::~TVokVirtualGrid() {
    // Set before the lists are emptied, so that an UpdateLayout reached meanwhile stops before it
    // sizes the grid from them.
    Destroying_ = true;
    Tick_.reset(); // joins: nothing is posted to this grid from here on
    Hover_.clear();
    Coloane_.Clear();
    Linii_.Clear();
}

// ---- layout -----------------------------------------------------------------------------

void TVokVirtualGrid::SetColoane(const TVokVirtualGridColumns& Value) { Coloane_.Assign(Value); }

// Gives -1 when the grid has no row or no column, and so no header to measure.
int TVokVirtualGrid::HeaderHeight() const { return RowCount() < 1 || ColCount() < 1 ? -1 : RowHeights(0); }

void TVokVirtualGrid::SetHeaderHeight(int Value) {
    if (RowCount() < 1 || ColCount() < 1)
        return;
    SetRowHeights(0, Value);
}

void TVokVirtualGrid::SetNrColoaneFixe(int Value) {
    // The pair lays out at once when no update is open, and otherwise leaves it to the outer
    // EndUpdate.
    BeginUpdate();
    NrColoaneFixe_ = Value;
    EndUpdate();
}

void TVokVirtualGrid::SetOptiuni(TVokGridOptions Value) { Optiuni_ = Value; }

void TVokVirtualGrid::BeginUpdate() { ++UpdateCount_; }

void TVokVirtualGrid::EndUpdate() {
    // Checked before the decrement, so a call that throws leaves the counter at 0 and later pairs
    // still balance.
    if (UpdateCount_ == 0)
        throw std::runtime_error("EndUpdate fara BeginUpdate");
    if (--UpdateCount_ == 0)
        UpdateLayout();
}

void TVokVirtualGrid::UpdateLayout() {
    // Setting the fixed counts puts the focus back on the first cell; a new layout keeps
    // the focused cell and the view where the user or the owner left them, when they are
    // still in the grid.
    const int C = Col(), R = Row(), Left = LeftCol(), Top = TopRow();
    // Fixed counts go to 0 first and are set last, so no step asks for a fixed count at or
    // above a count.
    SetFixedRows(0);
    SetFixedCols(0);
    if (Destroying_)
        return;
    // At least one column remains even without definitions, and one row is added for the header:
    // no columns and three lines give a grid of 1 by 4.
    SetColCount(std::max(1, Coloane_.Count()));
    SetRowCount(Linii_.Count() + 1);
    for (int I = 0; I < Coloane_.Count(); ++I)
        SetColWidths(I, ScaleSize(Coloane_.Items(I)->Width()));
    for (int I = 0; I < Linii_.Count(); ++I) {
        // A line height of 0 means the grid's default; either one is scaled.
        const int Own = Linii_.Items(I)->Inaltime;
        SetRowHeights(I + 1, ScaleSize(Own != 0 ? Own : DefaultRowHeight()));
    }
    // Without lines the header is the only row, and fixing it would leave no row to scroll.
    if (RowCount() > 1)
        SetFixedRows(1);
    // A wanted count that does not leave a scrollable column falls back to 1, not to the nearest
    // that fits: 3 wanted with 3 columns gives 1, and a single column gives 0.
    if (NrColoaneFixe_ < ColCount())
        SetFixedCols(NrColoaneFixe_);
    else
        SetFixedCols(ColCount() > 1 ? 1 : 0);
    // The position read at the top is restored only if it is still a body cell under the new fixed
    // counts.
    if (C >= FixedCols() && C < ColCount() && R >= FixedRows() && R < RowCount()) {
        SetLeftCol(Left);
        SetTopRow(Top);
        MoveCurrent(C, R, true, false);
    }
    InvalidateGrid();
}

void TVokVirtualGrid::ColumnsChanged() {
    BeginUpdate();
    EndUpdate();
    // UpdateLayout does not look at the update counter, so this queued layout runs when the event
    // is served even if an update is still open.
    QCoreApplication::postEvent(this, new QEvent(WmVokUpdateLayout));
}

bool TVokVirtualGrid::event(QEvent* Event) {
    if (Event->type() == WmVokUpdateLayout) {
        // Qt does not support exceptions leaving an event handler, so the work runs inside the
        // guard.
        VokRunGuarded([&] { UpdateLayout(); });
        return true;
    }
    if (Event->type() == WmVokTickTack) {
        VokRunGuarded([&] { WMTickTack(); });
        return true;
    }
    return TVokCustomDrawGrid::event(Event);
}

bool TVokVirtualGrid::viewportEvent(QEvent* Event) {
    if (Event->type() != QEvent::ToolTip)
        return TVokCustomDrawGrid::viewportEvent(Event);
    const auto* Help = static_cast<QHelpEvent*>(Event);
    int C = -1, R = -1;
    MouseToCell(Help->pos().x(), Help->pos().y(), C, R);
    QString Text;
    VokRunGuarded([&] {
        // Row r shows line r - 1, so with three lines rows 1 to 3 pass, and the header and places
        // outside the cells give no text.
        if (R < 1 || R > Linii_.Count() || C < 0 || C >= Coloane_.Count())
            return;
        TFontVokCuloriColoana Font;
        TColor Pen = clWindowText, Background = clWindow;
        Qt::AlignmentFlag Align = Qt::AlignLeft;
        CellAppearance(Font, Pen, Background, Linii_.Items(R - 1), Coloane_.Items(C), Text, Align, TVokGridDrawState(),
                       false);
        // Four pixels of the cell are not counted as room for text: in a cell 100 wide, a text of
        // 96 gets no tooltip and one of 97 does.
        if (QFontMetrics(Font.ToQFont(), viewport()).horizontalAdvance(Text) <= CellRect(C, R).width() - 4)
            Text.clear();
    });
    if (Text.isEmpty()) {
        QToolTip::hideText();
        Event->ignore();
    } else {
        QToolTip::showText(Help->globalPos(), Text, viewport(), CellRect(C, R));
    }
    return true;
}

// ---- values -----------------------------------------------------------------------------

bool TVokVirtualGrid::GetCellValue(TVokVirtualGridLine* Line, int Coloana, TVokValoareDate& V) {
    if (!OnGetCellValue)
        return false;
    OnGetCellValue(Line, Coloana, V);
    return true;
}

void TVokVirtualGrid::SetCellValue(TVokVirtualGridLine* Line, int Coloana, const TVokValoareDate& V) {
    if (OnSetCellValue)
        OnSetCellValue(Line, Coloana, V);
}

void TVokVirtualGrid::Print() {
    if (GridPrintHook())
        GridPrintHook()(*this);
}

// ---- focus, keys and hover --------------------------------------------------------------

void TVokVirtualGrid::MoveCurrent(int ACol, int ARow, bool MoveAnchor, bool Show) {
    if (!Optiuni_.testFlag(goSelectezLinia)) {
        TVokCustomDrawGrid::MoveCurrent(ACol, ARow, MoveAnchor, Show);
        return;
    }
    // With whole-line focus the highlight spans the row, so both the old and the new row are
    // repainted across every column. A move within one row needs nothing beyond the base's work.
    const int OldRow = Row();
    TVokCustomDrawGrid::MoveCurrent(ACol, ARow, MoveAnchor, Show);
    if (Row() == OldRow)
        return;
    for (int K = 0; K < ColCount(); ++K) {
        InvalidateCell(K, OldRow);
        InvalidateCell(K, Row());
    }
}

void TVokVirtualGrid::KeyDown(int& Key, Qt::KeyboardModifiers Shift, const QString& Text) {
    // Enter that opens no editor is the window's: a dialog's default button takes it.
    if (Key == vk::Return)
        LasaTastaFerestrei_ = true;
    if (Key == vk::Return && Row() > 0 && Col() >= FixedCols()) {
        // The flag is cleared only if an editor did open; the empty text tells the editor that
        // Enter started it.
        LasaTastaFerestrei_ = !Editing_->OpenFocused(QString());
        return;
    }
    // The main keyboard's minus starts a negative amount as the keypad's does.
    const bool Typed = (Key >= vk::Numpad0 && Key <= vk::F1 + 10) || (Key >= 'A' && Key <= 'Z') ||
                       (Key >= '0' && Key <= '9') || Key == vk::OemMinus;
    if (Typed && Row() > 0 && Linii_.Count() > 0) {
        // A keypad digit's text is worked out from its key code, so Numpad0 + 7 starts the editor
        // with "7"; other keys pass on the text they came with.
        const bool KeypadDigit = Key >= vk::Numpad0 && Key <= vk::Numpad0 + 9;
        Editing_->OpenFocused(KeypadDigit ? QString::number(Key - vk::Numpad0) : Text);
        return;
    }
    TVokCustomDrawGrid::KeyDown(Key, Shift, Text);
}

void TVokVirtualGrid::MouseMove(Qt::MouseButtons Buttons, Qt::KeyboardModifiers Shift, int X, int Y) {
    TVokCustomDrawGrid::MouseMove(Buttons, Shift, X, Y);
    int C, R;
    MouseToCell(X, Y, C, R);
    if (Optiuni_.testFlag(goSelectezLinia)) {
        // Every column is offered, and SetHover drops the fixed ones.
        for (int K = 0; K < ColCount(); ++K)
            SetHover(K, R);
    } else {
        SetHover(C, R);
    }
}

void TVokVirtualGrid::SetHover(int ACol, int ARow) {
    if (ACol < FixedCols() || ARow < 1)
        return;
    // A cell has at most one entry: one that is fading goes back to full, and one already full
    // returns without a repaint, so moving inside a cell costs no painting.
    for (TVokCelulaGrid& cell : Hover_) {
        if (cell.Coloana == ACol && cell.Rand == ARow) {
            if (cell.Intensitate == FullIntensity)
                return;
            cell.Intensitate = FullIntensity;
            InvalidateCell(ACol, ARow);
            return;
        }
    }
    Hover_.push_back({ACol, ARow, FullIntensity});
    // Made at the first hover, so a grid the mouse never enters runs no thread.
    if (!Tick_)
        Tick_ = std::make_unique<TVokTickTackThread>(this);
    Tick_->SetActiv(true);
    InvalidateCell(ACol, ARow);
}

bool TVokVirtualGrid::TickActiv() const { return Tick_ && Tick_->Activ(); }

void TVokVirtualGrid::WMTickTack() {
    // Asks for the cursor's present place instead of relying on the last mouse move, so cells also
    // fade after the mouse has left the grid.
    const QPoint P = viewport()->mapFromGlobal(QCursor::pos());
    int Mc, Mr;
    MouseToCell(P.x(), P.y(), Mc, Mr);
    const bool WholeLine = Optiuni_.testFlag(goSelectezLinia);
    for (auto It = Hover_.begin(); It != Hover_.end();) {
        const bool UnderMouse = It->Rand == Mr && (It->Coloana == Mc || WholeLine);
        if (UnderMouse) {
            if (It->Intensitate != FullIntensity) {
                It->Intensitate = FullIntensity;
                InvalidateCell(It->Coloana, It->Rand);
            }
            ++It;
            continue;
        }
        It->Intensitate -= FadeStep;
        // Comes before the erase because it needs the entry's cell, and a cell dropped at 0 still
        // has to be repainted without its tint.
        InvalidateCell(It->Coloana, It->Rand);
        if (It->Intensitate <= 0)
            It = Hover_.erase(It);
        else
            ++It;
    }
}

TColor TVokVirtualGrid::HoverColor(int ACol, int ARow, TColor Colour) const {
    auto It = std::find_if(Hover_.begin(), Hover_.end(),
                           [&](const TVokCelulaGrid& C) { return C.Coloana == ACol && C.Rand == ARow; });
    // Besides skipping a tint too faint to show, this keeps the index below from going under zero.
    if (It == Hover_.end() || It->Intensitate <= 1)
        return Colour;
    const std::vector<TColor> K = ColorGradient(Colour, DarkenRG10(DarkenRG10(Colour)), 9);
    // Intensity 10 takes K[9] and intensity 2 takes K[1], so the gradient must hold at least ten
    // colours.
    return K[static_cast<size_t>(std::min(It->Intensitate, FullIntensity) - 1)];
}

void TVokVirtualGrid::EditCell(int ACol, int ARow, const QString& TypedText, TVokVirtualGridLine* Line,
                               TVokValoareDate& V) {
    Editing_->Edit(ACol, ARow, TypedText, Line, V);
}

void TVokVirtualGrid::keyPressEvent(QKeyEvent* Event) {
    // True means the open editor took the key, and the grid must then not act on it; releases
    // follow the same path.
    if (!Editing_->Forward(Event))
        TVokCustomDrawGrid::keyPressEvent(Event);
}

void TVokVirtualGrid::keyReleaseEvent(QKeyEvent* Event) {
    if (!Editing_->Forward(Event))
        TVokCustomDrawGrid::keyReleaseEvent(Event);
}

// ---- painting ---------------------------------------------------------------------------

void TVokVirtualGrid::DrawCell(int ACol, int ARow, const QRect& ARect, TVokGridDrawState AState) {
    // The painter lives for this one call, so no painter object is carried from cell to cell.
    TVokCellPainter(*this).DrawCell(*Canvas(), ACol, ARow, ARect, AState);
}

void TVokVirtualGrid::CellAppearance(TFontVokCuloriColoana& Font, TColor& PenColor, TColor& BkColor,
                                     TVokVirtualGridLine* Line, TVokVirtualGridColumn* Column, QString& Text,
                                     Qt::AlignmentFlag& Align, TVokGridDrawState State, bool RaiseFormat) {
    TVokCellPainter(*this).Appearance(Font, PenColor, BkColor, Line, Column, Text, Align, State, RaiseFormat);
}

} // namespace kpv
