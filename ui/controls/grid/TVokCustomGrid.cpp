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

namespace kpv::controls {
namespace {

constexpr int kInitialCount = 5;
constexpr int kDefaultColWidth = 64;
constexpr int kDefaultRowHeight = 24;
constexpr int kSizingZone = 3; // pixels either side of a header border that start a drag
constexpr int kWheelStep = 120;

[[noreturn]] void IndexOutOfRange() { throw VokEInvalidGridOperation("Grid index out of range"); }

} // namespace

TVokCustomGrid::TVokCustomGrid(QWidget* parent)
    : QAbstractScrollArea(parent),
      ColWidths_(kInitialCount, kDefaultColWidth),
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

void TVokCustomGrid::SetColCount(int value) {
    if (value < 1) value = 1;
    if (value == ColCount()) return;
    if (value <= FixedCols_) SetFixedCols(value - 1);
    ChangeSize(value, RowCount());
}

void TVokCustomGrid::SetRowCount(int value) {
    if (value < 1) value = 1;
    if (value == RowCount()) return;
    if (value <= FixedRows_) SetFixedRows(value - 1);
    ChangeSize(ColCount(), value);
}

void TVokCustomGrid::SetFixedCols(int value) {
    if (value == FixedCols_) return;
    if (value < 0) IndexOutOfRange();
    if (value >= ColCount()) throw VokEInvalidGridOperation("Fixed column count must be less than column count");
    FixedCols_ = value;
    Initialize();
    InvalidateGrid();
}

void TVokCustomGrid::SetFixedRows(int value) {
    if (value == FixedRows_) return;
    if (value < 0) IndexOutOfRange();
    if (value >= RowCount()) throw VokEInvalidGridOperation("Fixed row count must be less than row count");
    FixedRows_ = value;
    Initialize();
    InvalidateGrid();
}

int TVokCustomGrid::ColWidths(int index) const {
    if (index < 0 || index >= ColCount()) IndexOutOfRange();
    return ColWidths_[static_cast<size_t>(index)];
}

void TVokCustomGrid::SetColWidths(int index, int value) {
    if (index < 0 || index >= ColCount()) IndexOutOfRange();
    value = std::max(value, 0);
    int& w = ColWidths_[static_cast<size_t>(index)];
    if (w == value) return;
    w = value;
    UpdateScrollBars();
    InvalidateGrid();
}

int TVokCustomGrid::RowHeights(int index) const {
    if (index < 0 || index >= RowCount()) IndexOutOfRange();
    return RowHeights_[static_cast<size_t>(index)];
}

void TVokCustomGrid::SetRowHeights(int index, int value) {
    if (index < 0 || index >= RowCount()) IndexOutOfRange();
    value = std::max(value, 0);
    int& h = RowHeights_[static_cast<size_t>(index)];
    if (h == value) return;
    h = value;
    UpdateScrollBars();
    InvalidateGrid();
}

void TVokCustomGrid::SetDefaultColWidth(int value) {
    DefaultColWidth_ = value;
    std::fill(ColWidths_.begin(), ColWidths_.end(), value);
    UpdateScrollBars();
    InvalidateGrid();
}

void TVokCustomGrid::SetDefaultRowHeight(int value) {
    DefaultRowHeight_ = value;
    std::fill(RowHeights_.begin(), RowHeights_.end(), value);
    UpdateScrollBars();
    InvalidateGrid();
}

void TVokCustomGrid::ChangeSize(int newColCount, int newRowCount) {
    ColWidths_.resize(static_cast<size_t>(newColCount), DefaultColWidth_);
    RowHeights_.resize(static_cast<size_t>(newRowCount), DefaultRowHeight_);
    // A focused cell that the shrink left outside the grid moves onto its last cell.
    if (Col_ >= newColCount || Row_ >= newRowCount)
        MoveCurrent(std::min(Col_, newColCount - 1), std::min(Row_, newRowCount - 1), true, true);
    // An owner that refused that move must not leave the focus outside the grid.
    Col_ = std::min(Col_, newColCount - 1);
    Row_ = std::min(Row_, newRowCount - 1);
    AnchorCol_ = std::min(AnchorCol_, newColCount - 1);
    AnchorRow_ = std::min(AnchorRow_, newRowCount - 1);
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

void TVokCustomGrid::SetOptions(TVokCoreGridOptions value) {
    if (Options_ == value) return;
    Options_ = value;
    if (!Options_.testFlag(goColSizing)) SizingCol_ = -1;
    InvalidateGrid();
}

void TVokCustomGrid::SetDefaultDrawing(bool value) {
    if (DefaultDrawing_ == value) return;
    DefaultDrawing_ = value;
    InvalidateGrid();
}

// ---- geometry ---------------------------------------------------------------------------

int TVokCustomGrid::FixedWidth() const {
    int w = 0;
    for (int c = 0; c < FixedCols_; ++c) w += ColWidths_[static_cast<size_t>(c)];
    return w;
}

int TVokCustomGrid::FixedHeight() const {
    int h = 0;
    for (int r = 0; r < FixedRows_; ++r) h += RowHeights_[static_cast<size_t>(r)];
    return h;
}

int TVokCustomGrid::ColumnLeft(int c) const {
    if (c < FixedCols_) {
        int x = 0;
        for (int i = 0; i < c; ++i) x += ColWidths_[static_cast<size_t>(i)];
        return x;
    }
    if (c < LeftCol_) return INT_MIN;
    int x = FixedWidth();
    const int extent = viewport()->width();
    for (int i = LeftCol_; i < c && x <= extent; ++i) x += ColWidths_[static_cast<size_t>(i)];
    return x;
}

int TVokCustomGrid::RowTop(int r) const {
    if (r < FixedRows_) {
        int y = 0;
        for (int i = 0; i < r; ++i) y += RowHeights_[static_cast<size_t>(i)];
        return y;
    }
    if (r < TopRow_) return INT_MIN;
    int y = FixedHeight();
    const int extent = viewport()->height();
    for (int i = TopRow_; i < r && y <= extent; ++i) y += RowHeights_[static_cast<size_t>(i)];
    return y;
}

// The last scrolling column whose right edge is inside the viewport; the first visible one
// when not even that fits.
int TVokCustomGrid::LastFullVisibleCol() const {
    int last = LeftCol_;
    int x = FixedWidth();
    for (int c = LeftCol_; c < ColCount(); ++c) {
        x += ColWidths_[static_cast<size_t>(c)];
        if (x > viewport()->width()) break;
        last = c;
    }
    return last;
}

int TVokCustomGrid::LastFullVisibleRow() const {
    int last = TopRow_;
    int y = FixedHeight();
    for (int r = TopRow_; r < RowCount(); ++r) {
        y += RowHeights_[static_cast<size_t>(r)];
        if (y > viewport()->height()) break;
        last = r;
    }
    return last;
}

int TVokCustomGrid::VisibleColCount() const { return std::max(1, LastFullVisibleCol() - LeftCol_ + 1); }
int TVokCustomGrid::VisibleRowCount() const { return std::max(1, LastFullVisibleRow() - TopRow_ + 1); }

// Largest first column that still shows the last column whole.
int TVokCustomGrid::MaxLeftCol() const {
    const int room = viewport()->width() - FixedWidth();
    int used = 0;
    int c = ColCount() - 1;
    for (; c >= FixedCols_; --c) {
        used += ColWidths_[static_cast<size_t>(c)];
        if (used > room) break;
    }
    return std::clamp(c + 1, FixedCols_, std::max(FixedCols_, ColCount() - 1));
}

int TVokCustomGrid::MaxTopRow() const {
    const int room = viewport()->height() - FixedHeight();
    int used = 0;
    int r = RowCount() - 1;
    for (; r >= FixedRows_; --r) {
        used += RowHeights_[static_cast<size_t>(r)];
        if (used > room) break;
    }
    return std::clamp(r + 1, FixedRows_, std::max(FixedRows_, RowCount() - 1));
}

QRect TVokCustomGrid::CellRect(int ACol, int ARow) const {
    if (ACol < 0 || ARow < 0 || ACol >= ColCount() || ARow >= RowCount()) return {};
    if (ACol >= FixedCols_ && ACol > LastFullVisibleCol() + 1) return {};
    if (ARow >= FixedRows_ && ARow > LastFullVisibleRow() + 1) return {};
    const int x = ColumnLeft(ACol);
    const int y = RowTop(ARow);
    const int w = viewport()->width();
    const int h = viewport()->height();
    if (x == INT_MIN || y == INT_MIN || x >= w || y >= h) return {};
    const int right = std::min(x + ColWidths_[static_cast<size_t>(ACol)], w);
    const int bottom = std::min(y + RowHeights_[static_cast<size_t>(ARow)], h);
    return QRect(x, y, right - x, bottom - y);
}

void TVokCustomGrid::MouseToCell(int X, int Y, int& ACol, int& ARow) const {
    ACol = -1;
    ARow = -1;
    if (X < 0 || Y < 0 || X >= viewport()->width() || Y >= viewport()->height()) return;
    auto find = [](int p, const std::vector<int>& sizes, int fixed, int first) {
        int edge = 0;
        for (int i = 0; i < fixed; ++i) {
            edge += sizes[static_cast<size_t>(i)];
            if (p < edge) return i;
        }
        for (int i = first; i < static_cast<int>(sizes.size()); ++i) {
            edge += sizes[static_cast<size_t>(i)];
            if (p < edge) return i;
        }
        return -1;
    };
    const int c = find(X, ColWidths_, FixedCols_, LeftCol_);
    const int r = find(Y, RowHeights_, FixedRows_, TopRow_);
    if (c < 0 || r < 0) return;
    ACol = c;
    ARow = r;
}

void TVokCustomGrid::InvalidateCell(int ACol, int ARow) {
    const QRect r = CellRect(ACol, ARow);
    if (!r.isEmpty()) viewport()->update(r);
}

void TVokCustomGrid::InvalidateGrid() { viewport()->update(); }

// ---- focus and scrolling ----------------------------------------------------------------

bool TVokCustomGrid::SelectCell(int, int) { return true; }

void TVokCustomGrid::MoveCurrent(int ACol, int ARow, bool MoveAnchor, bool Show) {
    if (ACol < 0 || ARow < 0 || ACol >= ColCount() || ARow >= RowCount()) IndexOutOfRange();
    if (!SelectCell(ACol, ARow)) return;
    const int oldCol = Col_;
    const int oldRow = Row_;
    Col_ = ACol;
    Row_ = ARow;
    // Without range selection the anchor follows the focus whatever MoveAnchor says.
    AnchorCol_ = Col_;
    AnchorRow_ = Row_;
    if (Show) ClampInView(Col_, Row_);
    InvalidateCell(oldCol, oldRow);
    InvalidateCell(Col_, Row_);
}

void TVokCustomGrid::FocusCell(int ACol, int ARow, bool MoveAnchor) {
    MoveCurrent(ACol, ARow, MoveAnchor, true);
    if (OnClick) OnClick();
}

void TVokCustomGrid::SetCol(int value) {
    if (value != Col_) FocusCell(value, Row_, true);
}

void TVokCustomGrid::SetRow(int value) {
    if (value != Row_) FocusCell(Col_, value, true);
}

void TVokCustomGrid::SetLeftCol(int value) { MoveTopLeft(value, TopRow_); }
void TVokCustomGrid::SetTopRow(int value) { MoveTopLeft(LeftCol_, value); }

void TVokCustomGrid::MoveTopLeft(int left, int top) {
    left = std::clamp(left, FixedCols_, MaxLeftCol());
    top = std::clamp(top, FixedRows_, MaxTopRow());
    if (left == LeftCol_ && top == TopRow_) return;
    LeftCol_ = left;
    TopRow_ = top;
    UpdateScrollBars();
    InvalidateGrid();
    TopLeftChanged();
}

void TVokCustomGrid::ClampInView(int col, int row) {
    int left = LeftCol_;
    int top = TopRow_;
    if (col >= FixedCols_) {
        if (col < left) {
            left = col;
        } else if (col > LastFullVisibleCol()) {
            // The smallest first column that still shows col whole.
            const int room = viewport()->width() - FixedWidth();
            int used = ColWidths_[static_cast<size_t>(col)];
            left = col;
            while (left > FixedCols_ && used + ColWidths_[static_cast<size_t>(left - 1)] <= room) {
                --left;
                used += ColWidths_[static_cast<size_t>(left)];
            }
        }
    }
    if (row >= FixedRows_) {
        if (row < top) {
            top = row;
        } else if (row > LastFullVisibleRow()) {
            const int room = viewport()->height() - FixedHeight();
            int used = RowHeights_[static_cast<size_t>(row)];
            top = row;
            while (top > FixedRows_ && used + RowHeights_[static_cast<size_t>(top - 1)] <= room) {
                --top;
                used += RowHeights_[static_cast<size_t>(top)];
            }
        }
    }
    if (left != LeftCol_ || top != TopRow_) {
        // Clamping to the maximum would hide the cell when the viewport is tiny; place it directly.
        LeftCol_ = std::max(left, FixedCols_);
        TopRow_ = std::max(top, FixedRows_);
        UpdateScrollBars();
        InvalidateGrid();
        TopLeftChanged();
    }
}

void TVokCustomGrid::UpdateScrollBars() {
    if (UpdatingScrollBars_) return;
    UpdatingScrollBars_ = true;
    QScrollBar* h = horizontalScrollBar();
    h->setRange(0, std::max(0, MaxLeftCol() - FixedCols_));
    h->setPageStep(VisibleColCount());
    h->setSingleStep(1);
    h->setValue(LeftCol_ - FixedCols_);
    QScrollBar* v = verticalScrollBar();
    v->setRange(0, std::max(0, MaxTopRow() - FixedRows_));
    v->setPageStep(VisibleRowCount());
    v->setSingleStep(1);
    v->setValue(TopRow_ - FixedRows_);
    UpdatingScrollBars_ = false;
}

void TVokCustomGrid::scrollContentsBy(int, int) {
    if (UpdatingScrollBars_) return;
    MoveTopLeft(horizontalScrollBar()->value() + FixedCols_, verticalScrollBar()->value() + FixedRows_);
}

void TVokCustomGrid::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    const int left = std::clamp(LeftCol_, FixedCols_, MaxLeftCol());
    const int top = std::clamp(TopRow_, FixedRows_, MaxTopRow());
    if (left < LeftCol_ || top < TopRow_) MoveTopLeft(left, top);
    UpdateScrollBars();
}

// ---- painting ---------------------------------------------------------------------------

void TVokCustomGrid::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    VokRunGuarded([&] { PaintCells(painter, event->rect()); });
    Canvas_ = nullptr;
}

