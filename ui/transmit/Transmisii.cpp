#include "ui/transmit/Transmisii.h"

#include <QSettings>

#include "config/framework/IFereastraPrincipala.h"
#include "ui/main/CarligeLumoKPV.h"
#include "ui/profile/TResurseCoBrand.h"
#include "ui/transmit/TTransmiteBazaDeDateLaCentru.h"
#include "ui/transmit/TTransmiteMesajVOK.h"
#include "ui/transmit/TVerificaVersiune.h"
#include "ui/util/QtDialogService.h"

namespace kpv {

namespace {

// The window's message service, or message boxes over it.
template <class F>
auto CuMesaje(QWidget* Parinte, F Fa) {
    if (auto* Fereastra = dynamic_cast<IFereastraPrincipala*>(Parinte))
        return Fa(Fereastra->Mesaje());
    TQtDialogService Casete(Parinte);
    return Fa(static_cast<IDialogService&>(Casete));
}

} // namespace

void InstaleazaTransmisiile(const TResurseCoBrand& Profil) {
    TCarligeLumoKPV& Carlige = CarligeLumoKPV();
    Carlige.TransmiteBazaDeDate = [&Profil](QWidget* Parinte) {
        CuMesaje(Parinte, [&](IDialogService& Mesaje) {
            TTransmiteBazaDeDateLaCentru Dialog(Profil.EMAIL, Mesaje, Parinte);
            Dialog.exec();
        });
    };
    Carlige.TransmiteMesaj = [](QWidget* Parinte) {
        CuMesaje(Parinte, [&](IDialogService& Mesaje) {
            TTransmiteMesajVOK Dialog(Mesaje, Parinte);
            Dialog.exec();
        });
    };
    Carlige.VerificaVersiune = [&Profil](QWidget* Parinte) {
        const QString Baza =
            QSettings().value(QStringLiteral("update/baseUrl"), QString::fromStdString(Profil.BazaUpdate)).toString();
        return CuMesaje(Parinte, [&](IDialogService& Mesaje) {
            TVerificaVersiune Dialog(Baza.toStdString(), Mesaje, Parinte);
            return Dialog.exec();
        });
    };
}

} // namespace kpv
