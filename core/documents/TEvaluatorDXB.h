#pragma once
// Evaluates a DXB print variant against the statement: reads the document, prepares each
// cell's formula (column formulas "!1".."!4", "%cod%" and "%codlinie%"), compiles it into
// calculation nodes whose function calls go through the caller's resolver, computes every
// cell once and decides which rows show. The widget that prints it (TDXBHandlerFrame)
// asks it for every text.
//
// Formula errors never stop an evaluation: they are recorded as problems (at most 50
// lines, then a closing note) and the cell shows its text (compile failure) or -1234
// (evaluation failure). Reading errors of the file pass to the caller, and a row with
// fewer cells than there are columns fails with "List index out of bounds (<c>)".
// Main thread only; values do not follow later changes of the statement.
#include "core/documents/ISocoteala.h"
#include "core/documents/TDocParams.h"
#include "core/documents/TDocumentFormatDXB.h"

#include <memory>
#include <string>
#include <vector>

namespace kpv {

class TEvaluatorDXB {
public:
    // The value of a cell whose computation failed.
    static constexpr Currency ValoareEroare = -1234 * Bani::Scala;
    static constexpr int MaxProbleme = 50;

    // Prepares the formulas of a document already read and evaluates; once per evaluator,
    // which takes the document.
    void Evalueaza(const TDocParams& Parametri, std::unique_ptr<TDocumentFormatDXB> Document);

    const TDocumentFormatDXB& Document() const { return *Document_; }
    // The rows shown, in document order.
    const std::vector<const TLinieDXB*>& LiniiAfisate() const { return LiniiAfisate_; }
    // True while every computed value is a whole number of units.
    bool UnitatiIntregi() const { return UnitatiIntregi_; }

    // The text of a shown row's cell: a computed value as "1.234,50" ("1.234" while every
    // value is whole; blank for zero unless zeros are written), else the cell's text.
    std::string TextCelula(const TLinieDXB& Linie, int Coloana) const;

    // The problems memo, line by line.
    const std::vector<std::string>& Probleme() const { return Probleme_; }
    // True when any problem line holds more than blanks.
    bool AreProbleme() const;
    // Appends while fewer than 50 lines are held (with Unic only when no equal line is);
    // at 50 the closing note follows and later problems are dropped.
    void AdaugaProblema(const std::string& Text, bool Unic = false);

    // The calculation of one formula. Errors: "'<text>' is not a valid integer value"
    // (EConvertError) for "true", "false" or a constant beyond the Integer range; the
    // data-reference and unknown-node messages; the parser's.
    PSocoteala ConstruiesteSocoteala(const std::string& Formula);

private:
    void PregatesteFormulele();
    void Calculeaza();
    PSocoteala Converteste(const class TExpresie& Expresie);
    TProcFunctieDXB Procedura(const std::string& Nume);
    void AdaugaEroare(const std::exception& Eroare, const char* Moment, const std::string& Formula, int Linie,
                      int Coloana);

    std::unique_ptr<TDocumentFormatDXB> Document_ = std::make_unique<TDocumentFormatDXB>();
    TProcCautaFunctieDXB CautaFunctie_;
    TParametriModAfisare ModAfisare_;
    bool UnitatiIntregi_ = true;
    std::vector<const TLinieDXB*> LiniiAfisate_;
    std::vector<std::string> Probleme_;
};

// The class name an error is reported under in the problems memo.
std::string NumeClasaEroareDXB(const std::exception& Eroare);

} // namespace kpv
