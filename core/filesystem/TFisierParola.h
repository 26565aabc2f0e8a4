#pragma once
// A secret (a mail password) kept in a file of its own that only its owner may read.
//
// The file holds the secret's bytes and nothing else (a final line end is not part of it).
// It is written through a fresh owner-only file that replaces the old one, and read only
// when it is a regular file of this user that nobody else may read or write. Error texts
// name the file, never the secret.
#include <stdexcept>
#include <string>

namespace kpv {

class EroareFisierParola : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TFisierParola {
public:
    explicit TFisierParola(std::string Cale) : Cale_(std::move(Cale)) {}

    // "<folder of the program's settings file>/<Nume>": beside the settings, so that a
    // test's settings folder holds its passwords too.
    static TFisierParola LangaSetari(const std::string& Nume);

    const std::string& Cale() const { return Cale_; }
    bool Exista() const;
    // The secret; EroareFisierParola when the file is missing, unreadable, a link, someone
    // else's, or open to other users.
    std::string Citeste() const;
    // Stores the secret owner-only (folder created when missing); EroareFisierParola on failure.
    void Scrie(const std::string& Parola) const;

private:
    std::string Cale_;
};

} // namespace kpv
