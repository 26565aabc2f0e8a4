#include "ui/controls/grid/TVokCustomGrid.h"

#include "ui/controls/grid/VokEventGuard.h"
#include "ui/controls/grid/VokKeys.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionFocusRect>
#include <QWheelEvent>

#include <algorithm>
#include <climits>

namespace kpv {
namespace {

constexpr int kInitialCount = 5;
constexpr int kDefaultColWidth = 64;
constexpr int kDefaultRowHeight = 24;
constexpr int kSizingZone = 3; // pixels either side of a header border that start a drag
constexpr int kWheelStep = 120;

[[noreturn]] void IndexOutOfRange() { throw VokEInvalidGridOperation("Grid index out of range"); }

} // namespace

TVokCustomGrid::TVokCustomGrid(QWidget* Parent)
    : QAbstractScrollArea(Parent), ColWidths_(kInitialCount, kDefaultColWidth),
      RowHeights_(kInitialCount, kDefaultRowHeight) {
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setMouseTracking(true);
    viewport()->setAutoFillBackground(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    UpdateScrollBars();
}

TVokCustomGrid::~TVokCustomGrid() = default;

// ---- counts and sizes -------------------------------------------------------------------

void TVokCustomGrid::SetColCount(int Value) {
    if (Value < 1)
        Value = 1;
    if (Value == ColCount())
        return;
    if (Value <= FixedCols_)
        SetFixedCols(Value - 1);
    ChangeSize(Value, RowCount());
}

void TVokCustomGrid::SetRowCount(int Value) {
    if (Value < 1)
        Value = 1;
    if (Value == RowCount())
        return;
    if (Value <= FixedRows_)
        SetFixedRows(Value - 1);
    ChangeSize(ColCount(), Value);
}

void TVokCustomGrid::SetFixedCols(int Value) {
    if (Value == FixedCols_)
        return;
    if (Value < 0)
        IndexOutOfRange();
    if (Value >= ColCount())
        throw VokEInvalidGridOperation("Fixed column count must be less than column count");
    FixedCols_ = Value;
    Initialize();
    InvalidateGrid();
}

void TVokCustomGrid::SetFixedRows(int Value) {
    if (Value == FixedRows_)
        return;
    if (Value < 0)
        IndexOutOfRange();
    if (Value >= RowCount())
        throw VokEInvalidGridOperation("Fixed row count must be less than row count");
    FixedRows_ = Value;
    Initialize();
    InvalidateGrid();
}

int TVokCustomGrid::ColWidths(int Index) const {
    if (Index < 0 || Index >= ColCount())
        IndexOutOfRange();
    return ColWidths_[static_cast<size_t>(Index)];
}

void TVokCustomGrid::SetColWidths(int Index, int Value) {
    if (Index < 0 || Index >= ColCount())
        IndexOutOfRange();
    Value = std::max(Value, 0);
    int& W = ColWidths_[static_cast<size_t>(Index)];
    if (W == Value)
        return;
    W = Value;
    UpdateScrollBars();
    InvalidateGrid();
}

int TVokCustomGrid::RowHeights(int Index) const {
    if (Index < 0 || Index >= RowCount())
        IndexOutOfRange();
    return RowHeights_[static_cast<size_t>(Index)];
}

void TVokCustomGrid::SetRowHeights(int Index, int Value) {
    if (Index < 0 || Index >= RowCount())
        IndexOutOfRange();
    Value = std::max(Value, 0);
    int& H = RowHeights_[static_cast<size_t>(Index)];
    if (H == Value)
        return;
    H = Value;
    UpdateScrollBars();
    InvalidateGrid();
}

void TVokCustomGrid::SetDefaultColWidth(int Value) {
    DefaultColWidth_ = Value;
    std::fill(ColWidths_.begin(), ColWidths_.end(), Value);
    UpdateScrollBars();
    InvalidateGrid();
}

void TVokCustomGrid::SetDefaultRowHeight(int Value) {
    DefaultRowHeight_ = Value;
    std::fill(RowHeights_.begin(), RowHeights_.end(), Value);
    UpdateScrollBars();
    InvalidateGrid();
}

void TVokCustomGrid::ChangeSize(int NewColCount, int NewRowCount) {
    ColWidths_.resize(static_cast<size_t>(NewColCount), DefaultColWidth_);
    RowHeights_.resize(static_cast<size_t>(NewRowCount), DefaultRowHeight_);
    // A focused cell that the shrink left outside the grid moves onto its last cell.
    if (Col_ >= NewColCount || Row_ >= NewRowCount)
        MoveCurrent(std::min(Col_, NewColCount - 1), std::min(Row_, NewRowCount - 1), true, true);
    // An owner that refused that move must not leave the focus outside the grid.
    Col_ = std::min(Col_, NewColCount - 1);
    Row_ = std::min(Row_, NewRowCount - 1);
    AnchorCol_ = std::min(AnchorCol_, NewColCount - 1);
    AnchorRow_ = std::min(AnchorRow_, NewRowCount - 1);
    MoveTopLeft(LeftCol_, TopRow_);
    UpdateScrollBars();
    InvalidateGrid();
}

// A new fixed count puts the focus and the view back on the first scrolling cell.
void TVokCustomGrid::Initialize() {
    LeftCol_ = FixedCols_;
    TopRow_ = FixedRows_;
    Col_ = AnchorCol_ = FixedCols_;
    Row_ = AnchorRow_ = FixedRows_;
    UpdateScrollBars();
}

void TVokCustomGrid::SetOptions(TVokCoreGridOptions Value) {
    if (Options_ == Value)
        return;
    Options_ = Value;
    if (!Options_.testFlag(goColSizing))
        SizingCol_ = -1;
    InvalidateGrid();
}

void TVokCustomGrid::SetDefaultDrawing(bool Value) {
    if (DefaultDrawing_ == Value)
        return;
    DefaultDrawing_ = Value;
    InvalidateGrid();
}

// ---- geometry ---------------------------------------------------------------------------

int TVokCustomGrid::FixedWidth() const {
    int W = 0;
    for (int C = 0; C < FixedCols_; ++C)
        W += ColWidths_[static_cast<size_t>(C)];
    return W;
}

int TVokCustomGrid::FixedHeight() const {
    int H = 0;
    for (int R = 0; R < FixedRows_; ++R)
        H += RowHeights_[static_cast<size_t>(R)];
    return H;
}

int TVokCustomGrid::ColumnLeft(int C) const {
    if (C < FixedCols_) {
        int X = 0;
        for (int I = 0; I < C; ++I)
            X += ColWidths_[static_cast<size_t>(I)];
        return X;
    }
    if (C < LeftCol_)
        return INT_MIN;
    int X = FixedWidth();
    const int Extent = viewport()->width();
    for (int I = LeftCol_; I < C && X <= Extent; ++I)
        X += ColWidths_[static_cast<size_t>(I)];
    return X;
}

int TVokCustomGrid::RowTop(int R) const {
    if (R < FixedRows_) {
        int Y = 0;
        for (int I = 0; I < R; ++I)
            Y += RowHeights_[static_cast<size_t>(I)];
        return Y;
    }
    if (R < TopRow_)
        return INT_MIN;
    int Y = FixedHeight();
    const int Extent = viewport()->height();
    for (int I = TopRow_; I < R && Y <= Extent; ++I)
        Y += RowHeights_[static_cast<size_t>(I)];
    return Y;
}

// The last scrolling column whose right edge is inside the viewport; the first visible one
// when not even that fits.
int TVokCustomGrid::LastFullVisibleCol() const {
    int Last = LeftCol_;
    int X = FixedWidth();
    for (int C = LeftCol_; C < ColCount(); ++C) {
        X += ColWidths_[static_cast<size_t>(C)];
        if (X > viewport()->width())
            break;
        Last = C;
    }
    return Last;
}

int TVokCustomGrid::LastFullVisibleRow() const {
    int Last = TopRow_;
    int Y = FixedHeight();
    for (int R = TopRow_; R < RowCount(); ++R) {
        Y += RowHeights_[static_cast<size_t>(R)];
        if (Y > viewport()->height())
            break;
        Last = R;
    }
    return Last;
}

int TVokCustomGrid::VisibleColCount() const { return std::max(1, LastFullVisibleCol() - LeftCol_ + 1); }
int TVokCustomGrid::VisibleRowCount() const { return std::max(1, LastFullVisibleRow() - TopRow_ + 1); }

// Largest first column that still shows the last column whole.
int TVokCustomGrid::MaxLeftCol() const {
    const int Room = viewport()->width() - FixedWidth();
    int Used = 0;
    int C = ColCount() - 1;
    for (; C >= FixedCols_; --C) {
        Used += ColWidths_[static_cast<size_t>(C)];
        if (Used > Room)
            break;
    }
    return std::clamp(C + 1, FixedCols_, std::max(FixedCols_, ColCount() - 1));
}

int TVokCustomGrid::MaxTopRow() const {
    const int Room = viewport()->height() - FixedHeight();
    int Used = 0;
    int R = RowCount() - 1;
    for (; R >= FixedRows_; --R) {
        Used += RowHeights_[static_cast<size_t>(R)];
        if (Used > Room)
            break;
    }
    return std::clamp(R + 1, FixedRows_, std::max(FixedRows_, RowCount() - 1));
}

QRect TVokCustomGrid::CellRect(int ACol, int ARow) const {
    if (ACol < 0 || ARow < 0 || ACol >= ColCount() || ARow >= RowCount())
        return {};
    if (ACol >= FixedCols_ && ACol > LastFullVisibleCol() + 1)
        return {};
    if (ARow >= FixedRows_ && ARow > LastFullVisibleRow() + 1)
        return {};
    const int X = ColumnLeft(ACol);
    const int Y = RowTop(ARow);
    const int W = viewport()->width();
    const int H = viewport()->height();
    if (X == INT_MIN || Y == INT_MIN || X >= W || Y >= H)
        return {};
    const int Right = std::min(X + ColWidths_[static_cast<size_t>(ACol)], W);
    const int Bottom = std::min(Y + RowHeights_[static_cast<size_t>(ARow)], H);
    return QRect(X, Y, Right - X, Bottom - Y);
}

void TVokCustomGrid::MouseToCell(int X, int Y, int& ACol, int& ARow) const {
    ACol = -1;
    ARow = -1;
    if (X < 0 || Y < 0 || X >= viewport()->width() || Y >= viewport()->height())
        return;
    auto Find = [](int P, const std::vector<int>& Sizes, int Fixed, int First) {
        int Edge = 0;
        for (int I = 0; I < Fixed; ++I) {
            Edge += Sizes[static_cast<size_t>(I)];
            if (P < Edge)
                return I;
        }
        for (int I = First; I < static_cast<int>(Sizes.size()); ++I) {
            Edge += Sizes[static_cast<size_t>(I)];
            if (P < Edge)
                return I;
        }
        return -1;
    };
    const int C = Find(X, ColWidths_, FixedCols_, LeftCol_);
    const int R = Find(Y, RowHeights_, FixedRows_, TopRow_);
    if (C < 0 || R < 0)
        return;
    ACol = C;
    ARow = R;
}

void TVokCustomGrid::InvalidateCell(int ACol, int ARow) {
    const QRect R = CellRect(ACol, ARow);
    if (!R.isEmpty())
        viewport()->update(R);
}

void TVokCustomGrid::InvalidateGrid() { viewport()->update(); }

// ---- focus and scrolling ----------------------------------------------------------------

bool TVokCustomGrid::SelectCell(int, int) { return true; }

void TVokCustomGrid::MoveCurrent(int ACol, int ARow, bool MoveAnchor, bool Show) {
    if (ACol < 0 || ARow < 0 || ACol >= ColCount() || ARow >= RowCount())
        IndexOutOfRange();
    if (!SelectCell(ACol, ARow))
        return;
    const int OldCol = Col_;
    const int OldRow = Row_;
    Col_ = ACol;
    Row_ = ARow;
    // Without range selection the anchor follows the focus whatever MoveAnchor says.
    AnchorCol_ = Col_;
    AnchorRow_ = Row_;
    if (Show)
        ClampInView(Col_, Row_);
    InvalidateCell(OldCol, OldRow);
    InvalidateCell(Col_, Row_);
}

void TVokCustomGrid::FocusCell(int ACol, int ARow, bool MoveAnchor) {
    MoveCurrent(ACol, ARow, MoveAnchor, true);
    if (OnClick)
        OnClick();
}

void TVokCustomGrid::SetCol(int Value) {
    if (Value != Col_)
        FocusCell(Value, Row_, true);
}

void TVokCustomGrid::SetRow(int Value) {
    if (Value != Row_)
        FocusCell(Col_, Value, true);
}

void TVokCustomGrid::SetLeftCol(int Value) { MoveTopLeft(Value, TopRow_); }
void TVokCustomGrid::SetTopRow(int Value) { MoveTopLeft(LeftCol_, Value); }

void TVokCustomGrid::MoveTopLeft(int Left, int Top) {
    Left = std::clamp(Left, FixedCols_, MaxLeftCol());
    Top = std::clamp(Top, FixedRows_, MaxTopRow());
    if (Left == LeftCol_ && Top == TopRow_)
        return;
    LeftCol_ = Left;
    TopRow_ = Top;
    UpdateScrollBars();
    InvalidateGrid();
    TopLeftChanged();
}

void TVokCustomGrid::ClampInView(int Col, int Row) {
    int Left = LeftCol_;
    int Top = TopRow_;
    if (Col >= FixedCols_) {
        if (Col < Left) {
            Left = Col;
        } else if (Col > LastFullVisibleCol()) {
            // The smallest first column that still shows col whole.
            const int Room = viewport()->width() - FixedWidth();
            int Used = ColWidths_[static_cast<size_t>(Col)];
            Left = Col;
            while (Left > FixedCols_ && Used + ColWidths_[static_cast<size_t>(Left - 1)] <= Room) {
                --Left;
                Used += ColWidths_[static_cast<size_t>(Left)];
            }
        }
    }
    if (Row >= FixedRows_) {
        if (Row < Top) {
            Top = Row;
        } else if (Row > LastFullVisibleRow()) {
            const int Room = viewport()->height() - FixedHeight();
            int Used = RowHeights_[static_cast<size_t>(Row)];
            Top = Row;
            while (Top > FixedRows_ && Used + RowHeights_[static_cast<size_t>(Top - 1)] <= Room) {
                --Top;
                Used += RowHeights_[static_cast<size_t>(Top)];
            }
        }
    }
    if (Left != LeftCol_ || Top != TopRow_) {
        // Clamping to the maximum would hide the cell when the viewport is tiny; place it directly.
        LeftCol_ = std::max(Left, FixedCols_);
        TopRow_ = std::max(Top, FixedRows_);
        UpdateScrollBars();
        InvalidateGrid();
        TopLeftChanged();
    }
}

void TVokCustomGrid::UpdateScrollBars() {
    if (UpdatingScrollBars_)
        return;
    UpdatingScrollBars_ = true;
    QScrollBar* H = horizontalScrollBar();
    H->setRange(0, std::max(0, MaxLeftCol() - FixedCols_));
    H->setPageStep(VisibleColCount());
    H->setSingleStep(1);
    H->setValue(LeftCol_ - FixedCols_);
    QScrollBar* V = verticalScrollBar();
    V->setRange(0, std::max(0, MaxTopRow() - FixedRows_));
    V->setPageStep(VisibleRowCount());
    V->setSingleStep(1);
    V->setValue(TopRow_ - FixedRows_);
    UpdatingScrollBars_ = false;
}

void TVokCustomGrid::scrollContentsBy(int, int) {
    if (UpdatingScrollBars_)
        return;
    MoveTopLeft(horizontalScrollBar()->value() + FixedCols_, verticalScrollBar()->value() + FixedRows_);
}

void TVokCustomGrid::resizeEvent(QResizeEvent* Event) {
    QAbstractScrollArea::resizeEvent(Event);
    const int Left = std::clamp(LeftCol_, FixedCols_, MaxLeftCol());
    const int Top = std::clamp(TopRow_, FixedRows_, MaxTopRow());
    if (Left < LeftCol_ || Top < TopRow_)
        MoveTopLeft(Left, Top);
    UpdateScrollBars();
}

// ---- painting ---------------------------------------------------------------------------

void TVokCustomGrid::paintEvent(QPaintEvent* Event) {
    QPainter Painter(viewport());
    VokRunGuarded([&] { PaintCells(Painter, Event->rect()); });
    Canvas_ = nullptr;
}

void TVokCustomGrid::PaintCells(QPainter& Painter, const QRect& Area) {
    const int Width = viewport()->width();
    const int Height = viewport()->height();
    const bool Focused = hasFocus();
    int GridRight = 0;
    int GridBottom = 0;

    auto RowsFrom = [&](auto&& Visit) {
        int Y = 0;
        for (int R = 0; R < FixedRows_ && Y < Height; ++R) {
            Visit(R, Y);
            Y += RowHeights_[static_cast<size_t>(R)];
        }
        for (int R = TopRow_; R < RowCount() && Y < Height; ++R) {
            Visit(R, Y);
            Y += RowHeights_[static_cast<size_t>(R)];
        }
        GridBottom = Y;
    };

    RowsFrom([&](int R, int Y) {
        const int H = RowHeights_[static_cast<size_t>(R)];
        if (Y + H <= Area.top() || Y > Area.bottom())
            return;
        int X = 0;
        auto PaintCell = [&](int C) {
            const int W = ColWidths_[static_cast<size_t>(C)];
            const QRect Rect(X, Y, W, H);
            if (Rect.intersects(Area)) {
                TVokGridDrawState State;
                if (C < FixedCols_ || R < FixedRows_)
                    State |= gdFixed;
                if (C == Col_ && R == Row_) {
                    State |= gdSelected;
                    if (Focused)
                        State |= gdFocused;
                }
                if (DefaultDrawing_)
                    Painter.fillRect(Rect, palette().color(State & gdFixed ? QPalette::Button : QPalette::Base));
                Canvas_ = &Painter;
                {
                    struct Restore {
                        QPainter& P;
                        ~Restore() { P.restore(); }
                    } restore{Painter};
                    Painter.save();
                    DrawCell(C, R, Rect, State);
                }
                Canvas_ = nullptr;
                if (DefaultDrawing_ && (State & gdFocused)) {
                    QStyleOptionFocusRect Option;
                    Option.initFrom(this);
                    Option.rect = Rect;
                    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &Option, &Painter, this);
                }
            }
            X += W;
        };
        for (int C = 0; C < FixedCols_ && X < Width; ++C)
            PaintCell(C);
        for (int C = LeftCol_; C < ColCount() && X < Width; ++C)
            PaintCell(C);
        GridRight = std::max(GridRight, X);
    });

    // What lies past the last column and row shows the window colour.
    const QColor Background = palette().color(QPalette::Base);
    if (GridRight < Width)
        Painter.fillRect(QRect(GridRight, 0, Width - GridRight, Height), Background);
    if (GridBottom < Height)
        Painter.fillRect(QRect(0, GridBottom, Width, Height - GridBottom), Background);
}

// ---- keyboard ---------------------------------------------------------------------------

void TVokCustomGrid::KeyDown(int& Key, Qt::KeyboardModifiers Shift, const QString&) {
    if (OnKeyDown)
        OnKeyDown(Key, Shift);
    if (Key == 0)
        return;

    int NewCol = Col_, NewRow = Row_;
    int NewLeft = LeftCol_, NewTop = TopRow_;
    const int PageHeight = std::max(1, LastFullVisibleRow() - TopRow_);
    bool Navigation = true;
    if (Shift.testFlag(Qt::ControlModifier)) {
        switch (Key) {
        case vk::Up:
            --NewTop;
            break;
        case vk::Down:
            ++NewTop;
            break;
        case vk::Left:
            --NewCol;
            --NewLeft;
            break;
        case vk::Right:
            ++NewCol;
            ++NewLeft;
            break;
        case vk::Prior:
            NewRow = TopRow_;
            break;
        case vk::Next:
            NewRow = LastFullVisibleRow();
            break;
        case vk::Home:
            NewCol = NewLeft = FixedCols_;
            NewRow = NewTop = FixedRows_;
            break;
        case vk::End:
            NewCol = ColCount() - 1;
            NewRow = RowCount() - 1;
            break;
        default:
            Navigation = false;
            break;
        }
    } else {
        switch (Key) {
        case vk::Up:
            --NewRow;
            break;
        case vk::Down:
            ++NewRow;
            break;
        case vk::Left:
            --NewCol;
            break;
        case vk::Right:
            ++NewCol;
            break;
        case vk::Next:
            NewRow += PageHeight;
            NewTop += PageHeight;
            break;
        case vk::Prior:
            NewRow -= PageHeight;
            NewTop -= PageHeight;
            break;
        case vk::Home:
            NewCol = FixedCols_;
            break;
        case vk::End:
            NewCol = ColCount() - 1;
            break;
        default:
            Navigation = false;
            break;
        }
    }
    if (!Navigation)
        return;

    NewLeft = std::clamp(NewLeft, FixedCols_, MaxLeftCol());
    NewTop = std::clamp(NewTop, FixedRows_, MaxTopRow());
    if (NewLeft != LeftCol_ || NewTop != TopRow_)
        MoveTopLeft(NewLeft, NewTop);
    NewCol = std::clamp(NewCol, FixedCols_, ColCount() - 1);
    NewRow = std::clamp(NewRow, FixedRows_, RowCount() - 1);
    if (NewCol != Col_ || NewRow != Row_)
        FocusCell(NewCol, NewRow, !Shift.testFlag(Qt::ShiftModifier));
}

void TVokCustomGrid::KeyUp(int& Key, Qt::KeyboardModifiers Shift) {
    if (OnKeyUp)
        OnKeyUp(Key, Shift);
}

void TVokCustomGrid::keyPressEvent(QKeyEvent* Event) {
    int Key = VirtualKeyOf(*Event);
    if (Key == 0) {
        Event->ignore();
        return;
    }
    // Enter and Esc belong to the dialog around the grid unless the grid uses them.
    Event->accept();
    LasaTastaFerestrei_ = Key == vk::Escape;
    const QString Text = Event->text();
    VokRunGuarded([&] { KeyDown(Key, Event->modifiers(), Text); });
    if (LasaTastaFerestrei_)
        Event->ignore();
}

void TVokCustomGrid::keyReleaseEvent(QKeyEvent* Event) {
    if (Event->isAutoRepeat())
        return;
    int Key = VirtualKeyOf(*Event);
    if (Key == 0) {
        Event->ignore();
        return;
    }
    VokRunGuarded([&] { KeyUp(Key, Event->modifiers()); });
}

// ---- mouse ------------------------------------------------------------------------------

// Column whose right border lies under (x, y) in the header rows, for sizing; -1 for none.
int TVokCustomGrid::SizingColumnAt(int X, int Y) const {
    if (!Options_.testFlag(goColSizing) || Y < 0 || Y >= FixedHeight())
        return -1;
    int Right = 0;
    auto Test = [&](int C) {
        Right += ColWidths_[static_cast<size_t>(C)];
        return std::abs(X - Right) <= kSizingZone;
    };
    int Found = -1;
    for (int C = 0; C < FixedCols_; ++C)
        if (Test(C))
            Found = C;
    for (int C = LeftCol_; C < ColCount() && Right <= viewport()->width(); ++C)
        if (Test(C))
            Found = C;
    return Found;
}

void TVokCustomGrid::MouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y) {
    if (Button == Qt::LeftButton) {
        const int Sizing = SizingColumnAt(X, Y);
        if (Sizing >= 0) {
            SizingCol_ = Sizing;
            SizingLeft_ = ColumnLeft(Sizing);
        } else {
            int C, R;
            MouseToCell(X, Y, C, R);
            if (C >= FixedCols_ && R >= FixedRows_) {
                MoveCurrent(C, R, true, true);
                Selecting_ = true;
            }
        }
    }
    if (OnMouseDown)
        OnMouseDown(Button, Shift, X, Y);
}

