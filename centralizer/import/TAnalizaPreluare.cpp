/*
 * Turns the statement files of an import into lines a user can tick, then files the chosen ones.
 * Analizeaza must run first: it rebuilds Linii_, Colectate_ and Geamana_ from the folder,
 * splitting each distinct file into one saved statement per valid unit. PreiaLinia then takes one
 * line by index, asks before filing bytes the unit already has, and marks the line as filed.
 * Raport reads the same three members to judge each collected file, so it belongs after the
 * filing.
 */
#include "centralizer/import/TAnalizaPreluare.h"

#include <QDir>
#include <QString>

#include <map>
#include <stdexcept>

#include "centralizer/register/DosarCentralizare.h"
#include "core/bank/SursaConfiguratoare.h"
#include "core/bank/TBancaDeDate.h"
#include "core/bank/TUnitate.h"
#include "core/checks/TValideazaFormule.h"
#include "core/bankfile/FisierBancaDeDate.h"
#include "core/filesystem/AppPaths.h"
#include "core/filesystem/FileSystem.h"
#include "core/filesystem/Md5Hash.h"
#include "core/interaction/DialogService.h"
#include "core/interaction/IAsteptatiPutin.h"

namespace kpv {

namespace {

// Where the line's file came from, as the lines and the questions say it.
std::string Sursa(const TLiniePreluare& Linie) {
    // An empty result means no sender; callers test for it to leave out their separator or
    // brackets.
    if (Linie.Expeditor.empty())
        return {};
    std::string Text = "de la " + Linie.Expeditor;
    if (Linie.Mesaj > 0)
        Text += ", mesajul " + std::to_string(Linie.Mesaj);
    return Text;
}

// Digest -> the file of the unit's folders that has it; a file that cannot be read matches
// nothing.
std::map<std::string, std::string> AmprenteUnitate(const TDosarUnitate& Dosar) {
    std::map<std::string, std::string> Amprente;
    for (const std::string& D : Dosar.Dosare)
        for (const std::string& Fisier : FindFilesByExt(D, {"kpv106"})) {
            try {
                // emplace keeps the first file found for a digest, so that is the one the question
                // names when several are identical.
                Amprente.emplace(MD5OfFile(Fisier), Fisier);
            } catch (const std::exception&) {
            }
        }
    return Amprente;
}

std::string DejaPreluat(const TLiniePreluare& Linie, const std::string& Baza, const std::string& Depus) {
    const std::string Unde =
        QDir(QString::fromStdString(Baza)).relativeFilePath(QString::fromStdString(Depus)).toStdString();
    std::string Text = "Fisierul " + Linie.Fisier;
    if (const std::string De = Sursa(Linie); !De.empty())
        Text += " (" + De + ")";
    return Text + "\r\nal unitatii " + Linie.CodFiscal + " - " + FaraCaractereDeControl(Linie.Denumire) +
           "\r\na fost deja preluat (" + Unde + ").\r\nMai efectuati o data preluarea?";
}

// Unsets the bank's current unit and unit to save on every way out.
class TUnitateActiva {
public:
    TUnitateActiva(TBancaDeDate& Banca, TUnitate* Unitate) : Banca_(Banca) {
        Banca_.SetUnitateDeSalvat(Unitate);
        Banca_.SetUnitateCurenta(Unitate);
    }
    // Runs on exceptions too, so a failed check or save does not leave the bank pointing at this
    // unit when the loop moves to the next one.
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
    // Names and error texts come from the received files, so control characters are removed here,
    // at the one place where lines are stored. The sender added below was already cleaned in
    // DinFisier.
    Linie.Text = FaraCaractereDeControl(Linie.Text);
    if (const std::string De = Sursa(Linie); !De.empty())
        Linie.Text += " - " + De;
    Linii_.push_back(std::move(Linie));
}

void TAnalizaPreluare::Analizeaza(const std::string& Dosar, const TSurseFisiere& Surse) {
    Linii_.clear();
    Colectate_.clear();
    Geamana_.clear();
    // Its length is cut from each found path, which gives the relative name used as the key in
    // Surse, Geamana_ and the lines.
    const std::string Prefix = JoinPath(Dosar, "");
    auto DinFisier = [&](const std::string& Relativ) {
        TLiniePreluare Linie;
        Linie.Fisier = Relativ;
        if (const auto It = Surse.find(Relativ); It != Surse.end()) {
            Linie.Expeditor = FaraCaractereDeControl(It->second.Expeditor);
            Linie.Mesaj = It->second.Mesaj;
        }
        return Linie;
    };
    // Builds a new line with Bifabila still false, so it can never be filed and keeps Raport from
    // calling its file wholly filed.
    auto Ilizibil = [&](const std::string& Relativ, const std::exception& Eroare) {
        TLiniePreluare Linie = DinFisier(Relativ);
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
        // The first file with a digest is kept and its source is the one shown. If a.kpv106 and
        // b.kpv106 are identical, b is deleted and Geamana_ maps b to a, so Raport can still
        // answer for b.
        const auto [It, Nou] = Vazute.emplace(Amprenta, Relativ);
        if (Nou) {
            DeCitit.push_back(Relativ);
        } else {
            Geamana_[Relativ] = It->second;
            DeleteFileForced(Cale);
        }
    }

    // One wait window for the whole batch: each unit's save inside it shows nothing.
    TAsteptatiPutinScope Fereastra("Analizez situatiile primite");
    // Counts across all files, so names do not collide: two units in the first file take 1000 and
    // 1001, and the next file starts at 1002. A unit that fails after taking its number leaves a
    // gap.
    int Contor = 1000;
    for (std::size_t F = 0; F < DeCitit.size(); ++F) {
        const std::string& Relativ = DeCitit[F];
        const std::string Numar = "fisierul " + std::to_string(F + 1) + "/" + std::to_string(DeCitit.size());
        Fereastra.Progres("Citesc " + Numar);
        try {
            TBancaDeDate Banca;
            Banca.IncarcaDinFisier(Prefix + Relativ);
            Banca.AplicaConfiguratoarele();
            for (TUnitate& Unitate : Banca.Unitati()) {
                if (Unitate.CodFiscal.empty())
                    continue;
                TLiniePreluare Linie = DinFisier(Relativ);
                Linie.CodFiscal = Unitate.CodFiscal;
                Linie.Denumire = Unitate.Denumire;
                // Stops an invalid code before the folder lookup; its line stays unticked and both
                // filing paths refuse it.
                if (!CodFiscalValid(Unitate.CodFiscal)) {
                    Linie.Text = Unitate.CodFiscal + " - " + Unitate.Denumire + " - cod fiscal invalid";
                    AdaugaLinie(std::move(Linie));
                    continue;
                }
                Fereastra.Progres("Verific " + Unitate.CodFiscal + " - " + FaraCaractereDeControl(Unitate.Denumire) +
                                  " (" + Numar + ")");
                try {
                    // A value the configurators leave out (a funding source the
                    // classification lacks) would be filed and consolidated without its data.
                    for (const IConfiguratorUnitate* Configurator : ConfiguratoareInregistrate())
                        if (const std::string Motiv = Configurator->ValoareNecunoscuta(Unitate); !Motiv.empty())
                            throw std::runtime_error(Motiv);
                    // Must cover both the check and the save, which work on the unit set here.
                    TUnitateActiva Activa(Banca, &Unitate);
                    const std::string Impartit = JoinPath(Dosar, std::to_string(Contor++));
                    TValideazaFormule Validare(&Banca);
                    Validare.VerificaToate();
                    const int Erori = Validare.NumarErori();
                    const std::string Inceput = Unitate.CodFiscal + " - " + Unitate.Denumire;
                    // Correlation errors do not block filing; they are only counted in the line
                    // and in Info.
                    if (Erori > 0) {
                        Linie.Text = Inceput + " - cu " + std::to_string(Erori) + " corelatii cu eroare!";
                        Linie.Info = "Cu " + std::to_string(Erori) + " erori identificate";
                    } else {
                        Linie.Text = Inceput + " - fara erori din corelatii";
                        Linie.Info = "Fara erori";
                    }
                    Banca.SalveazaInFisier(Impartit);
                    DeleteFileForced(Impartit + FisierBancaDeDate::SufixCopieDeLucru);
                    // Set only after the save has succeeded, so a tickable line has a file behind
                    // it.
                    Linie.FisierUnitate = Impartit;
                } catch (const std::exception& Eroare) {
                    Ilizibil(Relativ, Eroare);
                    continue;
                }
                Linie.Bifabila = true;
                // A diskette's units start ticked; a mailed unit does so only if it already has a
                // folder.
                Linie.BifataInitial = Linie.Expeditor.empty() || CautaDosarUnitate(Baza_, Linie.CodFiscal).Exista();
                AdaugaLinie(std::move(Linie));
            }
        } catch (const std::exception& Eroare) {
            Ilizibil(Relativ, Eroare);
        }
    }
}

// Compares contents, not names. An error while reading counts as not filed, so Raport errs towards
// reporting a file as unfinished.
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
    // at() throws on an index out of range; a negative one becomes a huge unsigned value and
    // throws as well.
    TLiniePreluare& Linie = Linii_.at(static_cast<std::size_t>(Index));
    if (!Linie.Bifabila)
        return TRezultatLinie::Sarita;

