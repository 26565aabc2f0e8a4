#pragma once
// When one of the program's dialogs or windows goes away while it has the keyboard, an X11
// window manager may give the keyboard to no window at all, and what the user types next
// is lost. This gives it back, as Windows does: to the modal dialog still open, else to
// the main window. Installed once by each program's main window, for the whole program.
#include <QObject>
#include <QPointer>

class QWidget;

namespace kpv {

class TReactivareFereastra : public QObject {
    Q_OBJECT
public:
    // Principala: the main window, which also owns this object.
    explicit TReactivareFereastra(QWidget* Principala);

protected:
    bool eventFilter(QObject* Obiect, QEvent* Eveniment) override;

private:
    QWidget* Principala_;
    // The window of the program that was activated last.
    QPointer<QWidget> UltimaActiva_;
};

} // namespace kpv
