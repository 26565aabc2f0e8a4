/*
 * Turns Qt's paint, key, mouse, wheel, resize and scroll bar events into cell drawing, moves of
 * the focused cell and moves of the first visible cell. Focus moves asked for by input or by a
 * setter pass through MoveCurrent, which asks SelectCell before it changes anything. View moves go
 * through MoveTopLeft or ClampInView, which write the layout, bring the scroll bars into line and
 * then call TopLeftChanged. The layout is changed before anything else, because limits, scroll
 * bars and cell rectangles are all read from it. The paint, key, mouse, wheel and focus events run
 * their hooks and handlers inside VokRunGuarded.
 */
#include "ui/controls/grid/TVokCustomGrid.h"

#include "ui/controls/grid/TVokGridPainter.h"
#include "ui/controls/grid/VokEventGuard.h"
#include "ui/controls/grid/VokKeys.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>

namespace kpv {

// The layout gets a callback that reads the viewport's size, not a stored size. Navigation_ holds
// on to Layout_, so Layout_ must stay declared before it in the class.
TVokCustomGrid::TVokCustomGrid(QWidget* Parent)
    : QAbstractScrollArea(Parent), Layout_([this] { return viewport()->size(); }) {
    setFocusPolicy(Qt::StrongFocus);
    // Without tracking, Qt reports moves only while a button is held, and MouseMove could not show
    // the sizing cursor on a plain hover.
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
    // Fixed columns must stay fewer than all columns, so they are lowered before the shrink. With
    // 5 columns, 2 of them fixed, a Value of 2 first sets 1 fixed column and then resizes to 2.
    // That step also puts the focus back on the first scrolling cell.
    if (Value <= FixedCols())
        SetFixedCols(Value - 1);
    ChangeSize(Value, RowCount());
}

void TVokCustomGrid::SetRowCount(int Value) {
    if (Value < 1)
        Value = 1;
    if (Value == RowCount())
        return;
    // Same order as for columns. With one fixed row, SetRowCount(0) is raised to 1 and the fixed
    // count drops to 0; a later, larger count does not bring the fixed row back here.
    if (Value <= FixedRows())
        SetFixedRows(Value - 1);
    ChangeSize(ColCount(), Value);
}

void TVokCustomGrid::SetFixedCols(int Value) {
    if (Value == FixedCols())
        return;
    Layout_.SetFixedCols(Value);
    Initialize();
    InvalidateGrid();
}

void TVokCustomGrid::SetFixedRows(int Value) {
    if (Value == FixedRows())
        return;
    Layout_.SetFixedRows(Value);
    Initialize();
    InvalidateGrid();
}

// Also the target of a column-sizing drag, so it can run on each mouse move. The scroll bars
// follow because a width changes how far the view can scroll.
void TVokCustomGrid::SetColWidths(int Index, int Value) {
    if (!Layout_.SetColWidth(Index, Value))
        return;
    UpdateScrollBars();
    InvalidateGrid();
}

void TVokCustomGrid::SetRowHeights(int Index, int Value) {
    if (!Layout_.SetRowHeight(Index, Value))
        return;
    UpdateScrollBars();
    InvalidateGrid();
}

void TVokCustomGrid::SetDefaultColWidth(int Value) {
    Layout_.SetDefaultColWidth(Value);
    UpdateScrollBars();
    InvalidateGrid();
}

void TVokCustomGrid::SetDefaultRowHeight(int Value) {
    Layout_.SetDefaultRowHeight(Value);
    UpdateScrollBars();
    InvalidateGrid();
}

// The layout is resized first, so that MoveCurrent checks against the new counts. With the focus
// at column 7, row 3, a shrink to 5 columns asks for column 4, row 3.
void TVokCustomGrid::ChangeSize(int NewColCount, int NewRowCount) {
    Layout_.Resize(NewColCount, NewRowCount);
    // A focused cell that the shrink left outside the grid moves onto its last cell.
    if (Col_ >= NewColCount || Row_ >= NewRowCount)
        MoveCurrent(std::min(Col_, NewColCount - 1), std::min(Row_, NewRowCount - 1), true, true);
    // An owner that refused that move must not leave the focus outside the grid.
    Col_ = std::min(Col_, NewColCount - 1);
    Row_ = std::min(Row_, NewRowCount - 1);
    AnchorCol_ = std::min(AnchorCol_, NewColCount - 1);
    AnchorRow_ = std::min(AnchorRow_, NewRowCount - 1);
    // Passing the present position is not idle: MoveTopLeft clamps it to the limits of the new
    // size. It returns early when nothing moves, so the scroll bars and the repaint are still
    // handled below.
    MoveTopLeft(LeftCol(), TopRow());
    UpdateScrollBars();
    InvalidateGrid();
}

// A fixed count is also the index of the first scrolling column or row: with 1 fixed row the focus
// goes to row 1. The fields are set directly, so neither SelectCell nor OnClick is involved, and
// repainting is left to the callers.
void TVokCustomGrid::Initialize() {
    Col_ = AnchorCol_ = FixedCols();
    Row_ = AnchorRow_ = FixedRows();
    UpdateScrollBars();
}

void TVokCustomGrid::SetOptions(TVokCoreGridOptions Value) {
    if (Options_ == Value)
        return;
    Options_ = Value;
    // Ends a sizing drag that is still under way when the option is switched off.
    if (!Options_.testFlag(goColSizing))
        Navigation_.StopSizing();
    InvalidateGrid();
}

void TVokCustomGrid::SetDefaultDrawing(bool Value) {
    if (DefaultDrawing_ == Value)
        return;
    DefaultDrawing_ = Value;
    InvalidateGrid();
}

void TVokCustomGrid::InvalidateCell(int ACol, int ARow) {
    const QRect R = CellRect(ACol, ARow);
    if (!R.isEmpty())
        viewport()->update(R);
}

// update() only schedules a paint and Qt merges pending requests, so several calls within one
// operation are cheap. It must be called on the viewport, where the cells are drawn.
void TVokCustomGrid::InvalidateGrid() { viewport()->update(); }

// ---- focus and scrolling ----------------------------------------------------------------

bool TVokCustomGrid::SelectCell(int, int) { return true; }

void TVokCustomGrid::MoveCurrent(int ACol, int ARow, bool MoveAnchor, bool Show) {
    // Checked before SelectCell, so an owner is never asked about a cell outside the grid.
    if (ACol < 0 || ARow < 0 || ACol >= ColCount() || ARow >= RowCount())
        VokGridIndexOutOfRange();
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
    // Both rectangles are taken after any scrolling, so they match the view that will be painted.
    InvalidateCell(OldCol, OldRow);
    InvalidateCell(Col_, Row_);
}

// OnClick therefore also reports focus moves made by keys, by the wheel and by SetCol or SetRow. A
// mouse press calls MoveCurrent directly instead, and its OnClick waits for the release.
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

void TVokCustomGrid::SetLeftCol(int Value) { MoveTopLeft(Value, TopRow()); }
void TVokCustomGrid::SetTopRow(int Value) { MoveTopLeft(LeftCol(), Value); }

// With 1 fixed column and a MaxLeftCol of 6, a Left of 9 becomes 6 and a Left of 0 becomes 1. An
// unchanged position returns before TopLeftChanged, so that hook reports real moves only.
void TVokCustomGrid::MoveTopLeft(int Left, int Top) {
    Left = std::clamp(Left, FixedCols(), Layout_.MaxLeftCol());
    Top = std::clamp(Top, FixedRows(), Layout_.MaxTopRow());
    if (Left == LeftCol() && Top == TopRow())
        return;
    Layout_.SetTopLeft(Left, Top);
    UpdateScrollBars();
    InvalidateGrid();
    TopLeftChanged();
}

void TVokCustomGrid::ClampInView(int Col, int Row) {
    const QPoint TopLeft = Layout_.TopLeftShowing(Col, Row);
    if (TopLeft.x() == LeftCol() && TopLeft.y() == TopRow())
        return;
    // Clamping to the maximum would hide the cell when the viewport is tiny; place it directly.
    Layout_.SetTopLeft(std::max(TopLeft.x(), FixedCols()), std::max(TopLeft.y(), FixedRows()));
    UpdateScrollBars();
    InvalidateGrid();
    TopLeftChanged();
}

void TVokCustomGrid::UpdateScrollBars() {
    if (UpdatingScrollBars_)
        return;
    // Setting a range or value makes Qt call scrollContentsBy at once. Without this flag, the
    // change of the horizontal bar would send the vertical bar's old value back to the layout and
    // undo a vertical move.
    UpdatingScrollBars_ = true;
    QScrollBar* H = horizontalScrollBar();
    // The bars count from 0 at the first scrolling column or row. With 2 fixed columns, LeftCol 5
    // is value 3, and scrollContentsBy adds the 2 back.
    H->setRange(0, std::max(0, Layout_.MaxLeftCol() - FixedCols()));
    H->setPageStep(VisibleColCount());
    H->setSingleStep(1);
    H->setValue(LeftCol() - FixedCols());
    QScrollBar* V = verticalScrollBar();
    V->setRange(0, std::max(0, Layout_.MaxTopRow() - FixedRows()));
    V->setPageStep(VisibleRowCount());
    V->setSingleStep(1);
    V->setValue(TopRow() - FixedRows());
    UpdatingScrollBars_ = false;
}

void TVokCustomGrid::scrollContentsBy(int, int) {
    if (UpdatingScrollBars_)
        return;
    // The pixel distances Qt passes are of no use, since one bar unit is a whole column or row;
    // the position is read from the bars.
    MoveTopLeft(horizontalScrollBar()->value() + FixedCols(), verticalScrollBar()->value() + FixedRows());
}

void TVokCustomGrid::resizeEvent(QResizeEvent* Event) {
    QAbstractScrollArea::resizeEvent(Event);
    // A larger viewport can lower the limits: with LeftCol 8 and a new maximum of 6, the view
    // moves back to 6. The scroll bars are updated even if the view stays, because their page
    // steps depend on the viewport.
    const int Left = std::clamp(LeftCol(), FixedCols(), Layout_.MaxLeftCol());
    const int Top = std::clamp(TopRow(), FixedRows(), Layout_.MaxTopRow());
    if (Left < LeftCol() || Top < TopRow())
        MoveTopLeft(Left, Top);
    UpdateScrollBars();
}

// ---- painting ---------------------------------------------------------------------------

void TVokCustomGrid::paintEvent(QPaintEvent* Event) {
    QPainter Painter(viewport());
    const TVokGridPainter Pictor(Layout_, *viewport(), *this);
    VokRunGuarded([&] {
        Pictor.Paint(Painter, Event->rect(), Col_, Row_, hasFocus(), DefaultDrawing_,
                     [&](int C, int R, const QRect& Rect, TVokGridDrawState State) {
                         Canvas_ = &Painter;
                         DrawCell(C, R, Rect, State);
                         Canvas_ = nullptr;
                     });
    });
    // A DrawCell that throws skips the reset inside the callback. This one clears the pointer
    // before Painter is destroyed.
    Canvas_ = nullptr;
}

// ---- keyboard ---------------------------------------------------------------------------

void TVokCustomGrid::KeyDown(int& Key, Qt::KeyboardModifiers Shift, const QString&) {
    // The handler gets Key by reference, so navigation works with whatever code it leaves there.
    if (OnKeyDown)
        OnKeyDown(Key, Shift);
    if (Key == 0)
        return;

    const std::optional<TVokGridMove> Move = Navigation_.KeyTarget(Key, Shift, Col_, Row_);
    if (!Move)
        return;
    // The view moves before the focus, so FocusCell scrolls further only if the target is still
    // not shown.
    if (Move->LeftCol != LeftCol() || Move->TopRow != TopRow())
        MoveTopLeft(Move->LeftCol, Move->TopRow);
    if (Move->Col != Col_ || Move->Row != Row_)
        FocusCell(Move->Col, Move->Row, !Shift.testFlag(Qt::ShiftModifier));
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
    // Set afresh for each press, so one key's outcome cannot carry over to the next. Esc starts as
    // left to the window and other keys as used; a KeyDown override may change either, while
    // setting Key to 0 does not.
    LasaTastaFerestrei_ = Key == vk::Escape;
    const QString Text = Event->text();
    VokRunGuarded([&] { KeyDown(Key, Event->modifiers(), Text); });
    if (LasaTastaFerestrei_)
        Event->ignore();
}

void TVokCustomGrid::keyReleaseEvent(QKeyEvent* Event) {
    // A held key makes Qt send repeated releases; only the real one reaches KeyUp.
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

void TVokCustomGrid::MouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y) {
    if (Button == Qt::LeftButton) {
        const auto Step = Navigation_.Press(X, Y, Options_.testFlag(goColSizing));
        // A negative FocusCol means the press moves no focus. OnMouseDown comes afterwards, so its
        // handler already sees the new focused cell.
        if (Step.FocusCol >= 0)
            MoveCurrent(Step.FocusCol, Step.FocusRow, true, true);
    }
    if (OnMouseDown)
        OnMouseDown(Button, Shift, X, Y);
}

void TVokCustomGrid::MouseMove(Qt::MouseButtons Buttons, Qt::KeyboardModifiers Shift, int X, int Y) {
    const auto Step = Navigation_.Drag(Buttons.testFlag(Qt::LeftButton), X, Y, Col_, Row_);
    if (Step.SizedCol >= 0)
        SetColWidths(Step.SizedCol, Step.Width);
    else if (Step.FocusCol >= 0)
        MoveCurrent(Step.FocusCol, Step.FocusRow, false, true);
    // The sizing test comes first, so the cursor keeps its shape when the pointer leaves the
    // column edge during a drag.
    if (Navigation_.Sizing() || Navigation_.SizingColumnAt(X, Y, Options_.testFlag(goColSizing)) >= 0)
        viewport()->setCursor(Qt::SplitHCursor);
    else
        viewport()->unsetCursor();
    if (OnMouseMove)
        OnMouseMove(Shift, X, Y);
}

void TVokCustomGrid::MouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y) {
    // Release stands before the OnClick test so that the press is ended in the navigation even
    // when no handler is assigned.
    if (Button == Qt::LeftButton && Navigation_.Release() && OnClick)
        OnClick();
    if (OnMouseUp)
        OnMouseUp(Button, Shift, X, Y);
}

