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

TVokCustomGrid::TVokCustomGrid(QWidget* parent)
    : QAbstractScrollArea(parent),
      m_colWidths(kInitialCount, kDefaultColWidth),
      m_rowHeights(kInitialCount, kDefaultRowHeight) {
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
    if (value <= m_fixedCols) SetFixedCols(value - 1);
    ChangeSize(value, RowCount());
}

void TVokCustomGrid::SetRowCount(int value) {
    if (value < 1) value = 1;
    if (value == RowCount()) return;
    if (value <= m_fixedRows) SetFixedRows(value - 1);
    ChangeSize(ColCount(), value);
}

void TVokCustomGrid::SetFixedCols(int value) {
    if (value == m_fixedCols) return;
    if (value < 0) IndexOutOfRange();
    if (value >= ColCount()) throw VokEInvalidGridOperation("Fixed column count must be less than column count");
    m_fixedCols = value;
    Initialize();
    InvalidateGrid();
}

void TVokCustomGrid::SetFixedRows(int value) {
    if (value == m_fixedRows) return;
    if (value < 0) IndexOutOfRange();
    if (value >= RowCount()) throw VokEInvalidGridOperation("Fixed row count must be less than row count");
    m_fixedRows = value;
    Initialize();
    InvalidateGrid();
}

int TVokCustomGrid::ColWidths(int index) const {
    if (index < 0 || index >= ColCount()) IndexOutOfRange();
    return m_colWidths[static_cast<size_t>(index)];
}

void TVokCustomGrid::SetColWidths(int index, int value) {
    if (index < 0 || index >= ColCount()) IndexOutOfRange();
    value = std::max(value, 0);
    int& w = m_colWidths[static_cast<size_t>(index)];
    if (w == value) return;
    w = value;
    UpdateScrollBars();
    InvalidateGrid();
}

int TVokCustomGrid::RowHeights(int index) const {
    if (index < 0 || index >= RowCount()) IndexOutOfRange();
    return m_rowHeights[static_cast<size_t>(index)];
}

void TVokCustomGrid::SetRowHeights(int index, int value) {
    if (index < 0 || index >= RowCount()) IndexOutOfRange();
    value = std::max(value, 0);
    int& h = m_rowHeights[static_cast<size_t>(index)];
    if (h == value) return;
    h = value;
    UpdateScrollBars();
    InvalidateGrid();
}

void TVokCustomGrid::SetDefaultColWidth(int value) {
    m_defaultColWidth = value;
    std::fill(m_colWidths.begin(), m_colWidths.end(), value);
    UpdateScrollBars();
    InvalidateGrid();
}

void TVokCustomGrid::SetDefaultRowHeight(int value) {
    m_defaultRowHeight = value;
    std::fill(m_rowHeights.begin(), m_rowHeights.end(), value);
    UpdateScrollBars();
    InvalidateGrid();
}

void TVokCustomGrid::ChangeSize(int newColCount, int newRowCount) {
    m_colWidths.resize(static_cast<size_t>(newColCount), m_defaultColWidth);
    m_rowHeights.resize(static_cast<size_t>(newRowCount), m_defaultRowHeight);
    // A focused cell that the shrink left outside the grid moves onto its last cell.
    if (m_col >= newColCount || m_row >= newRowCount)
        MoveCurrent(std::min(m_col, newColCount - 1), std::min(m_row, newRowCount - 1), true, true);
    // An owner that refused that move must not leave the focus outside the grid.
    m_col = std::min(m_col, newColCount - 1);
    m_row = std::min(m_row, newRowCount - 1);
    m_anchorCol = std::min(m_anchorCol, newColCount - 1);
    m_anchorRow = std::min(m_anchorRow, newRowCount - 1);
    MoveTopLeft(m_leftCol, m_topRow);
    UpdateScrollBars();
    InvalidateGrid();
}

// A new fixed count puts the focus and the view back on the first scrolling cell.
void TVokCustomGrid::Initialize() {
    m_leftCol = m_fixedCols;
    m_topRow = m_fixedRows;
    m_col = m_anchorCol = m_fixedCols;
    m_row = m_anchorRow = m_fixedRows;
    UpdateScrollBars();
}

