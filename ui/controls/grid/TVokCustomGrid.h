#pragma once
// Grid core: a scroll area of fixed and scrolling rows and columns that paints every
// cell through one drawing hook. It keeps geometry and the focused cell only; it holds no
// cell data and never edits in place (the virtual grid edits through its popup editor).
//
// Rows and columns count from 0; the first FixedRows rows and FixedCols columns never
// scroll. The focused cell (Col, Row) always lies in the scrolling part. Every change of
// the focused cell goes through the virtual MoveCurrent.
//
// The widget wires three parts: the layout (TVokGridLayout: counts, sizes, the first
// visible cell, cell rectangles), the keyboard navigation (TVokGridNavigation) and the
// painting (TVokGridPainter). It keeps the focused cell, scrolls and repaints.
//
// Errors: VokEInvalidGridOperation with "Grid index out of range", "Fixed column count
// must be less than column count", "Fixed row count must be less than row count".
// Main thread only.
#include "ui/controls/grid/TVokGridDrawState.h"
#include "ui/controls/grid/TVokGridLayout.h"
#include "ui/controls/grid/TVokGridNavigation.h"

#include <QAbstractScrollArea>
#include <QFlags>
#include <QRect>
#include <QString>

#include <functional>

class QPainter;

namespace kpv {

// The core's options; the virtual grid turns on column sizing only.
enum TVokCoreGridOption { goColSizing = 0x1 };
Q_DECLARE_FLAGS(TVokCoreGridOptions, TVokCoreGridOption)

class TVokCustomGrid;

using TVokMovedEvent = std::function<void(TVokCustomGrid* Sender, int FromIndex, int ToIndex)>;
using TVokSelectCellEvent = std::function<void(TVokCustomGrid* Sender, int ACol, int ARow, bool& CanSelect)>;
using TVokSetEditEvent = std::function<void(TVokCustomGrid* Sender, int ACol, int ARow, const QString& Value)>;
using TVokNotifyEvent = std::function<void()>;
// Key is a virtual-key code (VokKeys.h); a handler may set it to 0 to swallow the key.
using TVokKeyEvent = std::function<void(int& Key, Qt::KeyboardModifiers Shift)>;
using TVokMouseEvent = std::function<void(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y)>;
using TVokMouseMoveEvent = std::function<void(Qt::KeyboardModifiers Shift, int X, int Y)>;
using TVokMouseWheelUpDownEvent = std::function<void(Qt::KeyboardModifiers Shift, QPoint MousePos, bool& Handled)>;
using TVokDrawCellEvent =
    std::function<void(TVokCustomGrid* Sender, int ACol, int ARow, const QRect& Rect, TVokGridDrawState State)>;

class TVokCustomGrid : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit TVokCustomGrid(QWidget* Parent = nullptr);
    ~TVokCustomGrid() override;

    int ColCount() const { return Layout_.ColCount(); }
    void SetColCount(int Value);
    int RowCount() const { return Layout_.RowCount(); }
    void SetRowCount(int Value);
    int FixedCols() const { return Layout_.FixedCols(); }
    void SetFixedCols(int Value);
    int FixedRows() const { return Layout_.FixedRows(); }
    void SetFixedRows(int Value);

    int ColWidths(int Index) const { return Layout_.ColWidth(Index); }
    void SetColWidths(int Index, int Value);
    int RowHeights(int Index) const { return Layout_.RowHeight(Index); }
    void SetRowHeights(int Index, int Value);
    int DefaultColWidth() const { return Layout_.DefaultColWidth(); }
    void SetDefaultColWidth(int Value); // every column takes it
    int DefaultRowHeight() const { return Layout_.DefaultRowHeight(); }
    void SetDefaultRowHeight(int Value); // every row takes it

    // The focused cell; setting one moves the focus there (through MoveCurrent).
    int Col() const { return Col_; }
    void SetCol(int Value);
    int Row() const { return Row_; }
    void SetRow(int Value);
    // First visible scrolling column and row.
    int LeftCol() const { return Layout_.LeftCol(); }
    void SetLeftCol(int Value);
    int TopRow() const { return Layout_.TopRow(); }
    void SetTopRow(int Value);
    // Scrolling columns and rows wholly visible (at least 1).
    int VisibleColCount() const { return Layout_.VisibleColCount(); }
    int VisibleRowCount() const { return Layout_.VisibleRowCount(); }

    TVokCoreGridOptions Options() const { return Options_; }
    void SetOptions(TVokCoreGridOptions Value);
    // When on, the core fills each cell and draws the focus frame around DrawCell.
    bool DefaultDrawing() const { return DefaultDrawing_; }
    void SetDefaultDrawing(bool Value);

    // The painter of the paint in progress; null outside DrawCell.
    QPainter* Canvas() const { return Canvas_; }

