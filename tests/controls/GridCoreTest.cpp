// The grid core: geometry, navigation, focus moves through MoveCurrent, column sizing.
#include "ui/controls/grid/TVokCustomGrid.h"
#include "support/Asteptari.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace kpv {

namespace {

// A draw grid that records every focus move reaching MoveCurrent.
class RecordingGrid : public TVokCustomDrawGrid {
public:
    // Each entry is a (column, row) pair, in the order of the calls.
    std::vector<std::pair<int, int>> Moves;

    // The pair is stored before the base class runs, so a move that the base refuses or answers
    // with an exception is listed too. An empty Moves therefore proves that MoveCurrent was never
    // called, not just that the focus stayed.
    void MoveCurrent(int ACol, int ARow, bool MoveAnchor, bool Show) override {
        Moves.emplace_back(ACol, ARow);
        TVokCustomDrawGrid::MoveCurrent(ACol, ARow, MoveAnchor, Show);
    }
};

// Every test gets a fresh grid of 10 columns and 30 rows, so valid indexes run from 0 to 9 and
// from 0 to 29. Row 0 and column 0 are fixed. At 64 by 24 pixels a cell, the grid needs 640 by 720
// pixels and is shown at 400 by 300, so there is something to scroll in both directions.
class CustomGrid : public ::testing::Test {
protected:
    void SetUp() override {
        Grid_.SetColCount(10);
        Grid_.SetRowCount(30);
        Grid_.resize(400, 300);
        Grid_.show();
        QApplication::processEvents();
        // Setting the counts and showing the grid may already have moved the focus; clearing here
        // lets a test count its own moves alone.
        Grid_.Moves.clear();
    }

    // Keys go to the grid itself, while the mouse and wheel helpers send to its viewport.
    void Key(int QtKey, Qt::KeyboardModifiers Mods = Qt::NoModifier) { QTest::keyClick(&Grid_, Qt::Key(QtKey), Mods); }

    // Button is the one that changed and Buttons are those held after the event. A press passes
    // the left button in both, a drag passes NoButton with the left one held, and a release passes
    // the left one with nothing held.
    void SendMouse(QEvent::Type Type, QPoint P, Qt::MouseButton Button, Qt::MouseButtons Buttons) {
        QMouseEvent Event(Type, P, Grid_.viewport()->mapToGlobal(P), Button, Buttons, Qt::NoModifier);
        QApplication::sendEvent(Grid_.viewport(), &Event);
    }

