/*
 * Builds a document in memory as tagged values, lowest byte first, and saves it in one go.
 * Integers and texts start with a tag byte that tells their width or encoding, while raw bytes are
 * appended without tag or length.
 */
#include "tools/kpvdoc/ScriitorDocument.h"

#include <fstream>
#include <stdexcept>

namespace kpv {

void TScriitorDocument::Intreg32(std::uint32_t Valoare) {
    for (int I = 0; I < 4; ++I, Valoare >>= 8)
        Octeti_.push_back(static_cast<std::uint8_t>(Valoare));
}

// Automat picks the narrowest width: 127 takes one byte, 128 two and 40000 four. A tag chosen by
// the caller fixes the width, so the value must fit it.
void TScriitorDocument::Intreg(std::int32_t Valoare, TTagIntreg Tag) {
    if (Tag == TTagIntreg::Automat)
        Tag = Valoare >= -128 && Valoare <= 127       ? TTagIntreg::Scurt
              : Valoare >= -32768 && Valoare <= 32767 ? TTagIntreg::Mediu
                                                      : TTagIntreg::Lung;
    Octeti_.push_back(static_cast<std::uint8_t>(Tag));
    const int Latime = Tag == TTagIntreg::Scurt ? 1 : Tag == TTagIntreg::Mediu ? 2 : 4;
    // Shifting is done on the unsigned form, which keeps two's complement: -200 in two bytes is 38
    // FF.
    auto V = static_cast<std::uint32_t>(Valoare);
    for (int I = 0; I < Latime; ++I, V >>= 8)
        Octeti_.push_back(static_cast<std::uint8_t>(V));
}

// Automat uses the one-byte length for ASCII up to 255 bytes, the four-byte length for longer
// ASCII, and UTF-8 for anything else.
void TScriitorDocument::Text(std::string_view Utf8, TTagText Tag) {
    if (Tag == TTagText::Automat) {
        bool Ascii = true;
        for (unsigned char C : Utf8)
            Ascii = Ascii && C < 0x80;
        Tag = !Ascii ? TTagText::Utf8 : Utf8.size() < 256 ? TTagText::Scurt : TTagText::Lung;
    }
    Octeti_.push_back(static_cast<std::uint8_t>(Tag));
    switch (Tag) {
    case TTagText::Scurt:
        if (Utf8.size() > 255)
            throw std::invalid_argument("text prea lung pentru o lungime de un octet");
        Octeti_.push_back(static_cast<std::uint8_t>(Utf8.size()));
        break;
    case TTagText::Utf16: {
        // Single-byte input taken as Latin-1 is enough for fixtures; UTF-8 beyond it is
        // decoded for the basic plane.
        std::u16string Unitati;
        for (std::size_t I = 0; I < Utf8.size();) {
            const unsigned char C = Utf8[I];
            char32_t Cod = C;
            // The lead byte gives the number of continuation bytes, each adding six bits. For C3
            // A9 the mask 1F leaves 3, and 3 * 64 + 29 hex gives E9.
            int Extra = C >= 0xF0 ? 3 : C >= 0xE0 ? 2 : C >= 0xC0 ? 1 : 0;
            if (Extra)
                Cod = C & (0x3F >> Extra);
            for (int K = 1; K <= Extra && I + K < Utf8.size(); ++K)
                Cod = (Cod << 6) | (static_cast<unsigned char>(Utf8[I + K]) & 0x3F);
            I += 1 + Extra;
            Unitati.push_back(static_cast<char16_t>(Cod));
        }
        // The length counts 16-bit units, not bytes.
        Intreg32(static_cast<std::uint32_t>(Unitati.size()));
        for (char16_t U : Unitati) {
            Octeti_.push_back(static_cast<std::uint8_t>(U & 0xFF));
            Octeti_.push_back(static_cast<std::uint8_t>(U >> 8));
        }
        return;
    }
    // The remaining tags share a four-byte length, counted in bytes even for UTF-8.
    default:
        Intreg32(static_cast<std::uint32_t>(Utf8.size()));
        break;
    }
    Octeti_.insert(Octeti_.end(), Utf8.begin(), Utf8.end());
}

void TScriitorDocument::Octeti(const void* Date, std::size_t Numar) {
    const auto* P = static_cast<const std::uint8_t*>(Date);
    Octeti_.insert(Octeti_.end(), P, P + Numar);
}

void TScriitorDocument::SalveazaIn(const std::string& Cale) const {
    std::ofstream Fisier(Cale, std::ios::binary | std::ios::trunc);
    Fisier.write(reinterpret_cast<const char*>(Octeti_.data()), static_cast<std::streamsize>(Octeti_.size()));
    Fisier.close();
    // Tested after close(), so a failed open, write or final flush is caught by this one check.
    if (!Fisier)
        throw std::runtime_error("Nu pot scrie " + Cale);
}

} // namespace kpv
