#pragma once
// Lets a test start a program and have it leave its event loop by itself:
// with KPV_QUIT_AFTER_MS set, the application quits that many milliseconds after start;
// with KPV_REPORT_FIRST_PAINT set, it writes "painted" on its standard output once its main
// window has painted for the first time, and quits (the start-up benchmark times that);
// with KPV_REPORT_START set, it writes what it started on, one "name=value" a line, once its
// main window is made (the install test reads where an installed program looks).
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace kpv {

inline void scheduleSmokeQuit() {
    bool Ok = false;
    const int Ms = qEnvironmentVariableIntValue("KPV_QUIT_AFTER_MS", &Ok);
    if (Ok && Ms >= 0)
        QTimer::singleShot(Ms, qApp, &QCoreApplication::quit);
}

class FirstPaintReporter : public QObject {
public:
    FirstPaintReporter(QWidget& Window, QObject* Parent) : QObject(Parent), Window_(Window) {}

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        if (Event->type() == QEvent::Paint && Watched->isWidgetType() &&
            static_cast<QWidget*>(Watched)->window() == &Window_) {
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

inline void reportFirstPaint(QWidget& Window) {
    if (qEnvironmentVariableIsEmpty("KPV_REPORT_FIRST_PAINT"))
        return;
    qApp->installEventFilter(new FirstPaintReporter(Window, qApp));
}

using TReportLine = std::pair<const char*, std::string>;

// Lines gives the lines; it is called only when they are asked for.
template <class FLines>
void reportStart(FLines Lines) {
    if (qEnvironmentVariableIsEmpty("KPV_REPORT_START"))
        return;
    for (const TReportLine& Line : Lines())
        std::printf("%s=%s\n", Line.first, Line.second.c_str());
    std::fflush(stdout);
}

} // namespace kpv
