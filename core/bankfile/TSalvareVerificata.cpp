#include "core/bankfile/TSalvareVerificata.h"

#include "core/bank/TBancaDeDate.h"
#include "core/bankfile/FisierBancaDeDate.h"
#include "core/bankfile/TCititorFlux.h"
#include "core/bankfile/TScriitorBancaDeDate.h"
#include "core/bankfile/TScriitorFlux.h"
#include "core/bankfile/TVerificatorBancaDeDate.h"
#include "core/filesystem/FileSystem.h"
#include "core/filesystem/TDosarDeschis.h"
#include "core/interaction/IAsteptatiPutin.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QString>

#include <cstring>
#include <optional>
#include <stdexcept>
#include <vector>

namespace kpv {

namespace {

constexpr std::size_t MarimeBloc = 1 << 20;

class TGardaSalvareInCurs {
public:
    explicit TGardaSalvareInCurs(TBancaDeDate& Banca) : Banca_(Banca) { Banca_.SetSalvareInCurs(true); }
    ~TGardaSalvareInCurs() { Banca_.SetSalvareInCurs(false); }
    TGardaSalvareInCurs(const TGardaSalvareInCurs&) = delete;
    TGardaSalvareInCurs& operator=(const TGardaSalvareInCurs&) = delete;

private:
    TBancaDeDate& Banca_;
};

// Where the final copy goes. A statement the user named may be a link the user made: the
// file it names is replaced (QSaveFile follows it). Under the program's data or temporary
// folder nothing is followed: the copy goes through the opened folder and replaces a link
// at the name.
class TIesireFinala {
public:
    explicit TIesireFinala(const std::string& Destinatie) : Destinatie_(Destinatie) {
        if (kpv::InDosareleProgramului(Destinatie)) {
            const QFileInfo Unde(QString::fromStdString(Destinatie));
            try {
                Dosar_.emplace(kpv::DeschideDosar(Unde.path().toStdString()));
                Inlocuire_.emplace(*Dosar_, Unde.fileName().toStdString());
            } catch (const kpv::EroareDosar& Eroare) {
                throw kpv::TDestinationError("Nu pot crea " + Destinatie_ + ". " + Eroare.what());
            }
            return;
        }
        Salvare_.emplace(QString::fromStdString(Destinatie));
        if (!Salvare_->open(QIODevice::WriteOnly))
            throw Esec("Nu pot crea ");
    }
    void Scrie(const char* Date, qint64 Marime) {
        if (Inlocuire_) {
            try {
                Inlocuire_->Scrie(Date, static_cast<std::size_t>(Marime));
            } catch (const kpv::EroareDosar& Eroare) {
                throw kpv::TDestinationError("Nu pot scrie in " + Destinatie_ + ". " + Eroare.what());
            }
            return;
        }
        for (qint64 Scris = 0; Scris < Marime;) {
            const qint64 Acum = Salvare_->write(Date + Scris, Marime - Scris);
            if (Acum <= 0)
                throw Esec("Nu pot scrie in ");
            Scris += Acum;
        }
    }
    void Inlocuieste() {
        if (Inlocuire_) {
            try {
                Inlocuire_->Inlocuieste();
            } catch (const kpv::EroareDosar& Eroare) {
                throw kpv::TDestinationError("Nu pot scrie in " + Destinatie_ + ". " + Eroare.what());
            }
            return;
        }
        if (!Salvare_->commit())
            throw Esec("Nu pot scrie in ");
    }

private:
    kpv::TDestinationError Esec(const char* Inceput) const {
        return kpv::TDestinationError(Inceput + Destinatie_ + ". " + Salvare_->errorString().toStdString());
    }

