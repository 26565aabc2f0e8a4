#include "centralizer/register/DepunerePreluare.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QString>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <stdexcept>

#include "centralizer/register/DosarCentralizare.h"
#include "core/bankfile/FisierBancaDeDate.h"
#include "core/filesystem/AppPaths.h"
#include "core/filesystem/TDosarDeschis.h"
#include "core/params/TFisierParametri.h"
#include "core/text/TextFormat.h"

namespace kpv {

const char* const MesajPreluareInCurs =
    "O alta preluare ruleaza acum pe acelasi dosar de date (in alt program PreluareKPV deschis). Va rugam asteptati "
    "sa se incheie si incercati din nou.";

namespace {

constexpr const char* FisierBlocare = ".preluare.lock";
constexpr const char* NumeParametri = "preluare.pi";
constexpr const char* NumeInfo = "info.ui";
constexpr const char* SufixPartial = ".partial";

bool Potrivire(const char* Model, const std::string& Nume) {
    return QRegularExpression(QRegularExpression::anchoredPattern(QString::fromLatin1(Model)),
                              QRegularExpression::CaseInsensitiveOption)
        .match(QString::fromStdString(Nume))
        .hasMatch();
}

bool EsteDosarPreluare(const std::string& Nume) { return Potrivire("[0-9]{4}", Nume); }
bool EsteDosarTemporarDePreluare(const std::string& Nume) { return Potrivire("(eMail_)?[0-9]{4}", Nume); }
bool EsteDosarUnitateNou(const std::string& Nume) { return Potrivire("\\.cf[0-9]+\\.partial", Nume); }
bool EsteDosarUnitate(const std::string& Nume) { return Potrivire("cf[0-9]+", Nume); }
bool EsteFisierPartial(const std::string& Nume) { return Potrivire("\\..*\\.partial", Nume); }

std::string Partial(const std::string& Nume) { return "." + Nume + SufixPartial; }

// The bytes a whole statement file ends with: its end marker as a short text value.
std::string SfarsitSituatie() {
    const std::string Marcaj = FisierBancaDeDate::Sfarsit;
    return std::string(1, '\x06') + static_cast<char>(Marcaj.size()) + Marcaj;
}

bool SeTermina(const std::string& Text, const std::string& Sfarsit) {
    return Text.size() >= Sfarsit.size() && Text.compare(Text.size() - Sfarsit.size(), Sfarsit.size(), Sfarsit) == 0;
}

bool SituatieIntreagaIn(const TDosarDeschis& Dosar, const std::string& Nume) {
    try {
        return Dosar.Tip(Nume) == TDosarDeschis::TTip::Fisier &&
               SeTermina(Dosar.CitesteFisier(Nume), SfarsitSituatie());
    } catch (const EroareDosar&) {
        return false;
    }
}

// The statement an import's ".pi" names, in the import folder: its last path component,
// which is where the filing put it and where the register looks when the full path no
// longer leads to it. Nothing when that cannot be judged: the ".pi" cannot be read, names
// no file, or names a file elsewhere that exists (a statement not filed there).
std::optional<std::string> SituatiaDinParametri(const TDosarDeschis& Import) {
    std::string Fisier;
    try {
        Fisier = TFisierParametri::Incarca(Import.CaleDe(NumeParametri)).Valoare("fisier");
    } catch (const std::exception&) {
        return std::nullopt;
    }
    std::replace(Fisier.begin(), Fisier.end(), '\\', '/');
    const std::string Nume = Fisier.substr(Fisier.rfind('/') + 1);
    if (Nume.empty())
        return std::nullopt;
    const QFileInfo Aici(QString::fromStdString(Import.CaleDe(Nume)));
    const QFileInfo Acolo(QString::fromStdString(Fisier));
    if (Acolo.isFile() && Acolo.absoluteDir() != Aici.absoluteDir())
        return std::nullopt;
    return Nume;
}

// Whether an import folder holds a whole import; its temporary files go either way.
bool PreluareIntreaga(const TDosarDeschis& Import) {
    for (const std::string& Nume : Import.Intrari())
        if (EsteFisierPartial(Nume) && Import.Tip(Nume) == TDosarDeschis::TTip::Fisier)
            Import.StergeFisier(Nume);
    if (Import.Tip(NumeParametri) != TDosarDeschis::TTip::Fisier)
        return false;
    const std::optional<std::string> Situatie = SituatiaDinParametri(Import);
    // A statement someone removed leaves the import listed as it is ("Nu gasesc fisierele");
    // one that is there but not whole was cut short while it was copied.
    return !Situatie || Import.Tip(*Situatie) == TDosarDeschis::TTip::Lipsa || SituatieIntreagaIn(Import, *Situatie);
}

// Writes Continut into the new file Nume of the folder, syncs it and reads it back; Oprire
// is told when half of it is written.
void ScrieSiVerifica(const TDosarDeschis& Dosar, const std::string& Nume, const std::string& Continut,
                     const std::function<void()>& LaJumatate) {
    const int Fd = Dosar.CreeazaFisier(Nume);
    auto Scrie = [&](std::size_t De, std::size_t Pana) {
        for (std::size_t Scris = De; Scris < Pana;) {
            const ssize_t N = ::write(Fd, Continut.data() + Scris, Pana - Scris);
            if (N < 0 && errno == EINTR)
                continue;
            if (N <= 0)
                return false;
            Scris += static_cast<std::size_t>(N);
        }
        return true;
    };
    const std::size_t Jumatate = Continut.size() / 2;
    bool Bine = Scrie(0, Jumatate);
    if (Bine && LaJumatate)
        LaJumatate();
    Bine = Bine && Scrie(Jumatate, Continut.size()) && ::fsync(Fd) == 0;
    const int Eroare = errno;
    Bine = ::close(Fd) == 0 && Bine;
    if (!Bine)
        throw EroareDosar("Fisierul " + Dosar.CaleDe(Nume) + " nu poate fi scris: " + std::strerror(Eroare) + ".");
    if (Dosar.CitesteFisier(Nume) != Continut)
        throw std::runtime_error("Copia fisierului " + Dosar.CaleDe(Nume) + " difera de original");
}

std::string CitesteSursa(const std::string& Cale) {
    const QFileInfo Unde(QString::fromStdString(Cale));
    return DeschideDosar(Unde.path().toStdString()).CitesteFisier(Unde.fileName().toStdString());
}

} // namespace

TBlocarePreluare::TBlocarePreluare(const std::string& Baza) {
    try {
        Dosar_ = ::fcntl(DeschideDosar(Baza, TDosarDeschis::TCreare::Da).Descriptor(), F_DUPFD_CLOEXEC, 0);
    } catch (const EroareDosar&) {
    }
    if (Dosar_ < 0)
        throw std::runtime_error("Nu pot crea dosarul " + Baza);
    // The file goes when its holder lets go: a lock taken on a file that was removed (or
    // removed and made anew) meanwhile is no lock, and is taken again.
    for (int Incercare = 0; Incercare < 100; ++Incercare) {
        Fd_ = ::openat(Dosar_, FisierBlocare, O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (Fd_ < 0)
            break;
        if (::flock(Fd_, LOCK_EX | LOCK_NB) != 0) {
            ::close(Fd_);
            ::close(Dosar_);
            throw std::runtime_error(MesajPreluareInCurs);
        }
        struct stat Tinut {
        }, LaNume{};
        if (::fstat(Fd_, &Tinut) == 0 && ::fstatat(Dosar_, FisierBlocare, &LaNume, AT_SYMLINK_NOFOLLOW) == 0 &&
            Tinut.st_dev == LaNume.st_dev && Tinut.st_ino == LaNume.st_ino)
            return;
        ::close(Fd_);
        Fd_ = -1;
    }
    ::close(Dosar_);
    throw std::runtime_error("Nu pot crea dosarul " + Baza);
}

TBlocarePreluare::~TBlocarePreluare() {
    ::unlinkat(Dosar_, FisierBlocare, 0);
    ::close(Fd_);
    ::close(Dosar_);
}

std::unique_ptr<TBlocarePreluare> TBlocarePreluare::Incearca(const std::string& Baza) {
    try {
        return std::make_unique<TBlocarePreluare>(Baza);
    } catch (const std::exception&) {
        return nullptr;
    }
}

std::vector<std::string> CurataPreluarileIntrerupte(const std::string& Baza) {
    std::vector<std::string> Sterse;
    std::optional<TDosarDeschis> Radacina;
    try {
        Radacina.emplace(DeschideDosar(Baza));
    } catch (const EroareDosar&) {
        return Sterse;
    }
    auto Sterge = [&Sterse](const TDosarDeschis& Dosar, const std::string& Nume) {
        Dosar.StergeArbore(Nume);
        Sterse.push_back(Dosar.CaleDe(Nume));
    };
    for (const std::string& Nume : Radacina->Intrari()) {
        if (Radacina->Tip(Nume) != TDosarDeschis::TTip::Dosar)
            continue;
        if (EsteDosarTemporarDePreluare(Nume) || EsteDosarUnitateNou(Nume)) {
            Sterge(*Radacina, Nume);
            continue;
        }
        if (!EsteDosarUnitate(Nume))
            continue;
        try {
            const TDosarDeschis Unitate = Radacina->Sub(Nume);
            for (const std::string& Import : Unitate.Intrari())
                if (EsteDosarPreluare(Import) && Unitate.Tip(Import) == TDosarDeschis::TTip::Dosar &&
                    !PreluareIntreaga(Unitate.Sub(Import)))
                    Sterge(Unitate, Import);
            if (Unitate.Intrari().empty())
                Sterge(*Radacina, Nume);
        } catch (const EroareDosar&) {
            // A folder that cannot be opened or read is left as it is.
        }
    }
    return Sterse;
}

void CurataLaPornire(const std::string& Baza) {
    if (!QFileInfo(QString::fromStdString(Baza)).isDir())
        return;
    if (const std::unique_ptr<TBlocarePreluare> Blocare = TBlocarePreluare::Incearca(Baza))
        CurataPreluarileIntrerupte(Baza);
}

bool SituatieIntreaga(const std::string& Cale) {
    try {
        return SeTermina(CitesteSursa(Cale), SfarsitSituatie());
    } catch (const std::exception&) {
        return false;
    }
}

std::string DepunePreluarea(const std::string& Baza, const TCerereDepunere& Cerere, const TOprireDepunere& Oprire) {
    auto Pas = [&Oprire](TPasDepunere P) {
        if (Oprire)
            Oprire(P);
    };
    const std::string Continut = CitesteSursa(Cerere.Situatie);
    const TDosarUnitate Gasit = CautaDosarUnitate(Baza, Cerere.CodFiscal);
    const std::string NumeUnitate = "cf" + Cerere.CodFiscal;
    if (!Gasit.Exista() && !Gasit.Blocat.empty())
        throw std::runtime_error("Nu pot crea dosarul " + JoinPath(Baza, NumeUnitate));

    std::optional<TDosarDeschis> Radacina;
    try {
        Radacina.emplace(DeschideDosar(Baza, TDosarDeschis::TCreare::Da));
    } catch (const EroareDosar&) {
        throw std::runtime_error("Nu pot crea dosarul " + Baza);
    }
    // A new unit is built under its temporary name; an existing one takes the import in place.
    const std::string NumeNou = Partial(NumeUnitate);
    const std::string DosarUnitate = Gasit.Exista() ? Gasit.Dosare.front() : JoinPath(Baza, NumeUnitate);
    const std::string Construit =
        Gasit.Exista() ? QFileInfo(QString::fromStdString(DosarUnitate)).fileName().toStdString() : NumeNou;
    std::string NumeImport;
    auto Curata = [&]() noexcept {
        try {
            if (!Gasit.Exista())
                Radacina->StergeArbore(NumeNou);
            else if (!NumeImport.empty())
                Radacina->Sub(Construit).StergeArbore(NumeImport);
        } catch (const std::exception&) {
        }
    };
    try {
        if (!Gasit.Exista()) {
            Radacina->StergeArbore(NumeNou);
            if (!Radacina->CreeazaDosar(NumeNou))
                throw std::runtime_error("Nu pot crea dosarul " + DosarUnitate);
            Pas(TPasDepunere::DosarUnitateNou);
        }
        const TDosarDeschis Unitate = Radacina->Sub(Construit);
        // A new unit's "info.ui" keeps a name the register does not read until the end.
        if (!Gasit.Exista()) {
            ScrieSiVerifica(Unitate, Partial(NumeInfo), ContinutInfoUnitate(Cerere.CodFiscal, Cerere.Denumire), {});
            Pas(TPasDepunere::InfoScris);
        } else if (Unitate.Tip(NumeInfo) != TDosarDeschis::TTip::Fisier) {
            ScrieInfoUnitate(Unitate.Cale(), Cerere.CodFiscal, Cerere.Denumire);
        }

        for (int N = 1; N <= 9999 && NumeImport.empty(); ++N) {
            const std::string Candidat = PadLeft(std::to_string(N), 4, '0');
            if (Unitate.CreeazaDosar(Candidat))
                NumeImport = Candidat;
        }
        if (NumeImport.empty())
            throw std::runtime_error("Nu pot crea dosarul " + JoinPath(DosarUnitate, "9999"));
        Pas(TPasDepunere::DosarPreluare);
        const TDosarDeschis Import = Unitate.Sub(NumeImport);

        const std::string NumeSituatie =
            QFileInfo(QString::fromStdString(Cerere.Situatie)).fileName().toStdString() + ".kpv106";
        ScrieSiVerifica(Import, Partial(NumeSituatie), Continut, [&] { Pas(TPasDepunere::SituatieInCurs); });
        Pas(TPasDepunere::SituatieScrisa);

        // The path is written into the ".pi" file as it will be read: cleaned.
        const std::string Situatie =
            QDir::cleanPath(QString::fromStdString(JoinPath(JoinPath(DosarUnitate, NumeImport), NumeSituatie)))
                .toStdString();
        TFisierParametri Parametri;
        Parametri.SeteazaValoare("data", FormatDateDotted(Cerere.Azi));
        Parametri.SeteazaValoare("fisier", FaraCaractereDeControl(Situatie));
        Parametri.SeteazaValoare("info", FaraCaractereDeControl(Cerere.Info));
        const bool FaraErori = QString::fromStdString(Cerere.Info).toLower().contains(QStringLiteral("fara"));
        Parametri.SeteazaValoare("img", FaraErori ? "3" : "2");
        ScrieSiVerifica(Import, Partial(NumeParametri), Parametri.Continut(), {});
        Pas(TPasDepunere::ParametriScrisi);

        Import.Redenumeste(Partial(NumeSituatie), NumeSituatie);
        Import.Sincronizeaza();
        Pas(TPasDepunere::SituatieLaLoc);
        Import.Redenumeste(Partial(NumeParametri), NumeParametri);
        Import.Sincronizeaza();
        Pas(TPasDepunere::ParametriLaLoc);

        if (!Gasit.Exista()) {
            Unitate.Redenumeste(Partial(NumeInfo), NumeInfo);
            Unitate.Sincronizeaza();
            if (!Radacina->RedenumesteFaraInlocuire(NumeNou, NumeUnitate))
                throw std::runtime_error("Nu pot crea dosarul " + DosarUnitate);
        }
    } catch (...) {
        Curata();
        throw;
    }
    if (!Gasit.Exista()) {
        // Filed: a folder that will not sync now keeps the rename as the system keeps it.
        try {
            Radacina->Sincronizeaza();
        } catch (const EroareDosar&) {
        }
        Pas(TPasDepunere::UnitateLaLoc);
    }
    return JoinPath(DosarUnitate, NumeImport);
}

} // namespace kpv