void TVokCustomGrid::PaintCells(QPainter& painter, const QRect& area) {
    const int width = viewport()->width();
    const int height = viewport()->height();
    const bool focused = hasFocus();
    int gridRight = 0;
    int gridBottom = 0;

    auto rowsFrom = [&](auto&& visit) {
        int y = 0;
        for (int r = 0; r < FixedRows_ && y < height; ++r) {
            visit(r, y);
            y += RowHeights_[static_cast<size_t>(r)];
        }
        for (int r = TopRow_; r < RowCount() && y < height; ++r) {
            visit(r, y);
            y += RowHeights_[static_cast<size_t>(r)];
        }
        gridBottom = y;
    };

    rowsFrom([&](int r, int y) {
        const int h = RowHeights_[static_cast<size_t>(r)];
        if (y + h <= area.top() || y > area.bottom()) return;
        int x = 0;
        auto paintCell = [&](int c) {
            const int w = ColWidths_[static_cast<size_t>(c)];
            const QRect rect(x, y, w, h);
            if (rect.intersects(area)) {
                TVokGridDrawState state;
                if (c < FixedCols_ || r < FixedRows_) state |= gdFixed;
                if (c == Col_ && r == Row_) {
                    state |= gdSelected;
                    if (focused) state |= gdFocused;
                }
                if (DefaultDrawing_)
                    painter.fillRect(rect, palette().color(state & gdFixed ? QPalette::Button : QPalette::Base));
                Canvas_ = &painter;
                {
                    struct Restore {
                        QPainter& p;
                        ~Restore() { p.restore(); }
                    } restore{painter};
                    painter.save();
                    DrawCell(c, r, rect, state);
                }
                Canvas_ = nullptr;
                if (DefaultDrawing_ && (state & gdFocused)) {
                    QStyleOptionFocusRect option;
                    option.initFrom(this);
                    option.rect = rect;
                    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
                }
            }
            x += w;
        };
        for (int c = 0; c < FixedCols_ && x < width; ++c) paintCell(c);
        for (int c = LeftCol_; c < ColCount() && x < width; ++c) paintCell(c);
        gridRight = std::max(gridRight, x);
    });

    // What lies past the last column and row shows the window colour.
    const QColor background = palette().color(QPalette::Base);
    if (gridRight < width) painter.fillRect(QRect(gridRight, 0, width - gridRight, height), background);
    if (gridBottom < height) painter.fillRect(QRect(0, gridBottom, width, height - gridBottom), background);
}

