/*
 * Does a save's work by plain means and throws as soon as a reading back differs. The constructor
 * scans the reference file into three buffers up front; ruleaza then totals the bank's computed
 * cells, writes the reference bytes to the working name and carries what it reads there on to the
 * final name. Both writes go through scrieOcteti.
 */
#include "PodeaSalvare.h"

#include "core/bank/TBancaDeDate.h"
#include "core/bank/TCelulaDateBazaImpDyn.h"
#include "core/bank/TLinieDate.h"
#include "core/bank/TTabelDate.h"
#include "core/bank/TUnitate.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <unistd.h>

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

// The readings back scan files of the same size: scanned once here, they go into memory
// already in use from the first save on.
void scrieOctetiPeDisc(const std::string& Cale, const std::string& Octeti) {
    // The QFile is closed when scrieOcteti returns, so its buffered bytes have reached the system
    // before fsync is asked for on a new descriptor.
    scrieOcteti(Cale, Octeti);
    for (const std::string& Ce : {Cale, QFileInfo(QString::fromStdString(Cale)).path().toStdString()}) {
        const int Fd = ::open(Ce.c_str(), O_RDONLY | O_CLOEXEC);
        const bool Bun = Fd >= 0 && ::fsync(Fd) == 0;
        if (Fd >= 0)
            ::close(Fd);
        if (!Bun)
            throw std::runtime_error("cannot sync " + Ce);
    }
}

// Citite_ and Copiate_ scan the same file just to grow their buffers; ruleaza overwrites them,
// while Scrise_ stays unchanged as the reference.
PodeaSalvare::PodeaSalvare(const std::string& Fisier, std::string Lucru, std::string Final)
    : Lucru_(std::move(Lucru)), Final_(std::move(Final)), Scrise_(Fisier), Citite_(Fisier), Copiate_(Fisier) {}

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
    // Without a use of the sum the compiler could drop the reads above.
    benchmark::DoNotOptimize(Calculate);
    scrieOcteti(Lucru_, Scrise_.Octeti);
    Citite_.scaneaza(Lucru_);
    if (Citite_.Rezultat.Numere != Scrise_.Rezultat.Numere)
        throw std::runtime_error("the file read back differs");
    Citite_.scaneaza(Lucru_);
    scrieOctetiPeDisc(Final_, Citite_.Octeti);
    Copiate_.scaneaza(Final_);
    if (Copiate_.Octeti != Citite_.Octeti)
        throw std::runtime_error("the copy differs");
}

} // namespace kpv
