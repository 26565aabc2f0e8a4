#pragma once
// Reads a typed value stream: every value is a one-byte tag and its little-endian payload.
//   0x02 / 0x03 / 0x04  integer of 1 / 2 / 4 bytes, signed
//   0x13                integer of 8 bytes (taken only where money is expected)
//   0x10                money: the signed 64-bit count of ten-thousandths
//   0x06                text: length in 1 byte, then single-byte characters (code page 1250)
//   0x0C                text: length in 4 bytes, then single-byte characters
//   0x14                text: length in bytes in 4 bytes, then UTF-8
//   0x12                text: length in characters in 4 bytes, then UTF-16 little-endian
// Texts come back as UTF-8 (malformed UTF-8 and lone surrogates become U+FFFD).
// The source is a file, read through a buffer, or bytes in memory.
//
// Errors (EroareFlux): "Stream read error" when the stream ends inside a value;
// "Invalid property value" when the tag is not of the kind asked for; "Invalid stream" for
// a negative length or count. Lengths are checked against the bytes left before anything
// is allocated for them. A statement file's count is read as it stands: its readers take
// room for no more items than the bytes left can hold, and a count the file does not keep
// fails at the first value that does not fit, with that value's message. The document
// files check their counts first (VerificaNumar).
// Integer-tagged money beyond the money range raises EDepasireBani.
#include "core/cells/Currency.h"
#include "core/bankfile/EroareFlux.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class QFile;

namespace kpv {

class TCititorFlux {
public:
    // Errors: EroareFlux "Cannot open file "<Cale>". <the system's reason>".
    explicit TCititorFlux(const std::string& Cale);
    // Reads Lungime bytes at Date, which must outlive the reader.
    TCititorFlux(const void* Date, std::size_t Lungime);
    ~TCititorFlux();
    TCititorFlux(const TCititorFlux&) = delete;
    TCititorFlux& operator=(const TCititorFlux&) = delete;

    // Bytes not read yet (for a file, as long as it keeps the size it had when opened).
    std::uint64_t OctetiRamasi() const { return static_cast<std::uint64_t>(Sfarsit_ - Pozitie_) + RamasiInFisier_; }

    // Bytes without a tag.
    void CitesteOcteti(void* Destinatie, std::size_t Numar);
    std::string CitesteText() {
        std::string Text;
        CitesteText(Text);
        return Text;
    }
    // Into Text, reusing its room.
    void CitesteText(std::string& Text) {
        if (Sfarsit_ - Pozitie_ >= 2 && Pozitie_[0] == 0x06 && Sfarsit_ - Pozitie_ >= 2 + Pozitie_[1] &&
            EsteAscii(Pozitie_ + 2, Pozitie_[1])) {
            Text.assign(reinterpret_cast<const char*>(Pozitie_ + 2), Pozitie_[1]);
            Pozitie_ += 2 + Pozitie_[1];
            return;
        }
        CitesteTextLent(Text);
    }
    std::int32_t CitesteIntreg();
    // An integer that counts something: a negative one raises "Invalid stream".
    std::int32_t CitesteNumar();
    // Numar items, each at least one byte, must fit in the bytes left; else "Stream read
    // error". A count of 0 or less asks for nothing.
    void VerificaNumar(std::int64_t Numar) const;
    Currency CitesteBani() {
        if (Sfarsit_ - Pozitie_ >= 9 && Pozitie_[0] == 0x10) {
            const Currency Valoare = static_cast<Currency>(Intreg64(Pozitie_ + 1));
            Pozitie_ += 9;
            return Valoare;
        }
        return CitesteBaniLent();
    }
    // A Boolean as document files write it: tag 0x09 is true, any other tag (0x08 is the
    // one written) false; nothing follows the tag.
    bool CitesteBoolean() { return CitesteTag() == 0x09; }
    // Reads one value of any of the kinds above and discards it.
    void SariValoare();

private:
    static bool EsteAscii(const unsigned char* Octeti, std::size_t Numar) {
        for (std::size_t I = 0; I < Numar; ++I)
            if (Octeti[I] >= 0x80)
                return false;
        return true;
    }
    static std::uint64_t Intreg64(const unsigned char* P) {
        std::uint64_t V = 0;
        for (int I = 7; I >= 0; --I)
            V = (V << 8) | P[I];
        return V;
    }

    // At least Numar bytes (at most the buffer's size) are buffered, else "Stream read error".
    void Asigura(std::size_t Numar);
    unsigned char CitesteTag();
    std::int32_t CitesteIntregDupaTag(unsigned char Tag);
    // A 4-byte length that must not be negative nor exceed the bytes left times Latime.
    std::size_t CitesteLungime(std::uint64_t Latime);
    void Sari(std::uint64_t Numar);
    void CitesteTextLent(std::string& Text);
    Currency CitesteBaniLent();

    std::unique_ptr<QFile> Fisier_;
    std::vector<unsigned char> Tampon_;
    const unsigned char* Pozitie_ = nullptr;
    const unsigned char* Sfarsit_ = nullptr;
    // Bytes of the file not yet in the buffer.
    std::uint64_t RamasiInFisier_ = 0;
};

} // namespace kpv