// ---- keyboard ---------------------------------------------------------------------------

void TVokCustomGrid::KeyDown(int& Key, Qt::KeyboardModifiers Shift, const QString&) {
    if (OnKeyDown) OnKeyDown(Key, Shift);
    if (Key == 0) return;

    int newCol = Col_, newRow = Row_;
    int newLeft = LeftCol_, newTop = TopRow_;
    const int pageHeight = std::max(1, LastFullVisibleRow() - TopRow_);
    bool navigation = true;
    if (Shift.testFlag(Qt::ControlModifier)) {
        switch (Key) {
        case vk::Up: --newTop; break;
        case vk::Down: ++newTop; break;
        case vk::Left: --newCol; --newLeft; break;
        case vk::Right: ++newCol; ++newLeft; break;
        case vk::Prior: newRow = TopRow_; break;
        case vk::Next: newRow = LastFullVisibleRow(); break;
        case vk::Home:
            newCol = newLeft = FixedCols_;
            newRow = newTop = FixedRows_;
            break;
        case vk::End:
            newCol = ColCount() - 1;
            newRow = RowCount() - 1;
            break;
        default: navigation = false; break;
        }
    } else {
        switch (Key) {
        case vk::Up: --newRow; break;
        case vk::Down: ++newRow; break;
        case vk::Left: --newCol; break;
        case vk::Right: ++newCol; break;
        case vk::Next: newRow += pageHeight; newTop += pageHeight; break;
        case vk::Prior: newRow -= pageHeight; newTop -= pageHeight; break;
        case vk::Home: newCol = FixedCols_; break;
        case vk::End: newCol = ColCount() - 1; break;
        default: navigation = false; break;
        }
    }
    if (!navigation) return;

    newLeft = std::clamp(newLeft, FixedCols_, MaxLeftCol());
    newTop = std::clamp(newTop, FixedRows_, MaxTopRow());
    if (newLeft != LeftCol_ || newTop != TopRow_) MoveTopLeft(newLeft, newTop);
    newCol = std::clamp(newCol, FixedCols_, ColCount() - 1);
    newRow = std::clamp(newRow, FixedRows_, RowCount() - 1);
    if (newCol != Col_ || newRow != Row_) FocusCell(newCol, newRow, !Shift.testFlag(Qt::ShiftModifier));
}

