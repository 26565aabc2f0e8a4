/*
 * Checks an installer held in memory against a SHA-256 value, an Ed25519 signature or both, and
 * keeps it in an owner-only folder. InstalatorDeIncredere judges the bytes, ScrieInDosarPrivat
 * writes them and reads them back, and FisierPrivatNeschimbat repeats that comparison later from
 * the path. The folder is reached through DeschidePrivat, and an EroareDosar from it becomes a
 * false or a std::runtime_error here.
 */
#include "net/VerificareInstalator.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QString>

#include <openssl/evp.h>
#include <openssl/pem.h>

#include <memory>
#include <optional>
#include <stdexcept>

#include "core/filesystem/TDosarDeschis.h"

namespace kpv {

namespace {

using TCheie = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;

// Accepts a PEM public key or the base64 text of the 32 raw bytes. Other input gives a null key,
// which SemnaturaEd25519Valida answers with false.
TCheie CitesteCheia(const std::string& Text) {
    if (Text.find("BEGIN PUBLIC KEY") != std::string::npos) {
        std::unique_ptr<BIO, decltype(&BIO_free)> Bio(BIO_new_mem_buf(Text.data(), static_cast<int>(Text.size())),
                                                      &BIO_free);
        TCheie Cheie(Bio ? PEM_read_bio_PUBKEY(Bio.get(), nullptr, nullptr, nullptr) : nullptr, &EVP_PKEY_free);
        // A PEM block can hold an RSA or EC key just as well; those are dropped here.
        if (Cheie && EVP_PKEY_get_id(Cheie.get()) != EVP_PKEY_ED25519)
            Cheie.reset();
        return Cheie;
    }
    const QByteArray Brut = QByteArray::fromBase64(QByteArray::fromStdString(Text).trimmed());
    if (Brut.size() != 32)
        return TCheie(nullptr, &EVP_PKEY_free);
    return TCheie(EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr,
                                              reinterpret_cast<const unsigned char*>(Brut.constData()), 32),
                  &EVP_PKEY_free);
}

// Takes the 64 raw bytes or their base64 text. The two cannot be confused, since 64 base64
// characters decode to at most 48 bytes. An empty result means no usable signature.
QByteArray SemnaturaBruta(const QByteArray& Semnatura) {
    if (Semnatura.size() == 64)
        return Semnatura;
    const QByteArray Brut = QByteArray::fromBase64(Semnatura.trimmed());
    return Brut.size() == 64 ? Brut : QByteArray();
}

// The private folder Dosar: its parent as given, its own name opened without following a
// link (made owner-only when missing and Creeaza).
TDosarDeschis DeschidePrivat(const std::string& Dosar, bool Creeaza) {
    // "/a/b" splits into the parent "/a" and the name "b". Dosar must not end in a slash: "/a/b/"
    // would leave the name empty.
    const QFileInfo Info(QString::fromStdString(Dosar));
    return TDosarDeschis(Info.path().toStdString(), Info.fileName().toStdString(),
                         Creeaza ? TDosarDeschis::TCreare::Da : TDosarDeschis::TCreare::Nu, 0700);
}

// True when the private folder holds Date as Nume: a regular file of this user that no one
// else may change, never read through a link.
bool Neschimbat(const TDosarDeschis& Dosar, const std::string& Nume, const QByteArray& Date) {
    try {
        return Dosar.EstePrivat() && QByteArray::fromStdString(Dosar.CitesteFisier(Nume, true)) == Date;
    } catch (const EroareDosar&) {
        return false;
    }
}

} // namespace