bool TVokCustomGrid::DoMouseWheelDown(Qt::KeyboardModifiers Shift, QPoint MousePos) {
    bool Handled = false;
    if (OnMouseWheelDown)
        OnMouseWheelDown(Shift, MousePos, Handled);
    // The wheel moves the focus by one row, and the view follows only as needed to show it. At the
    // last row nothing moves, yet the step still counts as consumed.
    if (!Handled && Row_ < RowCount() - 1)
        SetRow(Row_ + 1);
    return true;
}

bool TVokCustomGrid::DoMouseWheelUp(Qt::KeyboardModifiers Shift, QPoint MousePos) {
    bool Handled = false;
    if (OnMouseWheelUp)
        OnMouseWheelUp(Shift, MousePos, Handled);
    if (!Handled && Row_ > FixedRows())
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
        // Qt delivers the second press of a double click as this event alone, so MouseDown is run
        // here to pair with the release that follows.
        MouseDown(Event->button(), Event->modifiers(), P.x(), P.y());
        if (OnDblClick)
            OnDblClick();
    });
    Event->accept();
}

void TVokCustomGrid::wheelEvent(QWheelEvent* Event) {
    const int Steps = Navigation_.WheelSteps(Event->angleDelta().y());
    const QPoint P = Event->position().toPoint();
    VokRunGuarded([&] {
        // Positive steps go up and negative ones down, so at most one loop runs: -2 skips this one
        // and makes two steps in the next.
        for (int I = 0; I < Steps; ++I)
            DoMouseWheelUp(Event->modifiers(), P);
        for (int I = 0; I > Steps; --I)
            DoMouseWheelDown(Event->modifiers(), P);
    });
    Event->accept();
}

void TVokCustomGrid::focusInEvent(QFocusEvent* Event) {
    QAbstractScrollArea::focusInEvent(Event);
    // The painter is told whether the grid has the focus, so the focused cell is repainted when
    // that changes, here and in focusOutEvent.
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
    // Starts as true, so a move is allowed when there is no handler or the handler leaves the flag
    // alone.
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
