// The cursor watchers and the process's hover clock: one look per watcher per tick, one post
// when the cursor has left, nothing once the window is closed or the watcher is gone.
#include "ui/controls/TVokHoverClock.h"
#include "ui/controls/TVokMouseInWindowThread.h"

#include "FakeCursor.h"
#include "ManualHoverClock.h"
#include "WaitFor.h"

#include <QEvent>
#include <QObject>
#include <QThread>
#include <gtest/gtest.h>

#include <memory>

namespace kpv {

namespace {

// Types from QEvent::User upward are free for programs, so this one cannot be mistaken for one of
// Qt's own events.
constexpr int CursorLeft = QEvent::User + 100;

// Counts the watcher's messages (into a counter that may outlive it) and notes the thread
// that served them.
class Receiver : public QObject {
public:
    // Without a counter the object counts into its own field. A test that destroys the receiver
    // passes a variable of its own, which can still be read afterwards.
    explicit Receiver(int* Counter = nullptr) : Count(Counter ? *Counter : Own) {}
    int Own = 0;
    int& Count;
    bool ServedOnMainThread = true;

    bool event(QEvent* E) override {
        if (E->type() != CursorLeft)
            return QObject::event(E);
        ++Count;
        // Once false it stays false, so a single message served on another thread is enough to
        // fail the check.
        ServedOnMainThread = ServedOnMainThread && QThread::currentThread() == qApp->thread();
        return true;
    }
};

// The right edge is left plus width, 100 + 40 = 140, while QRect::right() would say 139. The tests
// below use the first meaning.
const QRect WindowRect(100, 50, 40, 20); // left 100, top 50, right edge 140, bottom edge 70
const QPoint PointInside(120, 60);
const QPoint PointOutside(300, 60);

class MouseInWindowThread : public ::testing::Test {
protected:
    void SetUp() override { Window_->SetRect(WindowRect); }

