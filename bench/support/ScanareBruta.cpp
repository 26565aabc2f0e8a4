#include "ScanareBruta.h"

#include <cstdio>
#include <cstring>
#include <stdexcept>

namespace kpv {

namespace {

template <class T>
T Citeste(const unsigned char* P) {
    T V;
    std::memcpy(&V, P, sizeof V);
    return V;
}

} // namespace

bool scaneaza(const std::string& Octeti, std::size_t Inceput, ScanareBruta& Rezultat) {
    const auto* P = reinterpret_cast<const unsigned char*>(Octeti.data());
    const std::size_t N = Octeti.size();
    std::size_t I = Inceput;
    Rezultat.Numere.clear();
    Rezultat.Texte.clear();
    Rezultat.Numere.reserve(N / 9);
    Rezultat.Texte.reserve(N / 16);
    while (I < N) {
        const unsigned char Tag = P[I++];
        std::size_t Lungime = 0;
        switch (Tag) {
        case 0x02:
            if (N - I < 1)
                return false;
            Rezultat.Numere.push_back(static_cast<std::int8_t>(P[I]));
            I += 1;
            continue;
        case 0x03:
            if (N - I < 2)
                return false;
            Rezultat.Numere.push_back(Citeste<std::int16_t>(P + I));
            I += 2;
            continue;
        case 0x04:
            if (N - I < 4)
                return false;
            Rezultat.Numere.push_back(Citeste<std::int32_t>(P + I));
            I += 4;
            continue;
        case 0x10:
        case 0x13:
            if (N - I < 8)
                return false;
            Rezultat.Numere.push_back(Citeste<std::int64_t>(P + I));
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
        Rezultat.Texte.push_back((static_cast<std::uint64_t>(I) << 24) | Lungime);
        I += Lungime;
    }
    return true;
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
    if (Octeti.size() < 2 || !kpv::scaneaza(Octeti, 2 + static_cast<unsigned char>(Octeti[1]) + 4, Rezultat))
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
