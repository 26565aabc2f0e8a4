#pragma once
// The calculation nodes of a DXB print variant: a cell formula compiled into constants,
// operators and document-function calls. Nodes are shared (a cell keeps its root) and
// immutable once built.
//
// Errors of Cifra: "UDXBHandlerFrame.TSocotealaUniOp.Cifra: Nu cunosc operatorul "<op>""
// and "UDXBHandlerFrame.TSocotealaBiOp.Cifra: Nu cunosc operatorul "<op>"" for an operator
// that has no meaning on amounts; the money errors of Currency.h; whatever a document
// function raises.
#include "core/cells/Currency.h"
#include "core/doclink/TProcFunctieDXB.h"

#include <memory>
#include <string>
#include <vector>

namespace kpv {

class ISocoteala {
public:
    virtual ~ISocoteala() = default;
    virtual bool EsteNumeric() const = 0;
    virtual Currency Cifra() const = 0;
    virtual std::string Text() const = 0;
};

using PSocoteala = std::shared_ptr<ISocoteala>;

class TSocotealaConstNum final : public ISocoteala {
public:
    explicit TSocotealaConstNum(Currency Valoare) : Valoare_(Valoare) {}
    bool EsteNumeric() const override { return true; }
    Currency Cifra() const override { return Valoare_; }
    std::string Text() const override { return {}; }

private:
    Currency Valoare_;
};

// A text counts as 0 in arithmetic.
class TSocotealaConstText final : public ISocoteala {
public:
    explicit TSocotealaConstText(std::string Text) : Text_(std::move(Text)) {}
    bool EsteNumeric() const override { return false; }
    Currency Cifra() const override { return 0; }
    std::string Text() const override { return Text_; }

private:
    std::string Text_;
};

// "-" and "neg" negate; any other operator fails when computed.
class TSocotealaUniOp final : public ISocoteala {
public:
    TSocotealaUniOp(const std::string& Operator, PSocoteala Operand);
    bool EsteNumeric() const override { return true; }
    Currency Cifra() const override;
    std::string Text() const override { return {}; }

private:
    std::string Operator_;
    PSocoteala Operand_;
};

// "+", "-" and "*" (ten-thousandths, rounded half to even); any other fails when computed.
class TSocotealaBiOp final : public ISocoteala {
public:
    TSocotealaBiOp(const std::string& Operator, PSocoteala Stanga, PSocoteala Dreapta);
    bool EsteNumeric() const override { return true; }
    Currency Cifra() const override;
    std::string Text() const override { return {}; }

private:
    std::string Operator_;
    PSocoteala Stanga_;
    PSocoteala Dreapta_;
};

// A document function called with its arguments in order: an amount for a numeric node,
// a text for the others; the result starts at 0.
class TApelFunctie final : public ISocoteala {
public:
    TApelFunctie(std::string Nume, std::vector<PSocoteala> Argumente, TProcFunctieDXB Procedura);
    bool EsteNumeric() const override { return true; }
    Currency Cifra() const override;
    std::string Text() const override { return {}; }
    const std::string& Nume() const { return Nume_; }

private:
    std::string Nume_;
    std::vector<PSocoteala> Argumente_;
    TProcFunctieDXB Procedura_;
};

} // namespace kpv
