#include "PodeaSalvare.h"

#include "core/bank/TBancaDeDate.h"
#include "core/bank/TCelulaDateBazaImpDyn.h"
#include "core/bank/TLinieDate.h"
#include "core/bank/TTabelDate.h"
#include "core/bank/TUnitate.h"

#include <benchmark/benchmark.h>

#include <QFile>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace kpv {

void scrieOcteti(const std::string& Cale, const std::string& Octeti) {
    QFile F(QString::fromStdString(Cale));
    if (!F.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        F.write(Octeti.data(), static_cast<qint64>(Octeti.size())) != static_cast<qint64>(Octeti.size()))
        throw std::runtime_error("cannot write " + Cale);
}

PodeaSalvare::PodeaSalvare(const std::string& Fisier, std::string Lucru, std::string Final)
    : Lucru_(std::move(Lucru)), Final_(std::move(Final)) {
    Scrise_.scaneaza(Fisier);
}

void PodeaSalvare::ruleaza(TBancaDeDate& Banca) {
    Currency Calculate = 0;
    for (TUnitate& Unitate : Banca.Unitati())
        for (TTabelDate& Tabel : Unitate.Tabele()) {
            const TRetinereValori Retinute(Tabel);
            for (TLinieDate& Linie : Tabel.Linii())
                for (int C = 0; C < std::min(Tabel.NumarColoane(), Linie.NumarSloturi()); ++C)
                    if (!Linie.EsteStocata(C))
                        Calculate += TCelulaDateBazaImpDyn::ValoareLa(Linie, C);
        }
    benchmark::DoNotOptimize(Calculate);
    scrieOcteti(Lucru_, Scrise_.Octeti);
    Citite_.scaneaza(Lucru_);
    if (Citite_.Rezultat.Numere != Scrise_.Rezultat.Numere)
        throw std::runtime_error("the file read back differs");
    Citite_.scaneaza(Lucru_);
    scrieOcteti(Final_, Citite_.Octeti);
    Copiate_.scaneaza(Final_);
    if (Copiate_.Octeti != Citite_.Octeti)
        throw std::runtime_error("the copy differs");
}

} // namespace kpv
