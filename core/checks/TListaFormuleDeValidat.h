#pragma once
// The built-in catalogue of correlation checks (138 of them). Every construction builds the
// whole catalogue anew; nothing is shared between lists. Every reference in it names the
// unit ".", so the checks apply to whichever unit is current when they are evaluated.
// The checks are made from one table (Catalog in the .cpp): 124 checks, some written with
// an account pattern, two copied once per budget. Every final text and formula, as a user
// reads it, is listed in tests/data/checks/corelatii.txt.
#include <memory>
#include <string>
#include <vector>

#include "core/checks/TFormulaDeValidat.h"

namespace kpv {

class TListaFormuleDeValidat {
public:
    TListaFormuleDeValidat();

    TListaFormuleDeValidat(const TListaFormuleDeValidat&) = delete;
    TListaFormuleDeValidat& operator=(const TListaFormuleDeValidat&) = delete;

    int Count() const { return static_cast<int>(Formule_.size()); }

    // The list keeps ownership. Throws std::out_of_range outside 0..Count()-1.
    const TFormulaDeValidat& Item(int Index) const;

    // Appends an empty check and returns it (used while the catalogue is built).
    TFormulaDeValidat& Adauga();

private:
    void AdaugaVerificare(const std::string& Stanga, const std::string& Dreapta, const std::string& MesajOk,
                          const std::string& MesajEroare);
    void AdaugaVerificari();
    void DenumesteDupaMesaj();
    void ExpandeazaPeBugete();

    std::vector<std::unique_ptr<TFormulaDeValidat>> Formule_;
};

} // namespace kpv
