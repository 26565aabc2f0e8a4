#pragma once
// The bridge through which a configurator's command runs for its unit: it asks the main
// window for a refresh after the command (queued, so that it runs once the command is
// done or inside the command's modal dialog), makes the command's unit current while the
// handler runs and gives the previous one back, also when the handler throws.
#include "config/framework/TConfigurator.h"

#include <QPointer>

class QObject;

namespace kpv {

class TUnitate;

class TMenuClickProxy {
public:
    // Fereastra receives the queued refresh (its slot WMRefresh); Unitate null for a
    // command of all units (no current unit while it runs).
    TMenuClickProxy(QObject* Fereastra, TNotifyEvent Handler, TUnitate* Unitate);

    void Click(QObject* Sender);

    TUnitate* Unitate() const { return Unitate_; }

private:
    QPointer<QObject> Fereastra_;
    TNotifyEvent Handler_;
    TUnitate* Unitate_;
};

} // namespace kpv
