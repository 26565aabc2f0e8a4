/*
 * Downloads an http or https address into memory, up to a byte limit. libcurl calls Scrie for each
 * block and Progres along the way, and both reach the same transfer record through a raw pointer.
 * An oversized body is noted there and stops the transfer, and the caller's error is then chosen
 * from that note. The HTTP status is looked at only after the transfer itself has succeeded.
 */
#include "net/DescarcareHttp.h"

#include <stdexcept>

#include "net/Curl.h"

namespace kpv {

namespace {

struct TTransfer {
    QByteArray Date;
    std::int64_t Maxim = 0;
    bool PreaMare = false;
    // Borrowed from the caller, and valid only while DescarcaInMemorie runs.
    const TOptiuniDescarcare* Optiuni = nullptr;
};

size_t Scrie(char* Bloc, size_t Marime, size_t Numar, void* Utilizator) {
    auto& T = *static_cast<TTransfer*>(Utilizator);
    const size_t Lungime = Marime * Numar;
    // The test comes before the append, so the limit is never passed: with Maxim 10 and 8 bytes
    // held, a block of 2 fits and a block of 3 is refused.
    if (static_cast<std::int64_t>(T.Date.size()) + static_cast<std::int64_t>(Lungime) > T.Maxim) {
        T.PreaMare = true;
        // Returning fewer bytes than were offered makes libcurl end the transfer with a write
        // error.
        return 0;
    }
    T.Date.append(Bloc, static_cast<qsizetype>(Lungime));
    return Lungime;
}

int Progres(void* Utilizator, curl_off_t Total, curl_off_t Primiti, curl_off_t, curl_off_t) {
    auto& T = *static_cast<TTransfer*>(Utilizator);
    // Total is 0 while the server has not given a size, so the receiver must not divide by it
    // unchecked.
    if (T.Optiuni->Progres)
        T.Optiuni->Progres(Primiti, Total);
    // Any nonzero result that libcurl does not reserve would abort the transfer.
    return 0;
}

bool IncepeCu(const std::string& Text, const char* Prefix) { return Text.rfind(Prefix, 0) == 0; }

} // namespace

QByteArray DescarcaInMemorie(const std::string& Url, const TOptiuniDescarcare& Optiuni) {
    const std::string Context = "Nu am putut descarca " + Url;
    const bool Securizat = IncepeCu(Url, "https://");
    if (!Securizat && !IncepeCu(Url, "http://"))
        throw std::runtime_error(Context + ": adresa trebuie sa inceapa cu http:// sau https://");

    TTransfer T;
    T.Maxim = Optiuni.MaximOcteti;
    T.Optiuni = &Optiuni;
    TCurl Curl;
    CURL* C = Curl.Handle();
    curl_easy_setopt(C, CURLOPT_URL, Url.c_str());
    curl_easy_setopt(C, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(C, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(C, CURLOPT_MAXREDIRS, 5L);
    // A download begun over https may not be redirected to plain http, while one begun over http
    // may move up to https.
    curl_easy_setopt(C, CURLOPT_REDIR_PROTOCOLS_STR, Securizat ? "https" : "http,https");
    // An error page is received like any other body and counts towards the limit; the status test
    // below refuses it.
    curl_easy_setopt(C, CURLOPT_FAILONERROR, 0L);
    TPoliticaConexiune Politica;
    Politica.TimpConectare = std::chrono::seconds(Optiuni.TimpConectareSecunde);
    Politica.TimpLent = std::chrono::seconds(Optiuni.TimpLentSecunde);
    Curl.Aplica(Politica);
    curl_easy_setopt(C, CURLOPT_WRITEFUNCTION, &Scrie);
    curl_easy_setopt(C, CURLOPT_WRITEDATA, &T);
    curl_easy_setopt(C, CURLOPT_XFERINFOFUNCTION, &Progres);
    curl_easy_setopt(C, CURLOPT_XFERINFODATA, &T);
    // libcurl has progress switched off by default and would not call Progres without this.
    curl_easy_setopt(C, CURLOPT_NOPROGRESS, 0L);
    try {
        Curl.Executa(Context);
    } catch (const std::runtime_error&) {
        // libcurl would report only a failed write, so the flag is needed to name the real cause;
        // other failures pass on unchanged.
        if (T.PreaMare)
            throw std::runtime_error(Context + ": fisierul depaseste " + std::to_string(Optiuni.MaximOcteti) +
                                     " octeti");
        throw;
    }
    long Stare = 0;
    curl_easy_getinfo(C, CURLINFO_RESPONSE_CODE, &Stare);
    if (Stare >= 400)
        throw std::runtime_error(Context + ": HTTP " + std::to_string(Stare));
    return T.Date;
}

} // namespace kpv