void TVokCustomGrid::SetOptions(TVokCoreGridOptions value) {
    if (m_options == value) return;
    m_options = value;
    if (!m_options.testFlag(goColSizing)) m_sizingCol = -1;
    InvalidateGrid();
}

void TVokCustomGrid::SetDefaultDrawing(bool value) {
    if (m_defaultDrawing == value) return;
    m_defaultDrawing = value;
    InvalidateGrid();
}

// ---- geometry ---------------------------------------------------------------------------

int TVokCustomGrid::FixedWidth() const {
    int w = 0;
    for (int c = 0; c < m_fixedCols; ++c) w += m_colWidths[static_cast<size_t>(c)];
    return w;
}

int TVokCustomGrid::FixedHeight() const {
    int h = 0;
    for (int r = 0; r < m_fixedRows; ++r) h += m_rowHeights[static_cast<size_t>(r)];
    return h;
}

int TVokCustomGrid::ColumnLeft(int c) const {
    if (c < m_fixedCols) {
        int x = 0;
        for (int i = 0; i < c; ++i) x += m_colWidths[static_cast<size_t>(i)];
        return x;
    }
    if (c < m_leftCol) return INT_MIN;
    int x = FixedWidth();
    const int extent = viewport()->width();
    for (int i = m_leftCol; i < c && x <= extent; ++i) x += m_colWidths[static_cast<size_t>(i)];
    return x;
}

int TVokCustomGrid::RowTop(int r) const {
    if (r < m_fixedRows) {
        int y = 0;
        for (int i = 0; i < r; ++i) y += m_rowHeights[static_cast<size_t>(i)];
        return y;
    }
    if (r < m_topRow) return INT_MIN;
    int y = FixedHeight();
    const int extent = viewport()->height();
    for (int i = m_topRow; i < r && y <= extent; ++i) y += m_rowHeights[static_cast<size_t>(i)];
    return y;
}

// The last scrolling column whose right edge is inside the viewport; the first visible one
// when not even that fits.
int TVokCustomGrid::LastFullVisibleCol() const {
    int last = m_leftCol;
    int x = FixedWidth();
    for (int c = m_leftCol; c < ColCount(); ++c) {
        x += m_colWidths[static_cast<size_t>(c)];
        if (x > viewport()->width()) break;
        last = c;
    }
    return last;
}

int TVokCustomGrid::LastFullVisibleRow() const {
    int last = m_topRow;
    int y = FixedHeight();
    for (int r = m_topRow; r < RowCount(); ++r) {
        y += m_rowHeights[static_cast<size_t>(r)];
        if (y > viewport()->height()) break;
        last = r;
    }
    return last;
}

int TVokCustomGrid::VisibleColCount() const { return std::max(1, LastFullVisibleCol() - m_leftCol + 1); }
int TVokCustomGrid::VisibleRowCount() const { return std::max(1, LastFullVisibleRow() - m_topRow + 1); }

// Largest first column that still shows the last column whole.
int TVokCustomGrid::MaxLeftCol() const {
    const int room = viewport()->width() - FixedWidth();
    int used = 0;
    int c = ColCount() - 1;
    for (; c >= m_fixedCols; --c) {
        used += m_colWidths[static_cast<size_t>(c)];
        if (used > room) break;
    }
    return std::clamp(c + 1, m_fixedCols, std::max(m_fixedCols, ColCount() - 1));
}

int TVokCustomGrid::MaxTopRow() const {
    const int room = viewport()->height() - FixedHeight();
    int used = 0;
    int r = RowCount() - 1;
    for (; r >= m_fixedRows; --r) {
        used += m_rowHeights[static_cast<size_t>(r)];
        if (used > room) break;
    }
    return std::clamp(r + 1, m_fixedRows, std::max(m_fixedRows, RowCount() - 1));
}

