#include "core/rounding/RotunjireCorelatii.h"

#include "core/bank/TBancaDeDate.h"
#include "core/cells/HelperRotunjiri.h"
#include "core/checks/TListaFormuleDeValidat.h"
#include "core/rounding/TReteaRotunjire.h"

#include <vector>

namespace kpv {

namespace {

// Keeps the rounding mode on for one scope, also when the scope is left by an exception.
class TModRotunjireActiv {
public:
    TModRotunjireActiv() { ModRotunjire() = true; }
    ~TModRotunjireActiv() { ModRotunjire() = false; }
    TModRotunjireActiv(const TModRotunjireActiv&) = delete;
    TModRotunjireActiv& operator=(const TModRotunjireActiv&) = delete;
};

// Only flips that cost less than one unit are ever made.
constexpr Currency CostMaximInversare = Bani::Scala;

// The check sides to keep, with the network of what they read.
class TPastrare {
public:
    TPastrare(TBancaDeDate& Banca, const std::vector<std::string>& Formule, const TProgresRotunjire& Progres)
        : Progres_(Progres) {
        for (const std::string& Formula : Formule) {
            PCelulaDate Celula = Banca.CompileazaExpresie(Formula, Formula, true);
            const Currency Exacta = Celula ? Celula->Valoare() : 0;
            Tinte_.push_back(RotunjesteLaUnitati(Exacta, false));
            Retea_.AdaugaLatura(std::move(Celula));
        }
        Stabilite_.assign(Tinte_.size(), false);
    }

    // With the rounding mode on: keeps every side in turn; the sides left off their target.
    int Ruleaza() {
        Retea_.Pregateste();
        const std::string Numar = std::to_string(Tinte_.size());
        for (std::size_t K = 0; K < Tinte_.size(); ++K) {
            Progres_.ArataCorelatie("Rotunjesc cu respectarea corelatiei " + std::to_string(K + 1) + "/" + Numar);
            Pastreaza(static_cast<int>(K));
            Stabilite_[K] = true;
        }
        int Nepastrate = 0;
        for (std::size_t K = 0; K < Tinte_.size(); ++K)
            if (Retea_.Valoare(static_cast<int>(K)) != Tinte_[K])
                ++Nepastrate;
        return Nepastrate;
    }

    const TReteaRotunjire& Retea() const { return Retea_; }

private:
    Currency Tinta(int Latura) const { return Tinte_[static_cast<std::size_t>(Latura)]; }

    // Flips stored values of the side, one per round and the cheapest acceptable one each
    // time (the earlier on equal cost), until it reaches its target or no flip is acceptable.
    void Pastreaza(int Latura) {
        if (!Retea_.AreCelula(Latura) || Retea_.Valoare(Latura) == Tinta(Latura))
            return;
        const std::vector<int>& Celule = Retea_.Rotunjibile(Latura);
        const std::string Maxim = " din max. " + std::to_string(Celule.size()) + " runde";
        bool AmInversat = true;
        for (int Runda = 1; AmInversat && Retea_.Valoare(Latura) != Tinta(Latura); ++Runda) {
            AmInversat = false;
            Progres_.ArataRunda("Runda " + std::to_string(Runda) + Maxim);
            int CeaMaiBuna = -1;
            Currency CostMinim = CostMaximInversare;
            for (std::size_t I = 0; I < Celule.size(); ++I) {
                const int Frunza = Celule[I];
                if (Retea_.Inversata(Frunza))
                    continue;
                if (I % 100 == 0)
                    Progres_.ArataRunda("Runda " + std::to_string(Runda) + "." + std::to_string(I + 1) + Maxim);
                // A flip that costs no less than the best one found cannot win.
                const Currency Cost = Retea_.CostInversare(Frunza);
                if (Cost >= CostMinim)
                    continue;
                const Currency Inainte = Retea_.Valoare(Latura);
                const Currency Dupa = Retea_.ValoareCuInversare(Latura, Frunza);
                if (MaiAproapeDeTinta(Tinta(Latura), Inainte, Dupa) && InversareAcceptabila(Frunza)) {
                    CeaMaiBuna = static_cast<int>(I);
                    CostMinim = Cost;
                }
            }
            if (CeaMaiBuna < 0)
                break;
            Retea_.Inverseaza(Celule[static_cast<std::size_t>(CeaMaiBuna)]);
            AmInversat = true;
        }
    }

    // Every settled side that reads the value keeps its value; every other one that reads
    // it (the side being kept too) gets strictly closer to its target.
    bool InversareAcceptabila(int Frunza) {
        for (const int Alta : Retea_.LaturiCuFrunza(Frunza)) {
            const Currency Acum = Retea_.Valoare(Alta);
            const Currency Dupa = Retea_.ValoareCuInversare(Alta, Frunza);
            if (Stabilite_[static_cast<std::size_t>(Alta)] ? Dupa != Acum : !MaiAproapeDeTinta(Tinta(Alta), Acum, Dupa))
                return false;
        }
        return true;
    }

    const TProgresRotunjire& Progres_;
    TReteaRotunjire Retea_;
    std::vector<Currency> Tinte_;
    std::vector<bool> Stabilite_;
};

} // namespace

std::vector<std::string> LaturileVerificarilor() {
    const TListaFormuleDeValidat Formule;
    std::vector<std::string> Laturi;
    for (int I = 0; I < Formule.Count(); ++I) {
        Laturi.push_back(Formule.Item(I).Stanga);
        Laturi.push_back(Formule.Item(I).Dreapta);
    }
    return Laturi;
}

int ScrieValorileRotunjite(TBancaDeDate& Banca) {
    TUnitate* Unitate = Banca.UnitateCurenta();
    if (!Unitate)
        return 0;
    int Modificate = 0;
    try {
        for (TTabelDate& Tabel : Unitate->Tabele())
            for (TLinieDate& Linie : Tabel.Linii())
                for (int I = 0; I < Linie.NumarSloturi(); ++I) {
                    const Currency Rotunjita = RotunjesteLaUnitati(Linie.Valoare(I), Linie.Inversat(I));
                    if (Rotunjita != Linie.Valoare(I)) {
                        Linie.SetValoareDirect(I, Rotunjita);
                        ++Modificate;
                    }
                }
    } catch (...) {
        if (Modificate > 0)
            Banca.SetModificat(true);
        throw;
    }
    if (Modificate > 0)
        Banca.SetModificat(true);
    return Modificate;
}

TPastrareLaturi PastreazaLaturile(TBancaDeDate& Banca, const std::vector<std::string>& Formule,
                                  const TProgresRotunjire& Progres) {
    TPastrare Pastrare(Banca, Formule, Progres);
    const TModRotunjireActiv Mod;
    TPastrareLaturi Rezultat;
    Rezultat.Nepastrate = Pastrare.Ruleaza();
    Rezultat.Retea = Pastrare.Retea().Statistica();
    return Rezultat;
}

TRezultatRotunjire RotunjesteCuCorelatii(TBancaDeDate& Banca, const TProgresRotunjire& Progres) {
    TRezultatRotunjire Rezultat;
    Rezultat.TotaluriNepastrate = PastreazaLaturile(Banca, LaturileVerificarilor(), Progres).Nepastrate;
    Rezultat.ValoriModificate = ScrieValorileRotunjite(Banca);
    return Rezultat;
}

} // namespace kpv
