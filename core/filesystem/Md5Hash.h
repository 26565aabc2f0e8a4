#pragma once
// Hashing components and the MD5 digest of a file (RFC 1321).
#include <QCryptographicHash>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace kpv {

// A digest buffer; an MD5 digest fills its first 16 bytes, in RFC 1321 order.
using TDigestBuffer = std::array<uint8_t, 40>;

class THashAlg {
public:
    virtual ~THashAlg() = default;

    // The digest's length in bits.
    int DigestSize() const { return DigestSize_; }

    virtual void HashString(std::string_view Text, TDigestBuffer& Digest) = 0;
    // True when the whole file was read and the digest written; otherwise false and
    // digest is left as it was.
    virtual bool HashFile(const std::string& FileName, TDigestBuffer& Digest) = 0;
    // DigestSize / 8 bytes from the start of digest, each as two upper-case hexadecimal
    // digits; empty when DigestSize is below 8.
    virtual std::string DigestToText(const TDigestBuffer& Digest) const;

protected:
    explicit THashAlg(int DigestSize) : DigestSize_(DigestSize) {}

private:
    int DigestSize_;
};

// The MD5 state operations.
class THashAlgMD5Engine {
public:
    void Init();
    void Update(const char* Data, std::size_t Size);
    // Writes the 16-byte digest to out and leaves the state to be started again.
    void Final(uint8_t* Out);

private:
    QCryptographicHash Hash_{QCryptographicHash::Md5};
};

class THashAlgMD5 : public THashAlg {
public:
    THashAlgMD5() : THashAlg(128) {}

    void HashString(std::string_view Text, TDigestBuffer& Digest) override;
    // Reads the file in blocks of 1024 bytes until a read returns nothing.
    bool HashFile(const std::string& FileName, TDigestBuffer& Digest) override;

private:
    THashAlgMD5Engine Engine_;
};

// The file's MD5 digest as 32 upper-case hexadecimal digits.
// Errors: std::runtime_error "Nu pot calcula MD5 pentru fisierul <fileName>" when the file
// cannot be opened or read (two unreadable files must never look equal).
std::string MD5OfFile(const std::string& FileName);

} // namespace kpv