    // The order matters. The clock is stopped before a watcher can exist and released last, and
    // Window_ comes after the Receiver_ whose address it takes, so it is also destroyed before it.
    ManualHoverClock Clock_;
    FakeCursor Cursor_;
    Receiver Receiver_;
    std::shared_ptr<TVokWatchedWindow> Window_ = std::make_shared<TVokWatchedWindow>(&Receiver_);
};

TEST_F(MouseInWindowThread, OutsideTestCountsRightAndBottomEdgesAsInside) {
    struct Case {
        const char* Name;
        QPoint Cursor;
        bool Outside;
    };
    const Case Cases[] = {
        {"top-left corner", {100, 50}, false},     {"on the right edge", {140, 60}, false},
        {"on the bottom edge", {120, 70}, false},  {"bottom-right corner", {140, 70}, false},
        {"left of the left edge", {99, 60}, true}, {"right of the right edge", {141, 60}, true},
        {"above the top", {120, 49}, true},        {"below the bottom", {120, 71}, true},
    };
    for (const Case& C : Cases)
        EXPECT_EQ(TVokMouseInWindowThread::IsOutside(WindowRect, C.Cursor), C.Outside) << C.Name;
}

TEST_F(MouseInWindowThread, LooksOncePerTickAndPostsOnceAtTheTickAfterTheCursorLeft) {
    Cursor_.MoveTo(PointInside);
    TVokMouseInWindowThread Watcher(Window_, CursorLeft);
    EXPECT_EQ(Clock_.Waiting(), 1);
    EXPECT_EQ(Cursor_.Looks(), 0) << "the first look is at the next tick";
    for (int Tick = 1; Tick <= 3; ++Tick) {
        // The tick also serves the events it posted, so the receiver's count is up to date on the
        // next line.
        Clock_.Tick();
        EXPECT_EQ(Cursor_.Looks(), Tick);
    }
    EXPECT_FALSE(Watcher.Finished());
    EXPECT_EQ(Receiver_.Count, 0);

    Cursor_.MoveTo(PointOutside);
    // The post comes with the same tick that sees the cursor outside, and the watcher leaves the
    // clock in that tick too.
    Clock_.Tick();
    EXPECT_EQ(Receiver_.Count, 1);
    EXPECT_TRUE(Watcher.Finished());
    EXPECT_TRUE(Watcher.Posted());
    EXPECT_EQ(Clock_.Waiting(), 0);

    // It ended: moving back in and out again neither looks nor posts.
    Cursor_.MoveTo(PointInside);
    Clock_.Tick();
    Cursor_.MoveTo(PointOutside);
    Clock_.Tick();
    // Three looks inside and one outside; the two ticks after the end add none.
    EXPECT_EQ(Cursor_.Looks(), 4);
    EXPECT_EQ(Receiver_.Count, 1);
    EXPECT_TRUE(Receiver_.ServedOnMainThread);
}

TEST_F(MouseInWindowThread, SeveralWatchersOfOneWindowEachPostOnce) {
    Cursor_.MoveTo(PointInside);
    TVokMouseInWindowThread First(Window_, CursorLeft);
    Clock_.Tick();
    TVokMouseInWindowThread Second(Window_, CursorLeft);
    TVokMouseInWindowThread Third(Window_, CursorLeft);
    EXPECT_EQ(Clock_.Waiting(), 3);
    Cursor_.MoveTo(PointOutside);
    Clock_.Tick();
    // One look by First alone, then one by each of the three at the second tick. They share the
    // window but neither the look nor the post.
    EXPECT_EQ(Cursor_.Looks(), 1 + 3);
    EXPECT_TRUE(First.Finished() && Second.Finished() && Third.Finished());
    EXPECT_EQ(Receiver_.Count, 3);
    Clock_.Tick();
    EXPECT_EQ(Receiver_.Count, 3);
}

TEST_F(MouseInWindowThread, EndsWithoutLookingOrPostingOnceTheWindowIsClosed) {
    Cursor_.MoveTo(PointInside);
    TVokMouseInWindowThread Watcher(Window_, CursorLeft);
    Clock_.Tick();
    Window_->Close();
    Cursor_.MoveTo(PointOutside);
    // Closing does not end the watcher by itself; it finds out at this tick and stops before
    // asking for the cursor, so the looks stay at 1.
    Clock_.Tick();
    EXPECT_TRUE(Watcher.Finished());
    EXPECT_FALSE(Watcher.Posted());
    EXPECT_EQ(Cursor_.Looks(), 1);
    EXPECT_EQ(Receiver_.Count, 0);
    EXPECT_EQ(Clock_.Waiting(), 0);
}

TEST_F(MouseInWindowThread, ATerminatedOrDestroyedWatcherStopsWaiting) {
    Cursor_.MoveTo(PointInside);
    TVokMouseInWindowThread Terminated(Window_, CursorLeft);
    auto Destroyed = std::make_unique<TVokMouseInWindowThread>(Window_, CursorLeft);
    Clock_.Tick();
    EXPECT_EQ(Cursor_.Looks(), 2);

    // Terminate only marks the watcher, which keeps its place until the next tick removes it
    // without a look. Destruction takes it out at once, so one of the two is still waiting.
    Terminated.Terminate();
    Destroyed.reset();
    EXPECT_EQ(Clock_.Waiting(), 1) << "the destroyed one leaves at once";
    Cursor_.MoveTo(PointOutside);
    Clock_.Tick();
    EXPECT_EQ(Cursor_.Looks(), 2);
    EXPECT_EQ(Receiver_.Count, 0);
    EXPECT_EQ(Clock_.Waiting(), 0);
}

// The target goes away while its watchers wait, with or without closing the window first:
// nothing reaches it, nothing is left waiting.
TEST_F(MouseInWindowThread, NothingReachesADestroyedTarget) {
    int Delivered = 0;
    // Declared outside the loop so that the watchers outlive each target and are still there to be
    // asked whether they posted.
    std::vector<std::unique_ptr<TVokMouseInWindowThread>> Watchers;
    for (bool closeFirst : {true, false}) {
        auto Target = std::make_unique<Receiver>(&Delivered);
        auto Watched = std::make_shared<TVokWatchedWindow>(Target.get());
        Watched->SetRect(WindowRect);
        Cursor_.MoveTo(PointInside);
        Watchers.push_back(std::make_unique<TVokMouseInWindowThread>(Watched, CursorLeft));
        Watchers.push_back(std::make_unique<TVokMouseInWindowThread>(Watched, CursorLeft));
        Clock_.Tick();
        if (closeFirst)
            Watched->Close();
        // The target dies between two ticks, while the cursor is still inside. The move outside
        // and the tick that follow would bring a post if a watcher still held on to it.
        Target.reset();
        Cursor_.MoveTo(PointOutside);
        Clock_.Tick();
    }
    EXPECT_EQ(Delivered, 0);
    EXPECT_EQ(Clock_.Waiting(), 0);
    for (const auto& W : Watchers)
        EXPECT_FALSE(W->Posted());
}

// The clock's own timer: 100 ms on the main thread, running only while watchers wait.
TEST(HoverClock, TimerRunsOnTheMainThreadWhileWatchersWait) {
    // No ManualHoverClock here: this test needs the real timer to run.
    FakeCursor Cursor;
    Receiver R;
    auto Window = std::make_shared<TVokWatchedWindow>(&R);
    Window->SetRect(WindowRect);
    const QTimer& Timer = VokHoverClock().Timer();
    EXPECT_EQ(Timer.interval(), 100);
    EXPECT_EQ(Timer.thread(), qApp->thread());
    EXPECT_FALSE(Timer.isActive());

    // The cursor is outside from the start, so the first tick of the timer is enough to end the
    // watcher.
    Cursor.MoveTo(PointOutside);
    {
        TVokMouseInWindowThread Watcher(Window, CursorLeft);
        EXPECT_TRUE(Timer.isActive());
        // The wait runs the event loop that the timer needs. Its limit is far above the interval
        // of 100, so a slow machine does not fail the test.
        ASSERT_TRUE(WaitFor([&] { return R.Count == 1; }, 10000)) << "no tick came";
        EXPECT_TRUE(R.ServedOnMainThread);
        EXPECT_FALSE(Timer.isActive()) << "nothing left to watch";

        // A manual clock stops the timer even while a watcher waits.
        Cursor.MoveTo(PointInside);
        // The cursor is inside again, so this watcher keeps waiting and the timer has a reason to
        // run.
        TVokMouseInWindowThread Second(Window, CursorLeft);
        EXPECT_TRUE(Timer.isActive());
        VokHoverClock().SetManual(true);
        EXPECT_FALSE(Timer.isActive());
        // Leaving manual mode starts the timer again because a watcher is still waiting.
        VokHoverClock().SetManual(false);
        EXPECT_TRUE(Timer.isActive());
    }
    // Second was still waiting when the block ended; its destruction alone must stop the timer.
    EXPECT_FALSE(Timer.isActive());
}

} // namespace

} // namespace kpv
