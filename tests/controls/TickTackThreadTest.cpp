// The hover tick thread: one post per turn, only while active, only to the main thread, and
// nothing once the flag is down or the thread is gone. Turns are released one by one.
#include "ui/controls/grid/TVokTickTackThread.h"
#include "ui/controls/grid/VokMessages.h"

#include "StepPacer.h"
#include "WaitFor.h"

#include <QCoreApplication>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>

namespace kpv {

namespace {

// Counts the tick events it is given and notes the thread that served them.
class TickCounter : public QObject {
public:
    int ticks = 0;
    bool offMainThread = false;

    bool event(QEvent* e) override {
        if (e->type() != kWmVokTickTack) return QObject::event(e);
        ++ticks;
        if (QThread::currentThread() != QCoreApplication::instance()->thread()) offMainThread = true;
        return true;
    }
};

// Counts the tick events that reach any object of the application.
class DeliveredTicks : public QObject {
public:
    DeliveredTicks() { QCoreApplication::instance()->installEventFilter(this); }
    int count = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == kWmVokTickTack) ++count;
        return false;
    }
};

void Serve() { QCoreApplication::sendPostedEvents(); }

class TickTackThread : public ::testing::Test {
protected:
    StepPacer::Scope pacers;
};

TEST_F(TickTackThread, PostsOncePerTurnOnlyWhileActive) {
    TickCounter counter;
    TVokTickTackThread thread(&counter);
    StepPacer& pacer = *pacers.last;
    pacer.AwaitStart();
    EXPECT_FALSE(thread.Activ());
    pacer.Step();
    pacer.Step();
    Serve();
    EXPECT_EQ(counter.ticks, 0) << "a new thread is not active";

    thread.SetActiv(true);
    for (int turn = 1; turn <= 4; ++turn) {
        pacer.Step();
        Serve();
        EXPECT_EQ(counter.ticks, turn) << "one tick per turn";
    }
    EXPECT_FALSE(counter.offMainThread);

    thread.SetActiv(false);
    pacer.Step();
    pacer.Step();
    Serve();
    EXPECT_EQ(counter.ticks, 4) << "nothing once the flag is down";
}

TEST_F(TickTackThread, NoTickReachesATargetDestroyedOnceTheFlagIsDown) {
    DeliveredTicks delivered;
    auto counter = std::make_unique<TickCounter>();
    TVokTickTackThread thread(counter.get());
    StepPacer& pacer = *pacers.last;
    thread.SetActiv(true);
    pacer.AwaitStart();
    pacer.Step();
    pacer.Step(); // two ticks posted and not yet served
    thread.SetActiv(false);
    counter.reset();
    pacer.Step();
    pacer.Step();
    Serve();
    EXPECT_EQ(delivered.count, 0);
}

TEST_F(TickTackThread, DestroyingAnActiveThreadStopsItsTicks) {
    DeliveredTicks delivered;
    TickCounter counter;
    {
        TVokTickTackThread thread(&counter);
        thread.SetActiv(true);
        pacers.last->AwaitStart();
        pacers.last->Step();
        pacers.last->Step();
        Serve();
        EXPECT_EQ(counter.ticks, 2);
    } // stops the pacer and joins while the thread waits for its next turn
    Serve();
    EXPECT_EQ(counter.ticks, 2);
    EXPECT_EQ(delivered.count, 2);
}

// With the default pacer the ticks come by themselves, to the main thread.
TEST(TickTackThreadRealTime, TicksComeWithoutHelp) {
    TickCounter counter;
    TVokTickTackThread thread(&counter);
    thread.SetActiv(true);
    ASSERT_TRUE(WaitFor([&] { return counter.ticks >= 3; }, 10000));
    EXPECT_FALSE(counter.offMainThread);
}

} // namespace

} // namespace kpv
