/*
 * Adds the statement files of several units into one consolidated unit and saves the result with a
 * parameter file that points to it. FisiereDeCentralizat picks one file per unit from the
 * register; ConstruiesteCentralizarea loads them one after another, extends the centre's
 * activities where needed and adds table by table; SalveazaCentralizarea writes the outcome. The
 * tables must match in lines and columns, and a mismatch ends the whole run with an exception.
 */
#include "centralizer/consolidate/TCentralizare.h"

#include <QFileInfo>
#include <QString>

#include "centralizer/consolidate/TListaConturiAPB.h"
#include "centralizer/register/TInfoPreluari.h"
#include "config/budget/FormuleBuget.h"
#include "core/bank/TBancaDeDate.h"
#include "core/bank/TUnitate.h"
#include "core/filesystem/AppPaths.h"
#include "core/filesystem/TDosarDeschis.h"
#include "core/params/TFisierParametri.h"

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>

namespace kpv {

const char* const NumeFisierCentralizat = "centralizat.kpv106";
const char* const NumeParametriCentralizat = "centralizat.pi";

namespace {

bool ExistaFisierul(const std::string& Cale) { return QFileInfo(QString::fromStdString(Cale)).isFile(); }

std::string Majuscule(const std::string& Text) { return QString::fromStdString(Text).toUpper().toStdString(); }

[[noreturn]] void Nepotrivire(const std::string& Text) { throw std::runtime_error(Text); }

// The source unit's funding activities the consolidated unit lacks join it; true when any
// did, so its tables must be made.
bool AdaugaActivitatile(const TUnitate& Sursa, TUnitate& Centru) {
    TConfiguratieGUID& Ale = Centru.Configuratii().GasesteSauCreeaza(NumeConfigurareCF);
    std::set<std::string> Avute;
    for (const std::string& V : Ale.Valori)
        Avute.insert(Majuscule(V));
    bool Adaugat = false;
    for (int I = 0; I < Sursa.Configuratii().Count(); ++I) {
        const TConfiguratieGUID& Config = Sursa.Configuratii().Configuratie(I);
        if (Config.Nume != NumeConfigurareCF)
            continue;
        // Compared in upper case but stored as the source spells it; inserting into Avute at once
        // also keeps a value repeated within the source from being added twice.
        for (const std::string& V : Config.Valori)
            if (Avute.insert(Majuscule(V)).second) {
                Ale.Valori.push_back(V);
                Adaugat = true;
            }
    }
    return Adaugat;
}

// Adds T into C by position, not by looking codes up, so both need the same lines and columns in
// the same order.
void AdunaTabelul(const TTabelDate& T, TTabelDate& C) {
    const std::string& Id = T.Id();
    if (T.Linii().Count() != C.Linii().Count())
        Nepotrivire("Tabelele cu codul " + Id +
                    " la centru si per unitate nu sunt compatibile dpdv al numarului de lnii");
    if (T.NumarColoane() != C.NumarColoane())
        Nepotrivire("Tabelele cu codul " + Id +
                    " la centru si per unitate nu sunt compatibile dpdv al numarului de coloane");
    // Everything is checked before the first value moves.
    for (int I = 0; I < T.Linii().Count(); ++I)
        if (T.Linii().Linie(I).Cod() != C.Linii().Linie(I).Cod())
            Nepotrivire("Liniile nu sunt compatibile centru/unitate (diferenta de cod)");
    for (int J = 0; J < T.NumarColoane(); ++J)
        if (T.Coloana(J) != C.Coloana(J))
            Nepotrivire("Coloanele nu sunt compatibile centru/unitate (diferenta de cod)");
    for (int I = 0; I < T.Linii().Count(); ++I) {
        const TLinieDate& De = T.Linii().Linie(I);
        TLinieDate& In = C.Linii().Linie(I);
        // A line may hold fewer slots than the table has columns: with 12 columns and lines of 12
        // and 10 slots, only the first 10 are added.
        const int Coloane = std::min({T.NumarColoane(), De.NumarSloturi(), In.NumarSloturi()});
        for (int J = 0; J < Coloane; ++J)
            if (const Currency V = De.Valoare(J); V != 0)
                In.SetValoareDirect(J, Bani::Aduna(In.Valoare(J), V));
    }
}

void CompenseazaBalantele(TUnitate& Centru) {
    for (TTabelDate& Tabel : Centru.Tabele()) {
        // The id is matched by substring in any letter case, and the two pairs compensated below
        // need columns 0 to 3.
        if (!QString::fromStdString(Tabel.Id()).toLower().contains(QStringLiteral("balanta")) ||
            Tabel.NumarColoane() < 4)
            continue;
        const TListaConturiAPB Conturi;
        for (TLinieDate& Linie : Tabel.Linii()) {
            if (Linie.NumarSloturi() < 4)
                continue;
            Conturi.Compenseaza(Linie, 0, 1);
            Conturi.Compenseaza(Linie, 2, 3);
        }
    }
}

} // namespace

std::vector<TFisierDeCentralizat> FisiereDeCentralizat(const TInfoPreluari& Registru) {
    std::vector<TFisierDeCentralizat> Fisiere;
    for (int U = 0; U < Registru.Unitati().Count(); ++U) {
        const TInfoUnitate& Unitate = Registru.Unitati().Item(U);
        const TListaInfoPreluareUnitate& Preluari = Unitate.Preluari();
        // Goes from the last entry back: with three entries whose third file is gone, the second
        // is used. A unit with no file left is omitted.
        for (int P = Preluari.Count() - 1; P >= 0; --P)
            if (ExistaFisierul(Preluari.Item(P).FisierSituatie())) {
                Fisiere.push_back({Preluari.Item(P).FisierSituatie(), Unitate.CodFiscal(), Unitate.Denumire()});
                break;
            }
    }
    return Fisiere;
}

std::unique_ptr<TBancaDeDate> ConstruiesteCentralizarea(const std::vector<TFisierDeCentralizat>& Fisiere,
                                                        const TProgresCentralizare& Progres) {
    auto Centralizare = std::make_unique<TBancaDeDate>();
    auto Nou = std::make_unique<TUnitate>(Centralizare.get());
    Nou->SetCod("000");
    Nou->Denumire = "Situatie Centralizatoare";
    Nou->CodFiscal = "1234";
    TUnitate& Centru = Centralizare->Unitati().Adauga(std::move(Nou));
    Centralizare->AplicaConfiguratoarele();
    Centru.Configuratii().GasesteSauCreeaza(NumeConfigurareCF);

    // Fiscal code -> the file it was added from.
    std::map<std::string, std::string> Adunate;
    for (std::size_t K = 0; K < Fisiere.size(); ++K) {
        // Called before the file is read, counting from 1, and also for a file that turns out to
        // hold no unit.
        if (Progres)
            Progres(static_cast<int>(K) + 1);
        const TFisierDeCentralizat& Fisier = Fisiere[K];
        try {
            TBancaDeDate& Banca = ReseteazaBancaDeDate();
            Banca.IncarcaDinFisier(Fisier.Cale);
            Banca.AplicaConfiguratoarele();
            if (Banca.Unitati().Count() == 0)
                continue;
            // Only the file's first unit is added; further ones are ignored.
            TUnitate& Sursa = *Banca.Unitati().begin();
            // The code comes from the loaded file, not from the register. emplace leaves an
            // existing entry alone, so on a repeat Deja still names the earlier file. Units
            // without a code are not checked for repeats.
            if (!Sursa.CodFiscal.empty())
                if (const auto [Deja, Nou] = Adunate.emplace(Sursa.CodFiscal, Fisier.Cale); !Nou)
                    Nepotrivire("Unitatea cu codul fiscal " + Sursa.CodFiscal + " este deja adunata din fisierul " +
                                Deja->second);
            Banca.SetUnitateCurenta(&Sursa);
            // Has to come before the loop over the tables: an activity new to the centre brings
            // tables that Cauta would otherwise not find, which ends in the exception below.
            if (AdaugaActivitatile(Sursa, Centru))
                Centralizare->AplicaConfiguratoarele();
            for (const TTabelDate& T : Sursa.Tabele()) {
                TTabelDate* C = Centru.Tabele().Cauta(T.Id());
                if (!C)
                    Nepotrivire("De ce nu gasesc tabelul " + T.Id() + " pe centralizator?");
                AdunaTabelul(T, *C);
            }
        } catch (const std::exception& Eroare) {
            // One failing file stops the whole consolidation. The code and name are the
            // register's, since the failure may come before the file's own are read.
            throw std::runtime_error(std::string(Eroare.what()) + "\nFisierul: " + Fisier.Cale +
                                     "\nUnitatea: " + Fisier.CodFiscal + " - " + Fisier.Denumire);
        }
    }
    // Done once on the finished sums; inside the loop it would work on partial totals.
    CompenseazaBalantele(Centru);
    return Centralizare;
}

std::string SalveazaCentralizarea(TBancaDeDate& Centralizare, const std::string& Baza) {
    // The folder is made and checked (no link below the data folder) before anything is
    // written in it; the path goes into "centralizat.pi" cleaned.
    const std::string Dosar = DeschideDosar(Baza, TDosarDeschis::TCreare::Da).Cale();
    const std::string Situatie = JoinPath(Dosar, NumeFisierCentralizat);
    const std::string Parametri = JoinPath(Dosar, NumeParametriCentralizat);
    // The statement is saved first, so if that throws, this call writes no parameter file pointing
    // to it.
    Centralizare.SalveazaInFisier(Situatie);
    TFisierParametri PI;
    PI.SeteazaValoare("fisier", Situatie);
    PI.Salveaza(Parametri);
    return Parametri;
}

} // namespace kpv
