#pragma once
// The e-mail import's settings: "pop3/host", "pop3/port" (110; 995 is pop3s), "pop3/user",
// "pop3/caFile", "pop3/allowPlainLogin" (false: the password only over TLS),
// "pop3/readTimeout" (seconds without a byte, 60), "import/maxMessageBytes" (32 MiB),
// "import/maxStatementBytes" (64 MiB); the password in the owner-only file "pop3.secret"
// beside the settings file. The connect time-out is 20 s.
#include "centralizer/mail/TPostaCentru.h"
#include "net/TClientPOP3.h"

namespace kpv {

class TFisierParola;

// The password's file; a missing file means no password.
TFisierParola FisierParolaPOP3();

TSetariPOP3 SetariPOP3Salvate();
TLimitePosta LimitePostaSalvate();
// Stores everything but the password (FisierParolaPOP3 keeps it).
void SalveazaSetariPOP3(const TSetariPOP3& Setari);

} // namespace kpv