void TVokCustomGrid::KeyUp(int& Key, Qt::KeyboardModifiers Shift) {
    if (OnKeyUp) OnKeyUp(Key, Shift);
}

void TVokCustomGrid::keyPressEvent(QKeyEvent* event) {
    int key = VirtualKeyOf(*event);
    if (key == 0) {
        event->ignore();
        return;
    }
    // Enter and Esc belong to the dialog around the grid unless the grid uses them.
    if (key == vk::Escape) event->ignore();
    else event->accept();
    const QString text = event->text();
    VokRunGuarded([&] { KeyDown(key, event->modifiers(), text); });
}

void TVokCustomGrid::keyReleaseEvent(QKeyEvent* event) {
    if (event->isAutoRepeat()) return;
    int key = VirtualKeyOf(*event);
    if (key == 0) {
        event->ignore();
        return;
    }
    VokRunGuarded([&] { KeyUp(key, event->modifiers()); });
}

// ---- mouse ------------------------------------------------------------------------------

// Column whose right border lies under (x, y) in the header rows, for sizing; -1 for none.
int TVokCustomGrid::SizingColumnAt(int x, int y) const {
    if (!Options_.testFlag(goColSizing) || y < 0 || y >= FixedHeight()) return -1;
    int right = 0;
    auto test = [&](int c) {
        right += ColWidths_[static_cast<size_t>(c)];
        return std::abs(x - right) <= kSizingZone;
    };
    int found = -1;
    for (int c = 0; c < FixedCols_; ++c)
        if (test(c)) found = c;
    for (int c = LeftCol_; c < ColCount() && right <= viewport()->width(); ++c)
        if (test(c)) found = c;
    return found;
}

