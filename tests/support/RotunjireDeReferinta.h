#pragma once
// A plain rounding run, the reference the network run (core/rounding) must match value
// for value: each side is a TEgalitateDePastrat that reads its cell again for every
// candidate flip, and after every flip every side is read again. Slow on a full unit; only
// the tests use it.
#include "core/bank/TBancaDeDate.h"
#include "core/cells/Currency.h"
#include "core/cells/HelperRotunjiri.h"
#include "core/cells/ICelulaDate.h"
#include "core/containers/IndexLista.h"
#include "core/rounding/CeluleRotunjibile.h"
#include "core/rounding/RotunjireCorelatii.h"
#include "core/rounding/TProgresRotunjire.h"

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace kpv {

namespace referinta {

class TListaEgalitatiDePastrat;

class TEgalitateDePastrat {
public:
    // Compiles Formula on Banca (tolerant; the text names the cell), reads its exact value,
    // so the rounding mode must be off, and collects its stored cells, clearing their flip
    // flags; a cell met twice is kept once. Formula errors propagate.
    TEgalitateDePastrat(const std::string& Formula, TBancaDeDate& Banca);

    TEgalitateDePastrat(const TEgalitateDePastrat&) = delete;
    TEgalitateDePastrat& operator=(const TEgalitateDePastrat&) = delete;

    const std::string& Formula() const { return Formula_; }
    // Null when the text compiled to no cell.
    const PCelulaDate& Celula() const { return Celula_; }
    // Without repetition, in the order found.
    const TListaRotunjibile& Rotunjibile() const { return Rotunjibile_; }
    // The identities of the stored cells, sorted.
    const std::vector<std::string>& IdCelule() const { return IdCelule_; }
    bool ContineCelula(const std::string& IdCelula) const;

    Currency ValoareExacta() const { return ValoareExacta_; }
    Currency Tinta() const { return Tinta_; }
    Currency UltimaValoare() const { return UltimaValoare_; }
    // Records the current value as the last one.
    void RetineValoarea() { UltimaValoare_ = ValoareCurenta(); }

    // The cell's value now (rounded by the flip flags while the rounding mode is on); 0
    // without a cell.
    Currency ValoareCurenta() const;

    // With the rounding mode on, flips stored values of this side, one per round and the
    // cheapest acceptable one each time (the earlier on equal cost), until the side reaches
    // its target or no flip is acceptable. A flip is acceptable when it costs less than one
    // unit, brings this side strictly closer to its target, leaves every settled equality
    // that reads the cell at its last value and brings every other unsettled one that reads
    // it strictly closer to its own target. After each flip every equality of Toate records
    // its value. Progress goes to Progres.Runda.
    void Pastreaza(const TListaEgalitatiDePastrat& Stabilite, TListaEgalitatiDePastrat& Toate,
                   const TProgresRotunjire& Progres);

private:
    bool InversareAcceptabila(const ICelulaRotunjiri& Celula, const TListaEgalitatiDePastrat& Stabilite,
                              const TListaEgalitatiDePastrat& Toate) const;

    std::string Formula_;
    PCelulaDate Celula_;
    TListaRotunjibile Rotunjibile_;
    std::vector<std::string> IdCelule_;
    Currency ValoareExacta_ = 0;
    Currency Tinta_ = 0;
    Currency UltimaValoare_ = 0;
};

class TListaEgalitatiDePastrat {
public:
    TListaEgalitatiDePastrat() = default;
    TListaEgalitatiDePastrat(const TListaEgalitatiDePastrat&) = delete;
    TListaEgalitatiDePastrat& operator=(const TListaEgalitatiDePastrat&) = delete;

    // Takes the equality and returns it.
    TEgalitateDePastrat& Adauga(std::unique_ptr<TEgalitateDePastrat> Egalitate);
    // Points to an equality someone else owns; it must outlive the list.
    void Adauga(TEgalitateDePastrat& Egalitate);

    int Numar() const { return static_cast<int>(Elemente_.size()); }
    // std::out_of_range outside the list.
    TEgalitateDePastrat& Element(int Index) const;
    bool Contine(const TEgalitateDePastrat* Egalitate) const { return Membri_.count(Egalitate) != 0; }

    // The equalities of the list that read the stored cell of this identity, in list order.
    const std::vector<TEgalitateDePastrat*>& CuCelula(const std::string& IdCelula) const;

    // Every equality records its current value.
    void RetineValorile();

private:
    void Indexeaza(TEgalitateDePastrat& Egalitate);

    std::vector<TEgalitateDePastrat*> Elemente_;
    std::vector<std::unique_ptr<TEgalitateDePastrat>> Detinute_;
    std::unordered_set<const TEgalitateDePastrat*> Membri_;
    std::unordered_map<std::string, std::vector<TEgalitateDePastrat*>> DupaCelula_;
};

// Only flips that cost less than one unit are ever made.
inline constexpr Currency CostMaximInversare = Bani::Scala;

inline TEgalitateDePastrat::TEgalitateDePastrat(const std::string& Formula, TBancaDeDate& Banca) : Formula_(Formula) {
    Celula_ = Banca.CompileazaExpresie(Formula, Formula, true);
    ValoareExacta_ = ValoareCurenta();
    Tinta_ = RotunjesteLaUnitati(ValoareExacta_, false);
    UltimaValoare_ = ValoareExacta_;

    TListaRotunjibile Gasite;
    ColecteazaRotunjibile(Celula_, BugetColectare, Gasite);
    std::set<std::string> Vazute;
    for (auto& Celula : Gasite)
        if (Vazute.insert(Celula->IdCelula()).second)
            Rotunjibile_.push_back(std::move(Celula));
    IdCelule_.assign(Vazute.begin(), Vazute.end());
}

inline bool TEgalitateDePastrat::ContineCelula(const std::string& IdCelula) const {
    return std::binary_search(IdCelule_.begin(), IdCelule_.end(), IdCelula);
}

inline Currency TEgalitateDePastrat::ValoareCurenta() const { return Celula_ ? Celula_->Valoare() : 0; }

inline bool TEgalitateDePastrat::InversareAcceptabila(const ICelulaRotunjiri& Celula,
                                                      const TListaEgalitatiDePastrat& Stabilite,
                                                      const TListaEgalitatiDePastrat& Toate) const {
    for (const TEgalitateDePastrat* Alta : Toate.CuCelula(Celula.IdCelula())) {
        if (Stabilite.Contine(Alta)) {
            if (Alta->ValoareCurenta() != Alta->UltimaValoare())
                return false;
        } else if (!MaiAproapeDeTinta(Alta->Tinta(), Alta->UltimaValoare(), Alta->ValoareCurenta())) {
            return false;
        }
    }
    return true;
}

inline void TEgalitateDePastrat::Pastreaza(const TListaEgalitatiDePastrat& Stabilite, TListaEgalitatiDePastrat& Toate,
                                           const TProgresRotunjire& Progres) {
    if (!Celula_ || ValoareCurenta() == Tinta_)
        return;
    const std::string Maxim = " din max. " + std::to_string(Rotunjibile_.size()) + " runde";

    bool AmInversat = true;
    for (int Runda = 1; AmInversat && ValoareCurenta() != Tinta_; ++Runda) {
        AmInversat = false;
        Progres.ArataRunda("Runda " + std::to_string(Runda) + Maxim);

        int CeaMaiBuna = -1;
        Currency CostMinim = CostMaximInversare;
        for (std::size_t I = 0; I < Rotunjibile_.size(); ++I) {
            ICelulaRotunjiri& Celula = *Rotunjibile_[I];
            if (Celula.GetInversat())
                continue;
            if (I % 100 == 0)
                Progres.ArataRunda("Runda " + std::to_string(Runda) + "." + std::to_string(I + 1) + Maxim);
            // A flip that costs no less than the best one found cannot win: the formulas
            // are not evaluated for it.
            const Currency Cost = Celula.CostInversare();
            if (Cost >= CostMinim)
                continue;

            const Currency Inainte = ValoareCurenta();
            Celula.SetInversat(true);
            bool Acceptabila = false;
            try {
                const Currency Dupa = ValoareCurenta();
                Acceptabila =
                    MaiAproapeDeTinta(Tinta_, Inainte, Dupa) && InversareAcceptabila(Celula, Stabilite, Toate);
            } catch (...) {
                Celula.SetInversat(false);
                throw;
            }
            Celula.SetInversat(false);
            if (Acceptabila) {
                CeaMaiBuna = static_cast<int>(I);
                CostMinim = Cost;
            }
        }
        if (CeaMaiBuna < 0)
            break;

        Rotunjibile_[static_cast<std::size_t>(CeaMaiBuna)]->SetInversat(true);
        Toate.RetineValorile();
        AmInversat = true;
    }
}

inline TEgalitateDePastrat& TListaEgalitatiDePastrat::Adauga(std::unique_ptr<TEgalitateDePastrat> Egalitate) {
    TEgalitateDePastrat& Adaugata = *Egalitate;
    Detinute_.push_back(std::move(Egalitate));
    Indexeaza(Adaugata);
    return Adaugata;
}

inline void TListaEgalitatiDePastrat::Adauga(TEgalitateDePastrat& Egalitate) { Indexeaza(Egalitate); }

inline void TListaEgalitatiDePastrat::Indexeaza(TEgalitateDePastrat& Egalitate) {
    Elemente_.push_back(&Egalitate);
    Membri_.insert(&Egalitate);
    for (const std::string& Id : Egalitate.IdCelule())
        DupaCelula_[Id].push_back(&Egalitate);
}

inline TEgalitateDePastrat& TListaEgalitatiDePastrat::Element(int Index) const {
    VerificaIndexLista(Index, Numar());
    return *Elemente_[static_cast<std::size_t>(Index)];
}

inline const std::vector<TEgalitateDePastrat*>& TListaEgalitatiDePastrat::CuCelula(const std::string& IdCelula) const {
    static const std::vector<TEgalitateDePastrat*> Niciuna;
    const auto Gasit = DupaCelula_.find(IdCelula);
    return Gasit == DupaCelula_.end() ? Niciuna : Gasit->second;
}

inline void TListaEgalitatiDePastrat::RetineValorile() {
    for (TEgalitateDePastrat* Egalitate : Elemente_)
        Egalitate->RetineValoarea();
}

// Keeps the sides Formule as the network run does (PastreazaLaturile); returns the sides
// left off their target.
inline int PastreazaLaturile(TBancaDeDate& Banca, const std::vector<std::string>& Formule,
                             const TProgresRotunjire& Progres = {}) {
    TListaEgalitatiDePastrat Toate;
    TListaEgalitatiDePastrat Stabilite;
    for (const std::string& Formula : Formule)
        Toate.Adauga(std::make_unique<TEgalitateDePastrat>(Formula, Banca));

    struct TMod {
        TMod() { ModRotunjire() = true; }
        ~TMod() { ModRotunjire() = false; }
    } const Mod;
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

// RotunjesteCuCorelatii with the reference run.
inline TRezultatRotunjire RotunjesteCuCorelatii(TBancaDeDate& Banca, const TProgresRotunjire& Progres = {}) {
    TRezultatRotunjire Rezultat;
    Rezultat.TotaluriNepastrate = referinta::PastreazaLaturile(Banca, kpv::LaturileVerificarilor(), Progres);
    Rezultat.ValoriModificate = ScrieValorileRotunjite(Banca);
    return Rezultat;
}

} // namespace referinta

} // namespace kpv
