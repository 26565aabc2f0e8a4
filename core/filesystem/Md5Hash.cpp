/*
 * Turns text or file bytes into an MD5 digest and prints it as hexadecimal text. Both hashing
 * methods drive one engine in the order Init, Update, Final, so an object's calls share its state,
 * and the last function wraps them for a single file and throws on failure.
 */
#include "core/filesystem/Md5Hash.h"

#include <QByteArrayView>
#include <QFile>

#include <algorithm>
#include <stdexcept>

namespace kpv {

std::string THashAlg::DigestToText(const TDigestBuffer& Digest) const {
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string Text;
    // Bits short of a whole byte are dropped and the buffer's 40 bytes are the ceiling; 128 bits
    // give 16 bytes, so 32 digits.
    const std::size_t Bytes = std::min<std::size_t>(DigestSize_ < 8 ? 0 : DigestSize_ / 8, Digest.size());
    for (std::size_t I = 0; I < Bytes; ++I) {
        Text += Hex[Digest[I] >> 4];
        Text += Hex[Digest[I] & 0x0F];
    }
    return Text;
}

void THashAlgMD5Engine::Init() { Hash_.reset(); }

void THashAlgMD5Engine::Update(const char* Data, std::size_t Size) {
    Hash_.addData(QByteArrayView(Data, static_cast<qsizetype>(Size)));
}

void THashAlgMD5Engine::Final(uint8_t* Out) {
    const QByteArray Result = Hash_.result();
    std::copy(Result.begin(), Result.end(), Out);
    Hash_.reset();
}

void THashAlgMD5::HashString(std::string_view Text, TDigestBuffer& Digest) {
    Engine_.Init();
    Engine_.Update(Text.data(), Text.size());
    Engine_.Final(Digest.data());
}

bool THashAlgMD5::HashFile(const std::string& FileName, TDigestBuffer& Digest) {
    QFile File(QString::fromStdString(FileName));
    if (!File.open(QIODevice::ReadOnly))
        return false;
    // Clears what an earlier call that failed halfway through its file may have left in the
    // engine.
    Engine_.Init();
    char Block[1024];
    for (;;) {
        const qint64 Got = File.read(Block, sizeof Block);
        if (Got < 0)
            return false;
        if (Got == 0)
            break;
        Engine_.Update(Block, static_cast<std::size_t>(Got));
    }
    // Reached only after a clean end of file, so a failed read leaves Digest untouched.
    Engine_.Final(Digest.data());
    return true;
}

std::string MD5OfFile(const std::string& FileName) {
    THashAlgMD5 Md5;
    TDigestBuffer Digest{};
    if (!Md5.HashFile(FileName, Digest))
        throw std::runtime_error("Nu pot calcula MD5 pentru fisierul " + FileName);
    return Md5.DigestToText(Digest);
}

} // namespace kpv