void TVokCustomGrid::MouseMove(Qt::MouseButtons Buttons, Qt::KeyboardModifiers Shift, int X, int Y) {
    if (SizingCol_ >= 0) {
        SetColWidths(SizingCol_, std::max(1, X - SizingLeft_));
    } else if (Selecting_ && Buttons.testFlag(Qt::LeftButton)) {
        int C, R;
        MouseToCell(X, Y, C, R);
        if (C >= FixedCols_ && R >= FixedRows_ && (C != Col_ || R != Row_))
            MoveCurrent(C, R, false, true);
    }
    if (SizingCol_ >= 0 || SizingColumnAt(X, Y) >= 0)
        viewport()->setCursor(Qt::SplitHCursor);
    else
        viewport()->unsetCursor();
    if (OnMouseMove)
        OnMouseMove(Shift, X, Y);
}

void TVokCustomGrid::MouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y) {
    if (Button == Qt::LeftButton) {
        const bool Clicked = Selecting_;
        Selecting_ = false;
        SizingCol_ = -1;
        if (Clicked && OnClick)
            OnClick();
    }
    if (OnMouseUp)
        OnMouseUp(Button, Shift, X, Y);
}

bool TVokCustomGrid::DoMouseWheelDown(Qt::KeyboardModifiers Shift, QPoint MousePos) {
    bool Handled = false;
    if (OnMouseWheelDown)
        OnMouseWheelDown(Shift, MousePos, Handled);
    if (!Handled && Row_ < RowCount() - 1)
        SetRow(Row_ + 1);
    return true;
}

