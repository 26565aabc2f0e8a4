// Load and verified save of a statement file.
#include "core/bank/TBancaDeDate.h"
#include "core/file/FisierBancaDeDate.h"
#include "core/file/TCititorBancaDeDate.h"
#include "core/file/TCititorFlux.h"
#include "core/file/TScriitorBancaDeDate.h"
#include "core/file/TScriitorFlux.h"
#include "core/util/IAsteptatiPutin.h"
#include "core/util/TDosarDeschis.h"
#include "core/util/WinFiles.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QString>

#include <optional>
#include <stdexcept>
#include <vector>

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

std::string CaText(const std::vector<std::string>& Valori) {
    std::string Text;
    for (std::size_t I = 0; I < Valori.size(); ++I) {
        if (I > 0)
            Text += ',';
        Text += Valori[I];
    }
    return Text;
}

// The units read back against the units written, in order.
void Verifica(const std::vector<const TUnitate*>& Scrise, const TBancaDeDate& Citita) {
    const auto Esuat = [] { throw std::runtime_error(FisierBancaDeDate::MesajSalvareEsuata); };
    if (static_cast<std::size_t>(Citita.Unitati().Count()) != Scrise.size())
        Esuat();
    for (std::size_t I = 0; I < Scrise.size(); ++I) {
        const TUnitate& Scrisa = *Scrise[I];
        const TUnitate& Recitita = Citita.Unitati().Unitate(static_cast<int>(I));
        if (Scrisa.Tabele().Count() != Recitita.Tabele().Count() ||
            Scrisa.Configuratii().Count() != Recitita.Configuratii().Count())
            Esuat();
        for (int C = 0; C < Scrisa.Configuratii().Count(); ++C) {
            const TConfiguratieGUID& A = Scrisa.Configuratii().Configuratie(C);
            const TConfiguratieGUID& B = Recitita.Configuratii().Configuratie(C);
            if (A.Nume != B.Nume || CaText(A.Valori) != CaText(B.Valori))
                Esuat();
        }
    }
}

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
// complete, so Destinatie is always either the old or the new whole file. Returns the MD5
// digest of the bytes copied, in upper-case hexadecimal like MD5OfFile.
std::string CopiazaPrinInlocuire(const std::string& Sursa, const std::string& Destinatie) {
    QFile Intrare(QString::fromStdString(Sursa));
    if (!Intrare.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        throw std::runtime_error("Nu pot deschide " + Sursa);
    TIesireFinala Iesire(Destinatie);

    QCryptographicHash Rezumat(QCryptographicHash::Md5);
    std::vector<char> Tampon(MarimeBloc);
    qint64 Ramas = Intrare.size();
    while (Ramas > 0) {
        const qint64 Cerut = std::min<qint64>(Ramas, static_cast<qint64>(Tampon.size()));
        const qint64 Citit = Intrare.read(Tampon.data(), Cerut);
        if (Citit != Cerut)
            throw std::runtime_error("Am incercat sa citesc " + std::to_string(Cerut) + " bytes; Am reusit sa citesc numai " +
                                     std::to_string(std::max<qint64>(Citit, 0)) + " bytes");
        Rezumat.addData(QByteArrayView(Tampon.data(), Citit));
        Iesire.Scrie(Tampon.data(), Citit);
        Ramas -= Citit;
    }
    Iesire.Inlocuieste();
    return Rezumat.result().toHex().toUpper().toStdString();
}

// MD5OfFile's digest, read in large blocks: statement files run to a hundred megabytes.
std::string RezumatFisier(const std::string& Cale) {
    QFile Fisier(QString::fromStdString(Cale));
    if (!Fisier.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        throw std::runtime_error("Nu pot calcula MD5 pentru fisierul " + Cale);
    QCryptographicHash Rezumat(QCryptographicHash::Md5);
    std::vector<char> Tampon(MarimeBloc);
    for (;;) {
        const qint64 Citit = Fisier.read(Tampon.data(), static_cast<qint64>(Tampon.size()));
        if (Citit < 0)
            throw std::runtime_error("Nu pot calcula MD5 pentru fisierul " + Cale);
        if (Citit == 0)
            break;
        Rezumat.addData(QByteArrayView(Tampon.data(), Citit));
    }
    return Rezumat.result().toHex().toUpper().toStdString();
}

bool CopiaEsteIdentica(const std::string& Sursa, const std::string& Destinatie) {
    const std::string Copiat = CopiazaPrinInlocuire(Sursa, Destinatie);
    return Copiat == RezumatFisier(Destinatie);
}

} // namespace

void TBancaDeDate::IncarcaDinFisier(const std::string& NumeFisier) {
    TCititorFlux Flux(NumeFisier);
    TCititorBancaDeDate(*this).Citeste(Flux, NumeFisier);
}

void TBancaDeDate::SalveazaInFisier(const std::string& NumeFisier) {
    // A timer firing while the wait window pumps messages may ask again.
    if (SalvareInCurs_)
        return;
    const TGardaSalvareInCurs GardaSalvare(*this);
    kpv::TAsteptatiPutinScope Fereastra("Salvez datele");
    Fereastra.Progres("Prima salvare");

    const std::string CopieDeLucru = NumeFisier + FisierBancaDeDate::SufixCopieDeLucru;
    const TScriitorBancaDeDate Scriitor(*this, [&Fereastra](const std::string& Text) { Fereastra.Progres(Text); });
    bool CopieCreata = false;
    try {
        {
            TScriitorFlux Flux(CopieDeLucru);
            CopieCreata = true;
            Scriitor.Scrie(Flux);
            Flux.Inchide();
        }

        Fereastra.Progres("Verific fisierul generat");
        // The comparison looks at units, tables and configuration records, not at values:
        // they are read, so that a damaged stream still fails, but not placed.
        TBancaDeDate Recitita;
        TCititorFlux Flux(CopieDeLucru);
        TCititorBancaDeDate(Recitita, false).Citeste(Flux, CopieDeLucru);
        Verifica(Scriitor.UnitatiDeScris(), Recitita);
    } catch (...) {
        // A copy that is half written or differs would only keep a full disk full.
        if (CopieCreata)
            kpv::DeleteFileForced(CopieDeLucru);
        throw;
    }

    Fereastra.Progres("Validez rezultatul final");
    if (!CopiaEsteIdentica(CopieDeLucru, NumeFisier) && !CopiaEsteIdentica(CopieDeLucru, NumeFisier))
        throw std::runtime_error(FisierBancaDeDate::MesajCopieFinala);
    Modificat_ = false;
}
