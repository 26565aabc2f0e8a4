#pragma once
// What a configurator command hands to a table screen with the table's layout: the name
// by which the screen finds its DXB print variants (empty for a plain link) and the
// document functions DXB formulas may call. The screen owns the link and appends its own
// functions to Functii(). Main thread only.
// A new link offers one function, "data_reff": its first argument, as text, is compiled
// against the current statement's bank (BancaDeDate) tolerantly, with that text as the
// cell name, and the cell's value is the result. Compilation and evaluation errors reach
// the caller; a call without arguments raises
// "Functia \"data_reff\" are nevoie de 1 argument".
#include "core/doclink/TListaFunctiiDisponibile.h"

#include <string>
#include <vector>

namespace kpv {

class TDXBLink {
public:
    TDXBLink();
    virtual ~TDXBLink();
    TDXBLink(const TDXBLink&) = delete;
    TDXBLink& operator=(const TDXBLink&) = delete;

    static constexpr const char* AjutorDataReff =
        "Acces direct la motorul de date din interiorul programului de dare de seama; Parametrul trebuie sa fie "
        "o expresie utilizabila intern in KPV.";

    const std::string& Nume() const { return Nume_; }
    TListaFunctiiDisponibile& Functii() { return Functii_; }
    const TListaFunctiiDisponibile& Functii() const { return Functii_; }

    // Returns the link itself: the title is not kept and the name does not change.
    TDXBLink& CuTitlu(const std::string& Titlu);

    void FunctiaDataReff(const std::vector<TValoareDXB>& Argumente, Currency& Rezultat) const;

protected:
    std::string Nume_;

private:
    TListaFunctiiDisponibile Functii_;
};

} // namespace kpv
