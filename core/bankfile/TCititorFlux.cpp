/*
 * Decodes tagged values from one window of bytes, Pozitie_ to Sfarsit_, which covers either the
 * caller's memory or a buffer refilled from a file. The inline readers in the header take the
 * common cases straight from the window and leave the position untouched when they cannot, so the
 * slower functions here start again at the tag. Asigura brings in more bytes and may move the
 * window, while RamasiInFisier_ counts what is still outside it. Lengths are compared with the sum
 * of both before room is made for them.
 */
#include "core/bankfile/TCititorFlux.h"

#include "core/text/CodePages.h"
#include "core/text/Utf8.h"

#include <QFile>
#include <QString>

#include <algorithm>
#include <cstring>

namespace kpv {

namespace {

// Also the most that Asigura can deliver from a file in one call; fixed-size reads here ask for at
// most 8 bytes.
constexpr std::size_t MarimeTamponCitire = 64 * 1024;

// Bytes are widened to unsigned before shifting, because a top byte of 0x80 or more shifted as an
// int would reach the sign bit. FE FF FF FF gives 0xFFFFFFFE, which is -2.
std::int32_t Intreg32(const unsigned char* P) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(P[0]) | static_cast<std::uint32_t>(P[1]) << 8 |
                                     static_cast<std::uint32_t>(P[2]) << 16 | static_cast<std::uint32_t>(P[3]) << 24);
}

bool EsteAsciiText(const std::string& Text) {
    return std::all_of(Text.begin(), Text.end(), [](char C) { return static_cast<unsigned char>(C) < 0x80; });
}

[[noreturn]] void Refuza(const char* Mesaj) { throw EroareFlux(Mesaj); }

} // namespace

