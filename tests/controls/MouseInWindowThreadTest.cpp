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

constexpr int kCursorLeft = QEvent::User + 100;

// Counts the watcher's messages (into a counter that may outlive it) and notes the thread
// that served them.
class Receiver : public QObject {
public:
    explicit Receiver(int* counter = nullptr) : count(counter ? *counter : own) {}
    int own = 0;
    int& count;
    bool servedOnMainThread = true;

    bool event(QEvent* e) override {
        if (e->type() != kCursorLeft) return QObject::event(e);
        ++count;
        servedOnMainThread = servedOnMainThread && QThread::currentThread() == qApp->thread();
        return true;
    }
};

const QRect kWindow(100, 50, 40, 20);  // left 100, top 50, right edge 140, bottom edge 70
const QPoint kInside(120, 60);
const QPoint kOutside(300, 60);

class MouseInWindowThread : public ::testing::Test {
protected:
    void SetUp() override { window->SetRect(kWindow); }

    ManualHoverClock clock;
    FakeCursor cursor;
    Receiver receiver;
    std::shared_ptr<TVokWatchedWindow> window = std::make_shared<TVokWatchedWindow>(&receiver);
};

TEST_F(MouseInWindowThread, OutsideTestCountsRightAndBottomEdgesAsInside) {
    struct Case {
        const char* name;
        QPoint cursor;
        bool outside;
    };
    const Case cases[] = {
        {"top-left corner", {100, 50}, false},
        {"on the right edge", {140, 60}, false},
        {"on the bottom edge", {120, 70}, false},
        {"bottom-right corner", {140, 70}, false},
        {"left of the left edge", {99, 60}, true},
        {"right of the right edge", {141, 60}, true},
        {"above the top", {120, 49}, true},
        {"below the bottom", {120, 71}, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TVokMouseInWindowThread::IsOutside(kWindow, c.cursor), c.outside) << c.name;
}

TEST_F(MouseInWindowThread, LooksOncePerTickAndPostsOnceAtTheTickAfterTheCursorLeft) {
    cursor.MoveTo(kInside);
    TVokMouseInWindowThread watcher(window, kCursorLeft);
    EXPECT_EQ(clock.Waiting(), 1);
    EXPECT_EQ(cursor.Looks(), 0) << "the first look is at the next tick";
    for (int tick = 1; tick <= 3; ++tick) {
        clock.Tick();
        EXPECT_EQ(cursor.Looks(), tick);
    }
    EXPECT_FALSE(watcher.Finished());
    EXPECT_EQ(receiver.count, 0);

    cursor.MoveTo(kOutside);
    clock.Tick();
    EXPECT_EQ(receiver.count, 1);
    EXPECT_TRUE(watcher.Finished());
    EXPECT_TRUE(watcher.Posted());
    EXPECT_EQ(clock.Waiting(), 0);

    // It ended: moving back in and out again neither looks nor posts.
    cursor.MoveTo(kInside);
    clock.Tick();
    cursor.MoveTo(kOutside);
    clock.Tick();
    EXPECT_EQ(cursor.Looks(), 4);
    EXPECT_EQ(receiver.count, 1);
    EXPECT_TRUE(receiver.servedOnMainThread);
}

TEST_F(MouseInWindowThread, SeveralWatchersOfOneWindowEachPostOnce) {
    cursor.MoveTo(kInside);
    TVokMouseInWindowThread first(window, kCursorLeft);
    clock.Tick();
    TVokMouseInWindowThread second(window, kCursorLeft);
    TVokMouseInWindowThread third(window, kCursorLeft);
    EXPECT_EQ(clock.Waiting(), 3);
    cursor.MoveTo(kOutside);
    clock.Tick();
    EXPECT_EQ(cursor.Looks(), 1 + 3);
    EXPECT_TRUE(first.Finished() && second.Finished() && third.Finished());
    EXPECT_EQ(receiver.count, 3);
    clock.Tick();
    EXPECT_EQ(receiver.count, 3);
}

TEST_F(MouseInWindowThread, EndsWithoutLookingOrPostingOnceTheWindowIsClosed) {
    cursor.MoveTo(kInside);
    TVokMouseInWindowThread watcher(window, kCursorLeft);
    clock.Tick();
    window->Close();
    cursor.MoveTo(kOutside);
    clock.Tick();
    EXPECT_TRUE(watcher.Finished());
    EXPECT_FALSE(watcher.Posted());
    EXPECT_EQ(cursor.Looks(), 1);
    EXPECT_EQ(receiver.count, 0);
    EXPECT_EQ(clock.Waiting(), 0);
}

TEST_F(MouseInWindowThread, ATerminatedOrDestroyedWatcherStopsWaiting) {
    cursor.MoveTo(kInside);
    TVokMouseInWindowThread terminated(window, kCursorLeft);
    auto destroyed = std::make_unique<TVokMouseInWindowThread>(window, kCursorLeft);
    clock.Tick();
    EXPECT_EQ(cursor.Looks(), 2);

    terminated.Terminate();
    destroyed.reset();
    EXPECT_EQ(clock.Waiting(), 1) << "the destroyed one leaves at once";
    cursor.MoveTo(kOutside);
    clock.Tick();
    EXPECT_EQ(cursor.Looks(), 2);
    EXPECT_EQ(receiver.count, 0);
    EXPECT_EQ(clock.Waiting(), 0);
}

// The target goes away while its watchers wait, with or without closing the window first:
// nothing reaches it, nothing is left waiting.
TEST_F(MouseInWindowThread, NothingReachesADestroyedTarget) {
    int delivered = 0;
    std::vector<std::unique_ptr<TVokMouseInWindowThread>> watchers;
    for (bool closeFirst : {true, false}) {
        auto target = std::make_unique<Receiver>(&delivered);
        auto watched = std::make_shared<TVokWatchedWindow>(target.get());
        watched->SetRect(kWindow);
        cursor.MoveTo(kInside);
        watchers.push_back(std::make_unique<TVokMouseInWindowThread>(watched, kCursorLeft));
        watchers.push_back(std::make_unique<TVokMouseInWindowThread>(watched, kCursorLeft));
        clock.Tick();
        if (closeFirst) watched->Close();
        target.reset();
        cursor.MoveTo(kOutside);
        clock.Tick();
    }
    EXPECT_EQ(delivered, 0);
    EXPECT_EQ(clock.Waiting(), 0);
    for (const auto& w : watchers) EXPECT_FALSE(w->Posted());
}

// The clock's own timer: 100 ms on the main thread, running only while watchers wait.
TEST(HoverClock, TimerRunsOnTheMainThreadWhileWatchersWait) {
    FakeCursor cursor;
    Receiver receiver;
    auto window = std::make_shared<TVokWatchedWindow>(&receiver);
    window->SetRect(kWindow);
    const QTimer& timer = VokHoverClock().Timer();
    EXPECT_EQ(timer.interval(), 100);
    EXPECT_EQ(timer.thread(), qApp->thread());
    EXPECT_FALSE(timer.isActive());

    cursor.MoveTo(kOutside);
    {
        TVokMouseInWindowThread watcher(window, kCursorLeft);
        EXPECT_TRUE(timer.isActive());
        ASSERT_TRUE(WaitFor([&] { return receiver.count == 1; }, 10000)) << "no tick came";
        EXPECT_TRUE(receiver.servedOnMainThread);
        EXPECT_FALSE(timer.isActive()) << "nothing left to watch";

        // A manual clock stops the timer even while a watcher waits.
        cursor.MoveTo(kInside);
        TVokMouseInWindowThread second(window, kCursorLeft);
        EXPECT_TRUE(timer.isActive());
        VokHoverClock().SetManual(true);
        EXPECT_FALSE(timer.isActive());
        VokHoverClock().SetManual(false);
        EXPECT_TRUE(timer.isActive());
    }
    EXPECT_FALSE(timer.isActive());
}

}  // namespace

} // namespace kpv
