/*
 * Turns keys, wheel turns and mouse gestures into target cells, view positions and column widths,
 * reading the layout but never changing it. KeyTarget works from its arguments and the layout
 * alone, while the wheel and the mouse keep state between calls. A gesture runs from Press through
 * any number of Drag calls to Release: Press picks either sizing or selecting, Drag acts on that
 * choice, and Release clears it.
 */
#include "ui/controls/grid/TVokGridNavigation.h"

#include "ui/controls/grid/TVokGridLayout.h"
#include "ui/controls/grid/VokKeys.h"

#include <algorithm>

namespace kpv {
namespace {

// In eighths of a degree this is 15 degrees, one notch of a common mouse wheel.
constexpr int WheelStep = 120;

} // namespace

std::optional<TVokGridMove> TVokGridNavigation::KeyTarget(int Key, Qt::KeyboardModifiers Shift, int Col,
                                                          int Row) const {
    const TVokGridLayout& L = Layout_;
    TVokGridMove M{Col, Row, L.LeftCol(), L.TopRow()};
    // One less than the whole rows shown, so a page keeps one row in common: with rows 1 to 10
    // visible the step is 9, and row 10 becomes the top one.
    const int PageHeight = std::max(1, L.LastFullVisibleRow() - L.TopRow());
    if (Shift.testFlag(Qt::ControlModifier)) {
        switch (Key) {
        case vk::Up:
            // Ctrl with Up or Down scrolls the view and leaves the focused row where it is, even
            // if it goes out of sight.
            --M.TopRow;
            break;
        case vk::Down:
            ++M.TopRow;
            break;
        case vk::Left:
            --M.Col;
            --M.LeftCol;
            break;
        case vk::Right:
            ++M.Col;
            ++M.LeftCol;
            break;
        case vk::Prior:
            M.Row = L.TopRow();
            break;
        case vk::Next:
            M.Row = L.LastFullVisibleRow();
            break;
        case vk::Home:
            M.Col = M.LeftCol = L.FixedCols();
            M.Row = M.TopRow = L.FixedRows();
            break;
        case vk::End:
            // Only the focus moves; the view returned need not show that cell.
            M.Col = L.ColCount() - 1;
            M.Row = L.RowCount() - 1;
            break;
        default:
            return std::nullopt;
        }
    } else {
        switch (Key) {
        case vk::Up:
            --M.Row;
            break;
        case vk::Down:
            ++M.Row;
            break;
        case vk::Left:
            --M.Col;
            break;
        case vk::Right:
            ++M.Col;
            break;
        case vk::Next:
            M.Row += PageHeight;
            M.TopRow += PageHeight;
            break;
        case vk::Prior:
            M.Row -= PageHeight;
            M.TopRow -= PageHeight;
            break;
        case vk::Home:
            M.Col = L.FixedCols();
            break;
        case vk::End:
            M.Col = L.ColCount() - 1;
            break;
        default:
            return std::nullopt;
        }
    }
    // The cases above may step outside the grid and are brought back here. MaxLeftCol and
    // MaxTopRow are never below the fixed counts, as std::clamp requires of its bounds.
    M.LeftCol = std::clamp(M.LeftCol, L.FixedCols(), L.MaxLeftCol());
    M.TopRow = std::clamp(M.TopRow, L.FixedRows(), L.MaxTopRow());
    M.Col = std::clamp(M.Col, L.FixedCols(), L.ColCount() - 1);
    M.Row = std::clamp(M.Row, L.FixedRows(), L.RowCount() - 1);
    return M;
}

int TVokGridNavigation::WheelSteps(int AngleDelta) {
    // The remainder is kept for the next call: three turns of 50 give 0, 0 and 1 step, with 30
    // left over.
    WheelAccumulator_ += AngleDelta;
    int Steps = 0;
    while (WheelAccumulator_ >= WheelStep) {
        WheelAccumulator_ -= WheelStep;
        ++Steps;
    }
    while (WheelAccumulator_ <= -WheelStep) {
        WheelAccumulator_ += WheelStep;
        --Steps;
    }
    return Steps;
}

int TVokGridNavigation::SizingColumnAt(int X, int Y, bool ColSizing) const {
    return ColSizing ? Layout_.SizingColumnAt(X, Y) : -1;
}

TVokGridNavigation::TMouseStep TVokGridNavigation::Press(int X, int Y, bool ColSizing) {
    TMouseStep Step;
    // Borders are tried before cells, so a press on one starts sizing and moves no focus.
    const int Sizing = SizingColumnAt(X, Y, ColSizing);
    if (Sizing >= 0) {
        SizingCol_ = Sizing;
        // Kept for the whole drag, as the fixed edge the width is measured from.
        SizingLeft_ = Layout_.ColumnLeft(Sizing);
        return Step;
    }
    int C, R;
    Layout_.MouseToCell(X, Y, C, R);
    // This also turns away the -1, -1 of a point outside every cell.
    if (C >= Layout_.FixedCols() && R >= Layout_.FixedRows()) {
        Step.FocusCol = C;
        Step.FocusRow = R;
        Selecting_ = true;
    }
    return Step;
}

TVokGridNavigation::TMouseStep TVokGridNavigation::Drag(bool LeftHeld, int X, int Y, int Col, int Row) const {
    TMouseStep Step;
    if (SizingCol_ >= 0) {
        Step.SizedCol = SizingCol_;
        // With the left edge at 128 and X at 200 the width is 72; dragging past the left edge
        // stops at 1, so the column cannot vanish.
        Step.Width = std::max(1, X - SizingLeft_);
    } else if (Selecting_ && LeftHeld) {
        int C, R;
        Layout_.MouseToCell(X, Y, C, R);
        // The cell already focused is not reported again while the pointer moves within it.
        if (C >= Layout_.FixedCols() && R >= Layout_.FixedRows() && (C != Col || R != Row)) {
            Step.FocusCol = C;
            Step.FocusRow = R;
        }
    }
    return Step;
}

bool TVokGridNavigation::Release() {
    const bool Clicked = Selecting_;
    Selecting_ = false;
    SizingCol_ = -1;
    return Clicked;
}

} // namespace kpv
