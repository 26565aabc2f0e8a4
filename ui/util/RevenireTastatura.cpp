/*
 * An application-wide event filter sees a top-level widget hide, waits 50 ms, then activates a
 * window only if the program still has none active. It consumes no event, and as a child of the
 * main window it goes away with it, pending timers included.
 */
#include "ui/util/RevenireTastatura.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace kpv {
namespace {

class TRevenireTastatura : public QObject {
public:
    explicit TRevenireTastatura(QWidget* Principala) : QObject(Principala), Principala_(Principala) {}

protected:
    bool eventFilter(QObject* Obiect, QEvent* Eveniment) override {
        if (Eveniment->type() == QEvent::Hide && Obiect->isWidgetType() && static_cast<QWidget*>(Obiect)->isWindow() &&
            Obiect != Principala_)
            // After the hide has run its course: Qt and the window manager move the
            // keyboard first when they do.
            QTimer::singleShot(50, this, [this] { Activeaza(); });
        return false;
    }

private:
    void Activeaza() {
        // An open popup takes the keys without being the active window, so it is left alone.
        if (!Principala_ || !Principala_->isVisible() || QApplication::activeWindow() || QApplication::activePopupWidget())
            return;
        // An open modal dialog blocks input to the main window, so it comes first.
        QWidget* Tinta = QApplication::activeModalWidget() ? QApplication::activeModalWidget() : Principala_.data();
        Tinta->activateWindow();
    }

    QPointer<QWidget> Principala_;
};

} // namespace

void InstallRevenireTastatura(QWidget* mainWindow) {
    qApp->installEventFilter(new TRevenireTastatura(mainWindow));
}

} // namespace kpv
