#include "ui/controls/TVokNumEdit.h"

#include "ControlHost.h"
#include "FakeCursor.h"

#include <QElapsedTimer>

#include <memory>

namespace {
using namespace kpv;

using S = TVokFieldBasedControl;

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

    FakeCursor cursor;  // outlives every control of the test
    TVokTextEdit* edit = nullptr;
    QPoint inside, outside;
};

TEST_F(EditHoverTest, MouseOverMakesTheFieldHoverAndLeavingMakesItColdAgain) {
    HoverIn();
    EXPECT_EQ(edit->State(), S::StateHover);
    EXPECT_EQ(edit->WatcherCount(), 1);
    ServeEvents(250);
    EXPECT_EQ(edit->State(), S::StateHover);  // still inside: the watcher keeps looking

    QElapsedTimer clock;
    clock.start();
    cursor.MoveTo(outside);
    ASSERT_TRUE(WaitFor([&] { return edit->State() == S::StateCold; }, 2000));
    EXPECT_LT(clock.elapsed(), 400);  // about one period, with room for a busy machine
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
        QEvent left(S::CursorLeftEvent);
        QApplication::sendEvent(edit, &left);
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
    int posted = 0;
    struct Counter : QObject {
        int* n;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == S::CursorLeftEvent) ++*n;
            return false;
        }
    } counter;
    counter.n = &posted;
    edit->installEventFilter(&counter);

    // In and out quickly three times: the field goes cold on each exit it is told of,
    // and each of the three watchers posts exactly once.
    for (int i = 0; i < 3; ++i) {
        HoverIn();
        cursor.MoveTo(outside);
        Move(edit, QPoint(-1, 10), Qt::LeftButton);
    }
    EXPECT_EQ(edit->WatcherCount(), 3);
    ASSERT_TRUE(WaitFor([&] { return posted == 3; }, 2000));
    ServeEvents(250);
    EXPECT_EQ(posted, 3);
    EXPECT_EQ(edit->State(), S::StateCold);

    // Ended watchers are reaped at the next episode.
    HoverIn();
    EXPECT_EQ(edit->WatcherCount(), 1);
}

TEST_F(EditHoverTest, DestroyingAHoveredFieldEndsItsWatchersCleanly) {
    for (int round = 0; round < 10; ++round) {
        auto* field = new TVokNumEdit(&window);
        field->setGeometry(20, 70, 150, 24);
        field->show();
        const QPoint in = field->mapToGlobal(QPoint(5, 5));
        cursor.MoveTo(in);
        Move(field, QPoint(5, 5));
        field->SetState(S::StateCold);
        Move(field, QPoint(6, 5));
        ASSERT_EQ(field->WatcherCount(), 2);
        // Half the rounds leave the cursor outside, so that posts may be pending.
        if (round % 2) cursor.MoveTo(outside);
        QThread::msleep(round * 7 % 30);
        delete field;
        ServeEvents(5);
    }
    ServeEvents(150);
}

}  // namespace
