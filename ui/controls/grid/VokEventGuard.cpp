/*
 * Holds one exception handler for the process in the services object and brings reported
 * exceptions to it through Qt's event queue. An empty handler falls back to a warning that carries
 * the exception's text.
 */
#include "ui/controls/grid/VokEventGuard.h"

#include "core/interaction/DialogService.h"
#include "core/servicii/TServicii.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QtGlobal>

#include <stdexcept>
#include <string>

namespace kpv {
namespace {

struct TTratareErori final : TServicii::TParte {
    VokExceptionHandler Handler;
};

VokExceptionHandler& Handler() { return Servicii().Parte<TTratareErori>().Handler; }

void DefaultHandler(std::exception_ptr Error) {
    try {
        std::rethrow_exception(Error);
    } catch (const std::exception& E) {
        qWarning("%s", E.what());
    } catch (...) {
        qWarning("unknown exception");
    }
}

} // namespace

void SetVokExceptionHandler(VokExceptionHandler H) { Handler() = std::move(H); }

VokExceptionHandler ArataEroareaPrin(IDialogService& Mesaje) {
    // The returned handler keeps only a reference to Mesaje, so it must be replaced before that
    // service goes away.
    return [&Mesaje](std::exception_ptr Eroare) {
        std::string Text = "Eroare necunoscuta";
        try {
            std::rethrow_exception(Eroare);
        } catch (const std::exception& E) {
            Text = E.what();
        } catch (...) {
        }
        Mesaje.Ask(Text, TMessageKind::Error, ButtonOk);
    };
}

void VokReportException(std::exception_ptr Error) {
    // The handler is looked up when this runs, not when the error is reported, so one installed in
    // between receives it.
    auto Deliver = [Error] {
        if (Handler())
            Handler()(Error);
        else
            DefaultHandler(Error);
    };
    // Without an application object there is no queue to post to, so the handler runs inside this
    // call.
    if (QCoreApplication::instance())
        QMetaObject::invokeMethod(QCoreApplication::instance(), Deliver, Qt::QueuedConnection);
    else
        Deliver();
}

} // namespace kpv
