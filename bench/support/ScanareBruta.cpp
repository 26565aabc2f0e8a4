#include "ScanareBruta.h"

#include <cstdio>
#include <cstring>
#include <stdexcept>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kpv {

namespace {

template <class T>
T Citeste(const unsigned char* P) {
    T V;
    std::memcpy(&V, P, sizeof V);
    return V;
}

// The loop over the tagged values of P[Inceput, N): each number goes to Numar, each text's
// offset and length to Text; false at an unknown tag or a value cut short.
template <class TNumar, class TText>
bool Decodeaza(const unsigned char* P, std::size_t N, std::size_t Inceput, TNumar&& Numar, TText&& Text) {
    std::size_t I = Inceput;
    while (I < N) {
        const unsigned char Tag = P[I++];
        std::size_t Lungime = 0;
        switch (Tag) {
        case 0x02:
            if (N - I < 1)
                return false;
            Numar(static_cast<std::int8_t>(P[I]));
            I += 1;
            continue;
        case 0x03:
            if (N - I < 2)
                return false;
            Numar(Citeste<std::int16_t>(P + I));
            I += 2;
            continue;
        case 0x04:
            if (N - I < 4)
                return false;
            Numar(Citeste<std::int32_t>(P + I));
            I += 4;
            continue;
        case 0x10:
        case 0x13:
            if (N - I < 8)
                return false;
            Numar(Citeste<std::int64_t>(P + I));
            I += 8;
            continue;
        case 0x06:
            if (N - I < 1)
                return false;
            Lungime = P[I++];
            break;
        case 0x0C:
        case 0x14:
            if (N - I < 4)
                return false;
            Lungime = Citeste<std::uint32_t>(P + I);
            I += 4;
            break;
        default:
            return false;
        }
        if (N - I < Lungime)
            return false;
        Text(I, Lungime);
        I += Lungime;
    }
    return true;
}

// Where a statement file's values begin: after its signature and reserved bytes.
std::size_t InceputValori(const unsigned char* P, std::size_t N) { return N < 2 ? N : 2 + std::size_t{P[1]} + 4; }

} // namespace

bool scaneaza(const std::string& Octeti, std::size_t Inceput, ScanareBruta& Rezultat) {
    Rezultat.Numere.clear();
    Rezultat.Texte.clear();
    Rezultat.Numere.reserve(Octeti.size() / 9);
    Rezultat.Texte.reserve(Octeti.size() / 16);
    return Decodeaza(
        reinterpret_cast<const unsigned char*>(Octeti.data()), Octeti.size(), Inceput,
        [&](std::int64_t V) { Rezultat.Numere.push_back(V); },
        [&](std::size_t I, std::size_t Lungime) {
            Rezultat.Texte.push_back((static_cast<std::uint64_t>(I) << 24) | Lungime);
        });
}

std::int64_t sumaNumerelorDinFisier(const std::string& Cale) {
    const int Fd = ::open(Cale.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat Stare {};
    if (Fd < 0 || ::fstat(Fd, &Stare) != 0 || Stare.st_size < 2) {
        if (Fd >= 0)
            ::close(Fd);
        throw std::runtime_error("cannot read " + Cale);
    }
    const auto N = static_cast<std::size_t>(Stare.st_size);
    void* Harta = ::mmap(nullptr, N, PROT_READ, MAP_PRIVATE, Fd, 0);
    ::close(Fd);
    if (Harta == MAP_FAILED)
        throw std::runtime_error("cannot map " + Cale);
    const auto* P = static_cast<const unsigned char*>(Harta);
    std::int64_t Suma = 0;
    const bool Bun = Decodeaza(
        P, N, InceputValori(P, N), [&](std::int64_t V) { Suma += V; }, [](std::size_t, std::size_t) {});
    ::munmap(Harta, N);
    if (!Bun)
        throw std::runtime_error("bare scan failed");
    return Suma;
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
    if (Octeti.size() < 2 ||
        !kpv::scaneaza(Octeti, InceputValori(reinterpret_cast<const unsigned char*>(Octeti.data()), Octeti.size()),
                       Rezultat))
        throw std::runtime_error("bare scan failed");
    return Rezultat.Numere.size();
}

std::string citesteFisier(const std::string& Cale) {
    std::string Octeti;
    if (std::FILE* F = std::fopen(Cale.c_str(), "rb")) {
        std::fseek(F, 0, SEEK_END);
        Octeti.resize(static_cast<std::size_t>(std::ftell(F)));
        std::fseek(F, 0, SEEK_SET);
        Octeti.resize(std::fread(Octeti.data(), 1, Octeti.size(), F));
        std::fclose(F);
    }
    return Octeti;
}

} // namespace kpv