QRect TVokCustomGrid::CellRect(int ACol, int ARow) const {
    if (ACol < 0 || ARow < 0 || ACol >= ColCount() || ARow >= RowCount()) return {};
    if (ACol >= m_fixedCols && ACol > LastFullVisibleCol() + 1) return {};
    if (ARow >= m_fixedRows && ARow > LastFullVisibleRow() + 1) return {};
    const int x = ColumnLeft(ACol);
    const int y = RowTop(ARow);
    const int w = viewport()->width();
    const int h = viewport()->height();
    if (x == INT_MIN || y == INT_MIN || x >= w || y >= h) return {};
    const int right = std::min(x + m_colWidths[static_cast<size_t>(ACol)], w);
    const int bottom = std::min(y + m_rowHeights[static_cast<size_t>(ARow)], h);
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
    const int c = find(X, m_colWidths, m_fixedCols, m_leftCol);
    const int r = find(Y, m_rowHeights, m_fixedRows, m_topRow);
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
    const int oldCol = m_col;
    const int oldRow = m_row;
    m_col = ACol;
    m_row = ARow;
    // Without range selection the anchor follows the focus whatever MoveAnchor says.
    m_anchorCol = m_col;
    m_anchorRow = m_row;
    if (Show) ClampInView(m_col, m_row);
    InvalidateCell(oldCol, oldRow);
    InvalidateCell(m_col, m_row);
}

void TVokCustomGrid::FocusCell(int ACol, int ARow, bool MoveAnchor) {
    MoveCurrent(ACol, ARow, MoveAnchor, true);
    if (OnClick) OnClick();
}

void TVokCustomGrid::SetCol(int value) {
    if (value != m_col) FocusCell(value, m_row, true);
}

void TVokCustomGrid::SetRow(int value) {
    if (value != m_row) FocusCell(m_col, value, true);
}

void TVokCustomGrid::SetLeftCol(int value) { MoveTopLeft(value, m_topRow); }
void TVokCustomGrid::SetTopRow(int value) { MoveTopLeft(m_leftCol, value); }

void TVokCustomGrid::MoveTopLeft(int left, int top) {
    left = std::clamp(left, m_fixedCols, MaxLeftCol());
    top = std::clamp(top, m_fixedRows, MaxTopRow());
    if (left == m_leftCol && top == m_topRow) return;
    m_leftCol = left;
    m_topRow = top;
    UpdateScrollBars();
    InvalidateGrid();
    TopLeftChanged();
}

void TVokCustomGrid::ClampInView(int col, int row) {
    int left = m_leftCol;
    int top = m_topRow;
    if (col >= m_fixedCols) {
        if (col < left) {
            left = col;
        } else if (col > LastFullVisibleCol()) {
            // The smallest first column that still shows col whole.
            const int room = viewport()->width() - FixedWidth();
            int used = m_colWidths[static_cast<size_t>(col)];
            left = col;
            while (left > m_fixedCols && used + m_colWidths[static_cast<size_t>(left - 1)] <= room) {
                --left;
                used += m_colWidths[static_cast<size_t>(left)];
            }
        }
    }
    if (row >= m_fixedRows) {
        if (row < top) {
            top = row;
        } else if (row > LastFullVisibleRow()) {
            const int room = viewport()->height() - FixedHeight();
            int used = m_rowHeights[static_cast<size_t>(row)];
            top = row;
            while (top > m_fixedRows && used + m_rowHeights[static_cast<size_t>(top - 1)] <= room) {
                --top;
                used += m_rowHeights[static_cast<size_t>(top)];
            }
        }
    }
    if (left != m_leftCol || top != m_topRow) {
        // Clamping to the maximum would hide the cell when the viewport is tiny; place it directly.
        m_leftCol = std::max(left, m_fixedCols);
        m_topRow = std::max(top, m_fixedRows);
        UpdateScrollBars();
        InvalidateGrid();
        TopLeftChanged();
    }
}

void TVokCustomGrid::UpdateScrollBars() {
    if (m_updatingScrollBars) return;
    m_updatingScrollBars = true;
    QScrollBar* h = horizontalScrollBar();
    h->setRange(0, std::max(0, MaxLeftCol() - m_fixedCols));
    h->setPageStep(VisibleColCount());
    h->setSingleStep(1);
    h->setValue(m_leftCol - m_fixedCols);
    QScrollBar* v = verticalScrollBar();
    v->setRange(0, std::max(0, MaxTopRow() - m_fixedRows));
    v->setPageStep(VisibleRowCount());
    v->setSingleStep(1);
    v->setValue(m_topRow - m_fixedRows);
    m_updatingScrollBars = false;
}

