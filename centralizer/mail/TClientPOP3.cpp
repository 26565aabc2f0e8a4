/*
 * Runs POP3 commands over one libcurl handle, which can keep its connection between calls, so a
 * client object stands for one mailbox session. The constructor checks the address and sets what
 * stays the same: login, encryption rules, connect time-out. The commands here go through Comanda,
 * which sets URL, request and callbacks anew, runs the transfer, and returns the text or throws.
 * Lista and Uidl parse that text into maps keyed by the message numbers that Antet, Mesaj and
 * Sterge take.
 */
#include "centralizer/mail/TClientPOP3.h"

#include <curl/curl.h>

#include <mutex>
#include <sstream>

namespace kpv {

namespace {

bool GazdaValida(const std::string& Gazda) {
    // For an IPv6 address in brackets, the first character outside the address set must be the
    // last one, the closing bracket: "[::1]" passes (found at 4, size 5), "[::1]x]" does not.
    if (Gazda.size() > 2 && Gazda.front() == '[' && Gazda.back() == ']')
        return Gazda.find_first_not_of("0123456789abcdefABCDEF:.", 1) == Gazda.size() - 1;
    // No '/', '@' or ':' gets through, so a host name cannot change the meaning of the URL that
    // Comanda builds from it.
    return !Gazda.empty() && Gazda.front() != '-' &&
           Gazda.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.-") == std::string::npos;
}

std::string FaraParola(std::string Text, const std::string& Parola) {
    if (Parola.empty())
        return Text;
    for (std::size_t P; (P = Text.find(Parola)) != std::string::npos;)
        Text.replace(P, Parola.size(), "***");
    return Text;
}

} // namespace

const char* const MesajFaraTLS =
    "Serverul POP3 nu ofera o conexiune criptata (STLS), iar parola nu se trimite necriptata. Intr-o retea "
    "inchisa, autentificarea fara criptare se permite din \"Setari eMail\" (setarea pop3/allowPlainLogin).";

struct TClientPOP3::TStare {
    std::string Date;
    std::size_t Maxim = 0;
    bool Depasit = false;
    bool Blocat = false;
    // Bytes received plus sent at the last progress call; -1 makes the first call count as
    // progress and restart the idle time.
    curl_off_t Vazut = -1;
    std::chrono::steady_clock::time_point Ultimul;
    TClientPOP3* Client = nullptr;
};

TClientPOP3::TClientPOP3(TSetariPOP3 Setari, TCeas Ceas)
    : Setari_(std::move(Setari)), Ceas_(Ceas ? std::move(Ceas) : TCeas([] { return std::chrono::steady_clock::now(); })) {
    if (!GazdaValida(Setari_.Gazda) || Setari_.Port <= 0 || Setari_.Port > 65535)
        throw EroarePOP3("Adresa serverului POP3 nu este valida: " + Setari_.Gazda);
    static std::once_flag Odata;
    std::call_once(Odata, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    Curl_ = curl_easy_init();
    if (!Curl_)
        throw EroarePOP3("Nu pot initializa clientul POP3");
    CURL* C = static_cast<CURL*>(Curl_);
    curl_easy_setopt(C, CURLOPT_PROTOCOLS_STR, "pop3,pop3s");
    curl_easy_setopt(C, CURLOPT_PORT, static_cast<long>(Setari_.Port));
    curl_easy_setopt(C, CURLOPT_USERNAME, Setari_.Utilizator.c_str());
    curl_easy_setopt(C, CURLOPT_PASSWORD, Setari_.Parola.c_str());
    // With CURLUSESSL_ALL libcurl ends the session after CAPA when STLS is not offered,
    // before any USER, PASS or AUTH; with TRY it would log in in clear.
    curl_easy_setopt(C, CURLOPT_USE_SSL,
                     static_cast<long>(Setari_.PermiteParolaInClar ? CURLUSESSL_TRY : CURLUSESSL_ALL));
    curl_easy_setopt(C, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(C, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!Setari_.FisierCA.empty())
        curl_easy_setopt(C, CURLOPT_CAINFO, Setari_.FisierCA.c_str());
    curl_easy_setopt(C, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(Setari_.TimpConectare.count()));
    curl_easy_setopt(C, CURLOPT_NOSIGNAL, 1L);
    // libcurl calls the progress function, and with it the idle check in Comanda, only when
    // progress is switched on.
    curl_easy_setopt(C, CURLOPT_NOPROGRESS, 0L);
}

TClientPOP3::~TClientPOP3() {
    // Ends the session with QUIT, which commits the deletions.
    if (Curl_)
        curl_easy_cleanup(static_cast<CURL*>(Curl_));
}

std::string TClientPOP3::Comanda(const std::string& Cale, const std::string& Cerere, TRaspuns Raspuns,
                                 std::size_t Maxim, bool* Refuzata) {
    CURL* C = static_cast<CURL*>(Curl_);
    TStare Stare;
    Stare.Maxim = Maxim;
    Stare.Ultimul = Ceas_();
    Stare.Client = this;
    char Eroare[CURL_ERROR_SIZE] = {};
    const std::string Url = (Setari_.TlsImplicit ? "pop3s://" : "pop3://") + Setari_.Gazda + "/" + Cale;
    curl_easy_setopt(C, CURLOPT_URL, Url.c_str());
    // A null request lets libcurl choose by the path: LIST when it is empty, RETR when it is a
    // message number.
    curl_easy_setopt(C, CURLOPT_CUSTOMREQUEST, Cerere.empty() ? nullptr : Cerere.c_str());
    curl_easy_setopt(C, CURLOPT_NOBODY, Raspuns == TRaspuns::Fara ? 1L : 0L);
    curl_easy_setopt(C, CURLOPT_ERRORBUFFER, Eroare);
    curl_write_callback Scrie = [](char* Octeti, size_t Marime, size_t Numar, void* Date) -> size_t {
        auto* S = static_cast<TStare*>(Date);
        const std::size_t N = Marime * Numar;
        // Taking fewer bytes than offered makes libcurl abort the transfer; Depasit tells this
        // apart from other failures. A reply of exactly Maxim bytes still passes.
        if (S->Date.size() + N > S->Maxim) {
            S->Depasit = true;
            return 0;
        }
        S->Date.append(Octeti, N);
        return N;
    };
    curl_easy_setopt(C, CURLOPT_WRITEFUNCTION, Scrie);
    curl_easy_setopt(C, CURLOPT_WRITEDATA, &Stare);
    curl_xferinfo_callback Progres = [](void* Date, curl_off_t, curl_off_t Primit, curl_off_t, curl_off_t Trimis) -> int {
        auto* S = static_cast<TStare*>(Date);
        const auto Acum = S->Client->Ceas_();
        if (Primit + Trimis != S->Vazut) {
            S->Vazut = Primit + Trimis;
            S->Ultimul = Acum;
            return 0;
        }
        // No byte has moved either way since Ultimul. With a limit of 60 s, a call after 59 s goes
        // on and one after 60 s aborts.
        if (Acum - S->Ultimul >= S->Client->Setari_.TimpCitire) {
            S->Blocat = true;
            return 1;
        }
        return 0;
    };
    curl_easy_setopt(C, CURLOPT_XFERINFOFUNCTION, Progres);
    curl_easy_setopt(C, CURLOPT_XFERINFODATA, &Stare);

    const CURLcode Rezultat = curl_easy_perform(C);
    // Eroare ends with this call while the handle lives on, so the handle must not keep its
    // address.
    curl_easy_setopt(C, CURLOPT_ERRORBUFFER, nullptr);
    if (Rezultat == CURLE_OK)
        return std::move(Stare.Date);
    // Only a caller that passes Refuzata can go on without the command, as Uidl does; for the
    // others the same result ends in an exception below.
    if (Refuzata && Rezultat == CURLE_WEIRD_SERVER_REPLY) {
        *Refuzata = true;
        return {};
    }
    if (Stare.Depasit)
        throw EroareMesajPreaMare("Mesajul depaseste " + std::to_string(Maxim) + " octeti si nu a fost citit");
    std::string Text;
    if (Stare.Blocat)
        Text = "Serverul POP3 nu a raspuns in " + std::to_string(Setari_.TimpCitire.count() / 1000) + " secunde";
    else if (Rezultat == CURLE_USE_SSL_FAILED)
        Text = MesajFaraTLS;
    else
        Text = Eroare[0] ? Eroare : curl_easy_strerror(Rezultat);
    throw EroarePOP3(FaraParola("Eroare POP3: " + Text, Setari_.Parola));
}

std::map<int, std::size_t> TClientPOP3::Lista() {
    std::istringstream Linii(Comanda("", "", TRaspuns::Linii, 16u << 20));
    std::map<int, std::size_t> Dimensiuni;
    int Numar = 0;
    unsigned long long Marime = 0;
    // The line "2 4096" gives Dimensiuni[2] = 4096. Lines that do not start with a positive number
    // and a size are skipped.
    for (std::string Linie; std::getline(Linii, Linie);)
        if (std::istringstream(Linie) >> Numar >> Marime && Numar > 0)
            Dimensiuni[Numar] = static_cast<std::size_t>(Marime);
    return Dimensiuni;
}

std::optional<std::map<int, std::string>> TClientPOP3::Uidl() {
    bool Refuzata = false;
    std::istringstream Linii(Comanda("", "UIDL", TRaspuns::Linii, 16u << 20, &Refuzata));
    if (Refuzata)
        return std::nullopt;
    std::map<int, std::string> Iduri;
    int Numar = 0;
    std::string Id;
    for (std::string Linie; std::getline(Linii, Linie);)
        if (std::istringstream(Linie) >> Numar >> Id && Numar > 0)
            Iduri[Numar] = Id;
    return Iduri;
}

std::string TClientPOP3::Antet(int Numar) {
    // The number is part of the request because TOP takes a second argument, here 0 body lines.
    // Headers over 1 MiB are refused.
    return Comanda("", "TOP " + std::to_string(Numar) + " 0", TRaspuns::Linii, 1u << 20);
}

std::string TClientPOP3::Mesaj(int Numar, std::size_t Maxim) {
    return Comanda(std::to_string(Numar), "", TRaspuns::Linii, Maxim);
}

// DELE has no text after its status line, so no body is awaited and the bound can be 0.
void TClientPOP3::Sterge(int Numar) { Comanda(std::to_string(Numar), "DELE", TRaspuns::Fara, 0); }

} // namespace kpv
