#include "centralizer/import/TAnalizaPreluare.h"

#include <QDir>
#include <QFileInfo>
#include <QString>

#include <algorithm>
#include <filesystem>
#include <set>
#include <stdexcept>

#include "centralizer/register/DosarCentralizare.h"
#include "core/bank/SursaConfiguratoare.h"
#include "core/bank/TBancaDeDate.h"
#include "core/bank/TUnitate.h"
#include "core/checks/TValideazaFormule.h"
#include "core/file/FisierBancaDeDate.h"
#include "core/files/AppPaths.h"
#include "core/files/FileSystem.h"
#include "core/files/Md5Hash.h"
#include "core/files/TDosarDeschis.h"
#include "core/interaction/DialogService.h"
#include "core/params/TFisierParametri.h"
#include "core/text/TextFormat.h"

namespace kpv {

namespace fs = std::filesystem;

namespace {

constexpr const char* MesajDejaPreluat = "Fisierul\r\na fost deja preluat.\r\nMai efectuati o data preluarea?";

// Creates Cale itself (not an existing one) in its folder, made when missing and opened
// without following a link below the data folder; false when something of that name is
// there.
bool CreeazaDosarNou(const std::string& Cale) {
    const QFileInfo Unde(QString::fromStdString(Cale));
    try {
        return DeschideDosar(Unde.path().toStdString(), TDosarDeschis::TCreare::Da)
            .CreeazaDosar(Unde.fileName().toStdString());
    } catch (const EroareDosar&) {
        throw std::runtime_error("Nu pot crea dosarul " + Cale);
    }
}

std::string CuSursa(std::string Text, const std::string& Expeditor) {
    if (!Expeditor.empty())
        Text += " - de la " + Expeditor;
    return Text;
}

// The digests of every "kpv106" file of the unit's folders; a file that cannot be read
// matches nothing.
std::set<std::string> AmprenteUnitate(const TDosarUnitate& Dosar) {
    std::set<std::string> Amprente;
    for (const std::string& D : Dosar.Dosare)
        for (const std::string& Fisier : FindFilesByExt(D, {"kpv106"})) {
            try {
                Amprente.insert(MD5OfFile(Fisier));
            } catch (const std::exception&) {
            }
        }
    return Amprente;
}

// Unsets the bank's current unit and unit to save on every way out.
class TUnitateActiva {
public:
    TUnitateActiva(TBancaDeDate& Banca, TUnitate* Unitate) : Banca_(Banca) {
        Banca_.SetUnitateDeSalvat(Unitate);
        Banca_.SetUnitateCurenta(Unitate);
    }
    ~TUnitateActiva() {
        Banca_.SetUnitateCurenta(nullptr);
        Banca_.SetUnitateDeSalvat(nullptr);
    }
    TUnitateActiva(const TUnitateActiva&) = delete;
    TUnitateActiva& operator=(const TUnitateActiva&) = delete;

private:
    TBancaDeDate& Banca_;
};

} // namespace

TAnalizaPreluare::TAnalizaPreluare(std::string Baza)
    : Baza_(Baza.empty() ? DosarDateCentralizare() : std::move(Baza)) {}

void TAnalizaPreluare::AdaugaLinie(TLiniePreluare Linie) {
    Linie.Text = CuSursa(FaraCaractereDeControl(Linie.Text), Linie.Expeditor);
    Linii_.push_back(std::move(Linie));
}

void TAnalizaPreluare::Analizeaza(const std::string& Dosar, const TSurseFisiere& Surse) {
    Linii_.clear();
    Colectate_.clear();
    Geamana_.clear();
    const std::string Prefix = JoinPath(Dosar, "");
    auto Expeditor = [&](const std::string& Relativ) {
        const auto It = Surse.find(Relativ);
        return It == Surse.end() ? std::string() : FaraCaractereDeControl(It->second);
    };
    auto Ilizibil = [&](const std::string& Relativ, const std::exception& Eroare) {
        TLiniePreluare Linie;
        Linie.Fisier = Relativ;
        Linie.Expeditor = Expeditor(Relativ);
        Linie.Text = Relativ + " - fisier ilizibil: " + Eroare.what();
        AdaugaLinie(std::move(Linie));
    };

    // Repeats go first: the same file mailed twice gives its lines once.
    std::vector<std::string> DeCitit;
    std::map<std::string, std::string> Vazute; // digest -> file
    for (const std::string& Cale : FindFilesByExt(Dosar, {"kpv106"})) {
        const std::string Relativ = Cale.substr(Prefix.size());
        Colectate_.push_back(Relativ);
        std::string Amprenta;
        try {
            Amprenta = MD5OfFile(Cale);
        } catch (const std::exception& Eroare) {
            Ilizibil(Relativ, Eroare);
            continue;
        }
        const auto [It, Nou] = Vazute.emplace(Amprenta, Relativ);
        if (Nou) {
            DeCitit.push_back(Relativ);
        } else {
            Geamana_[Relativ] = It->second;
            DeleteFileForced(Cale);
        }
    }

    int Contor = 1000;
    for (const std::string& Relativ : DeCitit) {
        try {
            TBancaDeDate Banca;
            Banca.IncarcaDinFisier(Prefix + Relativ);
            Banca.AplicaConfiguratoarele();
            for (TUnitate& Unitate : Banca.Unitati()) {
                if (Unitate.CodFiscal.empty())
                    continue;
                TLiniePreluare Linie;
                Linie.Fisier = Relativ;
                Linie.Expeditor = Expeditor(Relativ);
                Linie.CodFiscal = Unitate.CodFiscal;
                Linie.Denumire = Unitate.Denumire;
                if (!CodFiscalValid(Unitate.CodFiscal)) {
                    Linie.Text = Unitate.CodFiscal + " - " + Unitate.Denumire + " - cod fiscal invalid";
                    AdaugaLinie(std::move(Linie));
                    continue;
                }
                try {
                    // A value the configurators leave out (a funding source the
                    // classification lacks) would be filed and consolidated without its data.
                    for (const IConfiguratorUnitate* Configurator : ConfiguratoareInregistrate())
                        if (const std::string Motiv = Configurator->ValoareNecunoscuta(Unitate); !Motiv.empty())
                            throw std::runtime_error(Motiv);
                    TUnitateActiva Activa(Banca, &Unitate);
                    const std::string Impartit = JoinPath(Dosar, std::to_string(Contor++));
                    TValideazaFormule Validare(&Banca);
                    Validare.VerificaToate();
                    const int Erori = Validare.NumarErori();
                    const std::string Inceput = Unitate.CodFiscal + " - " + Unitate.Denumire;
                    if (Erori > 0) {
                        Linie.Text = Inceput + " - cu " + std::to_string(Erori) + " corelatii cu eroare!";
                        Linie.Info = "Cu " + std::to_string(Erori) + " erori identificate";
                    } else {
                        Linie.Text = Inceput + " - fara erori din corelatii";
                        Linie.Info = "Fara erori";
                    }
                    Banca.SalveazaInFisier(Impartit);
                    DeleteFileForced(Impartit + FisierBancaDeDate::SufixCopieDeLucru);
                    Linie.FisierUnitate = Impartit;
                } catch (const std::exception& Eroare) {
                    Ilizibil(Relativ, Eroare);
                    continue;
                }
                Linie.Bifabila = true;
                Linie.BifataInitial = Linie.Expeditor.empty() || CautaDosarUnitate(Baza_, Linie.CodFiscal).Exista();
                AdaugaLinie(std::move(Linie));
            }
        } catch (const std::exception& Eroare) {
            Ilizibil(Relativ, Eroare);
        }
    }
}

bool TAnalizaPreluare::DejaPreluata(const TLiniePreluare& Linie) const {
    if (!Linie.Bifabila)
        return false;
    try {
        return AmprenteUnitate(CautaDosarUnitate(Baza_, Linie.CodFiscal)).count(MD5OfFile(Linie.FisierUnitate)) > 0;
    } catch (const std::exception&) {
        return false;
    }
}

TAnalizaPreluare::TRezultatLinie TAnalizaPreluare::PreiaLinia(int Index, IDialogService& Mesaje, const QDate& Azi) {
    TLiniePreluare& Linie = Linii_.at(static_cast<std::size_t>(Index));
    if (!Linie.Bifabila)
        return TRezultatLinie::Sarita;

    const TDosarUnitate Gasit = CautaDosarUnitate(Baza_, Linie.CodFiscal);
    if (AmprenteUnitate(Gasit).count(MD5OfFile(Linie.FisierUnitate)) > 0 &&
        Mesaje.Ask(MesajDejaPreluat, TMessageKind::Warning, ButtonYes | ButtonNo) != ResultYes)
        return TRezultatLinie::Sarita;

    std::string DosarUnitate;
    std::string UnitateNoua;
    std::string DosarPreluare;
    try {
        if (Gasit.Exista()) {
            DosarUnitate = Gasit.Dosare.front();
        } else {
            DosarUnitate = JoinPath(Baza_, "cf" + Linie.CodFiscal);
            if (!Gasit.Blocat.empty() || !CreeazaDosarNou(DosarUnitate))
                throw std::runtime_error("Nu pot crea dosarul " + DosarUnitate);
            UnitateNoua = DosarUnitate;
            ScrieInfoUnitate(DosarUnitate, Linie.CodFiscal, Linie.Denumire);
        }
        for (int N = 1; N <= 9999 && DosarPreluare.empty(); ++N) {
            const std::string Candidat = JoinPath(DosarUnitate, PadLeft(std::to_string(N), 4, '0'));
            if (CreeazaDosarNou(Candidat))
                DosarPreluare = Candidat;
        }
        if (DosarPreluare.empty())
            throw std::runtime_error("Nu pot crea dosarul " + JoinPath(DosarUnitate, "9999"));

        const std::string NumeFisier = fs::path(Linie.FisierUnitate).filename().string() + ".kpv106";
        // The path is written into the ".pi" file as it will be read: cleaned.
        const std::string Situatie =
            QDir::cleanPath(QString::fromStdString(JoinPath(DosarPreluare, NumeFisier))).toStdString();
        TFisierParametri Parametri;
        Parametri.SeteazaValoare("data", FormatDateDotted(Azi));
        Parametri.SeteazaValoare("fisier", FaraCaractereDeControl(Situatie));
        Parametri.SeteazaValoare("info", FaraCaractereDeControl(Linie.Info));
        const bool FaraErori = QString::fromStdString(Linie.Info).toLower().contains(QStringLiteral("fara"));
        Parametri.SeteazaValoare("img", FaraErori ? "3" : "2");
        Parametri.Salveaza(JoinPath(DosarPreluare, "preluare.pi"));
        CopyFileRaw(Linie.FisierUnitate, Situatie);
    } catch (...) {
        // Nothing half made stays: neither the import folder nor a unit folder made for it.
        if (!DosarPreluare.empty())
            StergeDosarDinCentralizare(Baza_, DosarPreluare);
        if (!UnitateNoua.empty())
            StergeDosarDinCentralizare(Baza_, UnitateNoua);
        throw;
    }
    Linie.Preluata = true;
    return TRezultatLinie::Preluata;
}

std::vector<TRezultatFisierColectat> TAnalizaPreluare::Raport() const {
    std::vector<TRezultatFisierColectat> Rezultat;
    for (const std::string& Fisier : Colectate_) {
        const auto Geamana = Geamana_.find(Fisier);
        const std::string& Sursa = Geamana == Geamana_.end() ? Fisier : Geamana->second;
        TRezultatFisierColectat R{Fisier, false, true};
        for (const TLiniePreluare& Linie : Linii_) {
            if (Linie.Fisier != Sursa)
                continue;
            R.ADatLinii = true;
            R.TotulPreluat = R.TotulPreluat && (Linie.Preluata || DejaPreluata(Linie));
        }
        R.TotulPreluat = R.TotulPreluat && R.ADatLinii;
        Rezultat.push_back(std::move(R));
    }
    return Rezultat;
}

} // namespace kpv
