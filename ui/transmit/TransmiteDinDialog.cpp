/*
 * Gives the transmission dialogs one shared send, in which preparing and sending sit in the same
 * try block.
 */
#include "ui/transmit/TransmiteDinDialog.h"

#include <QDialog>

#include "core/interaction/DialogService.h"
#include "net/TVokMailMessage.h"
#include "ui/util/TCursorAsteptare.h"

namespace kpv {

void TransmiteDinDialog(QDialog& Dialog, IDialogService& Mesaje,
                        const std::function<void(TVokMailMessage&)>& Pregateste, const char* Succes) {
    try {
        TVokMailMessage Mesaj;
        Pregateste(Mesaj);
        // Starts after the preparation and ends with the try block, so neither message is shown
        // under the hourglass.
        TCursorAsteptare Asteptare;
        Mesaj.Transmite();
    } catch (const std::exception& Eroare) {
        Mesaje.Ask(Eroare.what(), TMessageKind::Error, ButtonOk);
        return;
    }
    Mesaje.Ask(Succes, TMessageKind::Information, ButtonOk);
    Dialog.done(ResultOk);
}

} // namespace kpv
