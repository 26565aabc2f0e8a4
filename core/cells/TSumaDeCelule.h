#pragma once
// A flat sum of signed terms, the compiled form of every chain of "+" and "-".
// Its value starts at 0 and adds or subtracts each term's value in order
// (EDepasireBani on overflow). Read-only: writes are ignored. Made with std::make_shared
// like every cell: a term handed out by Termen keeps its sum alive.
#include "core/cells/ICelulaDate.h"
#include "core/cells/ISerieSuma.h"
#include "core/cells/TLinieSumaDeCelule.h"

#include <deque>

class TSumaDeCelule : public ICelulaDate, public ISerieSuma {
public:
    explicit TSumaDeCelule(std::string NumeFormula);

    const std::string& NumeFormula() const { return NumeFormula_; }

    int Numar() const override;
    std::shared_ptr<ICelulaSuma> Termen(int Index) const override;
    void Adauga(bool Plus, PCelulaDate Celula) override;

    bool EsteText() const override;
    std::string CaText() const override;
    bool CaBoolean() const override;
    Currency Valoare() const override;
    void SetValoare(Currency Valoare) override;
    bool EsteReadOnly() const override;
    std::string TextReferinta() const override;
    bool EsteCelulaStocata() const override;
    void Marcheaza() override;
    bool EsteMarcata() const override;
    void ConstruiesteReferinte(IListaReferinta& Lista, int Adancime, int AdancimeMaxima) override;
    // "Suma: <formula name>", trimmed.
    std::string Descriere() const override;

private:
    // Held side by side, not one allocation each: reading a large sum walks them in order.
    // A deque keeps their addresses, which Termen hands out, as terms are added.
    std::deque<TLinieSumaDeCelule> Termeni_;
    std::string NumeFormula_;
};
