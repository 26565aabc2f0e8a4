#pragma once
// The send of a transmission dialog's "Transmite": the message is prepared, sent under the
// hourglass and the outcome told. Success: the message Succes and the dialog closes with
// OK. Failure (also while preparing): the error is shown and the dialog stays open.
#include <functional>

class QDialog;

namespace kpv {

class IDialogService;
class TVokMailMessage;

void TransmiteDinDialog(QDialog& Dialog, IDialogService& Mesaje,
                        const std::function<void(TVokMailMessage&)>& Pregateste, const char* Succes);

} // namespace kpv
