#pragma once
// The grid core's navigation: where a navigation key takes the focused cell and the view,
// by the classic grid's rules (arrows, page keys, Home and End, with and without Ctrl;
// Shift changes nothing without range selection); the wheel's steps; and the left mouse
// button's gestures (a press on a header border sizes that column while dragged, a press
// on a scrolling cell focuses it and the focus follows the drag). It only computes: the
// grid moves its focus and sets the widths.
#include <Qt>

#include <optional>

namespace kpv {

class TVokGridLayout;

// A focused cell and the first visible scrolling cell, both within the grid's limits.
struct TVokGridMove {
    int Col = 0;
    int Row = 0;
    int LeftCol = 0;
    int TopRow = 0;
};

class TVokGridNavigation {
public:
    explicit TVokGridNavigation(const TVokGridLayout& Layout) : Layout_(Layout) {}

    // Where Key (a virtual-key code, VokKeys.h) takes the focus from (Col, Row); nullopt for
    // a key that does not navigate.
    std::optional<TVokGridMove> KeyTarget(int Key, Qt::KeyboardModifiers Shift, int Col, int Row) const;

    // Adds a wheel turn (in eighths of a degree); the whole steps it makes, up positive.
    int WheelSteps(int AngleDelta);

    // What a mouse event of the left button asks of the grid: a cell to focus, or a width
    // for the column being sized (-1 for none).
    struct TMouseStep {
        int FocusCol = -1;
        int FocusRow = -1;
        int SizedCol = -1;
        int Width = 0;
    };
    // ColSizing: the grid's column sizing is on.
    TMouseStep Press(int X, int Y, bool ColSizing);
    TMouseStep Drag(bool LeftHeld, int X, int Y, int Col, int Row) const;
    // Ends the gesture; true when its press focused a cell (a click).
    bool Release();
    bool Sizing() const { return SizingCol_ >= 0; }
    void StopSizing() { SizingCol_ = -1; }
    // The column a press at (X, Y) would size; -1 for none.
    int SizingColumnAt(int X, int Y, bool ColSizing) const;

private:
    const TVokGridLayout& Layout_;
    int WheelAccumulator_ = 0;
    bool Selecting_ = false;
    int SizingCol_ = -1;
    int SizingLeft_ = 0;
};

} // namespace kpv
