#pragma once
// One e-mail from the maker's sender account, sent over SMTP with AUTH LOGIN.
//
// The password travels only over TLS: STARTTLS, or TLS from the first byte on the smtps
// port (465); a certificate that does not verify is an error. A server that offers no
// STARTTLS gets no AUTH: the exchange ends after its greeting with MesajFaraTLS, unless
// "mail/allowPlainLogin" is true (a closed network), when the login goes in clear there.
//
// Settings (QSettings): "mail/host", "mail/port" (25), "mail/user" (also the sender
// address), "mail/makerAddress" (the default recipient), "mail/caFile" (certificates the
// server's is checked against; the system's when empty), "mail/timeoutSeconds" (the whole
// exchange, 120), "mail/allowPlainLogin" (false). The password is read from its own
// owner-only file (FisierParolaMail).
//
// Every attachment travels as "<file name>.z": one zlib stream (level 9) of the whole file,
// built in memory. Errors are std::runtime_error with the user's text; no error text holds
// the password.
#include <QByteArray>

#include <string>
#include <vector>

namespace kpv {

class TFisierParola;

struct TVokMailAddr {
    std::string Adresa;
    std::string Nume;
};

// The sender account; its address is the user name.
struct TVokSendMailAddr : TVokMailAddr {
    std::string Utilizator;
    std::string Parola; // read from FisierParolaMail() at the send when left empty
    std::string Server;
    int Port = 25;
};

class TVokMailMessage {
public:
    static constexpr int TimpConectareMs = 15000;
    static constexpr int PortSmtps = 465;
    // Why nothing was sent to a server without STARTTLS; names the setting that allows it.
    static const char* const MesajFaraTLS;

    // Sender account and recipient from the settings: sender name "Client Anonim Brevok
    // SOFT", recipient the maker's mailbox named "Brevok SOFT".
    TVokMailMessage();

    TVokMailAddr Destinatar;
    TVokSendMailAddr Expeditor;
    std::string Subiect;
    std::string Corp; // lines separated by CR LF
    std::vector<std::string> Atasamente;
    std::string FisierCertificate; // "mail/caFile"
    int TimpLimitaSecunde = 120;
    bool TlsImplicit = false;         // smtps: TLS from the first byte; set for PortSmtps
    bool PermiteParolaInClar = false; // "mail/allowPlainLogin"

    // Sends the message. Before any connection: "Fisierul "<path>" nu exista!" for a
    // missing attachment, and an error when host, user or password are missing.
    void Transmite();

private:
    std::string Parola() const;
};

// The file that holds the sender account's password, beside the settings.
TFisierParola FisierParolaMail();

// Header helpers, exposed for their tests: CR and LF removed; an RFC 2047 encoded word
// (UTF-8, base64) when the text is not ASCII; "Name <address>" with the name quoted or
// encoded as needed.
std::string FaraCRLF(const std::string& Text);
std::string CodificaAntet(const std::string& Text);
std::string AdresaCuNume(const TVokMailAddr& Adresa);

} // namespace kpv