void TVokCustomGrid::scrollContentsBy(int, int) {
    if (m_updatingScrollBars) return;
    MoveTopLeft(horizontalScrollBar()->value() + m_fixedCols, verticalScrollBar()->value() + m_fixedRows);
}

void TVokCustomGrid::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    const int left = std::clamp(m_leftCol, m_fixedCols, MaxLeftCol());
    const int top = std::clamp(m_topRow, m_fixedRows, MaxTopRow());
    if (left < m_leftCol || top < m_topRow) MoveTopLeft(left, top);
    UpdateScrollBars();
}

// ---- painting ---------------------------------------------------------------------------

void TVokCustomGrid::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    VokRunGuarded([&] { PaintCells(painter, event->rect()); });
    m_canvas = nullptr;
}

void TVokCustomGrid::PaintCells(QPainter& painter, const QRect& area) {
    const int width = viewport()->width();
    const int height = viewport()->height();
    const bool focused = hasFocus();
    int gridRight = 0;
    int gridBottom = 0;

    auto rowsFrom = [&](auto&& visit) {
        int y = 0;
        for (int r = 0; r < m_fixedRows && y < height; ++r) {
            visit(r, y);
            y += m_rowHeights[static_cast<size_t>(r)];
        }
        for (int r = m_topRow; r < RowCount() && y < height; ++r) {
            visit(r, y);
            y += m_rowHeights[static_cast<size_t>(r)];
        }
        gridBottom = y;
    };

    rowsFrom([&](int r, int y) {
        const int h = m_rowHeights[static_cast<size_t>(r)];
        if (y + h <= area.top() || y > area.bottom()) return;
        int x = 0;
        auto paintCell = [&](int c) {
            const int w = m_colWidths[static_cast<size_t>(c)];
            const QRect rect(x, y, w, h);
            if (rect.intersects(area)) {
                TVokGridDrawState state;
                if (c < m_fixedCols || r < m_fixedRows) state |= gdFixed;
                if (c == m_col && r == m_row) {
                    state |= gdSelected;
                    if (focused) state |= gdFocused;
                }
                if (m_defaultDrawing)
                    painter.fillRect(rect, palette().color(state & gdFixed ? QPalette::Button : QPalette::Base));
                m_canvas = &painter;
                {
                    struct Restore {
                        QPainter& p;
                        ~Restore() { p.restore(); }
                    } restore{painter};
                    painter.save();
                    DrawCell(c, r, rect, state);
                }
                m_canvas = nullptr;
                if (m_defaultDrawing && (state & gdFocused)) {
                    QStyleOptionFocusRect option;
                    option.initFrom(this);
                    option.rect = rect;
                    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
                }
            }
            x += w;
        };
        for (int c = 0; c < m_fixedCols && x < width; ++c) paintCell(c);
        for (int c = m_leftCol; c < ColCount() && x < width; ++c) paintCell(c);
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

    int newCol = m_col, newRow = m_row;
    int newLeft = m_leftCol, newTop = m_topRow;
    const int pageHeight = std::max(1, LastFullVisibleRow() - m_topRow);
    bool navigation = true;
    if (Shift.testFlag(Qt::ControlModifier)) {
        switch (Key) {
        case vk::Up: --newTop; break;
        case vk::Down: ++newTop; break;
        case vk::Left: --newCol; --newLeft; break;
        case vk::Right: ++newCol; ++newLeft; break;
        case vk::Prior: newRow = m_topRow; break;
        case vk::Next: newRow = LastFullVisibleRow(); break;
        case vk::Home:
            newCol = newLeft = m_fixedCols;
            newRow = newTop = m_fixedRows;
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
        case vk::Home: newCol = m_fixedCols; break;
        case vk::End: newCol = ColCount() - 1; break;
        default: navigation = false; break;
        }
    }
    if (!navigation) return;

    newLeft = std::clamp(newLeft, m_fixedCols, MaxLeftCol());
    newTop = std::clamp(newTop, m_fixedRows, MaxTopRow());
    if (newLeft != m_leftCol || newTop != m_topRow) MoveTopLeft(newLeft, newTop);
    newCol = std::clamp(newCol, m_fixedCols, ColCount() - 1);
    newRow = std::clamp(newRow, m_fixedRows, RowCount() - 1);
    if (newCol != m_col || newRow != m_row) FocusCell(newCol, newRow, !Shift.testFlag(Qt::ShiftModifier));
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
    if (!m_options.testFlag(goColSizing) || y < 0 || y >= FixedHeight()) return -1;
    int right = 0;
    auto test = [&](int c) {
        right += m_colWidths[static_cast<size_t>(c)];
        return std::abs(x - right) <= kSizingZone;
    };
    int found = -1;
    for (int c = 0; c < m_fixedCols; ++c)
        if (test(c)) found = c;
    for (int c = m_leftCol; c < ColCount() && right <= viewport()->width(); ++c)
        if (test(c)) found = c;
    return found;
}

void TVokCustomGrid::MouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y) {
    if (Button == Qt::LeftButton) {
        const int sizing = SizingColumnAt(X, Y);
        if (sizing >= 0) {
            m_sizingCol = sizing;
            m_sizingLeft = ColumnLeft(sizing);
        } else {
            int c, r;
            MouseToCell(X, Y, c, r);
            if (c >= m_fixedCols && r >= m_fixedRows) {
                MoveCurrent(c, r, true, true);
                m_selecting = true;
            }
        }
    }
    if (OnMouseDown) OnMouseDown(Button, Shift, X, Y);
}

void TVokCustomGrid::MouseMove(Qt::MouseButtons Buttons, Qt::KeyboardModifiers Shift, int X, int Y) {
    if (m_sizingCol >= 0) {
        SetColWidths(m_sizingCol, std::max(1, X - m_sizingLeft));
    } else if (m_selecting && Buttons.testFlag(Qt::LeftButton)) {
        int c, r;
        MouseToCell(X, Y, c, r);
        if (c >= m_fixedCols && r >= m_fixedRows && (c != m_col || r != m_row)) MoveCurrent(c, r, false, true);
    }
    if (m_sizingCol >= 0 || SizingColumnAt(X, Y) >= 0)
        viewport()->setCursor(Qt::SplitHCursor);
    else
        viewport()->unsetCursor();
    if (OnMouseMove) OnMouseMove(Shift, X, Y);
}

void TVokCustomGrid::MouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y) {
    if (Button == Qt::LeftButton) {
        const bool clicked = m_selecting;
        m_selecting = false;
        m_sizingCol = -1;
        if (clicked && OnClick) OnClick();
    }
    if (OnMouseUp) OnMouseUp(Button, Shift, X, Y);
}

