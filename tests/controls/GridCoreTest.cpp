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
    std::vector<std::pair<int, int>> moves;

    void MoveCurrent(int ACol, int ARow, bool MoveAnchor, bool Show) override {
        moves.emplace_back(ACol, ARow);
        TVokCustomDrawGrid::MoveCurrent(ACol, ARow, MoveAnchor, Show);
    }
};

class CustomGrid : public ::testing::Test {
protected:
    void SetUp() override {
        grid.SetColCount(10);
        grid.SetRowCount(30);
        grid.resize(400, 300);
        grid.show();
        QApplication::processEvents();
        grid.moves.clear();
    }

    void Key(int qtKey, Qt::KeyboardModifiers mods = Qt::NoModifier) { QTest::keyClick(&grid, Qt::Key(qtKey), mods); }

    void SendMouse(QEvent::Type type, QPoint p, Qt::MouseButton button, Qt::MouseButtons buttons) {
        QMouseEvent event(type, p, grid.viewport()->mapToGlobal(p), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(grid.viewport(), &event);
    }

    bool SendWheel(int delta) {
        const QPoint p(100, 100);
        QWheelEvent event(p, grid.viewport()->mapToGlobal(p), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        event.ignore();
        QApplication::sendEvent(grid.viewport(), &event);
        return event.isAccepted();
    }

    RecordingGrid grid;
};

TEST_F(CustomGrid, StartsOnTheFirstScrollingCell) {
    EXPECT_EQ(grid.Col(), 1);
    EXPECT_EQ(grid.Row(), 1);
    EXPECT_EQ(grid.LeftCol(), 1);
    EXPECT_EQ(grid.TopRow(), 1);
    EXPECT_EQ(grid.DefaultRowHeight(), 24);
    EXPECT_EQ(grid.DefaultColWidth(), 64);
}

TEST_F(CustomGrid, KeyboardNavigation) {
    struct Case {
        const char* name;
        int key;
        Qt::KeyboardModifiers mods;
        std::pair<int, int> from;
        std::pair<int, int> to;
    };
    const int lastFull = grid.TopRow() + grid.VisibleRowCount() - 1;
    const int page = grid.VisibleRowCount() - 1;
    const std::vector<Case> cases = {
        {"down", Qt::Key_Down, Qt::NoModifier, {3, 3}, {3, 4}},
        {"up", Qt::Key_Up, Qt::NoModifier, {3, 3}, {3, 2}},
        {"up stops at the header", Qt::Key_Up, Qt::NoModifier, {3, 1}, {3, 1}},
        {"left stops at the fixed column", Qt::Key_Left, Qt::NoModifier, {1, 3}, {1, 3}},
        {"right", Qt::Key_Right, Qt::NoModifier, {3, 3}, {4, 3}},
        {"home", Qt::Key_Home, Qt::NoModifier, {5, 3}, {1, 3}},
        {"end", Qt::Key_End, Qt::NoModifier, {5, 3}, {9, 3}},
        {"ctrl home", Qt::Key_Home, Qt::ControlModifier, {5, 9}, {1, 1}},
        {"ctrl end", Qt::Key_End, Qt::ControlModifier, {2, 2}, {9, 29}},
        {"page down", Qt::Key_PageDown, Qt::NoModifier, {2, 1}, {2, 1 + page}},
        {"ctrl page down", Qt::Key_PageDown, Qt::ControlModifier, {2, 1}, {2, lastFull}},
        {"ctrl page up", Qt::Key_PageUp, Qt::ControlModifier, {2, 5}, {2, 1}},
        {"down at the last row", Qt::Key_Down, Qt::NoModifier, {2, 29}, {2, 29}},
        {"ctrl right moves the focus with the view", Qt::Key_Right, Qt::ControlModifier, {2, 2}, {3, 2}},
    };
    for (const Case& c : cases) {
        grid.SetLeftCol(1);
        grid.SetTopRow(1);
        grid.MoveCurrent(c.from.first, c.from.second, true, true);
        Key(c.key, c.mods);
        EXPECT_EQ(std::make_pair(grid.Col(), grid.Row()), c.to) << c.name;
    }
}

TEST_F(CustomGrid, CtrlUpDownScrollWithoutMovingTheFocus) {
    grid.MoveCurrent(2, 3, true, true);
    Key(Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(grid.TopRow(), 2);
    EXPECT_EQ(grid.Row(), 3);
    Key(Qt::Key_Up, Qt::ControlModifier);
    Key(Qt::Key_Up, Qt::ControlModifier);
    EXPECT_EQ(grid.TopRow(), 1);
}

TEST_F(CustomGrid, FocusMovesScrollTheCellIntoView) {
    Key(Qt::Key_End, Qt::ControlModifier);
    EXPECT_GT(grid.TopRow(), 1);
    EXPECT_GT(grid.LeftCol(), 1);
    const QRect r = grid.CellRect(9, 29);
    EXPECT_FALSE(r.isEmpty());
    EXPECT_LE(r.x() + r.width(), grid.viewport()->width());
    EXPECT_LE(r.y() + r.height(), grid.viewport()->height());
}

TEST_F(CustomGrid, OnKeyDownComesFirstAndCanSwallowTheKey) {
    int seen = 0;
    grid.OnKeyDown = [&](int& key, Qt::KeyboardModifiers) {
        seen = key;
        key = 0;
    };
    Key(Qt::Key_Down);
    EXPECT_EQ(seen, 40);
    EXPECT_EQ(grid.Row(), 1);
}

TEST_F(CustomGrid, ClickArrowAndWheelReachMoveCurrent) {
    const QRect cell = grid.CellRect(2, 3);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    ASSERT_FALSE(grid.moves.empty());
    EXPECT_EQ(grid.moves.back(), std::make_pair(2, 3));

    grid.moves.clear();
    Key(Qt::Key_Down);
    ASSERT_EQ(grid.moves.size(), 1u);
    EXPECT_EQ(grid.moves.back(), std::make_pair(2, 4));

    grid.moves.clear();
    EXPECT_TRUE(SendWheel(-120));
    ASSERT_EQ(grid.moves.size(), 1u);
    EXPECT_EQ(grid.moves.back(), std::make_pair(2, 5));
    EXPECT_TRUE(SendWheel(120));
    EXPECT_EQ(grid.Row(), 4);
}

TEST_F(CustomGrid, WheelDownOnTheLastRowStaysAndIsConsumed) {
    grid.MoveCurrent(1, 29, true, true);
    grid.moves.clear();
    EXPECT_TRUE(SendWheel(-120));
    EXPECT_EQ(grid.Row(), 29);
    EXPECT_TRUE(grid.moves.empty());
}

TEST_F(CustomGrid, ClickOnAFixedCellDoesNotMoveTheFocus) {
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, grid.CellRect(0, 4).center());
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, grid.CellRect(3, 0).center());
    EXPECT_TRUE(grid.moves.empty());
}

TEST_F(CustomGrid, ShrinkingTheCountsMovesTheFocusThroughMoveCurrent) {
    grid.MoveCurrent(9, 29, true, true);
    grid.moves.clear();
    grid.SetRowCount(10);
    ASSERT_FALSE(grid.moves.empty());
    EXPECT_EQ(grid.moves.front(), std::make_pair(9, 9));
    grid.SetColCount(4);
    EXPECT_EQ(std::make_pair(grid.Col(), grid.Row()), std::make_pair(3, 9));
}

TEST_F(CustomGrid, RefusedSelectionLeavesTheFocus) {
    grid.OnSelectCell = [](TVokCustomGrid*, int, int row, bool& can) { can = row != 2; };
    Key(Qt::Key_Down);
    EXPECT_EQ(grid.Row(), 1);

    // Even a refused move cannot keep the focus outside a grid that shrank under it.
    grid.OnSelectCell = nullptr;
    grid.MoveCurrent(1, 20, true, true);
    grid.OnSelectCell = [](TVokCustomGrid*, int, int, bool& can) { can = false; };
    grid.SetRowCount(5);
    EXPECT_EQ(grid.Row(), 4);
}

TEST_F(CustomGrid, Errors) {
    struct Case {
        const char* name;
        std::function<void()> call;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"column width index", [&] { grid.SetColWidths(10, 5); }, "Grid index out of range"},
        {"row height index", [&] { grid.RowHeights(-1); }, "Grid index out of range"},
        {"focus outside", [&] { grid.MoveCurrent(10, 1, true, true); }, "Grid index out of range"},
        {"fixed columns", [&] { grid.SetFixedCols(10); }, "Fixed column count must be less than column count"},
        {"fixed rows", [&] { grid.SetFixedRows(30); }, "Fixed row count must be less than row count"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_THROW_MESAJ(c.call(), VokEInvalidGridOperation, c.message);
    }
}

TEST_F(CustomGrid, CellGeometry) {
    EXPECT_EQ(grid.CellRect(0, 0), QRect(0, 0, 64, 24));
    EXPECT_EQ(grid.CellRect(2, 1), QRect(128, 24, 64, 24));
    int c = 0, r = 0;
    grid.MouseToCell(130, 30, c, r);
    EXPECT_EQ(std::make_pair(c, r), std::make_pair(2, 1));
    grid.MouseToCell(-1, 30, c, r);
    EXPECT_EQ(std::make_pair(c, r), std::make_pair(-1, -1));

    grid.SetLeftCol(3);
    grid.SetTopRow(5);
    EXPECT_TRUE(grid.CellRect(2, 1).isEmpty()) << "scrolled out";
    EXPECT_EQ(grid.CellRect(3, 5), QRect(64, 24, 64, 24));
    grid.MouseToCell(70, 30, c, r);
    EXPECT_EQ(std::make_pair(c, r), std::make_pair(3, 5));

    // The partly visible column is cut at the viewport's edge; the ones after it are empty.
    const int last = grid.LeftCol() + grid.VisibleColCount();
    const QRect partial = grid.CellRect(last, 5);
    if (!partial.isEmpty()) {
        EXPECT_EQ(partial.x() + partial.width(), grid.viewport()->width());
    }
    if (last + 1 < grid.ColCount()) {
        EXPECT_TRUE(grid.CellRect(last + 1, 5).isEmpty());
    }
}

TEST_F(CustomGrid, DraggingAHeaderBorderSizesThatColumnOnly) {
    grid.SetOptions(goColSizing);
    SendMouse(QEvent::MouseButtonPress, QPoint(128, 10), Qt::LeftButton, Qt::LeftButton);
    SendMouse(QEvent::MouseMove, QPoint(150, 10), Qt::NoButton, Qt::LeftButton);
    SendMouse(QEvent::MouseButtonRelease, QPoint(150, 10), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(grid.ColWidths(1), 86);
    EXPECT_EQ(grid.ColWidths(0), 64);
    EXPECT_EQ(grid.ColWidths(2), 64);
    EXPECT_TRUE(grid.moves.empty()) << "a drag on a border is no click on a cell";

    grid.SetOptions({});
    SendMouse(QEvent::MouseButtonPress, QPoint(150, 10), Qt::LeftButton, Qt::LeftButton);
    SendMouse(QEvent::MouseMove, QPoint(170, 10), Qt::NoButton, Qt::LeftButton);
    SendMouse(QEvent::MouseButtonRelease, QPoint(170, 10), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(grid.ColWidths(1), 86) << "no sizing without the option";
}

TEST_F(CustomGrid, EveryVisibleCellIsDrawnOnceWithItsState) {
    std::vector<std::tuple<int, int, TVokGridDrawState>> drawn;
    grid.OnDrawCell = [&](TVokCustomGrid*, int c, int r, const QRect&, TVokGridDrawState s) {
        drawn.emplace_back(c, r, s);
    };
    grid.MoveCurrent(2, 2, true, true);
    grid.SetDefaultDrawing(false);
    grid.setFocus();
    grid.viewport()->repaint();
    ASSERT_FALSE(drawn.empty());
    int selected = 0;
    for (const auto& [c, r, s] : drawn) {
        EXPECT_EQ(bool(s & gdFixed), c == 0 || r == 0);
        if (s & gdSelected) {
            ++selected;
            EXPECT_EQ(std::make_pair(c, r), std::make_pair(2, 2));
        }
    }
    EXPECT_EQ(selected, 1);
    const int visible = (1 + grid.VisibleColCount() + 1) * (1 + grid.VisibleRowCount() + 1);
    EXPECT_LE(static_cast<int>(drawn.size()), visible);
}

} // namespace

} // namespace kpv
