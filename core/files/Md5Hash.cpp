/*
 * Computes MD5 digests of strings and files and writes a digest as uppercase hexadecimal text.
 * Both hashing methods run Init, Update and Final on the same engine member, so one THashAlgMD5
 * object works on one message at a time. MD5OfFile joins HashFile and DigestToText and turns a
 * false result into an exception.
 */
#include "core/files/Md5Hash.h"

#include <QByteArrayView>
#include <QFile>

#include <algorithm>
#include <stdexcept>

namespace kpv {

std::string THashAlg::DigestToText(const TDigestBuffer& digest) const {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string text;
    // DigestSize_ counts bits: 128 gives 16 bytes and so 32 characters. The buffer's own size caps
    // the loop.
    const std::size_t bytes = std::min<std::size_t>(DigestSize_ < 8 ? 0 : DigestSize_ / 8, digest.size());
    for (std::size_t i = 0; i < bytes; ++i) {
        text += kHex[digest[i] >> 4];
        text += kHex[digest[i] & 0x0F];
    }
    return text;
}

void THashAlgMD5Engine::Init() { Hash_.reset(); }

void THashAlgMD5Engine::Update(const char* data, std::size_t size) {
    Hash_.addData(QByteArrayView(data, static_cast<qsizetype>(size)));
}

void THashAlgMD5Engine::Final(uint8_t* out) {
    const QByteArray result = Hash_.result();
    std::copy(result.begin(), result.end(), out);
    Hash_.reset();
}

void THashAlgMD5::HashString(std::string_view text, TDigestBuffer& digest) {
    Engine_.Init();
    Engine_.Update(text.data(), text.size());
    Engine_.Final(digest.data());
}

bool THashAlgMD5::HashFile(const std::string& fileName, TDigestBuffer& digest) {
    QFile file(QString::fromStdString(fileName));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // HashFile leaves without Final after a read error, so this Init also drops the blocks of such
    // a broken-off run.
    Engine_.Init();
    char block[1024];
    for (;;) {
        const qint64 got = file.read(block, sizeof block);
        if (got < 0)
            return false;
        if (got == 0)
            break;
        Engine_.Update(block, static_cast<std::size_t>(got));
    }
    Engine_.Final(digest.data());
    return true;
}

std::string MD5OfFile(const std::string& fileName) {
    THashAlgMD5 md5;
    TDigestBuffer digest{};
    if (!md5.HashFile(fileName, digest))
        throw std::runtime_error("Nu pot calcula MD5 pentru fisierul " + fileName);
    return md5.DigestToText(digest);
}

} // namespace kpv