bool TVokCustomGrid::DoMouseWheelDown(Qt::KeyboardModifiers Shift, QPoint MousePos) {
    bool handled = false;
    if (OnMouseWheelDown) OnMouseWheelDown(Shift, MousePos, handled);
    if (!handled && m_row < RowCount() - 1) SetRow(m_row + 1);
    return true;
}

bool TVokCustomGrid::DoMouseWheelUp(Qt::KeyboardModifiers Shift, QPoint MousePos) {
    bool handled = false;
    if (OnMouseWheelUp) OnMouseWheelUp(Shift, MousePos, handled);
    if (!handled && m_row > m_fixedRows) SetRow(m_row - 1);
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
    m_wheelAccumulator += event->angleDelta().y();
    const QPoint p = event->position().toPoint();
    VokRunGuarded([&] {
        while (m_wheelAccumulator >= kWheelStep) {
            m_wheelAccumulator -= kWheelStep;
            DoMouseWheelUp(event->modifiers(), p);
        }
        while (m_wheelAccumulator <= -kWheelStep) {
            m_wheelAccumulator += kWheelStep;
            DoMouseWheelDown(event->modifiers(), p);
        }
    });
    event->accept();
}

void TVokCustomGrid::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event);
    InvalidateCell(m_col, m_row);
    VokRunGuarded([&] { if (OnEnter) OnEnter(); });
}

void TVokCustomGrid::focusOutEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusOutEvent(event);
    InvalidateCell(m_col, m_row);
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

} // namespace kpv
