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

// Taking the painted region away from the wanted rectangle leaves nothing only if each of its
// pixels was painted, so several partial repaints may add up to a full cover.
bool Covers(const QRegion& Region, const QRect& Rect) { return (QRegion(Rect) - Region).isEmpty(); }

// Counts the tick events that reach any object of the application and gathers the repainted
// region of the grid.
class Spy : public QObject {
public:
    int Ticks = 0;
    QRegion Painted;
    QObject* Grid = nullptr;
    bool eventFilter(QObject* O, QEvent* E) override {
        if (E->type() == WmVokTickTack)
            ++Ticks;
        // Paints of the grid and of its direct children, such as the viewport, are gathered. The
        // region keeps growing until a test resets it.
        if (E->type() == QEvent::Paint && O && (O == Grid || O->parent() == Grid))
            Painted += static_cast<QPaintEvent*>(E)->region();
        // Returning false lets the event go on to its receiver; true would swallow the ticks and
        // paints that the tests depend on.
        return false;
    }
};

class VirtualGridHover : public ::testing::Test {
protected:
    void SetUp() override {
        Grid_ = std::make_unique<TVokVirtualGrid>();
        Grid_->BeginUpdate();
        for (int I = 0; I < 4; ++I)
            Grid_->Coloane().Add()->SetWidth(80);
        for (int I = 0; I < 10; ++I)
            Grid_->Linii().AddNew();
        Grid_->EndUpdate();
        Grid_->OnGetCellValue = [](TVokVirtualGridLine*, int, TVokValoareDate& V) { V.SetString("x"); };
        Grid_->resize(400, 300);
        Grid_->show();
        // Serves the events of the first show before the spy is installed, so they add nothing to
        // its count or region.
        QApplication::processEvents();
        Spy_.Grid = Grid_.get();
        QApplication::instance()->installEventFilter(&Spy_);
        QCursor::setPos(-100, -100); // off the grid
    }
    // Destroys the grid, and its tick thread with it, while the pacers and the spy still exist.
    // The member order below gives the same sequence, since members are destroyed in reverse.
    void TearDown() override { Grid_.reset(); }

