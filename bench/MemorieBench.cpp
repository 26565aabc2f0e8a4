// Heap taken by the stored values of a table: a unit with one table of 600 rows by 10
// columns, built as the configurators build it, against the 8 bytes of each value.
#include "BenchPairs.h"

#include "core/bank/TBancaDeDate.h"
#include "core/bank/TLinieDate.h"
#include "core/bank/TTabelDate.h"
#include "core/bank/TUnitate.h"

#include <memory>
#include <string>

namespace kpv {

namespace {

constexpr int Linii = 600;
constexpr int Coloane = 10;

double OctetiPeCelula() {
    const double Inainte = heapInUse();
    auto Banca = std::make_unique<TBancaDeDate>();
    auto Unitate = std::make_unique<TUnitate>(Banca.get());
    Unitate->SetCod("0001");
    TUnitate& U = Banca->Unitati().Adauga(std::move(Unitate));
    auto Tabel = std::make_unique<TTabelDate>(&U, "T", nullptr, "");
    for (int C = 0; C < Coloane; ++C)
        Tabel->AdaugaColoana("C" + std::to_string(C));
    for (int L = 0; L < Linii; ++L) {
        auto Linie = TLinieDate::Creeaza(Tabel.get(), std::to_string(100 + L), "", Coloane);
        for (int C = 0; C < Coloane; ++C)
            Linie->SetValoareDirect(C, L * Coloane + C);
        Tabel->Linii().Adauga(std::move(Linie));
    }
    U.Tabele().Adauga(std::move(Tabel));
    return (heapInUse() - Inainte) / (Linii * Coloane);
}

} // namespace

} // namespace kpv

int main(int Argc, char** Argv) {
    return kpv::runPairs(Argc, Argv, {}, [](const kpv::Results&) {
        kpv::printLine("bytes_per_stored_cell", kpv::OctetiPeCelula(), 8.0, 4.0);
    });
}
