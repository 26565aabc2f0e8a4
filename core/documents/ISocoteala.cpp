/*
 * Computes the amount of a formula held as a tree of nodes: Cifra of an operator or a call first
 * asks its child nodes, then combines their results. No result is stored, so computing a root
 * again calls its document functions again. Operators are kept as text and examined only in Cifra,
 * so an unknown one does not fail when the node is built.
 */
#include "core/documents/ISocoteala.h"

#include "core/formula/TextFormula.h"

#include <stdexcept>

namespace kpv {

namespace {

std::string Operator(const std::string& Text) { return LitereMici(Taie(Text)); }

} // namespace

TSocotealaUniOp::TSocotealaUniOp(const std::string& Operator, PSocoteala Operand)
    : Operator_(kpv::Operator(Operator)), Operand_(std::move(Operand)) {}

Currency TSocotealaUniOp::Cifra() const {
    const Currency Valoare = Operand_->Cifra();
    if (Operator_ == "-" || Operator_ == "neg")
        return Bani::Neaga(Valoare);
    throw std::runtime_error("UDXBHandlerFrame.TSocotealaUniOp.Cifra: Nu cunosc operatorul \"" + Operator_ + "\"");
}

TSocotealaBiOp::TSocotealaBiOp(const std::string& Operator, PSocoteala Stanga, PSocoteala Dreapta)
    : Operator_(kpv::Operator(Operator)), Stanga_(std::move(Stanga)), Dreapta_(std::move(Dreapta)) {}

Currency TSocotealaBiOp::Cifra() const {
    // Both sides are computed before the operator is looked at, so an operand's error comes before
    // that of an unknown operator.
    const Currency A = Stanga_->Cifra();
    const Currency B = Dreapta_->Cifra();
    if (Operator_ == "+")
        return Bani::Aduna(A, B);
    if (Operator_ == "-")
        return Bani::Scade(A, B);
    if (Operator_ == "*")
        return Bani::Inmulteste(A, B);
    throw std::runtime_error("UDXBHandlerFrame.TSocotealaBiOp.Cifra: Nu cunosc operatorul \"" + Operator_ + "\"");
}

TApelFunctie::TApelFunctie(std::string Nume, std::vector<PSocoteala> Argumente, TProcFunctieDXB Procedura)
    : Nume_(std::move(Nume)), Argumente_(std::move(Argumente)), Procedura_(std::move(Procedura)) {}

Currency TApelFunctie::Cifra() const {
    std::vector<TValoareDXB> Valori;
    Valori.reserve(Argumente_.size());
    for (const PSocoteala& Argument : Argumente_) {
        // The node's kind picks the variant's type, so a text constant passes its text here.
        if (Argument->EsteNumeric())
            Valori.emplace_back(Argument->Cifra());
        else
            Valori.emplace_back(Argument->Text());
    }
    Currency Rezultat = 0;
    Procedura_(Valori, Rezultat);
    return Rezultat;
}

} // namespace kpv
