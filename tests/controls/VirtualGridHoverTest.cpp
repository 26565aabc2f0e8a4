// The hover highlight of the virtual grid: full tint under the mouse, fading by one step a
// tick once the mouse has left, driven by the grid's tick thread (paced by the test); and
// the repaint of whole lines when the focused line changes.
#include "ui/controls/grid/TVokVirtualGrid.h"
#include "ui/controls/grid/VokMessages.h"

#include "StepPacer.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QRegion>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace kpv {

namespace {

bool Covers(const QRegion& region, const QRect& rect) { return (QRegion(rect) - region).isEmpty(); }

// Counts the tick events that reach any object of the application and gathers the repainted
// region of the grid.
class Spy : public QObject {
public:
    int ticks = 0;
    QRegion painted;
    QObject* grid = nullptr;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == kWmVokTickTack) ++ticks;
        if (e->type() == QEvent::Paint && o && (o == grid || o->parent() == grid))
            painted += static_cast<QPaintEvent*>(e)->region();
        return false;
    }
};

class VirtualGridHover : public ::testing::Test {
protected:
    void SetUp() override {
        grid = std::make_unique<TVokVirtualGrid>();
        grid->BeginUpdate();
        for (int i = 0; i < 4; ++i) grid->Coloane().Add()->SetWidth(80);
        for (int i = 0; i < 10; ++i) grid->Linii().AddNew();
        grid->EndUpdate();
        grid->OnGetCellValue = [](TVokVirtualGridLine*, int, TVokValoareDate& v) { v.SetString("x"); };
        grid->resize(400, 300);
        grid->show();
        QApplication::processEvents();
        spy.grid = grid.get();
        QApplication::instance()->installEventFilter(&spy);
        QCursor::setPos(-100, -100); // off the grid
    }
    void TearDown() override { grid.reset(); }

