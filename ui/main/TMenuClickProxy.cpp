#include "ui/main/TMenuClickProxy.h"

#include <QMetaObject>

#include "core/bank/TBancaDeDate.h"

namespace kpv {

namespace {

// Gives the bank its current unit back, unless the bank was replaced in the meantime
// (the unit then belongs to a bank that no longer exists).
class TRestaureazaUnitatea {
public:
    TRestaureazaUnitatea() : Banca_(&BancaDeDate()), Anterioara_(Banca_->UnitateCurenta()) {}
    ~TRestaureazaUnitatea() {
        if (&BancaDeDate() == Banca_)
            Banca_->SetUnitateCurenta(Anterioara_);
    }
    TRestaureazaUnitatea(const TRestaureazaUnitatea&) = delete;
    TRestaureazaUnitatea& operator=(const TRestaureazaUnitatea&) = delete;

private:
    TBancaDeDate* Banca_;
    TUnitate* Anterioara_;
};

} // namespace

TMenuClickProxy::TMenuClickProxy(QObject* Fereastra, TNotifyEvent Handler, TUnitate* Unitate)
    : Fereastra_(Fereastra), Handler_(std::move(Handler)), Unitate_(Unitate) {}

void TMenuClickProxy::Click(QObject* Sender) {
    if (Fereastra_)
        QMetaObject::invokeMethod(Fereastra_, "WMRefresh", Qt::QueuedConnection);
    TRestaureazaUnitatea Restaurare;
    BancaDeDate().SetUnitateCurenta(Unitate_);
    if (Handler_)
        Handler_(Sender);
}

} // namespace kpv