void TVokCustomGrid::MouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y) {
    if (Button == Qt::LeftButton) {
        const int sizing = SizingColumnAt(X, Y);
        if (sizing >= 0) {
            SizingCol_ = sizing;
            SizingLeft_ = ColumnLeft(sizing);
        } else {
            int c, r;
            MouseToCell(X, Y, c, r);
            if (c >= FixedCols_ && r >= FixedRows_) {
                MoveCurrent(c, r, true, true);
                Selecting_ = true;
            }
        }
    }
    if (OnMouseDown) OnMouseDown(Button, Shift, X, Y);
}

void TVokCustomGrid::MouseMove(Qt::MouseButtons Buttons, Qt::KeyboardModifiers Shift, int X, int Y) {
    if (SizingCol_ >= 0) {
        SetColWidths(SizingCol_, std::max(1, X - SizingLeft_));
    } else if (Selecting_ && Buttons.testFlag(Qt::LeftButton)) {
        int c, r;
        MouseToCell(X, Y, c, r);
        if (c >= FixedCols_ && r >= FixedRows_ && (c != Col_ || r != Row_)) MoveCurrent(c, r, false, true);
    }
    if (SizingCol_ >= 0 || SizingColumnAt(X, Y) >= 0)
        viewport()->setCursor(Qt::SplitHCursor);
    else
        viewport()->unsetCursor();
    if (OnMouseMove) OnMouseMove(Shift, X, Y);
}