    // Both steps are needed: the event makes the grid record the hovered cell, and the cursor
    // position is what a later tick checks to see whether the mouse is still there. sendEvent
    // delivers at once, so the record can be read on return.
    void MoveMouseTo(int Col, int Row) {
        const QPoint P = Grid_->CellRect(Col, Row).center();
        QCursor::setPos(Grid_->viewport()->mapToGlobal(P));
        QMouseEvent Move(QEvent::MouseMove, P, Grid_->viewport()->mapToGlobal(P), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(Grid_->viewport(), &Move);
    }
    // Hands the grid one tick directly, past the event queue and without the tick thread, which
    // waits for its pacer.
    void Tick() {
        QEvent T(WmVokTickTack);
        QApplication::sendEvent(Grid_.get(), &T);
    }
    // A cell without a record reads as 0, so a test can still ask about a cell after its record
    // has been dropped.
    int Intensity(int Col, int Row) const {
        for (const TVokCelulaGrid& C : Grid_->CeluleHover())
            if (C.Coloana == Col && C.Rand == Row)
                return C.Intensitate;
        return 0;
    }

    StepPacer::Scope Pacers_; // outlives the grid's tick thread
    Spy Spy_;
    std::unique_ptr<TVokVirtualGrid> Grid_;
};

TEST_F(VirtualGridHover, ALeftCellFadesInFiveTicksThroughTheGradient) {
    // Intensity N is painted as K[N - 1]. A cell starts at 10, which is K[9], and loses 2 a tick
    // once left: 8, 6, 4 and 2 give K[7], K[5], K[3] and K[1], and at 0 the plain background
    // returns.
    const std::vector<TColor> K = ColorGradient(clWindow, DarkenRG10(DarkenRG10(clWindow)), 9);
    EXPECT_FALSE(Grid_->TickActiv());
    MoveMouseTo(2, 3);
    EXPECT_TRUE(Grid_->TickActiv()) << "the first hover record starts the tick";
    EXPECT_EQ(Grid_->HoverColor(2, 3, clWindow), K[9]);
    EXPECT_EQ(Grid_->HoverColor(1, 3, clWindow), clWindow);

    Tick(); // the mouse is still on it
    EXPECT_EQ(Intensity(2, 3), 10);

    QCursor::setPos(-100, -100);
    const std::vector<TColor> Expected = {K[7], K[5], K[3], K[1], clWindow};
    for (size_t I = 0; I < Expected.size(); ++I) {
        Tick();
        EXPECT_EQ(Grid_->HoverColor(2, 3, clWindow), Expected[I]) << "tick " << I + 1;
    }
    EXPECT_TRUE(Grid_->CeluleHover().empty()) << "the record is gone after the fifth tick";
    EXPECT_TRUE(Grid_->TickActiv()) << "the thread stays active for the window's life";
}

TEST_F(VirtualGridHover, MovingBackWhileItFadesRestoresFullIntensity) {
    MoveMouseTo(1, 2);
    MoveMouseTo(3, 5);
    // The cursor is on (3, 5), so two ticks take (1, 2) from 10 to 6 and leave (3, 5) at 10.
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
    ASSERT_EQ(Grid_->CeluleHover().size(), 2u);
    EXPECT_EQ(Grid_->CeluleHover()[0].Coloana, 1);
}

TEST_F(VirtualGridHover, NoRecordsForTheHeaderOrFixedColumns) {
    MoveMouseTo(0, 3); // the fixed column
    MoveMouseTo(2, 0); // the header
    EXPECT_TRUE(Grid_->CeluleHover().empty());
    // The first hover record is what starts the tick, so with no record it stays off.
    EXPECT_FALSE(Grid_->TickActiv());
}

TEST_F(VirtualGridHover, WholeLineHoverWithLineSelection) {
    Grid_->SetOptiuni(goSelectezLinia);
    MoveMouseTo(2, 4);
    // Of the four columns one is fixed, which leaves records for columns 1 to 3.
    ASSERT_EQ(Grid_->CeluleHover().size(), 3u) << "every scrollable column of the row";
    MoveMouseTo(3, 4);
    Tick();
    for (int C = 1; C < 4; ++C)
        EXPECT_EQ(Intensity(C, 4), 10) << C;
    QCursor::setPos(-100, -100);
    Tick();
    for (int C = 1; C < 4; ++C)
        EXPECT_EQ(Intensity(C, 4), 8) << C;
}

TEST_F(VirtualGridHover, TheThreadFadesEverythingInFiveTurnsAndKeepsTicking) {
    MoveMouseTo(1, 1);
    MoveMouseTo(2, 2);
    StepPacer& Pacer = *Pacers_.Last;
    // The first turn finds the mouse on (2, 2); then it is off the grid.
    const std::vector<std::vector<int>> Expected = {{8, 10}, {6, 8}, {4, 6}, {2, 4}, {0, 2}, {0, 0}};
    for (size_t Turn = 0; Turn < Expected.size(); ++Turn) {
        Pacer.Step();
        // A turn only posts the tick; the grid handles it when the main thread serves its queue
        // here, so the intensities are read afterwards.
        QApplication::sendPostedEvents();
        EXPECT_EQ(Spy_.Ticks, static_cast<int>(Turn) + 1) << "one tick a turn";
        EXPECT_EQ(std::vector<int>({Intensity(1, 1), Intensity(2, 2)}), Expected[Turn]) << "turn " << Turn + 1;
        QCursor::setPos(-100, -100);
    }
    EXPECT_TRUE(Grid_->CeluleHover().empty());
    for (int Turn = 0; Turn < 3; ++Turn)
        Pacer.Step();
    QApplication::sendPostedEvents();
    // Six turns in the loop and three after it.
    EXPECT_EQ(Spy_.Ticks, 9) << "ticks go on after everything faded";
}

TEST_F(VirtualGridHover, NoTickReachesADestroyedGrid) {
    MoveMouseTo(1, 1);
    StepPacer& Pacer = *Pacers_.Last;
    Pacer.Step();
    QApplication::sendPostedEvents();
    EXPECT_EQ(Spy_.Ticks, 1);
    Pacer.Step();
    Pacer.Step(); // two ticks posted and not yet served
    // Qt drops the events still posted to an object when that object is destroyed, so serving the
    // queue afterwards must leave the count at 1.
    Grid_.reset();
    QApplication::sendPostedEvents();
    EXPECT_EQ(Spy_.Ticks, 1);
}

TEST_F(VirtualGridHover, ChangingTheFocusedLineRepaintsBothLinesWhole) {
    Grid_->SetOptiuni(goSelectezLinia);
    Grid_->MoveCurrent(2, 3, true, false);
    // Serves the repaint of the first move before the region is reset, so that only the move from
    // row 3 to row 7 is measured.
    QApplication::processEvents();
    Spy_.Painted = QRegion();
    Grid_->MoveCurrent(1, 7, true, false);
    QApplication::processEvents();
    for (int C = 0; C < Grid_->ColCount(); ++C) {
        EXPECT_TRUE(Covers(Spy_.Painted, Grid_->CellRect(C, 3))) << "old line, column " << C;
        EXPECT_TRUE(Covers(Spy_.Painted, Grid_->CellRect(C, 7))) << "new line, column " << C;
    }

    // Without line selection only the two cells.
    Grid_->SetOptiuni({});
    QApplication::processEvents();
    Spy_.Painted = QRegion();
    Grid_->MoveCurrent(2, 5, true, false);
    QApplication::processEvents();
    EXPECT_TRUE(Covers(Spy_.Painted, Grid_->CellRect(2, 5)));
    // The neighbour is shrunk by two pixels on each side, so a repaint that only touches its
    // border is allowed.
    EXPECT_FALSE(Spy_.Painted.intersects(Grid_->CellRect(3, 5).adjusted(2, 2, -2, -2)));
}

} // namespace

} // namespace kpv