    const std::map<std::string, std::string> Amprente = AmprenteUnitate(CautaDosarUnitate(Baza_, Linie.CodFiscal));
    // The question is asked only when the digest matches, since && stops at the first false part.
    if (const auto Depus = Amprente.find(MD5OfFile(Linie.FisierUnitate));
        Depus != Amprente.end() && Mesaje.Ask(DejaPreluat(Linie, Baza_, Depus->second), TMessageKind::Warning,
                                              ButtonYes | ButtonNo | ButtonDefaultNo) != ResultYes)
        return TRezultatLinie::Sarita;

    DepunePreluarea(Baza_, {Linie.CodFiscal, Linie.Denumire, Linie.FisierUnitate, Linie.Info, Azi}, Oprire_);
    // Reached only if DepunePreluarea did not throw, so a failed line stays unfiled and can be
    // tried again.
    Linie.Preluata = true;
    return TRezultatLinie::Preluata;
}

std::vector<TRezultatFisierColectat> TAnalizaPreluare::Raport() const {
    std::vector<TRezultatFisierColectat> Rezultat;
    for (const std::string& Fisier : Colectate_) {
        const auto Geamana = Geamana_.find(Fisier);
        // A deleted repeat has no lines of its own and is judged by those of the file kept in its
        // place.
        const std::string& Sursa = Geamana == Geamana_.end() ? Fisier : Geamana->second;
        TRezultatFisierColectat R{Fisier, false, true};
        for (const TLiniePreluare& Linie : Linii_) {
            if (Linie.Fisier != Sursa)
                continue;
            R.ADatLinii = true;
            // Digests are compared only for lines not filed in this run, so a line skipped as
            // already filed still counts. With three lines, two filed and one unreadable, the
            // result is false.
            R.TotulPreluat = R.TotulPreluat && (Linie.Preluata || DejaPreluata(Linie));
        }
        // TotulPreluat starts true, so a file that gave no lines would otherwise pass as wholly
        // filed.
        R.TotulPreluat = R.TotulPreluat && R.ADatLinii;
        Rezultat.push_back(std::move(R));
    }
    return Rezultat;
}

} // namespace kpv