void TVokCustomGrid::MouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y) {
    if (Button == Qt::LeftButton) {
        const bool clicked = Selecting_;
        Selecting_ = false;
        SizingCol_ = -1;
        if (clicked && OnClick) OnClick();
    }
    if (OnMouseUp) OnMouseUp(Button, Shift, X, Y);
}

bool TVokCustomGrid::DoMouseWheelDown(Qt::KeyboardModifiers Shift, QPoint MousePos) {
    bool handled = false;
    if (OnMouseWheelDown) OnMouseWheelDown(Shift, MousePos, handled);
    if (!handled && Row_ < RowCount() - 1) SetRow(Row_ + 1);
    return true;
}

bool TVokCustomGrid::DoMouseWheelUp(Qt::KeyboardModifiers Shift, QPoint MousePos) {
    bool handled = false;
    if (OnMouseWheelUp) OnMouseWheelUp(Shift, MousePos, handled);
    if (!handled && Row_ > FixedRows_) SetRow(Row_ - 1);
    return true;
}

void TVokCustomGrid::mousePressEvent(QMouseEvent* event) {
    if (!hasFocus()) setFocus(Qt::MouseFocusReason);
    const QPoint p = event->position().toPoint();
    VokRunGuarded([&] { MouseDown(event->button(), event->modifiers(), p.x(), p.y()); });
    event->accept();
}

void TVokCustomGrid::mouseMoveEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    VokRunGuarded([&] { MouseMove(event->buttons(), event->modifiers(), p.x(), p.y()); });
    event->accept();
}

void TVokCustomGrid::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    VokRunGuarded([&] { MouseUp(event->button(), event->modifiers(), p.x(), p.y()); });
    event->accept();
}

void TVokCustomGrid::mouseDoubleClickEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    VokRunGuarded([&] {
        MouseDown(event->button(), event->modifiers(), p.x(), p.y());
        if (OnDblClick) OnDblClick();
    });
    event->accept();
}

void TVokCustomGrid::wheelEvent(QWheelEvent* event) {
    WheelAccumulator_ += event->angleDelta().y();
    const QPoint p = event->position().toPoint();
    VokRunGuarded([&] {
        while (WheelAccumulator_ >= kWheelStep) {
            WheelAccumulator_ -= kWheelStep;
            DoMouseWheelUp(event->modifiers(), p);
        }
        while (WheelAccumulator_ <= -kWheelStep) {
            WheelAccumulator_ += kWheelStep;
            DoMouseWheelDown(event->modifiers(), p);
        }
    });
    event->accept();
}

void TVokCustomGrid::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event);
    InvalidateCell(Col_, Row_);
    VokRunGuarded([&] { if (OnEnter) OnEnter(); });
}

void TVokCustomGrid::focusOutEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusOutEvent(event);
    InvalidateCell(Col_, Row_);
    VokRunGuarded([&] { if (OnExit) OnExit(); });
}

// ---- draw grid --------------------------------------------------------------------------

void TVokCustomDrawGrid::DrawCell(int ACol, int ARow, const QRect& ARect, TVokGridDrawState AState) {
    if (OnDrawCell) OnDrawCell(this, ACol, ARow, ARect, AState);
}

bool TVokCustomDrawGrid::SelectCell(int ACol, int ARow) {
    bool canSelect = true;
    if (OnSelectCell) OnSelectCell(this, ACol, ARow, canSelect);
    return canSelect;
}

void TVokCustomDrawGrid::TopLeftChanged() {
    if (OnTopLeftChanged) OnTopLeftChanged();
}

} // namespace kpv::controls