bool SemnaturaEd25519Valida(const QByteArray& Date, const QByteArray& Semnatura, const std::string& Cheie) {
    const TCheie Publica = CitesteCheia(Cheie);
    const QByteArray Brut = SemnaturaBruta(Semnatura);
    if (!Publica || Brut.isEmpty())
        return false;
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> Context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    // No digest is named because Ed25519 hashes the message itself; OpenSSL therefore wants the
    // whole message in one call, not in pieces.
    if (!Context || EVP_DigestVerifyInit(Context.get(), nullptr, nullptr, nullptr, Publica.get()) != 1)
        return false;
    // OpenSSL returns 1 for a match, and 0 or a negative number otherwise; a plain truth test
    // would take a negative error for success.
    return EVP_DigestVerify(Context.get(), reinterpret_cast<const unsigned char*>(Brut.constData()),
                            static_cast<size_t>(Brut.size()), reinterpret_cast<const unsigned char*>(Date.constData()),
                            static_cast<size_t>(Date.size())) == 1;
}

bool Sha256Egal(const QByteArray& Date, const std::string& Hex) {
    const QByteArray Asteptat = QByteArray::fromStdString(Hex).trimmed().toLower();
    // toHex writes lower case, so the expected text is lowered first. 32 bytes make 64 digits, and
    // another length fails without hashing.
    return Asteptat.size() == 64 && QCryptographicHash::hash(Date, QCryptographicHash::Sha256).toHex() == Asteptat;
}

// When both a hash and a key are set, both must agree. The first test matters because with both
// fields empty neither check would run and the last line would accept the data.
bool InstalatorDeIncredere(const QByteArray& Date, const QByteArray& Semnatura, const TIncredereInstalator& Incredere) {
    if (!Incredere.Configurata())
        return false;
    if (!Incredere.Sha256.empty() && !Sha256Egal(Date, Incredere.Sha256))
        return false;
    if (!Incredere.CheiePublica.empty() && !SemnaturaEd25519Valida(Date, Semnatura, Incredere.CheiePublica))
        return false;
    return true;
}

std::string ScrieInDosarPrivat(const std::string& Dosar, const std::string& Nume, const QByteArray& Date) {
    // The folder is checked before anything in it is deleted or written.
    std::optional<TDosarDeschis> Privat;
    try {
        Privat.emplace(DeschidePrivat(Dosar, true));
        Privat->FaPrivat();
    } catch (const EroareDosar&) {
        throw std::runtime_error("Dosarul \"" + Dosar + "\" nu poate fi folosit: nu este un dosar privat.");
    }
    const std::string Cale = Privat->CaleDe(Nume);
    // An older file goes first, so that the new one takes none of its rights.
    if (!Privat->StergeFisier(Nume))
        throw std::runtime_error("Fisierul \"" + Cale + "\" nu poate fi inlocuit.");
    try {
        TInlocuire Nou(*Privat, Nume, 0700);
        Nou.Scrie(Date.constData(), static_cast<std::size_t>(Date.size()));
        Nou.Inlocuieste();
    } catch (const EroareDosar&) {
        throw std::runtime_error("Fisierul \"" + Cale + "\" nu poate fi creat.");
    }
    // The path is returned only after the file read back equals Date; otherwise the file is
    // deleted, so that a partial installer is not left under this name.
    if (!Neschimbat(*Privat, Nume, Date)) {
        Privat->StergeFisier(Nume);
        throw std::runtime_error("Fisierul \"" + Cale + "\" nu a putut fi scris corect.");
    }
    return Cale;
}

bool FisierPrivatNeschimbat(const std::string& Cale, const QByteArray& Date) {
    const QFileInfo Info(QString::fromStdString(Cale));
    try {
        // The folder is opened afresh and not created, so one that has vanished gives false.
        return Neschimbat(DeschidePrivat(Info.path().toStdString(), false), Info.fileName().toStdString(), Date);
    } catch (const EroareDosar&) {
        return false;
    }
}

bool StergeDinDosarPrivat(const std::string& Dosar, const std::string& Nume) {
    try {
        const TDosarDeschis Privat = DeschidePrivat(Dosar, false);
        // Nothing is deleted from a folder that is not private. The caller gets the same false for
        // that, for a failed deletion and for a folder that cannot be opened.
        return Privat.EstePrivat() && Privat.StergeFisier(Nume);
    } catch (const EroareDosar&) {
        return false;
    }
}

} // namespace kpv
