// The hover tick thread: posts only while active, only to the main thread, and stops cleanly.
#include "ui/controls/grid/TVokTickTackThread.h"
#include "ui/controls/grid/VokMessages.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>

using namespace kpv::controls;

namespace {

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

void Pump(int ms) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(5);
    }
}

TEST(TickTackThreadTest, PostsEveryHundredMillisecondsOnlyWhileActive) {
    TickCounter counter;
    TVokTickTackThread thread(&counter);
    EXPECT_FALSE(thread.Activ());
    Pump(250);
    EXPECT_EQ(counter.ticks, 0) << "a new thread is not active";

    thread.SetActiv(true);
    Pump(550);
    EXPECT_GE(counter.ticks, 3);
    EXPECT_LE(counter.ticks, 8);
    EXPECT_FALSE(counter.offMainThread);

    thread.SetActiv(false);
    Pump(20); // what was posted before the flag fell
    const int afterStop = counter.ticks;
    Pump(300);
    EXPECT_EQ(counter.ticks, afterStop);
}

TEST(TickTackThreadTest, TargetMayDieOnceTheFlagIsDown) {
    // The thread keeps running while its target goes away: nothing may reach the dead object.
    auto counter = std::make_unique<TickCounter>();
    TVokTickTackThread thread(counter.get());
    thread.SetActiv(true);
    Pump(120);
    thread.SetActiv(false);
    counter.reset();
    Pump(300);
    SUCCEED();
}

TEST(TickTackThreadTest, DestroyingAnActiveThreadEndsItAtOnce) {
    TickCounter counter;
    QElapsedTimer timer;
    {
        TVokTickTackThread thread(&counter);
        thread.SetActiv(true);
        Pump(30);
        timer.start();
    }
    EXPECT_LT(timer.elapsed(), 50);
    Pump(150);
    const int ticks = counter.ticks;
    Pump(200);
    EXPECT_EQ(counter.ticks, ticks);
}

} // namespace
