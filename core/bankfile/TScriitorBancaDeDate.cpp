/*
 * Streams a bank in two passes over the same units, first each unit's own record and then each
 * unit's table values, so that the records precede the values. The unit count written ahead of the
 * records comes from UnitatiDeScris, whose list the verified save also gives to its checker.
 * Values computed during the second pass are collected in Calculate for that comparison.
 */
#include "core/bankfile/TScriitorBancaDeDate.h"

#include "core/bank/TBancaDeDate.h"
#include "core/bank/TCelulaDateBazaImp.h"
#include "core/bankfile/FisierBancaDeDate.h"
#include "core/bankfile/TScriitorFlux.h"

#include <algorithm>

namespace kpv {

namespace {

void ScrieValorile(const TUnitate& Unitate, TScriitorFlux& Flux, std::vector<Currency>* Calculate,
                   const std::function<void(int, const TTabelDate&)>& Inainte) {
    Flux.ScrieText(Unitate.Cod());
    Flux.ScrieIntreg(Unitate.Tabele().Count());
    int Numar = 0;
    for (const TTabelDate& Tabel : Unitate.Tabele()) {
        Inainte(++Numar, Tabel);
        // Nothing writes the bank while a table is written: a total read once is kept.
        const TRetinereValori Retinere(Tabel);
        const int Coloane = Tabel.NumarColoane();
        Flux.ScrieText(Tabel.Id());
        Flux.ScrieIntreg(Tabel.Linii().Count());
        Flux.ScrieIntreg(Coloane);
        for (const std::string& Cod : Tabel.Coloane())
            Flux.ScrieText(Cod);
        for (const TLinieDate& Linie : Tabel.Linii()) {
            Flux.ScrieText(Linie.Cod());
            // Each row takes exactly Coloane values whatever its slot count: with 5 columns and 3
            // slots, three cells are written here and two zeros after them.
            const int Celule = std::min(Coloane, Linie.NumarSloturi());
            for (int C = 0; C < Celule; ++C) {
                if (Linie.EsteStocata(C)) {
                    Flux.ScrieBani(TCelulaDateBazaImp::ValoareLa(Linie, C));
                } else {
                    // Starts at 0 so that a position with no kept value, form or cell still fills
                    // its place in the row and in Calculate.
                    Currency Valoare = 0;
                    // The empty branch relies on ValoareRetinuta having filled Valoare; the other
                    // two hand their result to the table, so a later read of the position can
                    // reuse it.
                    if (Tabel.ValoareRetinuta(Linie, C, Valoare)) {
                    } else if (Linie.ValoareForma(C, Valoare)) {
                        Tabel.RetineValoare(Linie, C, Valoare);
                    } else if (const ICelulaDate* Celula = Linie.CelulaPtr(C)) {
                        Valoare = Celula->Valoare();
                        Tabel.RetineValoare(Linie, C, Valoare);
                    }
                    Flux.ScrieBani(Valoare);
                    if (Calculate)
                        Calculate->push_back(Valoare);
                }
            }
            // A row shorter than its table reads as zeros there.
            for (int C = Celule; C < Coloane; ++C)
                Flux.ScrieBani(0);
        }
    }
}

} // namespace

std::vector<const TUnitate*> TScriitorBancaDeDate::UnitatiDeScris() const {
    if (const TUnitate* Filtru = Banca_.UnitateDeSalvat())
        return {Filtru};
    std::vector<const TUnitate*> Unitati;
    for (const TUnitate& Unitate : Banca_.Unitati())
        Unitati.push_back(&Unitate);
    return Unitati;
}

void TScriitorBancaDeDate::Scrie(TScriitorFlux& Flux, std::vector<Currency>* Calculate) const {
    Flux.ScrieText(FisierBancaDeDate::Semnatura);
    constexpr unsigned char Rezervat[4] = {0, 0, 0, 0};
    // Raw bytes, without the type byte and length that ScrieText puts before its text.
    Flux.ScrieOcteti(Rezervat, sizeof Rezervat);

    const TUnitate* Filtru = Banca_.UnitateDeSalvat();
    const std::vector<const TUnitate*> Unitati = UnitatiDeScris();
    Flux.ScrieIntreg(static_cast<std::int32_t>(Unitati.size()));
    for (const TUnitate* Unitate : Unitati) {
        if (!Filtru)
            Raporteaza("Header unitatea " + Unitate->Denumire);
        Unitate->Scrie(Flux);
    }

    for (const TUnitate& Unitate : Banca_.Unitati()) {
        // The filter is matched by address, so it must point at a unit in the bank's own list for
        // its values to follow its record.
        if (Filtru && Filtru != &Unitate)
            continue;
        const std::string Prefix = "Date unitatea " + Unitate.Denumire;
        Raporteaza(Prefix);
        const std::string Total = std::to_string(Unitate.Tabele().Count());
        ScrieValorile(Unitate, Flux, Calculate, [&](int Numar, const TTabelDate& Tabel) {
            if (Progres_)
                Progres_(Prefix + ", tabelul " + std::to_string(Numar) + "/" + Total + ": " + Tabel.Id());
        });
    }
    Flux.ScrieText(FisierBancaDeDate::Sfarsit);
}

} // namespace kpv
