#pragma once
// Lets a test start a program and have it leave its event loop by itself:
// with KPV_QUIT_AFTER_MS set, the application quits that many milliseconds after start;
// with KPV_REPORT_FIRST_PAINT set, it writes "painted" on its standard output once its main
// window has painted for the first time, and quits (the start-up benchmark times that).
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace kpv {

inline void scheduleSmokeQuit() {
    bool ok = false;
    const int ms = qEnvironmentVariableIntValue("KPV_QUIT_AFTER_MS", &ok);
    if (ok && ms >= 0)
        QTimer::singleShot(ms, qApp, &QCoreApplication::quit);
}

class FirstPaintReporter : public QObject {
public:
    FirstPaintReporter(QWidget& window, QObject* parent) : QObject(parent), Window_(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == &Window_) {
            qApp->removeEventFilter(this);
            std::fputs("painted\n", stdout);
            std::fflush(stdout);
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return false;
    }

private:
    QWidget& Window_;
};

inline void reportFirstPaint(QWidget& window) {
    if (qEnvironmentVariableIsEmpty("KPV_REPORT_FIRST_PAINT"))
        return;
    qApp->installEventFilter(new FirstPaintReporter(window, qApp));
}

} // namespace kpv
