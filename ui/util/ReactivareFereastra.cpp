#include "ui/util/ReactivareFereastra.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace kpv {

TReactivareFereastra::TReactivareFereastra(QWidget* Principala) : QObject(Principala), Principala_(Principala) {
    QCoreApplication::instance()->installEventFilter(this);
}

bool TReactivareFereastra::eventFilter(QObject* Obiect, QEvent* Eveniment) {
    const QEvent::Type Tip = Eveniment->type();
    if ((Tip != QEvent::Hide && Tip != QEvent::WindowActivate) || !Obiect->isWidgetType())
        return false;
    auto* Fereastra = static_cast<QWidget*>(Obiect);
    if (!Fereastra->isWindow())
        return false;
    if (Tip == QEvent::WindowActivate) {
        UltimaActiva_ = Fereastra;
        return false;
    }
    const Qt::WindowType Fel = Fereastra->windowType();
    if (Fereastra == Principala_ || (Fel != Qt::Dialog && Fel != Qt::Window))
        return false;
    // Only the window that had the keyboard hands it on (some platforms take it away before
    // this event, others after); the window manager's own answer comes later, so the
    // choice is made once the events are served.
    const QWidget* Activa = QApplication::activeWindow();
    if (Activa != Fereastra && !(Activa == nullptr && UltimaActiva_ == Fereastra))
        return false;
    const QPointer<QWidget> Ascunsa = Fereastra;
    QTimer::singleShot(0, this, [this, Ascunsa] {
        if (QApplication::activeWindow() && QApplication::activeWindow() != Ascunsa &&
            QApplication::activeWindow()->isVisible())
            return;
        QWidget* Tinta = QApplication::activeModalWidget();
        if (!Tinta || Tinta == Ascunsa || !Tinta->isVisible())
            Tinta = Principala_;
        if (Tinta->isVisible())
            Tinta->activateWindow();
    });
    return false;
}

} // namespace kpv
