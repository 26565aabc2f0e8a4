#pragma once
// The one owner of libcurl in the programs: SMTP (TVokMailMessage), POP3 (TClientPOP3) and
// HTTP(S) downloads (DescarcaInMemorie) all run their transfers through TCurl.
//
// libcurl is initialised once per process, by the first TCurl. Every connection gets its
// TLS and time-out options from one TPoliticaConexiune, set by Aplica.
#include <curl/curl.h>

#include <chrono>
#include <map>
#include <string>

namespace kpv {

// How a connection is made. The server's certificate and host name are always verified,
// against FisierCA when set, else the system's authorities. A protocol that logs in
// (Autentificare: SMTP, POP3) sends the password only over TLS: STARTTLS/STLS, or TLS from
// the first byte (smtps, pop3s). A server that offers no TLS gets no login: libcurl ends the
// exchange after the server's capabilities and the transfer fails with MesajFaraTLS, unless
// PermiteParolaInClar (a closed network), when the login goes in clear.
struct TPoliticaConexiune {
    std::chrono::milliseconds TimpConectare{30000};
    std::string FisierCA;
    bool Autentificare = false;
    bool PermiteParolaInClar = false;
    std::string MesajFaraTLS; // the reason given when the login found no TLS
    // The whole transfer, when not zero (the mail's send).
    std::chrono::seconds TimpTotal{0};
    // Fewer than 1 byte a second for this long ends the transfer, when not zero (downloads).
    std::chrono::seconds TimpLent{0};
};

class TCurl {
public:
    TCurl(); // initialises libcurl once per process (main thread)
    ~TCurl();
    TCurl(const TCurl&) = delete;
    TCurl& operator=(const TCurl&) = delete;

    CURL* Handle() const { return Handle_; }
    // Sets the connection's TLS and time-out options.
    void Aplica(const TPoliticaConexiune& Politica);
    // Runs the transfer; on failure throws std::runtime_error "<Context>: <Motiv>".
    void Executa(const std::string& Context, const std::string& Secret = {});
    // Runs the transfer and gives libcurl's result, for callers with failures of their own.
    CURLcode Ruleaza();
    // Why the last transfer ended with Cod: the reason set for it (SeteazaMotiv, Aplica),
    // else libcurl's, with Secret (and its base64 form) blanked out.
    std::string Motiv(CURLcode Cod, const std::string& Secret = {}) const;
    // The reason Executa gives for Cod, in place of libcurl's.
    void SeteazaMotiv(CURLcode Cod, std::string Motiv) { Motive_[Cod] = std::move(Motiv); }

private:
    CURL* Handle_;
    char Eroare_[CURL_ERROR_SIZE] = {};
    std::map<CURLcode, std::string> Motive_;
};

class TListaCurl {
public:
    TListaCurl() = default;
    ~TListaCurl() { curl_slist_free_all(Lista_); }
    TListaCurl(const TListaCurl&) = delete;
    TListaCurl& operator=(const TListaCurl&) = delete;
    void Adauga(const std::string& Text);
    curl_slist* Lista() const { return Lista_; }

private:
    curl_slist* Lista_ = nullptr;
};

} // namespace kpv
