#include "ui/controls/TVokNumEdit.h"

#include "ControlHost.h"
#include "FakeCursor.h"
#include "ManualHoverClock.h"

#include <memory>

namespace kpv {

namespace {

using S = TVokFieldBasedControl;

// Counts the cursor-left messages that reach any object of the application.
class DeliveredLeaves : public QObject {
public:
    DeliveredLeaves() { qApp->installEventFilter(this); }
    int Count = 0;
    bool eventFilter(QObject*, QEvent* E) override {
        if (E->type() == S::CursorLeftEvent)
            ++Count;
        return false;
    }
};

class EditHover : public ControlHost {
protected:
    void SetUp() override {
        ControlHost::SetUp();
        Edit_ = new TVokTextEdit(&Window_);
        Edit_->setGeometry(20, 30, 150, 24);
        Edit_->show();
        ServeEvents(10);
        Inside_ = Edit_->mapToGlobal(QPoint(10, 10));
        Outside_ = Edit_->mapToGlobal(QPoint(300, 10));
    }

    // Moves the (fake) cursor into the field and tells the field, as the system would.
    void HoverIn() {
        Cursor_.MoveTo(Inside_);
        Move(Edit_, QPoint(10, 10));
    }

    ManualHoverClock Clock_;
    FakeCursor Cursor_; // outlives every control of the test
    DeliveredLeaves Delivered_;
    TVokTextEdit* Edit_ = nullptr;
    QPoint Inside_, Outside_;
};

TEST_F(EditHover, MouseOverMakesTheFieldHoverAndTheTickAfterLeavingMakesItCold) {
    HoverIn();
    EXPECT_EQ(Edit_->State(), S::StateHover);
    EXPECT_EQ(Edit_->WatcherCount(), 1);
    Clock_.Tick();
    Clock_.Tick();
    EXPECT_EQ(Edit_->State(), S::StateHover); // still inside: the watcher keeps looking
    EXPECT_EQ(Cursor_.Looks(), 2);

    Cursor_.MoveTo(Outside_);
    EXPECT_EQ(Edit_->State(), S::StateHover) << "nothing happens between two ticks";
    Clock_.Tick();
    EXPECT_EQ(Edit_->State(), S::StateCold);
    EXPECT_EQ(Delivered_.Count, 1);
    EXPECT_EQ(Clock_.Waiting(), 0);
}

TEST_F(EditHover, CursorLeftMessageOnlyEndsAHoverState) {
    struct Case {
        int From;
        int To;
    };
    for (Case c : {Case{S::StateHover, S::StateCold}, Case{S::StateReadOnlyHover, S::StateReadOnlyCold},
                   Case{S::StateFocused, S::StateFocused}, Case{S::StateCold, S::StateCold},
                   Case{S::StateReadOnlyFocused, S::StateReadOnlyFocused}}) {
        Cursor_.MoveTo(Inside_);
        Edit_->SetState(c.From);
        QEvent Left(S::CursorLeftEvent);
        QApplication::sendEvent(Edit_, &Left);
        EXPECT_EQ(Edit_->State(), c.To) << "from " << c.From;
    }
}

TEST_F(EditHover, FocusedFieldIgnoresTheMouse) {
    ASSERT_TRUE(Focus(Edit_));
    HoverIn();
    EXPECT_EQ(Edit_->State(), S::StateFocused);
    EXPECT_EQ(Edit_->WatcherCount(), 0);
}

TEST_F(EditHover, MovingOutWhileTheButtonIsHeldEndsTheHover) {
    HoverIn();
    Move(Edit_, QPoint(-5, 10), Qt::LeftButton);
    EXPECT_EQ(Edit_->State(), S::StateCold);
}

TEST_F(EditHover, EachHoverEpisodeStartsAWatcherThatPostsOnce) {
    // In and out quickly three times: the field goes cold on each exit it is told of,
    // and at the next tick each of the three watchers posts exactly once.
    for (int I = 0; I < 3; ++I) {
        HoverIn();
        Cursor_.MoveTo(Outside_);
        Move(Edit_, QPoint(-1, 10), Qt::LeftButton);
    }
    EXPECT_EQ(Edit_->WatcherCount(), 3);
    EXPECT_EQ(Clock_.Waiting(), 3);
    Clock_.Tick();
    EXPECT_EQ(Delivered_.Count, 3);
    Clock_.Tick();
    EXPECT_EQ(Delivered_.Count, 3);
    EXPECT_EQ(Edit_->State(), S::StateCold);

    // Ended watchers are reaped at the next episode.
    HoverIn();
    EXPECT_EQ(Edit_->WatcherCount(), 1);
}

TEST_F(EditHover, NothingReachesAHoveredFieldOnceItIsDestroyed) {
    for (bool postedBeforeDelete : {false, true}) {
        auto* Field = new TVokNumEdit(&Window_);
        Field->setGeometry(20, 70, 150, 24);
        Field->show();
        Cursor_.MoveTo(Field->mapToGlobal(QPoint(5, 5)));
        Move(Field, QPoint(5, 5));
        Field->SetState(S::StateCold);
        Move(Field, QPoint(6, 5));
        ASSERT_EQ(Field->WatcherCount(), 2);
        Cursor_.MoveTo(Outside_);
        // Either the watchers have posted and the messages wait in the queue, or they
        // still wait for the clock.
        if (postedBeforeDelete)
            VokHoverClock().Tick();
        delete Field;
        EXPECT_EQ(Clock_.Waiting(), 0);
        Clock_.Tick();
    }
    EXPECT_EQ(Delivered_.Count, 0);
}

} // namespace

} // namespace kpv
