#pragma once
// The cells a wildcard reference matched: its value is the sum of the members. With
// fewer than two members it behaves like its only member for writes; otherwise it is
// read-only.
#include "core/cells/ICelulaDate.h"
#include "core/cells/IListaCelule.h"

#include <vector>

namespace kpv {

class TListaCeluleDateBazaImp : public ICelulaDate, public IListaCelule {
public:
    TListaCeluleDateBazaImp() = default;

    int Numar() const override;
    PCelulaDate Celula(int Index) const override;
    void Adauga(PCelulaDate Celula) override;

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
    std::string Descriere() const override;

private:
    std::vector<PCelulaDate> Membri_;
};

} // namespace kpv
