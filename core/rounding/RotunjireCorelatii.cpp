#include "core/rounding/RotunjireCorelatii.h"

#include "core/bank/TBancaDeDate.h"
#include "core/cells/HelperRotunjiri.h"
#include "core/checks/TListaFormuleDeValidat.h"
#include "core/rounding/TListaEgalitatiDePastrat.h"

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

int PastreazaEgalitatile(TBancaDeDate& Banca, const TProgresRotunjire& Progres) {
    TListaEgalitatiDePastrat Toate;
    TListaEgalitatiDePastrat Stabilite;
    {
        const TListaFormuleDeValidat Formule;
        for (int I = 0; I < Formule.Count(); ++I) {
            Toate.Adauga(std::make_unique<TEgalitateDePastrat>(Formule.Item(I).Stanga, Banca));
            Toate.Adauga(std::make_unique<TEgalitateDePastrat>(Formule.Item(I).Dreapta, Banca));
        }
    }

    const TModRotunjireActiv Mod;
    Toate.RetineValorile();
    const std::string Numar = std::to_string(Toate.Numar());
    for (int K = 0; K < Toate.Numar(); ++K) {
        Progres.ArataCorelatie("Rotunjesc cu respectarea corelatiei " + std::to_string(K + 1) + "/" + Numar);
        TEgalitateDePastrat& Egalitate = Toate.Element(K);
        Egalitate.Pastreaza(Stabilite, Toate, Progres);
        Stabilite.Adauga(Egalitate);
    }

    int Nepastrate = 0;
    for (int K = 0; K < Toate.Numar(); ++K)
        if (Toate.Element(K).ValoareCurenta() != Toate.Element(K).Tinta())
            ++Nepastrate;
    return Nepastrate;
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

} // namespace

TRezultatRotunjire RotunjesteCuCorelatii(TBancaDeDate& Banca, const TProgresRotunjire& Progres) {
    TRezultatRotunjire Rezultat;
    Rezultat.TotaluriNepastrate = PastreazaEgalitatile(Banca, Progres);
    Rezultat.ValoriModificate = ScrieValorileRotunjite(Banca);
    return Rezultat;
}

} // namespace kpv