bool TVokCustomGrid::DoMouseWheelUp(Qt::KeyboardModifiers Shift, QPoint MousePos) {
    bool Handled = false;
    if (OnMouseWheelUp)
        OnMouseWheelUp(Shift, MousePos, Handled);
    if (!Handled && Row_ > FixedRows_)
        SetRow(Row_ - 1);
    return true;
}

void TVokCustomGrid::mousePressEvent(QMouseEvent* Event) {
    if (!hasFocus())
        setFocus(Qt::MouseFocusReason);
    const QPoint P = Event->position().toPoint();
    VokRunGuarded([&] { MouseDown(Event->button(), Event->modifiers(), P.x(), P.y()); });
    Event->accept();
}

void TVokCustomGrid::mouseMoveEvent(QMouseEvent* Event) {
    const QPoint P = Event->position().toPoint();
    VokRunGuarded([&] { MouseMove(Event->buttons(), Event->modifiers(), P.x(), P.y()); });
    Event->accept();
}

void TVokCustomGrid::mouseReleaseEvent(QMouseEvent* Event) {
    const QPoint P = Event->position().toPoint();
    VokRunGuarded([&] { MouseUp(Event->button(), Event->modifiers(), P.x(), P.y()); });
    Event->accept();
}

void TVokCustomGrid::mouseDoubleClickEvent(QMouseEvent* Event) {
    const QPoint P = Event->position().toPoint();
    VokRunGuarded([&] {
        MouseDown(Event->button(), Event->modifiers(), P.x(), P.y());
        if (OnDblClick)
            OnDblClick();
    });
    Event->accept();
}