    // Rectangle of a cell in viewport coordinates, cut at the viewport's right and bottom
    // edge; empty (0, 0, 0, 0) for a cell scrolled out of view or past the visible part.
    QRect CellRect(int ACol, int ARow) const { return Layout_.CellRect(ACol, ARow); }
    // Cell under a viewport point; -1, -1 outside every cell.
    void MouseToCell(int X, int Y, int& ACol, int& ARow) const { Layout_.MouseToCell(X, Y, ACol, ARow); }
    void InvalidateCell(int ACol, int ARow);
    void InvalidateGrid();

    // Moves the focused cell (and the anchor when asked), scrolling it into view when Show
    // is set; repaints the old and the new cell. Raises "Grid index out of range" for a cell
    // outside the grid; a SelectCell that refuses leaves everything as it is.
    virtual void MoveCurrent(int ACol, int ARow, bool MoveAnchor, bool Show);

    TVokKeyEvent OnKeyDown;
    TVokKeyEvent OnKeyUp;
    TVokNotifyEvent OnClick;
    TVokNotifyEvent OnDblClick;
    TVokNotifyEvent OnEnter;
    TVokNotifyEvent OnExit;
    TVokMouseEvent OnMouseDown;
    TVokMouseEvent OnMouseUp;
    TVokMouseMoveEvent OnMouseMove;
    TVokMouseWheelUpDownEvent OnMouseWheelDown;
    TVokMouseWheelUpDownEvent OnMouseWheelUp;

protected:
    virtual void DrawCell(int ACol, int ARow, const QRect& ARect, TVokGridDrawState AState) = 0;
    virtual bool SelectCell(int ACol, int ARow);
    virtual void TopLeftChanged() {}

    // Key handling on virtual-key codes: raises OnKeyDown, then navigates. Text is what the
    // keyboard layout gave for the key.
    virtual void KeyDown(int& Key, Qt::KeyboardModifiers Shift, const QString& Text);
    // Set by a KeyDown that leaves its key to the window around the grid: the key event then
    // goes on to the parents (a dialog's default button takes an Enter the grid did not use).
    bool LasaTastaFerestrei_ = false;
    virtual void KeyUp(int& Key, Qt::KeyboardModifiers Shift);
    virtual void MouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    virtual void MouseMove(Qt::MouseButtons Buttons, Qt::KeyboardModifiers Shift, int X, int Y);
    virtual void MouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    // One wheel step; true when consumed.
    virtual bool DoMouseWheelDown(Qt::KeyboardModifiers Shift, QPoint MousePos);
    virtual bool DoMouseWheelUp(Qt::KeyboardModifiers Shift, QPoint MousePos);

    // Focus move of keyboard and mouse: MoveCurrent with scrolling, then OnClick.
    void FocusCell(int ACol, int ARow, bool MoveAnchor);

    void paintEvent(QPaintEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;
    void keyReleaseEvent(QKeyEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void mouseDoubleClickEvent(QMouseEvent* Event) override;
    void wheelEvent(QWheelEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    void focusInEvent(QFocusEvent* Event) override;
    void focusOutEvent(QFocusEvent* Event) override;
    void scrollContentsBy(int Dx, int Dy) override;

private:
    // A new fixed count puts the focus and the view back on the first scrolling cell.
    void Initialize();
    void ChangeSize(int NewColCount, int NewRowCount);
    void MoveTopLeft(int Left, int Top);
    void ClampInView(int Col, int Row);
    void UpdateScrollBars();

    TVokGridLayout Layout_;
    TVokGridNavigation Navigation_{Layout_};
    int Col_ = 1;
    int Row_ = 1;
    int AnchorCol_ = 1;
    int AnchorRow_ = 1;
    TVokCoreGridOptions Options_;
    bool DefaultDrawing_ = true;
    QPainter* Canvas_ = nullptr;
    bool UpdatingScrollBars_ = false;
};

// The core with the draw grid's events: OnDrawCell paints, OnSelectCell may refuse a focus
// move, OnTopLeftChanged follows scrolling. OnColumnMoved, OnRowMoved and OnSetEditText are
// kept for owners that assign them; this grid moves no rows or columns and edits nothing in
// place, so they are never raised.
class TVokCustomDrawGrid : public TVokCustomGrid {
    Q_OBJECT
public:
    using TVokCustomGrid::TVokCustomGrid;

    TVokDrawCellEvent OnDrawCell;
    TVokSelectCellEvent OnSelectCell;
    TVokNotifyEvent OnTopLeftChanged;
    TVokMovedEvent OnColumnMoved;
    TVokMovedEvent OnRowMoved;
    TVokSetEditEvent OnSetEditText;

protected:
    void DrawCell(int ACol, int ARow, const QRect& ARect, TVokGridDrawState AState) override;
    bool SelectCell(int ACol, int ARow) override;
    void TopLeftChanged() override;
};

} // namespace kpv

Q_DECLARE_OPERATORS_FOR_FLAGS(kpv::TVokCoreGridOptions)
