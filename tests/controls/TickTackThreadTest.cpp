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
    int Ticks = 0;
    bool OffMainThread = false;

    bool event(QEvent* E) override {
        if (E->type() != WmVokTickTack)
            return QObject::event(E);
        ++Ticks;
        if (QThread::currentThread() != QCoreApplication::instance()->thread())
            OffMainThread = true;
        return true;
    }
};

// Counts the tick events that reach any object of the application.
class DeliveredTicks : public QObject {
public:
    DeliveredTicks() { QCoreApplication::instance()->installEventFilter(this); }
    int Count = 0;
    bool eventFilter(QObject*, QEvent* E) override {
        if (E->type() == WmVokTickTack)
            ++Count;
        return false;
    }
};

void Serve() { QCoreApplication::sendPostedEvents(); }

class TickTackThread : public ::testing::Test {
protected:
    StepPacer::Scope Pacers_;
};

TEST_F(TickTackThread, PostsOncePerTurnOnlyWhileActive) {
    TickCounter Counter;
    TVokTickTackThread Thread(&Counter);
    StepPacer& Pacer = *Pacers_.Last;
    Pacer.AwaitStart();
    EXPECT_FALSE(Thread.Activ());
    Pacer.Step();
    Pacer.Step();
    Serve();
    EXPECT_EQ(Counter.Ticks, 0) << "a new thread is not active";

    Thread.SetActiv(true);
    for (int Turn = 1; Turn <= 4; ++Turn) {
        Pacer.Step();
        Serve();
        EXPECT_EQ(Counter.Ticks, Turn) << "one tick per turn";
    }
    EXPECT_FALSE(Counter.OffMainThread);

    Thread.SetActiv(false);
    Pacer.Step();
    Pacer.Step();
    Serve();
    EXPECT_EQ(Counter.Ticks, 4) << "nothing once the flag is down";
}

TEST_F(TickTackThread, NoTickReachesATargetDestroyedOnceTheFlagIsDown) {
    DeliveredTicks Delivered;
    auto Counter = std::make_unique<TickCounter>();
    TVokTickTackThread Thread(Counter.get());
    StepPacer& Pacer = *Pacers_.Last;
    Thread.SetActiv(true);
    Pacer.AwaitStart();
    Pacer.Step();
    Pacer.Step(); // two ticks posted and not yet served
    Thread.SetActiv(false);
    Counter.reset();
    Pacer.Step();
    Pacer.Step();
    Serve();
    EXPECT_EQ(Delivered.Count, 0);
}

TEST_F(TickTackThread, DestroyingAnActiveThreadStopsItsTicks) {
    DeliveredTicks Delivered;
    TickCounter Counter;
    {
        TVokTickTackThread Thread(&Counter);
        Thread.SetActiv(true);
        Pacers_.Last->AwaitStart();
        Pacers_.Last->Step();
        Pacers_.Last->Step();
        Serve();
        EXPECT_EQ(Counter.Ticks, 2);
    } // stops the pacer and joins while the thread waits for its next turn
    Serve();
    EXPECT_EQ(Counter.Ticks, 2);
    EXPECT_EQ(Delivered.Count, 2);
}

// With the default pacer the ticks come by themselves, to the main thread.
TEST(TickTackThreadRealTime, TicksComeWithoutHelp) {
    TickCounter Counter;
    TVokTickTackThread Thread(&Counter);
    Thread.SetActiv(true);
    ASSERT_TRUE(WaitFor([&] { return Counter.Ticks >= 3; }, 10000));
    EXPECT_FALSE(Counter.OffMainThread);
}

} // namespace

} // namespace kpv
