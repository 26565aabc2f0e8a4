#pragma once
// The plainest decoding of a statement file's bytes: one loop over the bytes that puts
// every number into one flat array and every text's place into another, no stream class,
// no allocation per value. The limit of the load benchmarks.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace kpv {

struct ScanareBruta {
    std::vector<std::int64_t> Numere;
    // Offset and length of each text in the bytes.
    std::vector<std::uint64_t> Texte;
};

// Decodes every tagged value of Octeti from Inceput on; false at an unknown tag or a
// value cut short.
bool scaneaza(const std::string& Octeti, std::size_t Inceput, ScanareBruta& Rezultat);

// Decodes the numbers of a statement file read through one small buffer and keeps none:
// a first reading's least cost in a fresh process, which needs no memory for the file's
// bytes or its values. Returns their sum; std::runtime_error for a file it cannot read or
// scan.
std::int64_t sumaNumerelorDinFisier(const std::string& Cale);

// A statement file read and scanned again and again into the same memory: after the first
// time no reading takes fresh pages, so the figure is the work alone (benchmarks measure
// warm).
struct ScanareFisier {
    ScanareFisier() = default;
    // Cale read and scanned once already, so that a timed scan's first time takes no fresh
    // pages either.
    explicit ScanareFisier(const std::string& Cale) { scaneaza(Cale); }

    std::string Octeti;
    ScanareBruta Rezultat;

    // Reads the file into Octeti, scans it after its signature and reserved bytes and
    // returns the numbers found; std::runtime_error for a file it cannot scan.
    std::size_t scaneaza(const std::string& Cale);
};

} // namespace kpv
