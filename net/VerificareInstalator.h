#pragma once
// What makes a downloaded installer trusted here, and where it is kept until it starts.
//
// An installer is trusted when every configured check passes and at least one is
// configured: the SHA-256 digest an administrator pinned ("update/sha256", hex), and the
// maker's Ed25519 signature of the installer ("setup.exe.sig" beside it, raw 64 bytes or
// base64) checked with the maker's public key ("update/publicKey": base64 of the raw 32
// bytes, or PEM).
//
// The installer is written into a private folder (owner-only, never a link) with an
// exclusive create, read back and compared with the trusted bytes; it is checked the same
// way again right before it starts. The folder is checked before anything in it is
// deleted or written, and every name in it is reached through the opened folder.
#include <QByteArray>

#include <string>

namespace kpv {

struct TIncredereInstalator {
    std::string CheiePublica; // "update/publicKey"
    std::string Sha256;       // "update/sha256"
    bool Configurata() const { return !CheiePublica.empty() || !Sha256.empty(); }
};

// True when Semnatura is Key's Ed25519 signature of Date. A key or signature that cannot be
// read counts as a failed check.
bool SemnaturaEd25519Valida(const QByteArray& Date, const QByteArray& Semnatura, const std::string& Cheie);
// True when the digest of Date equals Hex (letter case and blanks around ignored).
bool Sha256Egal(const QByteArray& Date, const std::string& Hex);
// Every configured check on Date (Semnatura is read only when a key is configured); false
// when none is configured.
bool InstalatorDeIncredere(const QByteArray& Date, const QByteArray& Semnatura, const TIncredereInstalator& Incredere);

// Writes Date as Dosar/Nume (Dosar made private, an older file of that name removed first),
// reads it back and compares. Returns the path. Errors: std::runtime_error; a file that
// does not read back equal is removed.
std::string ScrieInDosarPrivat(const std::string& Dosar, const std::string& Nume, const QByteArray& Date);
// True when Cale is still a regular file of this user in a private folder, holding Date.
bool FisierPrivatNeschimbat(const std::string& Cale, const QByteArray& Date);
// Deletes Dosar/Nume (a link there as a link) when Dosar is a private folder, not a link;
// true when it is gone. Nothing is deleted anywhere else. Never throws.
bool StergeDinDosarPrivat(const std::string& Dosar, const std::string& Nume);

} // namespace kpv
