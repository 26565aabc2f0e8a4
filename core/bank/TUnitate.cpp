/*
 * Hands table creation and the reading and writing of the unit's record to OperatiiBanca(),
 * passing the unit itself along; zeroing and listing are done here by walking the tables.
 */
#include "core/bank/TUnitate.h"

#include "core/bank/IOperatiiBanca.h"

namespace kpv {

TUnitate::TUnitate(TBancaDeDate* Banca) : Banca_(Banca) {}

TUnitate::~TUnitate() = default;

void TUnitate::AdaugaTabelDinSablon(const std::string& Id, const TSablonTabelDate& Sablon, const std::string& Titlu) {
    OperatiiBanca().AdaugaTabelDinSablon(*this, Id, Sablon, Titlu);
}

void TUnitate::Citeste(TCititorFlux& Flux) { OperatiiBanca().CitesteUnitate(*this, Flux); }

void TUnitate::Scrie(TScriitorFlux& Flux) const { OperatiiBanca().ScrieUnitate(*this, Flux); }

void TUnitate::GolesteValorile() {
    for (TTabelDate& Tabel : Tabele_)
        for (TLinieDate& Linie : Tabel.Linii())
            for (int C = 0; C < Linie.NumarSloturi(); ++C)
                Linie.SetValoareDirect(C, 0);
}

// Vazute carries over between calls, so a table id already listed for another unit is skipped
// here.
void TUnitate::ListeazaTabelele(std::set<std::string>& Vazute, std::vector<std::string>& Iesire) const {
    for (const TTabelDate& Tabel : Tabele_)
        Tabel.ListeazaDefinitia(Vazute, Iesire);
}

} // namespace kpv
