#include "ui/controls/grid/VokEventGuard.h"

#include "core/servicii/TServicii.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QtGlobal>

#include <stdexcept>

namespace kpv {
namespace {

struct TTratareErori final : TServicii::TParte {
    VokExceptionHandler Handler;
};

VokExceptionHandler& Handler() { return Servicii().Parte<TTratareErori>().Handler; }

void DefaultHandler(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        qWarning("%s", e.what());
    } catch (...) {
        qWarning("unknown exception");
    }
}

} // namespace

void SetVokExceptionHandler(VokExceptionHandler handler) { Handler() = std::move(handler); }

void VokReportException(std::exception_ptr error) {
    auto deliver = [error] {
        if (Handler())
            Handler()(error);
        else
            DefaultHandler(error);
    };
    if (QCoreApplication::instance())
        QMetaObject::invokeMethod(QCoreApplication::instance(), deliver, Qt::QueuedConnection);
    else
        deliver();
}

} // namespace kpv