    void MoveMouseTo(int col, int row) {
        const QPoint p = grid->CellRect(col, row).center();
        QCursor::setPos(grid->viewport()->mapToGlobal(p));
        QMouseEvent move(QEvent::MouseMove, p, grid->viewport()->mapToGlobal(p), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(grid->viewport(), &move);
    }
    void Tick() {
        QEvent tick(kWmVokTickTack);
        QApplication::sendEvent(grid.get(), &tick);
    }
    int Intensity(int col, int row) const {
        for (const TVokCelulaGrid& c : grid->CeluleHover())
            if (c.Coloana == col && c.Rand == row) return c.Intensitate;
        return 0;
    }

    StepPacer::Scope pacers; // outlives the grid's tick thread
    Spy spy;
    std::unique_ptr<TVokVirtualGrid> grid;
};

TEST_F(VirtualGridHover, ALeftCellFadesInFiveTicksThroughTheGradient) {
    const std::vector<TColor> k = ColorGradient(clWindow, DarkenRG10(DarkenRG10(clWindow)), 9);
    EXPECT_FALSE(grid->TickActiv());
    MoveMouseTo(2, 3);
    EXPECT_TRUE(grid->TickActiv()) << "the first hover record starts the tick";
    EXPECT_EQ(grid->HoverColor(2, 3, clWindow), k[9]);
    EXPECT_EQ(grid->HoverColor(1, 3, clWindow), clWindow);

    Tick(); // the mouse is still on it
    EXPECT_EQ(Intensity(2, 3), 10);

    QCursor::setPos(-100, -100);
    const std::vector<TColor> expected = {k[7], k[5], k[3], k[1], clWindow};
    for (size_t i = 0; i < expected.size(); ++i) {
        Tick();
        EXPECT_EQ(grid->HoverColor(2, 3, clWindow), expected[i]) << "tick " << i + 1;
    }
    EXPECT_TRUE(grid->CeluleHover().empty()) << "the record is gone after the fifth tick";
    EXPECT_TRUE(grid->TickActiv()) << "the thread stays active for the window's life";
}

TEST_F(VirtualGridHover, MovingBackWhileItFadesRestoresFullIntensity) {
    MoveMouseTo(1, 2);
    MoveMouseTo(3, 5);
    Tick();
    Tick();
    EXPECT_EQ(Intensity(1, 2), 6);
    EXPECT_EQ(Intensity(3, 5), 10);
    MoveMouseTo(1, 2);
    EXPECT_EQ(Intensity(1, 2), 10);
    Tick();
    EXPECT_EQ(Intensity(1, 2), 10);
    EXPECT_EQ(Intensity(3, 5), 8);
    // Records keep the order in which the cells were first hovered.
    ASSERT_EQ(grid->CeluleHover().size(), 2u);
    EXPECT_EQ(grid->CeluleHover()[0].Coloana, 1);
}

TEST_F(VirtualGridHover, NoRecordsForTheHeaderOrFixedColumns) {
    MoveMouseTo(0, 3); // the fixed column
    MoveMouseTo(2, 0); // the header
    EXPECT_TRUE(grid->CeluleHover().empty());
    EXPECT_FALSE(grid->TickActiv());
}

TEST_F(VirtualGridHover, WholeLineHoverWithLineSelection) {
    grid->SetOptiuni(goSelectezLinia);
    MoveMouseTo(2, 4);
    ASSERT_EQ(grid->CeluleHover().size(), 3u) << "every scrollable column of the row";
    MoveMouseTo(3, 4);
    Tick();
    for (int c = 1; c < 4; ++c) EXPECT_EQ(Intensity(c, 4), 10) << c;
    QCursor::setPos(-100, -100);
    Tick();
    for (int c = 1; c < 4; ++c) EXPECT_EQ(Intensity(c, 4), 8) << c;
}

TEST_F(VirtualGridHover, TheThreadFadesEverythingInFiveTurnsAndKeepsTicking) {
    MoveMouseTo(1, 1);
    MoveMouseTo(2, 2);
    StepPacer& pacer = *pacers.last;
    // The first turn finds the mouse on (2, 2); then it is off the grid.
    const std::vector<std::vector<int>> expected = {{8, 10}, {6, 8}, {4, 6}, {2, 4}, {0, 2}, {0, 0}};
    for (size_t turn = 0; turn < expected.size(); ++turn) {
        pacer.Step();
        QApplication::sendPostedEvents();
        EXPECT_EQ(spy.ticks, static_cast<int>(turn) + 1) << "one tick a turn";
        EXPECT_EQ(std::vector<int>({Intensity(1, 1), Intensity(2, 2)}), expected[turn]) << "turn " << turn + 1;
        QCursor::setPos(-100, -100);
    }
    EXPECT_TRUE(grid->CeluleHover().empty());
    for (int turn = 0; turn < 3; ++turn) pacer.Step();
    QApplication::sendPostedEvents();
    EXPECT_EQ(spy.ticks, 9) << "ticks go on after everything faded";
}

TEST_F(VirtualGridHover, NoTickReachesADestroyedGrid) {
    MoveMouseTo(1, 1);
    StepPacer& pacer = *pacers.last;
    pacer.Step();
    QApplication::sendPostedEvents();
    EXPECT_EQ(spy.ticks, 1);
    pacer.Step();
    pacer.Step(); // two ticks posted and not yet served
    grid.reset();
    QApplication::sendPostedEvents();
    EXPECT_EQ(spy.ticks, 1);
}

TEST_F(VirtualGridHover, ChangingTheFocusedLineRepaintsBothLinesWhole) {
    grid->SetOptiuni(goSelectezLinia);
    grid->MoveCurrent(2, 3, true, false);
    QApplication::processEvents();
    spy.painted = QRegion();
    grid->MoveCurrent(1, 7, true, false);
    QApplication::processEvents();
    for (int c = 0; c < grid->ColCount(); ++c) {
        EXPECT_TRUE(Covers(spy.painted, grid->CellRect(c, 3))) << "old line, column " << c;
        EXPECT_TRUE(Covers(spy.painted, grid->CellRect(c, 7))) << "new line, column " << c;
    }

    // Without line selection only the two cells.
    grid->SetOptiuni({});
    QApplication::processEvents();
    spy.painted = QRegion();
    grid->MoveCurrent(2, 5, true, false);
    QApplication::processEvents();
    EXPECT_TRUE(Covers(spy.painted, grid->CellRect(2, 5)));
    EXPECT_FALSE(spy.painted.intersects(grid->CellRect(3, 5).adjusted(2, 2, -2, -2)));
}

} // namespace

} // namespace kpv