    // Delta is in eighths of a degree, so 120 is one notch of a common wheel; a negative value
    // turns it down. The result tells whether the event was consumed.
    bool SendWheel(int Delta) {
        const QPoint P(100, 100);
        QWheelEvent Event(P, Grid_.viewport()->mapToGlobal(P), QPoint(), QPoint(0, Delta), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        // A Qt event starts out accepted. Without this call the result could be true although
        // nothing had handled the wheel.
        Event.ignore();
        QApplication::sendEvent(Grid_.viewport(), &Event);
        return Event.isAccepted();
    }

    RecordingGrid Grid_;
};

TEST_F(CustomGrid, StartsOnTheFirstScrollingCell) {
    EXPECT_EQ(Grid_.Col(), 1);
    EXPECT_EQ(Grid_.Row(), 1);
    EXPECT_EQ(Grid_.LeftCol(), 1);
    EXPECT_EQ(Grid_.TopRow(), 1);
    EXPECT_EQ(Grid_.DefaultRowHeight(), 24);
    EXPECT_EQ(Grid_.DefaultColWidth(), 64);
}

TEST_F(CustomGrid, KeyboardNavigation) {
    struct Case {
        const char* Name;
        int Key;
        Qt::KeyboardModifiers Mods;
        std::pair<int, int> From;
        std::pair<int, int> To;
    };
    // The last row that is visible in full. With TopRow 1 and, say, 11 visible rows it is 1 + 11 -
    // 1 = 11.
    const int LastFull = Grid_.TopRow() + Grid_.VisibleRowCount() - 1;
    // A page is one row less than what fits, so one row of the old page stays in view. From row 1
    // with 11 visible rows, page down lands on 1 + 10 = 11, the same row ctrl page down reaches
    // from there.
    const int Page = Grid_.VisibleRowCount() - 1;
    const std::vector<Case> Cases = {
        {"down", Qt::Key_Down, Qt::NoModifier, {3, 3}, {3, 4}},
        {"up", Qt::Key_Up, Qt::NoModifier, {3, 3}, {3, 2}},
        {"up stops at the header", Qt::Key_Up, Qt::NoModifier, {3, 1}, {3, 1}},
        {"left stops at the fixed column", Qt::Key_Left, Qt::NoModifier, {1, 3}, {1, 3}},
        {"right", Qt::Key_Right, Qt::NoModifier, {3, 3}, {4, 3}},
        {"home", Qt::Key_Home, Qt::NoModifier, {5, 3}, {1, 3}},
        {"end", Qt::Key_End, Qt::NoModifier, {5, 3}, {9, 3}},
        {"ctrl home", Qt::Key_Home, Qt::ControlModifier, {5, 9}, {1, 1}},
        {"ctrl end", Qt::Key_End, Qt::ControlModifier, {2, 2}, {9, 29}},
        {"page down", Qt::Key_PageDown, Qt::NoModifier, {2, 1}, {2, 1 + Page}},
        {"ctrl page down", Qt::Key_PageDown, Qt::ControlModifier, {2, 1}, {2, LastFull}},
        {"ctrl page up", Qt::Key_PageUp, Qt::ControlModifier, {2, 5}, {2, 1}},
        {"down at the last row", Qt::Key_Down, Qt::NoModifier, {2, 29}, {2, 29}},
        {"ctrl right moves the focus with the view", Qt::Key_Right, Qt::ControlModifier, {2, 2}, {3, 2}},
    };
    for (const Case& C : Cases) {
        // The cases share one grid and some of them scroll it, so each starts from the same view.
        // MoveCurrent then scrolls again if the starting cell, such as row 29, is out of sight.
        Grid_.SetLeftCol(1);
        Grid_.SetTopRow(1);
        Grid_.MoveCurrent(C.From.first, C.From.second, true, true);
        Key(C.Key, C.Mods);
        EXPECT_EQ(std::make_pair(Grid_.Col(), Grid_.Row()), C.To) << C.Name;
    }
}

TEST_F(CustomGrid, CtrlUpDownScrollWithoutMovingTheFocus) {
    Grid_.MoveCurrent(2, 3, true, true);
    Key(Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(Grid_.TopRow(), 2);
    EXPECT_EQ(Grid_.Row(), 3);
    // The first press brings TopRow from 2 back to 1. The second must change nothing, because row
    // 0 is fixed and cannot be the first scrolling row.
    Key(Qt::Key_Up, Qt::ControlModifier);
    Key(Qt::Key_Up, Qt::ControlModifier);
    EXPECT_EQ(Grid_.TopRow(), 1);
}

TEST_F(CustomGrid, FocusMovesScrollTheCellIntoView) {
    Key(Qt::Key_End, Qt::ControlModifier);
    EXPECT_GT(Grid_.TopRow(), 1);
    EXPECT_GT(Grid_.LeftCol(), 1);
    const QRect R = Grid_.CellRect(9, 29);
    EXPECT_FALSE(R.isEmpty());
    // The edge is computed as x plus width because QRect::right() returns one pixel less.
    EXPECT_LE(R.x() + R.width(), Grid_.viewport()->width());
    EXPECT_LE(R.y() + R.height(), Grid_.viewport()->height());
}

TEST_F(CustomGrid, OnKeyDownComesFirstAndCanSwallowTheKey) {
    int Seen = 0;
    // The key arrives by reference, and setting it to 0 is what stops the grid from acting on it.
    // The code passed for the down arrow is 40, not the value of Qt::Key_Down, so handlers must
    // not compare it with Qt's constants.
    Grid_.OnKeyDown = [&](int& Key, Qt::KeyboardModifiers) {
        Seen = Key;
        Key = 0;
    };
    Key(Qt::Key_Down);
    EXPECT_EQ(Seen, 40);
    EXPECT_EQ(Grid_.Row(), 1);
}

TEST_F(CustomGrid, ClickArrowAndWheelReachMoveCurrent) {
    const QRect Cell = Grid_.CellRect(2, 3);
    QTest::mouseClick(Grid_.viewport(), Qt::LeftButton, Qt::NoModifier, Cell.center());
    ASSERT_FALSE(Grid_.Moves.empty());
    // For the click only the last move counts, so it may record more than one. The arrow and the
    // wheel must each make exactly one call. The focus row goes 3, 4, 5 and, with the wheel turned
    // up, back to 4.
    EXPECT_EQ(Grid_.Moves.back(), std::make_pair(2, 3));

    Grid_.Moves.clear();
    Key(Qt::Key_Down);
    ASSERT_EQ(Grid_.Moves.size(), 1u);
    EXPECT_EQ(Grid_.Moves.back(), std::make_pair(2, 4));

    Grid_.Moves.clear();
    EXPECT_TRUE(SendWheel(-120));
    ASSERT_EQ(Grid_.Moves.size(), 1u);
    EXPECT_EQ(Grid_.Moves.back(), std::make_pair(2, 5));
    EXPECT_TRUE(SendWheel(120));
    EXPECT_EQ(Grid_.Row(), 4);
}

TEST_F(CustomGrid, WheelDownOnTheLastRowStaysAndIsConsumed) {
    Grid_.MoveCurrent(1, 29, true, true);
    Grid_.Moves.clear();
    // The wheel is consumed even though there is no row to go to, so it does not pass on to a
    // parent widget. No move is attempted either, not even one to the same cell.
    EXPECT_TRUE(SendWheel(-120));
    EXPECT_EQ(Grid_.Row(), 29);
    EXPECT_TRUE(Grid_.Moves.empty());
}

TEST_F(CustomGrid, ClickOnAFixedCellDoesNotMoveTheFocus) {
    QTest::mouseClick(Grid_.viewport(), Qt::LeftButton, Qt::NoModifier, Grid_.CellRect(0, 4).center());
    QTest::mouseClick(Grid_.viewport(), Qt::LeftButton, Qt::NoModifier, Grid_.CellRect(3, 0).center());
    EXPECT_TRUE(Grid_.Moves.empty());
}

TEST_F(CustomGrid, ShrinkingTheCountsMovesTheFocusThroughMoveCurrent) {
    Grid_.MoveCurrent(9, 29, true, true);
    Grid_.Moves.clear();
    Grid_.SetRowCount(10);
    ASSERT_FALSE(Grid_.Moves.empty());
    // With 10 rows left the last index is 9, so the focus goes from (9, 29) to (9, 9). The first
    // recorded move is checked because others may follow it. Cutting to 4 columns then clamps the
    // column to 3 and keeps the row.
    EXPECT_EQ(Grid_.Moves.front(), std::make_pair(9, 9));
    Grid_.SetColCount(4);
    EXPECT_EQ(std::make_pair(Grid_.Col(), Grid_.Row()), std::make_pair(3, 9));
}

TEST_F(CustomGrid, RefusedSelectionLeavesTheFocus) {
    // The handler refuses row 2 alone, the row the down arrow aims at from row 1.
    Grid_.OnSelectCell = [](TVokCustomGrid*, int, int Row, bool& Can) { Can = Row != 2; };
    Key(Qt::Key_Down);
    EXPECT_EQ(Grid_.Row(), 1);

    // Even a refused move cannot keep the focus outside a grid that shrank under it.
    Grid_.OnSelectCell = nullptr;
    // The handler is off for this move so that the focus can reach row 20. The next one refuses
    // everything, and shrinking to 5 rows must still bring the focus to row 4.
    Grid_.MoveCurrent(1, 20, true, true);
    Grid_.OnSelectCell = [](TVokCustomGrid*, int, int, bool& Can) { Can = false; };
    Grid_.SetRowCount(5);
    EXPECT_EQ(Grid_.Row(), 4);
}

TEST_F(CustomGrid, Errors) {
    struct Case {
        const char* Name;
        std::function<void()> Call;
        const char* Message;
    };
    // The indexes are the first ones out of range on either side: 10 for 10 columns, and -1. Fixed
    // counts must stay strictly below the totals, so 10 of 10 columns and 30 of 30 rows are
    // already refused.
    const std::vector<Case> Cases = {
        {"column width index", [&] { Grid_.SetColWidths(10, 5); }, "Grid index out of range"},
        {"row height index", [&] { Grid_.RowHeights(-1); }, "Grid index out of range"},
        {"focus outside", [&] { Grid_.MoveCurrent(10, 1, true, true); }, "Grid index out of range"},
        {"fixed columns", [&] { Grid_.SetFixedCols(10); }, "Fixed column count must be less than column count"},
        {"fixed rows", [&] { Grid_.SetFixedRows(30); }, "Fixed row count must be less than row count"},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        EXPECT_THROW_MESAJ(C.Call(), VokEInvalidGridOperation, C.Message);
    }
}

TEST_F(CustomGrid, CellGeometry) {
    EXPECT_EQ(Grid_.CellRect(0, 0), QRect(0, 0, 64, 24));
    // Column 2 starts after two columns of 64 pixels, at 128, and row 1 below one header of 24.
    // The point (130, 30) therefore falls in cell (2, 1).
    EXPECT_EQ(Grid_.CellRect(2, 1), QRect(128, 24, 64, 24));
    int C = 0, R = 0;
    Grid_.MouseToCell(130, 30, C, R);
    EXPECT_EQ(std::make_pair(C, R), std::make_pair(2, 1));
    // One coordinate outside is enough to give -1 for both, although y = 30 alone would match row
    // 1.
    Grid_.MouseToCell(-1, 30, C, R);
    EXPECT_EQ(std::make_pair(C, R), std::make_pair(-1, -1));

    Grid_.SetLeftCol(3);
    Grid_.SetTopRow(5);
    EXPECT_TRUE(Grid_.CellRect(2, 1).isEmpty()) << "scrolled out";
    // The fixed column and row keep their place while the rest scrolls, so the first scrolling
    // cell still starts at (64, 24), now as column 3 and row 5.
    EXPECT_EQ(Grid_.CellRect(3, 5), QRect(64, 24, 64, 24));
    Grid_.MouseToCell(70, 30, C, R);
    EXPECT_EQ(std::make_pair(C, R), std::make_pair(3, 5));

    // The partly visible column is cut at the viewport's edge; the ones after it are empty.
    const int Last = Grid_.LeftCol() + Grid_.VisibleColCount();
    const QRect Partial = Grid_.CellRect(Last, 5);
    // When whole columns fill the viewport exactly there is no partial one, and the rectangle may
    // be empty.
    if (!Partial.isEmpty()) {
        EXPECT_EQ(Partial.x() + Partial.width(), Grid_.viewport()->width());
    }
    if (Last + 1 < Grid_.ColCount()) {
        EXPECT_TRUE(Grid_.CellRect(Last + 1, 5).isEmpty());
    }
}

TEST_F(CustomGrid, DraggingAHeaderBorderSizesThatColumnOnly) {
    Grid_.SetOptions(goColSizing);
    // The border between columns 1 and 2 lies at 2 * 64 = 128, and y = 10 is inside the header
    // row. Dragging it to 150 adds 22 pixels, so column 1 becomes 64 + 22 = 86 wide.
    SendMouse(QEvent::MouseButtonPress, QPoint(128, 10), Qt::LeftButton, Qt::LeftButton);
    SendMouse(QEvent::MouseMove, QPoint(150, 10), Qt::NoButton, Qt::LeftButton);
    SendMouse(QEvent::MouseButtonRelease, QPoint(150, 10), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(Grid_.ColWidths(1), 86);
    EXPECT_EQ(Grid_.ColWidths(0), 64);
    EXPECT_EQ(Grid_.ColWidths(2), 64);
    EXPECT_TRUE(Grid_.Moves.empty()) << "a drag on a border is no click on a cell";

    Grid_.SetOptions({});
    // The border now stands at 64 + 86 = 150, so this press hits it exactly and only the missing
    // option prevents the sizing.
    SendMouse(QEvent::MouseButtonPress, QPoint(150, 10), Qt::LeftButton, Qt::LeftButton);
    SendMouse(QEvent::MouseMove, QPoint(170, 10), Qt::NoButton, Qt::LeftButton);
    SendMouse(QEvent::MouseButtonRelease, QPoint(170, 10), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(Grid_.ColWidths(1), 86) << "no sizing without the option";
}

TEST_F(CustomGrid, EveryVisibleCellIsDrawnOnceWithItsState) {
    std::vector<std::tuple<int, int, TVokGridDrawState>> Drawn;
    Grid_.OnDrawCell = [&](TVokCustomGrid*, int C, int R, const QRect&, TVokGridDrawState S) {
        Drawn.emplace_back(C, R, S);
    };
    Grid_.MoveCurrent(2, 2, true, true);
    Grid_.SetDefaultDrawing(false);
    Grid_.setFocus();
    // repaint() draws before it returns, whereas update() would leave Drawn empty until the event
    // loop ran.
    Grid_.viewport()->repaint();
    ASSERT_FALSE(Drawn.empty());
    int Selected = 0;
    for (const auto& [C, R, S] : Drawn) {
        EXPECT_EQ(bool(S & gdFixed), C == 0 || R == 0);
        if (S & gdSelected) {
            ++Selected;
            EXPECT_EQ(std::make_pair(C, R), std::make_pair(2, 2));
        }
    }
    // The count also catches the focused cell being drawn twice.
    EXPECT_EQ(Selected, 1);
    // An upper bound: in each direction one fixed cell, those visible in full, and at most one
    // partly visible. With 5 and 11 visible it is 7 * 13 = 91.
    const int Visible = (1 + Grid_.VisibleColCount() + 1) * (1 + Grid_.VisibleRowCount() + 1);
    EXPECT_LE(static_cast<int>(Drawn.size()), Visible);
}

} // namespace

} // namespace kpv
