/*
 * Wraps a libcurl easy handle and a libcurl string list so that both are freed with their owners.
 * A caller sets its own options on the handle, applies the connection policy, then runs the
 * transfer. A failure is turned into text from a reason registered for its code, or else from the
 * error buffer that libcurl filled during that run.
 */
#include "net/Curl.h"

#include <QByteArray>

#include <new>
#include <stdexcept>

namespace kpv {

namespace {

void Ascunde(std::string& Text, const std::string& Secret) {
    // An empty text is found at every position, so the loop below would never end.
    if (Secret.empty())
        return;
    for (std::size_t P = Text.find(Secret); P != std::string::npos; P = Text.find(Secret, P))
        Text.replace(P, Secret.size(), "***");
}

} // namespace

TCurl::TCurl() {
    // The result is kept: if the first initialisation fails, later objects throw too, without
    // trying again.
    static const bool Initializat = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    Handle_ = Initializat ? curl_easy_init() : nullptr;
    if (!Handle_)
        throw std::runtime_error("Biblioteca de retea nu a putut fi initializata.");
    // libcurl keeps this pointer and writes through it, so the buffer must live as long as the
    // handle.
    curl_easy_setopt(Handle_, CURLOPT_ERRORBUFFER, Eroare_);
    curl_easy_setopt(Handle_, CURLOPT_NOSIGNAL, 1L);
}

TCurl::~TCurl() { curl_easy_cleanup(Handle_); }

void TCurl::Aplica(const TPoliticaConexiune& Politica) {
    curl_easy_setopt(Handle_, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(Handle_, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!Politica.FisierCA.empty())
        curl_easy_setopt(Handle_, CURLOPT_CAINFO, Politica.FisierCA.c_str());
    if (Politica.Autentificare) {
        // With CURLUSESSL_ALL libcurl ends the exchange after the capabilities (EHLO, CAPA)
        // when STARTTLS/STLS is not offered, before any login; with TRY it would log in in clear.
        curl_easy_setopt(Handle_, CURLOPT_USE_SSL,
                         static_cast<long>(Politica.PermiteParolaInClar ? CURLUSESSL_TRY : CURLUSESSL_ALL));
        // Registered in advance under the code libcurl gives when TLS is required but missing, so
        // Motiv finds it later.
        if (!Politica.MesajFaraTLS.empty())
            SeteazaMotiv(CURLE_USE_SSL_FAILED, Politica.MesajFaraTLS);
    }
    curl_easy_setopt(Handle_, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(Politica.TimpConectare.count()));
    // Zero leaves the option untouched, and a new handle has no limit on the whole transfer.
    if (Politica.TimpTotal.count() > 0)
        curl_easy_setopt(Handle_, CURLOPT_TIMEOUT, static_cast<long>(Politica.TimpTotal.count()));
    if (Politica.TimpLent.count() > 0) {
        curl_easy_setopt(Handle_, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(Handle_, CURLOPT_LOW_SPEED_TIME, static_cast<long>(Politica.TimpLent.count()));
    }
}

CURLcode TCurl::Ruleaza() {
    // libcurl may fail without filling the buffer, and the text of an earlier run would then be
    // reported for this one.
    Eroare_[0] = '\0';
    return curl_easy_perform(Handle_);
}

std::string TCurl::Motiv(CURLcode Cod, const std::string& Secret) const {
    // A registered reason is returned as it stands, without blanking, so it must not contain the
    // secret.
    if (const auto Propriu = Motive_.find(Cod); Propriu != Motive_.end())
        return Propriu->second;
    std::string Motiv = Eroare_[0] ? std::string(Eroare_) : std::string(curl_easy_strerror(Cod));
    while (!Motiv.empty() && (Motiv.back() == '\n' || Motiv.back() == '\r'))
        Motiv.pop_back();
    Ascunde(Motiv, Secret);
    // Mail logins can send the password in base64, so a server's echoed line may hold that form.
    Ascunde(Motiv, QByteArray::fromStdString(Secret).toBase64().toStdString());
    return Motiv;
}

void TCurl::Executa(const std::string& Context, const std::string& Secret) {
    const CURLcode Cod = Ruleaza();
    if (Cod != CURLE_OK)
        throw std::runtime_error(Context + ": " + Motiv(Cod, Secret));
}

void TListaCurl::Adauga(const std::string& Text) {
    // On failure the append returns null and leaves the old list intact, so Lista_ is changed only
    // after the check and the destructor can still free it.
    curl_slist* Noua = curl_slist_append(Lista_, Text.c_str());
    if (!Noua)
        throw std::bad_alloc();
    Lista_ = Noua;
}

} // namespace kpv
