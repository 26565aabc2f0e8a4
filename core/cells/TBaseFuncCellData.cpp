/*
 * Evaluates a built-in function call on demand: nothing is cached, so each read of the value reads
 * the argument cells again. The kind chosen at construction decides how many arguments are needed
 * and how they combine. Marking and explaining are passed on to all arguments.
 */
#include "core/cells/TBaseFuncCellData.h"

#include "core/cells/IListaReferinta.h"
#include "core/cells/MesajeCelule.h"

#include <stdexcept>

namespace kpv {

TBaseFuncCellData::TBaseFuncCellData(std::vector<PCelulaDate> Argumente, int Tip)
    : Argumente_(std::move(Argumente)), Tip_(Tip) {
    // This check lets the switches below treat their default branch as SoldPlusMinus.
    if (Tip_ < DacaPlus || Tip_ > SoldPlusMinus)
        throw std::invalid_argument("TBaseFuncCellData: tip de functie necunoscut " + std::to_string(Tip_));
}

std::string TBaseFuncCellData::NumeFunctie() const {
    switch (Tip_) {
    case DacaPlus:
        return "daca_plus";
    case SoldDebitor:
        return "sold_debitor";
    case SoldCreditor:
        return "sold_creditor";
    default:
        return "sold_plusminus";
    }
}

bool TBaseFuncCellData::EsteText() const { return false; }

std::string TBaseFuncCellData::CaText() const { throw std::runtime_error(MesajeCelule::FunctieText); }

bool TBaseFuncCellData::CaBoolean() const { throw std::runtime_error(MesajeCelule::FunctieBoolean); }

Currency TBaseFuncCellData::Valoare() const {
    // The argument count is tested on reading, not in the constructor, so a call that is too short
    // can exist and be explained until its value is asked for.
    const std::size_t Necesare = Tip_ == DacaPlus ? 1 : 2;
    if (Argumente_.size() < Necesare)
        throw std::runtime_error("Functia \"" + NumeFunctie() + "\" are nevoie de " + std::to_string(Necesare) +
                                 (Necesare == 1 ? " argument" : " argumente"));
    const Currency A = Argumente_[0]->Valoare();
    if (Tip_ == DacaPlus)
        return A > 0 ? A : 0;
    const Currency B = Argumente_[1]->Valoare();
    switch (Tip_) {
    case SoldDebitor: {
        // With a = 30000 and b = 50000 the difference is -20000 and the result 0; SoldCreditor
        // gives 20000 for the same pair. The subtraction comes first, so an overflow throws even
        // where the result would have been 0.
        const Currency Sold = Bani::Scade(A, B);
        return Sold >= 0 ? Sold : 0;
    }
    case SoldCreditor: {
        const Currency Sold = Bani::Scade(B, A);
        return Sold >= 0 ? Sold : 0;
    }
    default:
        return Bani::Scade(A, B);
    }
}

void TBaseFuncCellData::SetValoare(Currency) {}

bool TBaseFuncCellData::EsteReadOnly() const { return true; }

std::string TBaseFuncCellData::TextReferinta() const { return MesajeCelule::ReferintaCalcul; }

bool TBaseFuncCellData::EsteCelulaStocata() const { return false; }

void TBaseFuncCellData::Marcheaza() {
    for (const PCelulaDate& Argument : Argumente_)
        Argument->Marcheaza();
}

// The call keeps no mark of its own: it is marked as soon as one argument is. With no arguments,
// or only constants, it stays unmarked even after Marcheaza.
bool TBaseFuncCellData::EsteMarcata() const {
    for (const PCelulaDate& Argument : Argumente_)
        if (Argument->EsteMarcata())
            return true;
    return false;
}

void TBaseFuncCellData::ConstruiesteReferinte(IListaReferinta& Lista, int Adancime, int AdancimeMaxima) {
    // At the depth limit a call contributes nothing.
    if (Adancime >= AdancimeMaxima)
        return;
    Lista.AdaugaSemnGrafic("func");
    Lista.AdaugaSemnGrafic("(");
    for (std::size_t I = 0; I < Argumente_.size(); ++I) {
        if (I > 0)
            Lista.AdaugaSemnGrafic(",");
        // Arguments go one level deeper. With a limit of 1, a call at depth 0 prints its brackets
        // and commas, but a call nested in it adds nothing.
        Argumente_[I]->ConstruiesteReferinte(Lista, Adancime + 1, AdancimeMaxima);
    }
    Lista.AdaugaSemnGrafic(")");
}

std::string TBaseFuncCellData::Descriere() const { return "(func)"; }

} // namespace kpv
