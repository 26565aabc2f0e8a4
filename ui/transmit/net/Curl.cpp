/*
 * Wraps a libcurl easy handle and a header list so that both are freed with their owners, and
 * turns a failed transfer into an exception. Callers set options through Handle() and then call
 * Executa, which picks the reason text.
 */
#include "ui/transmit/net/Curl.h"

#include <QByteArray>

#include <new>
#include <stdexcept>

namespace kpv {

namespace {

void Ascunde(std::string& Text, const std::string& Secret) {
    // An empty Secret would match at every position, and the loop below would insert asterisks
    // without end.
    if (Secret.empty())
        return;
    for (std::size_t P = Text.find(Secret); P != std::string::npos; P = Text.find(Secret, P))
        Text.replace(P, Secret.size(), "***");
}

} // namespace

TCurl::TCurl() {
    static const bool Initializat = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    Handle_ = Initializat ? curl_easy_init() : nullptr;
    if (!Handle_)
        throw std::runtime_error("Biblioteca de retea nu a putut fi initializata.");
    curl_easy_setopt(Handle_, CURLOPT_ERRORBUFFER, Eroare_);
    curl_easy_setopt(Handle_, CURLOPT_NOSIGNAL, 1L);
}

TCurl::~TCurl() { curl_easy_cleanup(Handle_); }

void TCurl::Executa(const std::string& Context, const std::string& Secret) {
    // libcurl may leave the buffer untouched on an error, so an earlier transfer's message must
    // not survive here.
    Eroare_[0] = '\0';
    const CURLcode Cod = curl_easy_perform(Handle_);
    if (Cod == CURLE_OK)
        return;
    if (const auto Propriu = Motive_.find(Cod); Propriu != Motive_.end())
        throw std::runtime_error(Context + ": " + Propriu->second);
    std::string Motiv = Eroare_[0] ? std::string(Eroare_) : std::string(curl_easy_strerror(Cod));
    while (!Motiv.empty() && (Motiv.back() == '\n' || Motiv.back() == '\r'))
        Motiv.pop_back();
    Ascunde(Motiv, Secret);
    Ascunde(Motiv, QByteArray::fromStdString(Secret).toBase64().toStdString());
    throw std::runtime_error(Context + ": " + Motiv);
}

void TListaCurl::Adauga(const std::string& Text) {
    // A failed append returns null and leaves the old list intact, so Lista_ is replaced only
    // after the check.
    curl_slist* Noua = curl_slist_append(Lista_, Text.c_str());
    if (!Noua)
        throw std::bad_alloc();
    Lista_ = Noua;
}

} // namespace kpv