    std::string Destinatie_;
    std::optional<QSaveFile> Salvare_;
    std::optional<kpv::TDosarDeschis> Dosar_;
    std::optional<kpv::TInlocuire> Inlocuire_;
};

// Copies Sursa into a new file beside Destinatie that takes Destinatie's place only once
// complete, so Destinatie is always either the old or the new whole file.
void CopiazaPrinInlocuire(const std::string& Sursa, const std::string& Destinatie) {
    QFile Intrare(QString::fromStdString(Sursa));
    if (!Intrare.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        throw std::runtime_error("Nu pot deschide " + Sursa);
    TIesireFinala Iesire(Destinatie);

    std::vector<char> Tampon(MarimeBloc);
    qint64 Ramas = Intrare.size();
    while (Ramas > 0) {
        const qint64 Cerut = std::min<qint64>(Ramas, static_cast<qint64>(Tampon.size()));
        const qint64 Citit = Intrare.read(Tampon.data(), Cerut);
        if (Citit != Cerut)
            throw std::runtime_error("Am incercat sa citesc " + std::to_string(Cerut) +
                                     " bytes; Am reusit sa citesc numai " + std::to_string(std::max<qint64>(Citit, 0)) +
                                     " bytes");
        Iesire.Scrie(Tampon.data(), Citit);
        Ramas -= Citit;
    }
    Iesire.Inlocuieste();
}

// Whether the two files, read back, hold the same bytes: a comparison that a digest of
// each would only approximate, at a fraction of a digest's cost on files that run to a
// hundred megabytes.
bool AceiasiOcteti(const std::string& A, const std::string& B) {
    QFile FisierA(QString::fromStdString(A)), FisierB(QString::fromStdString(B));
    if (!FisierA.open(QIODevice::ReadOnly | QIODevice::Unbuffered) ||
        !FisierB.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        throw std::runtime_error("Nu pot compara " + A + " cu " + B);
    if (FisierA.size() != FisierB.size())
        return false;
    std::vector<char> TamponA(MarimeBloc), TamponB(MarimeBloc);
    for (;;) {
        const qint64 CititA = FisierA.read(TamponA.data(), static_cast<qint64>(TamponA.size()));
        const qint64 CititB = FisierB.read(TamponB.data(), static_cast<qint64>(TamponB.size()));
        if (CititA < 0 || CititB < 0)
            throw std::runtime_error("Nu pot compara " + A + " cu " + B);
        if (CititA != CititB || std::memcmp(TamponA.data(), TamponB.data(), static_cast<std::size_t>(CititA)) != 0)
            return false;
        if (CititA == 0)
            return true;
    }
}

// How many positions of the units' tables the writer writes with a computed value.
std::size_t PozitiiCalculate(const std::vector<const TUnitate*>& Unitati) {
    std::size_t Numar = 0;
    for (const TUnitate* Unitate : Unitati)
        for (const TTabelDate& Tabel : Unitate->Tabele())
            for (const TLinieDate& Linie : Tabel.Linii())
                for (int C = 0; C < std::min(Tabel.NumarColoane(), Linie.NumarSloturi()); ++C)
                    Numar += Linie.EsteStocata(C) ? 0 : 1;
    return Numar;
}

bool CopiaEsteIdentica(const std::string& Sursa, const std::string& Destinatie) {
    CopiazaPrinInlocuire(Sursa, Destinatie);
    return AceiasiOcteti(Sursa, Destinatie);
}

} // namespace

void TSalvareVerificata::Salveaza(const std::string& NumeFisier) {
    // A timer firing while the wait window pumps messages may ask again.
    if (Banca_.SalvareInCurs())
        return;
    const TGardaSalvareInCurs GardaSalvare(Banca_);
    kpv::TAsteptatiPutinScope Fereastra("Salvez datele");
    Fereastra.Progres("Prima salvare");

    const std::string CopieDeLucru = NumeFisier + FisierBancaDeDate::SufixCopieDeLucru;
    const TScriitorBancaDeDate Scriitor(Banca_, [&Fereastra](const std::string& Text) { Fereastra.Progres(Text); });
    bool CopieCreata = false;
    // What the computed positions were written as, for the check to compare.
    std::vector<Currency> Calculate;
    Calculate.reserve(PozitiiCalculate(Scriitor.UnitatiDeScris()));
    try {
        {
            TScriitorFlux Flux(CopieDeLucru);
            CopieCreata = true;
            Scriitor.Scrie(Flux, &Calculate);
            Flux.Inchide();
        }

        Fereastra.Progres("Verific fisierul generat");
        TCititorFlux Flux(CopieDeLucru);
        TVerificatorBancaDeDate(Scriitor.UnitatiDeScris(), Calculate).Verifica(Flux);
    } catch (...) {
        // A copy that is half written or differs would only keep a full disk full.
        if (CopieCreata)
            kpv::DeleteFileForced(CopieDeLucru);
        throw;
    }

    Fereastra.Progres("Validez rezultatul final");
    if (!CopiaEsteIdentica(CopieDeLucru, NumeFisier) && !CopiaEsteIdentica(CopieDeLucru, NumeFisier))
        throw std::runtime_error(FisierBancaDeDate::MesajCopieFinala);
    Banca_.SetModificat(false);
}

} // namespace kpv
