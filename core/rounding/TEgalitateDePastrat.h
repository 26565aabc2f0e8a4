#pragma once
// One side of one correlation check that the rounding pass tries to keep: the side's
// compiled formula, the stored values it reads, its exact value before rounding and its
// target (the exact value rounded to whole units).
// The cells point into the bank the formula was compiled against: free the equality
// before that bank. Main thread only.
#include "core/cells/Currency.h"
#include "core/cells/ICelulaDate.h"
#include "core/rounding/CeluleRotunjibile.h"
#include "core/rounding/TProgresRotunjire.h"

#include <string>
#include <vector>

namespace kpv {

class TBancaDeDate;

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

} // namespace kpv
