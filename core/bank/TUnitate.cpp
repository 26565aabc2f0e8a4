#include "core/bank/TUnitate.h"

#include <algorithm>

TUnitate::TUnitate(TBancaDeDate* Banca) : Banca_(Banca) {}

TUnitate::~TUnitate() = default;

void TUnitate::GolesteValorile() {
    for (TTabelDate& Tabel : Tabele_)
        for (TLinieDate& Linie : Tabel.Linii())
            std::fill(Linie.Valori.begin(), Linie.Valori.end(), Currency{0});
}

void TUnitate::ListeazaTabelele(std::set<std::string>& Vazute, std::vector<std::string>& Iesire) const {
    for (const TTabelDate& Tabel : Tabele_)
        Tabel.ListeazaDefinitia(Vazute, Iesire);
}
