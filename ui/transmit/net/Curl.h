#pragma once
// Small owners of libcurl handles shared by the mail sender and the downloads.
#include <curl/curl.h>

#include <map>
#include <string>

namespace kpv {

class TCurl {
public:
    TCurl(); // initialises libcurl once per process (main thread)
    ~TCurl();
    TCurl(const TCurl&) = delete;
    TCurl& operator=(const TCurl&) = delete;

    CURL* Handle() const { return Handle_; }
    // Runs the transfer; on failure throws std::runtime_error "<Context>: <reason>", with
    // Secret (and its base64 form) blanked out of the reason.
    void Executa(const std::string& Context, const std::string& Secret = {});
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
