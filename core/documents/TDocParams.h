#pragma once
// What the caller supplies for one evaluation of a DXB print variant: named texts that
// replace "%name%" placeholders (names trimmed and lower-cased, placeholders found without
// regard to case), the two display options and the resolver of document functions.
//
// Errors: SetParametru raises "Nu ai specificat numele parametrului" for an empty name.
#include "core/doclink/TProcFunctieDXB.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace kpv {

struct TParametriModAfisare {
    bool AfiseazaLiniiZero = true; // rows whose amounts are all zero are shown
    bool AfiseazaZero = true;      // zero amounts are written (else blank)
};

// Gives the procedure of a function name; false when the name is unknown.
using TProcCautaFunctieDXB = std::function<bool(const std::string& Nume, TProcFunctieDXB& Functie)>;

class TDocParams {
public:
    // Replaces an earlier value of the same name or appends. An empty value stays a value:
    // its placeholder is replaced by nothing.
    void SetParametru(const std::string& Nume, const std::string& Valoare);
    const std::vector<std::pair<std::string, std::string>>& Parametri() const { return Parametri_; }

    // Every "%name%" of Text replaced by its value, parameter by parameter in list order.
    std::string SubstituieParametri(std::string Text) const;

    TParametriModAfisare ModAfisare;
    TProcCautaFunctieDXB CautaFunctie; // none: every call is an unknown function, silently

private:
    std::vector<std::pair<std::string, std::string>> Parametri_;
};

// Every occurrence of Cautat (found without regard to case) replaced by Valoare, left to
// right; the search goes on after the inserted value, so a value holding the placeholder is
// inserted once.
std::string InlocuiesteToate(const std::string& Text, const std::string& Cautat, const std::string& Valoare);

} // namespace kpv
