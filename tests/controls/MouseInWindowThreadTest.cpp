#include "ui/controls/TVokMouseInWindowThread.h"

#include "FakeCursor.h"
#include "WaitFor.h"

#include <QEvent>
#include <QObject>
#include <QThread>
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <mutex>

namespace {
using namespace kpv;

constexpr int kCursorLeft = QEvent::User + 100;

// Counts the watcher's messages and notes the thread that served them.
class Receiver : public QObject {
public:
    int count = 0;
    bool servedOnMainThread = true;

    bool event(QEvent* e) override {
        if (e->type() != kCursorLeft) return QObject::event(e);
        ++count;
        servedOnMainThread = servedOnMainThread && QThread::currentThread() == qApp->thread();
        return true;
    }
};

const QRect kWindow(100, 50, 40, 20);  // left 100, top 50, right edge 140, bottom edge 70

TEST(MouseInWindowThread, OutsideTestCountsRightAndBottomEdgesAsInside) {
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

class MouseInWindowThreadTest : public ::testing::Test {
protected:
    void SetUp() override { window->SetRect(kWindow); }
    void TearDown() override { window->Close(); }

    FakeCursor cursor;
    Receiver receiver;
    std::shared_ptr<TVokWatchedWindow> window = std::make_shared<TVokWatchedWindow>(&receiver);
};

TEST_F(MouseInWindowThreadTest, PostsOnceToTheMainThreadWhenTheCursorLeaves) {
    cursor.MoveTo({120, 60});
    TVokMouseInWindowThread watcher(window, kCursorLeft);
    ASSERT_TRUE(WaitFor([&] { return cursor.Looks() >= 3; }, 2000));
    EXPECT_FALSE(watcher.Finished());
    ServeEvents(20);
    EXPECT_EQ(receiver.count, 0);

    cursor.MoveTo({300, 60});
    ASSERT_TRUE(WaitFor([&] { return receiver.count > 0; }, 2000));
    EXPECT_TRUE(watcher.Finished());
    EXPECT_TRUE(watcher.Posted());

    // It ended: moving back in and out again posts nothing more.
    cursor.MoveTo({120, 60});
    ServeEvents(50);
    cursor.MoveTo({300, 60});
    ServeEvents(250);
    EXPECT_EQ(receiver.count, 1);
    EXPECT_TRUE(receiver.servedOnMainThread);
}

TEST_F(MouseInWindowThreadTest, NoticesTheDepartureWithinAboutOnePeriod) {
    cursor.MoveTo({120, 60});
    TVokMouseInWindowThread watcher(window, kCursorLeft);
    ASSERT_TRUE(WaitFor([&] { return cursor.Looks() >= 1; }, 2000));
    QElapsedTimer clock;
    clock.start();
    cursor.MoveTo({10, 10});
    ASSERT_TRUE(WaitFor([&] { return receiver.count == 1; }, 2000));
    EXPECT_LT(clock.elapsed(), 400);  // one period, with room for a loaded machine
}

TEST_F(MouseInWindowThreadTest, SeveralWatchersOfOneWindowEachPostOnce) {
    cursor.MoveTo({120, 60});
    TVokMouseInWindowThread first(window, kCursorLeft);
    TVokMouseInWindowThread second(window, kCursorLeft);
    TVokMouseInWindowThread third(window, kCursorLeft);
    cursor.MoveTo({0, 0});
    ASSERT_TRUE(WaitFor([&] { return first.Finished() && second.Finished() && third.Finished(); }, 2000));
    ServeEvents(20);
    EXPECT_EQ(receiver.count, 3);
}

TEST_F(MouseInWindowThreadTest, EndsWithoutPostingOnceTheWindowIsClosed) {
    cursor.MoveTo({120, 60});
    TVokMouseInWindowThread watcher(window, kCursorLeft);
    ASSERT_TRUE(WaitFor([&] { return cursor.Looks() >= 1; }, 2000));
    window->Close();
    cursor.MoveTo({0, 0});
    ASSERT_TRUE(WaitFor([&] { return watcher.Finished(); }, 2000));
    ServeEvents(20);
    EXPECT_FALSE(watcher.Posted());
    EXPECT_EQ(receiver.count, 0);
}

TEST_F(MouseInWindowThreadTest, ClosedWindowPostsNothingEvenWhenTheCursorIsOutside) {
    window->Close();
    cursor.MoveTo({0, 0});
    TVokMouseInWindowThread watcher(window, kCursorLeft);
    ASSERT_TRUE(WaitFor([&] { return watcher.Finished(); }, 2000));
    EXPECT_EQ(cursor.Looks(), 0);
    ServeEvents(20);
    EXPECT_EQ(receiver.count, 0);
}

TEST_F(MouseInWindowThreadTest, DestroyingAWatcherEndsItPromptly) {
    cursor.MoveTo({120, 60});
    auto watcher = std::make_unique<TVokMouseInWindowThread>(window, kCursorLeft);
    ASSERT_TRUE(WaitFor([&] { return cursor.Looks() >= 1; }, 2000));
    QElapsedTimer clock;
    clock.start();
    watcher.reset();  // wakes it from its sleep and joins
    EXPECT_LT(clock.elapsed(), 80);
    ServeEvents(20);
    EXPECT_EQ(receiver.count, 0);
}

// The target disappears while watchers run: they must neither post to it nor touch it.
TEST(MouseInWindowThread, TargetDestroyedWhileWatchersRun) {
    FakeCursor cursor;
    cursor.MoveTo({120, 60});
    std::vector<std::unique_ptr<TVokMouseInWindowThread>> watchers;
    for (int round = 0; round < 20; ++round) {
        auto receiver = std::make_unique<Receiver>();
        auto window = std::make_shared<TVokWatchedWindow>(receiver.get());
        window->SetRect(kWindow);
        watchers.push_back(std::make_unique<TVokMouseInWindowThread>(window, kCursorLeft));
        watchers.push_back(std::make_unique<TVokMouseInWindowThread>(window, kCursorLeft));
        cursor.MoveTo(round % 2 ? QPoint(0, 0) : QPoint(120, 60));
        QThread::msleep(round % 3);
        window->Close();
        receiver.reset();
        ServeEvents(1);
    }
    cursor.MoveTo({0, 0});
    for (auto& w : watchers) ASSERT_TRUE(WaitFor([&] { return w->Finished(); }, 2000));
}

}  // namespace
