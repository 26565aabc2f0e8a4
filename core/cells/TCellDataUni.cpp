/*
 * Wraps one operand cell and passes value reads, writes, marking and the read-only question on to
 * it, changing the sign of the amount when the operator is a minus. The sign is decided once at
 * construction, so reads and writes compare no text.
 */
#include "core/cells/TCellDataUni.h"

#include "core/cells/IListaReferinta.h"
#include "core/cells/MesajeCelule.h"

#include <stdexcept>

namespace kpv {

// Neaga_ is worked out from the member Operator_, as the parameter has been moved from by then;
// this relies on Operator_ being declared before Neaga_.
TCellDataUni::TCellDataUni(PCelulaDate Operand, std::string Operator)
    : Operand_(std::move(Operand)), Operator_(std::move(Operator)), Neaga_(Operator_ == "-") {}

bool TCellDataUni::EsteText() const { return false; }

std::string TCellDataUni::CaText() const { throw std::runtime_error(MesajeCelule::CalculText); }

bool TCellDataUni::CaBoolean() const { throw std::runtime_error(MesajeCelule::CalculBoolean); }

Currency TCellDataUni::Valoare() const {
    const Currency V = Operand_->Valoare();
    return Neaga_ ? Bani::Neaga(V) : V;
}

void TCellDataUni::SetValoare(Currency Valoare) {
    if (Operand_->EsteReadOnly())
        return;
    // The inverse of the read: with "-", writing 5 hands -5 to the operand, which a read negates
    // back to 5.
    Operand_->SetValoare(Neaga_ ? Bani::Neaga(Valoare) : Valoare);
}

bool TCellDataUni::EsteReadOnly() const { return Operand_->EsteReadOnly(); }

std::string TCellDataUni::TextReferinta() const { return MesajeCelule::ReferintaCalcul; }

bool TCellDataUni::EsteCelulaStocata() const { return false; }

void TCellDataUni::Marcheaza() { Operand_->Marcheaza(); }

bool TCellDataUni::EsteMarcata() const { return Operand_->EsteMarcata(); }

void TCellDataUni::ConstruiesteReferinte(IListaReferinta& Lista, int Adancime, int AdancimeMaxima) {
    if (Adancime >= AdancimeMaxima) {
        Lista.AdaugaPointerCelula(shared_from_this(), "");
        return;
    }
    Lista.AdaugaSemnGrafic(Operator_);
    Operand_->ConstruiesteReferinte(Lista, Adancime + 1, AdancimeMaxima);
}

std::string TCellDataUni::Descriere() const { return std::string(); }

} // namespace kpv
