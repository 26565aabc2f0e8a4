#include "core/files/Md5Hash.h"

#include <QByteArrayView>
#include <QFile>

#include <algorithm>
#include <stdexcept>

namespace kpv {

std::string THashAlg::DigestToText(const TDigestBuffer& digest) const {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string text;
    const std::size_t bytes = std::min<std::size_t>(digestSize_ < 8 ? 0 : digestSize_ / 8, digest.size());
    for (std::size_t i = 0; i < bytes; ++i) {
        text += kHex[digest[i] >> 4];
        text += kHex[digest[i] & 0x0F];
    }
    return text;
}

void THashAlgMD5Engine::Init() { hash_.reset(); }

void THashAlgMD5Engine::Update(const char* data, std::size_t size) {
    hash_.addData(QByteArrayView(data, static_cast<qsizetype>(size)));
}

void THashAlgMD5Engine::Final(uint8_t* out) {
    const QByteArray result = hash_.result();
    std::copy(result.begin(), result.end(), out);
    hash_.reset();
}

void THashAlgMD5::HashString(std::string_view text, TDigestBuffer& digest) {
    engine_.Init();
    engine_.Update(text.data(), text.size());
    engine_.Final(digest.data());
}

bool THashAlgMD5::HashFile(const std::string& fileName, TDigestBuffer& digest) {
    QFile file(QString::fromStdString(fileName));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    engine_.Init();
    char block[1024];
    for (;;) {
        const qint64 got = file.read(block, sizeof block);
        if (got < 0)
            return false;
        if (got == 0)
            break;
        engine_.Update(block, static_cast<std::size_t>(got));
    }
    engine_.Final(digest.data());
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
