/*
 * Brings one check side to its rounded target by a greedy search over the stored values it reads.
 * The constructor fixes the target from the exact value and gathers those values; Pastreaza then
 * tries flips on the shared cells themselves, rereads the formulas, undoes each trial and keeps
 * the cheapest accepted one. Trials are judged against the last recorded values, so these must be
 * recorded with the rounding mode on before Pastreaza starts.
 */
#include "core/rounding/TEgalitateDePastrat.h"

#include "core/bank/TBancaDeDate.h"
#include "core/cells/HelperRotunjiri.h"
#include "core/rounding/TListaEgalitatiDePastrat.h"

#include <algorithm>
#include <set>

namespace kpv {

namespace {

// Only flips that cost less than one unit are ever made.
constexpr Currency CostMaximInversare = Bani::Scala;

} // namespace

TEgalitateDePastrat::TEgalitateDePastrat(const std::string& Formula, TBancaDeDate& Banca) : Formula_(Formula) {
    Celula_ = Banca.CompileazaExpresie(Formula, Formula, true);
    ValoareExacta_ = ValoareCurenta();
    Tinta_ = RotunjesteLaUnitati(ValoareExacta_, false);
    UltimaValoare_ = ValoareExacta_;

    TListaRotunjibile Gasite;
    ColecteazaRotunjibile(Celula_, BugetColectare, Gasite);
    // Repeated cells are recognised by identity, not by address; the first one met stays, which
    // keeps the order found.
    std::set<std::string> Vazute;
    for (auto& Celula : Gasite)
        if (Vazute.insert(Celula->IdCelula()).second)
            Rotunjibile_.push_back(std::move(Celula));
    // The set yields its identities sorted, as the binary search in ContineCelula requires.
    IdCelule_.assign(Vazute.begin(), Vazute.end());
}

bool TEgalitateDePastrat::ContineCelula(const std::string& IdCelula) const {
    return std::binary_search(IdCelule_.begin(), IdCelule_.end(), IdCelula);
}

Currency TEgalitateDePastrat::ValoareCurenta() const { return Celula_ ? Celula_->Valoare() : 0; }

// Expects the cell to be flipped on trial already: ValoareCurenta is then the value after the flip
// and UltimaValoare the one before it.
bool TEgalitateDePastrat::InversareAcceptabila(const ICelulaRotunjiri& Celula,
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

void TEgalitateDePastrat::Pastreaza(const TListaEgalitatiDePastrat& Stabilite, TListaEgalitatiDePastrat& Toate,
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
            // A kept flip is not taken back here, so each round uses up one cell and the rounds
            // cannot outnumber the cells.
            if (Celula.GetInversat())
                continue;
            if (I % 100 == 0)
                Progres.ArataRunda("Runda " + std::to_string(Runda) + "." + std::to_string(I + 1) + Maxim);
            // A flip that costs no less than the best one found cannot win: the formulas
            // are not evaluated for it.
            const Currency Cost = Celula.CostInversare();
            // Being strict, this keeps the earlier of two equal costs: with 0.6, 0.4 and 0.4
            // units, all acceptable, the second cell wins.
            if (Cost >= CostMinim)
                continue;

            // For example, three values of 1.4 add up to 4.2, target 4, but round to 3; flipping
            // one to 2 gives 4.
            const Currency Inainte = ValoareCurenta();
            Celula.SetInversat(true);
            bool Acceptabila = false;
            try {
                const Currency Dupa = ValoareCurenta();
                Acceptabila =
                    MaiAproapeDeTinta(Tinta_, Inainte, Dupa) && InversareAcceptabila(Celula, Stabilite, Toate);
            } catch (...) {
                // The flag belongs to a cell other sides read too, so a failed trial must not
                // leave it set.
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
        // The next round's trials compare with these values, so they must include this flip.
        Toate.RetineValorile();
        AmInversat = true;
    }
}

} // namespace kpv
