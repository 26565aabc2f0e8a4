#pragma once
// The verified save's work the plainest way, the fair floor of the save benchmarks: every
// computed position of the bank read once (each table's totals kept while it is read, as a
// write keeps them); the file's bytes written in one call; read back and their values
// compared with those written; read again and written to the final name, which is synced
// to the disk with its folder, as the save's final copy is; and the final file read back
// and compared byte for byte.
#include "ScanareBruta.h"

#include <string>

namespace kpv {

class TBancaDeDate;

class PodeaSalvare {
public:
    // Fisier: the bank as its save writes it, scanned once here for the values to compare
    // with; Lucru and Final: the working and the final name the floor writes.
    PodeaSalvare(const std::string& Fisier, std::string Lucru, std::string Final);

    // One save's floor; std::runtime_error when a reading back differs.
    void ruleaza(TBancaDeDate& Banca);

private:
    std::string Lucru_, Final_;
    ScanareFisier Scrise_, Citite_, Copiate_;
};

// Writes Octeti to Cale in one call; std::runtime_error when it cannot.
void scrieOcteti(const std::string& Cale, const std::string& Octeti);
// The same, then waits until the file and its folder's entry are on the disk.
void scrieOctetiPeDisc(const std::string& Cale, const std::string& Octeti);

} // namespace kpv
