#include "ui/controls/TVokNumEdit.h"

#include "ControlHost.h"
#include "FakeCursor.h"
#include "ManualHoverClock.h"

#include <memory>

namespace {
using namespace kpv;

using S = TVokFieldBasedControl;

// Counts the cursor-left messages that reach any object of the application.
class DeliveredLeaves : public QObject {
public:
    DeliveredLeaves() { qApp->installEventFilter(this); }
    int count = 0;
    bool eventFilter(QObject*, QEvent* E) override {
        if (E->type() == S::CursorLeftEvent) ++count;
        return false;
    }
};

class EditHoverTest : public ControlHost {
protected:
    void SetUp() override {
        ControlHost::SetUp();
        edit = new TVokTextEdit(&window);
        edit->setGeometry(20, 30, 150, 24);
        edit->show();
        ServeEvents(10);
        inside = edit->mapToGlobal(QPoint(10, 10));
        outside = edit->mapToGlobal(QPoint(300, 10));
    }

    // Moves the (fake) cursor into the field and tells the field, as the system would.
    void HoverIn() {
        cursor.MoveTo(inside);
        Move(edit, QPoint(10, 10));
    }

    ManualHoverClock clock;
    FakeCursor cursor;  // outlives every control of the test
    DeliveredLeaves delivered;
    TVokTextEdit* edit = nullptr;
    QPoint inside, outside;
};

TEST_F(EditHoverTest, MouseOverMakesTheFieldHoverAndTheTickAfterLeavingMakesItCold) {
    HoverIn();
    EXPECT_EQ(edit->State(), S::StateHover);
    EXPECT_EQ(edit->WatcherCount(), 1);
    clock.Tick();
    clock.Tick();
    EXPECT_EQ(edit->State(), S::StateHover);  // still inside: the watcher keeps looking
    EXPECT_EQ(cursor.Looks(), 2);

    cursor.MoveTo(outside);
    EXPECT_EQ(edit->State(), S::StateHover) << "nothing happens between two ticks";
    clock.Tick();
    EXPECT_EQ(edit->State(), S::StateCold);
    EXPECT_EQ(delivered.count, 1);
    EXPECT_EQ(clock.Waiting(), 0);
}

TEST_F(EditHoverTest, CursorLeftMessageOnlyEndsAHoverState) {
    struct Case {
        int from;
        int to;
    };
    for (Case c : {Case{S::StateHover, S::StateCold}, Case{S::StateReadOnlyHover, S::StateReadOnlyCold},
                   Case{S::StateFocused, S::StateFocused}, Case{S::StateCold, S::StateCold},
                   Case{S::StateReadOnlyFocused, S::StateReadOnlyFocused}}) {
        cursor.MoveTo(inside);
        edit->SetState(c.from);
        QEvent Left(S::CursorLeftEvent);
        QApplication::sendEvent(edit, &Left);
        EXPECT_EQ(edit->State(), c.to) << "from " << c.from;
    }
}

TEST_F(EditHoverTest, FocusedFieldIgnoresTheMouse) {
    ASSERT_TRUE(Focus(edit));
    HoverIn();
    EXPECT_EQ(edit->State(), S::StateFocused);
    EXPECT_EQ(edit->WatcherCount(), 0);
}

TEST_F(EditHoverTest, MovingOutWhileTheButtonIsHeldEndsTheHover) {
    HoverIn();
    Move(edit, QPoint(-5, 10), Qt::LeftButton);
    EXPECT_EQ(edit->State(), S::StateCold);
}

TEST_F(EditHoverTest, EachHoverEpisodeStartsAWatcherThatPostsOnce) {
    // In and out quickly three times: the field goes cold on each exit it is told of,
    // and at the next tick each of the three watchers posts exactly once.
    for (int I = 0; I < 3; ++I) {
        HoverIn();
        cursor.MoveTo(outside);
        Move(edit, QPoint(-1, 10), Qt::LeftButton);
    }
    EXPECT_EQ(edit->WatcherCount(), 3);
    EXPECT_EQ(clock.Waiting(), 3);
    clock.Tick();
    EXPECT_EQ(delivered.count, 3);
    clock.Tick();
    EXPECT_EQ(delivered.count, 3);
    EXPECT_EQ(edit->State(), S::StateCold);

    // Ended watchers are reaped at the next episode.
    HoverIn();
    EXPECT_EQ(edit->WatcherCount(), 1);
}

TEST_F(EditHoverTest, NothingReachesAHoveredFieldOnceItIsDestroyed) {
    for (bool postedBeforeDelete : {false, true}) {
        auto* Field = new TVokNumEdit(&window);
        Field->setGeometry(20, 70, 150, 24);
        Field->show();
        cursor.MoveTo(Field->mapToGlobal(QPoint(5, 5)));
        Move(Field, QPoint(5, 5));
        Field->SetState(S::StateCold);
        Move(Field, QPoint(6, 5));
        ASSERT_EQ(Field->WatcherCount(), 2);
        cursor.MoveTo(outside);
        // Either the watchers have posted and the messages wait in the queue, or they
        // still wait for the clock.
        if (postedBeforeDelete) VokHoverClock().Tick();
        delete Field;
        EXPECT_EQ(clock.Waiting(), 0);
        clock.Tick();
    }
    EXPECT_EQ(delivered.count, 0);
}

}  // namespace