void TVokCustomGrid::wheelEvent(QWheelEvent* Event) {
    WheelAccumulator_ += Event->angleDelta().y();
    const QPoint P = Event->position().toPoint();
    VokRunGuarded([&] {
        while (WheelAccumulator_ >= kWheelStep) {
            WheelAccumulator_ -= kWheelStep;
            DoMouseWheelUp(Event->modifiers(), P);
        }
        while (WheelAccumulator_ <= -kWheelStep) {
            WheelAccumulator_ += kWheelStep;
            DoMouseWheelDown(Event->modifiers(), P);
        }
    });
    Event->accept();
}

void TVokCustomGrid::focusInEvent(QFocusEvent* Event) {
    QAbstractScrollArea::focusInEvent(Event);
    InvalidateCell(Col_, Row_);
    VokRunGuarded([&] {
        if (OnEnter)
            OnEnter();
    });
}

void TVokCustomGrid::focusOutEvent(QFocusEvent* Event) {
    QAbstractScrollArea::focusOutEvent(Event);
    InvalidateCell(Col_, Row_);
    VokRunGuarded([&] {
        if (OnExit)
            OnExit();
    });
}

// ---- draw grid --------------------------------------------------------------------------

void TVokCustomDrawGrid::DrawCell(int ACol, int ARow, const QRect& ARect, TVokGridDrawState AState) {
    if (OnDrawCell)
        OnDrawCell(this, ACol, ARow, ARect, AState);
}

bool TVokCustomDrawGrid::SelectCell(int ACol, int ARow) {
    bool CanSelect = true;
    if (OnSelectCell)
        OnSelectCell(this, ACol, ARow, CanSelect);
    return CanSelect;
}

void TVokCustomDrawGrid::TopLeftChanged() {
    if (OnTopLeftChanged)
        OnTopLeftChanged();
}

} // namespace kpv
