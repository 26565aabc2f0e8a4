#pragma once
// One POP3 session over libcurl (TCurl, with the connection policy of Curl.h): the
// connection opens at the first command and lasts until Incheie (QUIT, with the server's
// answer) or until the object goes (QUIT then, its answer unheard).
// Credentials go to libcurl as options, never into a URL.
// The login happens only over TLS: STLS, or pop3s (TLS from the first byte) when
// TlsImplicit, with the server's certificate verified (against FisierCA when set, else the
// system's authorities). A server that offers no STLS gets neither USER, PASS nor AUTH:
// the session ends after its capabilities with MesajFaraTLS, unless PermiteParolaInClar.
// A command that receives no byte for TimpCitire ends the session with an error; so does
// the connect time-out.
//
// Errors: EroarePOP3, its text the user's, never holding the password.
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace kpv {

class TCurl;

class EroarePOP3 : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A message larger than its bound: only that message is lost; the next command opens a new
// session by itself.
class EroareMesajPreaMare : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Why a server without STLS was not logged in to; names the setting that allows it.
extern const char* const MesajFaraTLS;

// The server's answer to QUIT.
struct TRaspunsPOP3 {
    bool Acceptat = false; // "+OK": the session's deletions took effect
    std::string Text;      // the server's line, or why no "+OK" came
};

struct TSetariPOP3 {
    static constexpr int PortPop3s = 995;
    std::string Gazda;
    int Port = 110;
    bool TlsImplicit = false;         // pop3s; SetariPOP3Salvate sets it for PortPop3s
    bool PermiteParolaInClar = false; // "pop3/allowPlainLogin": a closed network
    std::string Utilizator;
    std::string Parola;
    std::string FisierCA;
    std::chrono::milliseconds TimpConectare{20000};
    std::chrono::milliseconds TimpCitire{60000};
};

class TClientPOP3 {
public:
    using TCeas = std::function<std::chrono::steady_clock::time_point()>;

    // Checks the host name (letters, digits, '.', '-', or an IPv6 address in brackets).
    explicit TClientPOP3(TSetariPOP3 Setari, TCeas Ceas = {});
    ~TClientPOP3();
    TClientPOP3(const TClientPOP3&) = delete;
    TClientPOP3& operator=(const TClientPOP3&) = delete;

    // LIST: message number -> size in bytes.
    std::map<int, std::size_t> Lista();
    // UIDL: message number -> unique id; nullopt when the server refuses the command.
    std::optional<std::map<int, std::string>> Uidl();
    // TOP k 0: the message's headers.
    std::string Antet(int Numar);
    // RETR k; more than Maxim bytes throws EroareMesajPreaMare.
    std::string Mesaj(int Numar, std::size_t Maxim);
    // DELE k; takes effect when the session ends with QUIT.
    void Sterge(int Numar);
    // Ends the session with QUIT and gives the server's answer; no error is thrown. The
    // answer is not accepted when the connection dropped at QUIT, the server refused it, or
    // the connection had to be opened again after a DELE (libcurl reconnects by itself, and
    // the deletions sent on the lost connection never took effect). Nothing more may be
    // sent afterwards (EroarePOP3).
    TRaspunsPOP3 Incheie();

private:
    enum class TRaspuns { Linii, Fara };
    std::string Comanda(const std::string& Cale, const std::string& Cerere, TRaspuns Raspuns, std::size_t Maxim,
                        bool* Refuzata = nullptr);

    struct TStare;
    TSetariPOP3 Setari_;
    TCeas Ceas_;
    std::unique_ptr<TCurl> Curl_;
    int StergeriTrimise_ = 0;       // DELEs on the present connection
    bool StergeriPierdute_ = false; // a connection with DELEs on it was lost
    bool Incheiata_ = false;
};

} // namespace kpv
