/*
 * Evaluates, flattens and explains a formula of two operands. The constructor turns the operator
 * text into a kind once; reading and flattening choose by that kind, while the explanation and the
 * error messages use the kept text. No result is cached, so Valoare reads both operands again on
 * each call. Marks are not held here either: they are set on the operands and asked of them.
 */
#include "core/bank/TCellDataBi.h"

#include "core/bank/TSumaDeCelule.h"
#include "core/cells/IListaReferinta.h"
#include "core/cells/ISerieSuma.h"
#include "core/cells/MesajeCelule.h"

#include <stdexcept>

namespace kpv {

namespace {

// A "+" or "-" node comes back as a new series, a node with another operator as itself, and a cell
// that is no binary operation untouched. CaSerie calls this on its own operands, so a chain such
// as (a + b) - c collapses from the inside out.
PCelulaDate Aplatizat(const PCelulaDate& Operand) {
    if (auto Nod = std::dynamic_pointer_cast<IOperatieBinara>(Operand))
        return Nod->CaSerie();
    return Operand;
}

// Must tell a series from a single cell as AdaugaTermeni does, or the room reserved will not match
// the terms added.
int NumarTermeni(const PCelulaDate& Operand) {
    const auto* Serie = dynamic_cast<const ISerieSuma*>(Operand.get());
    return Serie ? Serie->Numar() : 1;
}

// Appends Operand as terms of Suma: a series term by term, any other cell as one term.
void AdaugaTermeni(TSumaDeCelule& Suma, const PCelulaDate& Operand, bool Plus) {
    if (auto Serie = std::dynamic_pointer_cast<ISerieSuma>(Operand)) {
        const int Numar = Serie->Numar();
        for (int I = 0; I < Numar; ++I) {
            const auto Termen = Serie->Termen(I);
            // Equal signs give plus, different signs minus. In a - (b - c) the series is added
            // with Plus false: b (true) becomes false and c (false) becomes true, giving a - b +
            // c.
            Suma.Adauga(Termen->Plus() == Plus, Termen->Celula());
        }
    } else {
        Suma.Adauga(Plus, Operand);
    }
}

} // namespace

// An unknown operator is accepted here and raises its error when the value is read, so a formula
// can be built and described before that. Both operands must be non-null, because reading, marking
// and explaining dereference them directly.
TCellDataBi::TCellDataBi(PCelulaDate Stanga, std::string NumeFormula, std::string Operator, PCelulaDate Dreapta)
    : Stanga_(std::move(Stanga)), Dreapta_(std::move(Dreapta)), NumeFormula_(std::move(NumeFormula)),
      Operator_(std::move(Operator)) {
    if (Operator_ == "+")
        Tip_ = TOperator::Plus;
    else if (Operator_ == "-")
        Tip_ = TOperator::Minus;
    else if (Operator_ == "*")
        Tip_ = TOperator::Inmultire;
    else if (Operator_ == "/")
        Tip_ = TOperator::Impartire;
    else if (Operator_ == "div" || Operator_ == "%")
        Tip_ = TOperator::Div;
    else if (Operator_ == "mod")
        Tip_ = TOperator::Mod;
    else
        Tip_ = TOperator::Necunoscut;
}

PCelulaDate TCellDataBi::CaSerie() {
    // A product or quotient cannot be written as signed terms, so the node stands as one term of
    // whatever sum contains it. shared_from_this needs the node to be owned by a shared_ptr
    // already.
    if (Tip_ != TOperator::Plus && Tip_ != TOperator::Minus)
        return shared_from_this();
    // Flattened before the room is reserved, so that the count is of final terms: (a + b) - c
    // reserves 2 + 1 = 3.
    const PCelulaDate Stanga = Aplatizat(Stanga_);
    const PCelulaDate Dreapta = Aplatizat(Dreapta_);
    auto Suma = std::make_shared<TSumaDeCelule>(NumeFormula_);
    Suma->Rezerva(NumarTermeni(Stanga) + NumarTermeni(Dreapta));
    AdaugaTermeni(*Suma, Stanga, true);
    // The operator's sign falls on the right operand alone; the left one always enters with plus.
    AdaugaTermeni(*Suma, Dreapta, Tip_ == TOperator::Plus);
    return Suma;
}

bool TCellDataBi::Operanzi(PCelulaDate& Stanga, PCelulaDate& Dreapta, std::string& Operator) const {
    Stanga = Stanga_;
    Dreapta = Dreapta_;
    Operator = Operator_;
    return true;
}

bool TCellDataBi::EsteText() const { return false; }

std::string TCellDataBi::CaText() const { throw std::runtime_error(MesajeCelule::CalculText); }

bool TCellDataBi::CaBoolean() const { throw std::runtime_error(MesajeCelule::CalculBoolean); }

Currency TCellDataBi::Valoare() const {
    // Tested before the operands are read, so an unknown operator is reported as such even when
    // reading an operand would fail too.
    if (Tip_ == TOperator::Necunoscut)
        throw std::runtime_error("Nu cunosc operatorul " + Operator_);
    // Separate statements fix the order: if both operands fail, the left one's error is the one
    // raised.
    const Currency A = Stanga_->Valoare();
    const Currency B = Dreapta_->Valoare();
    switch (Tip_) {
    case TOperator::Plus:
        return Bani::Aduna(A, B);
    case TOperator::Minus:
        return Bani::Scade(A, B);
    case TOperator::Inmultire:
        return Bani::Inmulteste(A, B);
    case TOperator::Impartire:
        return Bani::Imparte(A, B);
    case TOperator::Div:
        return Bani::Div(A, B);
    case TOperator::Mod:
        return Bani::Mod(A, B);
    case TOperator::Necunoscut:
        break;
    }
    throw std::runtime_error("Nu cunosc operatorul " + Operator_);
}

// Dropped without an error, so a caller that must know whether a write counts has to ask
// EsteReadOnly first.
void TCellDataBi::SetValoare(Currency) {}

bool TCellDataBi::EsteReadOnly() const { return true; }

std::string TCellDataBi::TextReferinta() const { return MesajeCelule::ReferintaCalcul; }

bool TCellDataBi::EsteCelulaStocata() const { return false; }

void TCellDataBi::Marcheaza() {
    Stanga_->Marcheaza();
    Dreapta_->Marcheaza();
}

// One marked operand is enough, and the right one is not asked once the left says yes.
bool TCellDataBi::EsteMarcata() const { return Stanga_->EsteMarcata() || Dreapta_->EsteMarcata(); }

// Each operand is first explained into a working list of its own, to learn whether it fits in one
// entry. If both do, they are joined as a single operation; otherwise the trial lists are dropped
// and the operands are explained again, straight into Lista, between brackets. Nested nodes repeat
// this at each level, and AdancimeMaxima bounds it.
void TCellDataBi::ConstruiesteReferinte(IListaReferinta& Lista, int Adancime, int AdancimeMaxima) {
    // At the limit the node is listed itself instead of its operands. With AdancimeMaxima 1 and a
    // call at depth 0, an operand that is also such a node is reached at depth 1 and stops here.
    if (Adancime >= AdancimeMaxima) {
        Lista.AdaugaPointerCelula(shared_from_this(), "");
        return;
    }
    auto ListaStanga = Lista.ListaDeLucru();
    auto ListaDreapta = Lista.ListaDeLucru();
    Stanga_->ConstruiesteReferinte(*ListaStanga, Adancime + 1, AdancimeMaxima);
    Dreapta_->ConstruiesteReferinte(*ListaDreapta, Adancime + 1, AdancimeMaxima);
    if (ListaStanga->Numar() == 1 && ListaDreapta->Numar() == 1) {
        Lista.AdaugaOperatieDin(*ListaStanga, *ListaDreapta, Operator_);
        return;
    }
    Lista.AdaugaSemnGrafic("(");
    Stanga_->ConstruiesteReferinte(Lista, Adancime + 1, AdancimeMaxima);
    Lista.AdaugaSemnGrafic(Operator_);
    Dreapta_->ConstruiesteReferinte(Lista, Adancime + 1, AdancimeMaxima);
    Lista.AdaugaSemnGrafic(")");
}

std::string TCellDataBi::Descriere() const { return NumeFormula_; }

} // namespace kpv