TCititorFlux::TCititorFlux(const std::string& Cale) : Fisier_(std::make_unique<QFile>(QString::fromStdString(Cale))) {
    // Unbuffered, because Tampon_ already does the buffering.
    if (!Fisier_->open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        throw EroareFlux("Cannot open file \"" + Cale + "\". " + Fisier_->errorString().toStdString());
    RamasiInFisier_ = static_cast<std::uint64_t>(std::max<qint64>(Fisier_->size(), 0));
    Tampon_.resize(MarimeTamponCitire);
    // An empty window sends the first read to Asigura. The vector is not resized afterwards, so
    // pointers into it stay valid.
    Pozitie_ = Sfarsit_ = Tampon_.data();
}

// With no file and RamasiInFisier_ at 0, Asigura never refills. Sfarsit_ is computed from
// Pozitie_, so their declaration order in the class matters.
TCititorFlux::TCititorFlux(const void* Date, std::size_t Lungime)
    : Pozitie_(static_cast<const unsigned char*>(Date)), Sfarsit_(Pozitie_ + Lungime) {}

// Defined here because unique_ptr needs the complete QFile, which the header only
// forward-declares.
TCititorFlux::~TCititorFlux() = default;

// Moves the unread tail to the front of the buffer and reads behind it: with 3 bytes left and 8
// wanted, the 3 are kept and at least 5 more are fetched. Earlier copies of Pozitie_ no longer
// point at the same bytes after a refill.
void TCititorFlux::Asigura(std::size_t Numar) {
    const auto Avem = static_cast<std::size_t>(Sfarsit_ - Pozitie_);
    if (Avem >= Numar)
        return;
    if (Fisier_ && RamasiInFisier_ > 0) {
        unsigned char* Inceput = Tampon_.data();
        std::memmove(Inceput, Pozitie_, Avem);
        std::size_t Umplut = Avem;
        // A read may return less than requested, so this repeats until Numar bytes are there, not
        // until the buffer is full.
        while (Umplut < Numar && Umplut < Tampon_.size() && RamasiInFisier_ > 0) {
            const auto Cerut = static_cast<qint64>(std::min<std::uint64_t>(Tampon_.size() - Umplut, RamasiInFisier_));
            const qint64 Citit = Fisier_->read(reinterpret_cast<char*>(Inceput + Umplut), Cerut);
            if (Citit <= 0) {
                // The file got shorter since it was opened.
                RamasiInFisier_ = 0;
                break;
            }
            Umplut += static_cast<std::size_t>(Citit);
            RamasiInFisier_ -= static_cast<std::uint64_t>(Citit);
        }
        Pozitie_ = Inceput;
        Sfarsit_ = Inceput + Umplut;
    }
    if (static_cast<std::size_t>(Sfarsit_ - Pozitie_) < Numar)
        Refuza(MesajeFlux::CitireEsuata);
}

// Copies piece by piece, so Numar may exceed the buffer: 150000 bytes from an empty window take
// 65536, 65536 and 18928 if each read fills it. A file that shrinks meanwhile can still fail after
// part was copied.
void TCititorFlux::CitesteOcteti(void* Destinatie, std::size_t Numar) {
    if (Numar > OctetiRamasi())
        Refuza(MesajeFlux::CitireEsuata);
    auto* Tinta = static_cast<unsigned char*>(Destinatie);
    while (Numar > 0) {
        Asigura(1);
        const std::size_t Bucata = std::min(Numar, static_cast<std::size_t>(Sfarsit_ - Pozitie_));
        std::memcpy(Tinta, Pozitie_, Bucata);
        Tinta += Bucata;
        Pozitie_ += Bucata;
        Numar -= Bucata;
    }
}

// Reads through the skipped bytes instead of seeking, which keeps the window and RamasiInFisier_
// in step with the file.
void TCititorFlux::Sari(std::uint64_t Numar) {
    if (Numar > OctetiRamasi())
        Refuza(MesajeFlux::CitireEsuata);
    while (Numar > 0) {
        Asigura(1);
        const auto Bucata = static_cast<std::size_t>(std::min<std::uint64_t>(Numar, Sfarsit_ - Pozitie_));
        Pozitie_ += Bucata;
        Numar -= Bucata;
    }
}

unsigned char TCititorFlux::CitesteTag() {
    Asigura(1);
    return *Pozitie_++;
}

// Takes a tag already consumed, so that CitesteBaniLent can look at it first and pass on what is
// not money.
std::int32_t TCititorFlux::CitesteIntregDupaTag(unsigned char Tag) {
    switch (Tag) {
    case 0x02:
        Asigura(1);
        return static_cast<std::int8_t>(*Pozitie_++);
    case 0x03: {
        Asigura(2);
        // The cast restores the sign: F6 FF is 0xFFF6, hence -10.
        const auto Valoare = static_cast<std::int16_t>(Pozitie_[0] | Pozitie_[1] << 8);
        Pozitie_ += 2;
        return Valoare;
    }
    case 0x04: {
        Asigura(4);
        const std::int32_t Valoare = Intreg32(Pozitie_);
        Pozitie_ += 4;
        return Valoare;
    }
    default:
        Refuza(MesajeFlux::ValoareInvalida);
    }
}

std::int32_t TCititorFlux::CitesteIntreg() { return CitesteIntregDupaTag(CitesteTag()); }

std::int32_t TCititorFlux::CitesteNumar() {
    const std::int32_t Numar = CitesteIntreg();
    if (Numar < 0)
        Refuza(MesajeFlux::FluxInvalid);
    return Numar;
}

void TCititorFlux::VerificaNumar(std::int64_t Numar) const {
    // The sign test comes first, since a negative number cast to unsigned would look enormous.
    if (Numar > 0 && static_cast<std::uint64_t>(Numar) > OctetiRamasi())
        Refuza(MesajeFlux::CitireEsuata);
}

std::size_t TCititorFlux::CitesteLungime(std::uint64_t Latime) {
    Asigura(4);
    const std::int32_t Lungime = Intreg32(Pozitie_);
    Pozitie_ += 4;
    if (Lungime < 0)
        Refuza(MesajeFlux::FluxInvalid);
    // The product is formed in 64 bits and cannot overflow. Ten characters of width 2 need 20
    // bytes, so 19 left is refused.
    if (static_cast<std::uint64_t>(Lungime) * Latime > OctetiRamasi())
        Refuza(MesajeFlux::CitireEsuata);
    return static_cast<std::size_t>(Lungime);
}

// Handles texts that are long, not ASCII, or cut by the end of the window.
void TCititorFlux::CitesteTextLent(std::string& Text) {
    const unsigned char Tag = CitesteTag();
    std::size_t Lungime = 0;
    switch (Tag) {
    case 0x06:
        Asigura(1);
        Lungime = *Pozitie_++;
        if (Lungime > OctetiRamasi())
            Refuza(MesajeFlux::CitireEsuata);
        break;
    case 0x0C:
    case 0x14:
        Lungime = CitesteLungime(1);
        break;
    case 0x12: {
        // Counts 16-bit units, so a surrogate pair counts as two.
        const std::size_t Caractere = CitesteLungime(2);
        std::string Octeti(2 * Caractere, '\0');
        CitesteOcteti(Octeti.data(), Octeti.size());
        const auto Unitate = [&Octeti](std::size_t I) {
            return static_cast<char16_t>(static_cast<unsigned char>(Octeti[2 * I]) |
                                         static_cast<unsigned char>(Octeti[2 * I + 1]) << 8);
        };
        Text.clear();
        for (std::size_t I = 0; I < Caractere; ++I) {
            const char16_t U = Unitate(I);
            if (U >= 0xD800 && U < 0xDC00 && I + 1 < Caractere) {
                const char16_t Urmator = Unitate(I + 1);
                if (Urmator >= 0xDC00 && Urmator < 0xE000) {
                    // Joins a pair into one code point: D83D DE00 gives 0x10000 + 0xF400 + 0x200 =
                    // 0x1F600.
                    kpv::AppendUtf8(Text, 0x10000 + ((static_cast<char32_t>(U) - 0xD800) << 10) + (Urmator - 0xDC00));
                    ++I;
                    continue;
                }
            }
            // A lone surrogate comes out as U+FFFD.
            kpv::AppendUtf8(Text, U);
        }
        return;
    }
    default:
        Refuza(MesajeFlux::ValoareInvalida);
    }
    Text.resize(Lungime);
    CitesteOcteti(Text.data(), Lungime);
    // ASCII bytes are the same in code page 1250 and UTF-8, so no conversion is needed.
    if (EsteAsciiText(Text))
        return;
    Text = kpv::AnsiToWideCP(Text, Tag == 0x14 ? kpv::CodePageUtf8 : kpv::CodePage1250);
}

Currency TCititorFlux::CitesteBaniLent() {
    const unsigned char Tag = CitesteTag();
    switch (Tag) {
    case 0x10:
    case 0x13: {
        Asigura(8);
        const auto Valoare = static_cast<std::int64_t>(Intreg64(Pozitie_));
        Pozitie_ += 8;
        // Tag 0x10 already holds ten-thousandths, while 0x13 holds whole units and is scaled: 5
        // becomes 50000.
        return Tag == 0x10 ? Valoare : Bani::DinUnitati(Valoare);
    }
    default:
        // Whole units; a tag that is no integer either is refused here.
        return Bani::DinUnitati(CitesteIntregDupaTag(Tag));
    }
}

// Must know the same tags and payload sizes as the readers above; a tag missing here stops the
// skip with an error. Boolean tags are refused.
void TCititorFlux::SariValoare() {
    const unsigned char Tag = CitesteTag();
    switch (Tag) {
    case 0x02:
        Sari(1);
        break;
    case 0x03:
        Sari(2);
        break;
    case 0x04:
        Sari(4);
        break;
    case 0x10:
    case 0x13:
        Sari(8);
        break;
    case 0x06:
        Asigura(1);
        Sari(*Pozitie_++);
        break;
    case 0x0C:
    case 0x14:
        Sari(CitesteLungime(1));
        break;
    case 0x12:
        Sari(2 * static_cast<std::uint64_t>(CitesteLungime(2)));
        break;
    default:
        Refuza(MesajeFlux::ValoareInvalida);
    }
}

} // namespace kpv
