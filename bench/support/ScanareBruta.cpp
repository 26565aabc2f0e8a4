/*
 * Decodes a statement file's tagged values in one loop, Decodeaza, which hands numbers and texts
 * to two callbacks. The scan of bytes held whole fills flat arrays and takes a cut value as a
 * failure. sumaNumerelorDinFisier runs the same loop over successive blocks and carries a cut
 * value into the next one, failing only when the file ends inside it.
 */
#include "ScanareBruta.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <vector>

namespace kpv {

namespace {

template <class T>
T Citeste(const unsigned char* P) {
    // A value may start at any byte, where reading through a cast pointer could be misaligned; the
    // bytes are taken in the machine's own order.
    T V;
    std::memcpy(&V, P, sizeof V);
    return V;
}

struct TDecodare {
    // Where the decoding stopped: N, or the start of the value that N cuts short.
    std::size_t Pozitie;
    // False at an unknown tag.
    bool Bun;
};

// The loop over the tagged values of P[Inceput, N): each number goes to Numar, each text's
// offset and length to Text.
template <class TNumar, class TText>
TDecodare Decodeaza(const unsigned char* P, std::size_t N, std::size_t Inceput, TNumar&& Numar, TText&& Text) {
    std::size_t I = Inceput;
    while (I < N) {
        // Kept at the tag so that a cut value can be decoded again from its beginning: with N = 10
        // and tag 0x04 at 7, only two of its four bytes follow and 7 is returned.
        const std::size_t Valoare = I;
        const unsigned char Tag = P[I++];
        std::size_t Lungime = 0;
        switch (Tag) {
        case 0x02:
            if (N - I < 1)
                return {Valoare, true};
            Numar(static_cast<std::int8_t>(P[I]));
            I += 1;
            continue;
        case 0x03:
            if (N - I < 2)
                return {Valoare, true};
            Numar(Citeste<std::int16_t>(P + I));
            I += 2;
            continue;
        case 0x04:
            if (N - I < 4)
                return {Valoare, true};
            Numar(Citeste<std::int32_t>(P + I));
            I += 4;
            continue;
        case 0x10:
        case 0x13:
            if (N - I < 8)
                return {Valoare, true};
            Numar(Citeste<std::int64_t>(P + I));
            I += 8;
            continue;
        case 0x06:
            if (N - I < 1)
                return {Valoare, true};
            Lungime = P[I++];
            break;
        case 0x0C:
        case 0x14:
            if (N - I < 4)
                return {Valoare, true};
            Lungime = Citeste<std::uint32_t>(P + I);
            I += 4;
            break;
        default:
            return {Valoare, false};
        }
        // A text is reported only when all its bytes are present; one of zero length passes and is
        // reported too.
        if (N - I < Lungime)
            return {Valoare, true};
        Text(I, Lungime);
        I += Lungime;
    }
    return {N, true};
}

// Where a statement file's values begin: after its signature and reserved bytes.
std::size_t InceputValori(const unsigned char* P, std::size_t N) { return N < 2 ? N : 2 + std::size_t{P[1]} + 4; }

} // namespace

bool scaneaza(const std::string& Octeti, std::size_t Inceput, ScanareBruta& Rezultat) {
    Rezultat.Numere.clear();
    Rezultat.Texte.clear();
    Rezultat.Numere.reserve(Octeti.size() / 9);
    Rezultat.Texte.reserve(Octeti.size() / 16);
    const TDecodare Decodare = Decodeaza(
        reinterpret_cast<const unsigned char*>(Octeti.data()), Octeti.size(), Inceput,
        [&](std::int64_t V) { Rezultat.Numere.push_back(V); },
        [&](std::size_t I, std::size_t Lungime) {
            // The offset sits above the low 24 bits and the length in them: a text of 5 bytes at
            // offset 10 is stored as 10 * 16777216 + 5 = 167772165.
            Rezultat.Texte.push_back((static_cast<std::uint64_t>(I) << 24) | Lungime);
        });
    return Decodare.Bun && Decodare.Pozitie == Octeti.size();
}

std::int64_t sumaNumerelorDinFisier(const std::string& Cale) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> F(std::fopen(Cale.c_str(), "rb"), &std::fclose);
    if (!F)
        throw std::runtime_error("cannot open " + Cale);
    std::vector<unsigned char> Tampon(std::size_t{1} << 20);
    std::size_t Umplut = std::fread(Tampon.data(), 1, Tampon.size(), F.get());
    // Only the first block carries the header, so later rounds start at 0. A second byte of 8 puts
    // the first value at 2 + 8 + 4 = 14.
    std::size_t Inceput = InceputValori(Tampon.data(), Umplut);
    std::int64_t Suma = 0;
    for (;;) {
        const TDecodare Decodare =
            Decodeaza(Tampon.data(), Umplut, Inceput, [&](std::int64_t V) { Suma += V; }, [](std::size_t, std::size_t) {});
        if (!Decodare.Bun)
            throw std::runtime_error("bare scan failed");
        // The value the block cuts short is read whole with the next block.
        const std::size_t Rest = Umplut - Decodare.Pozitie;
        std::memmove(Tampon.data(), Tampon.data() + Decodare.Pozitie, Rest);
        // A value longer than the buffer leaves no room to read into; without growing, fread would
        // return 0 and look like the end of the file.
        if (Rest == Tampon.size())
            Tampon.resize(2 * Tampon.size());
        const std::size_t Citit = std::fread(Tampon.data() + Rest, 1, Tampon.size() - Rest, F.get());
        if (Citit == 0) {
            if (Rest != 0)
                throw std::runtime_error("bare scan failed");
            return Suma;
        }
        Umplut = Rest + Citit;
        Inceput = 0;
    }
}

std::size_t ScanareFisier::scaneaza(const std::string& Cale) {
    std::FILE* F = std::fopen(Cale.c_str(), "rb");
    if (!F)
        throw std::runtime_error("cannot open " + Cale);
    std::fseek(F, 0, SEEK_END);
    Octeti.resize(static_cast<std::size_t>(std::ftell(F)));
    std::fseek(F, 0, SEEK_SET);
    Octeti.resize(std::fread(Octeti.data(), 1, Octeti.size(), F));
    std::fclose(F);
    // Under two bytes there is no length byte to find the values by. The kpv:: is needed because
    // the member of the same name hides the free function.
    if (Octeti.size() < 2 ||
        !kpv::scaneaza(Octeti, InceputValori(reinterpret_cast<const unsigned char*>(Octeti.data()), Octeti.size()),
                       Rezultat))
        throw std::runtime_error("bare scan failed");
    return Rezultat.Numere.size();
}

} // namespace kpv
