#pragma once
// Runs the correlation checks against the current unit of a data bank and keeps, check by
// check, the outcome with both values. It shows nothing: the validation dialog draws its
// list from it, and the transmissions and the centre's import run it hidden, unit after
// unit, and read NumarErori.
//
// A check whose evaluation raises (an unknown column, a function that is not registered, a
// division by zero) counts as evaluated and failing: a statement with such a check is never
// called clean. Exceptions outside the std::exception family pass on to the caller.
// Main thread only.
#include "core/cells/Currency.h"
#include "core/checks/TListaFormuleDeValidat.h"

#include <exception>
#include <functional>
#include <string>
#include <vector>

namespace kpv {

class TBancaDeDate;

// The state of one check; the values are the list's icon numbers.
enum class TStareCorelatie : int {
    Respectata = 0, // the check holds
    Incalcata = 1,  // the check fails
    InEvaluare = 2, // being evaluated
    Asteapta = 3,   // not evaluated yet
    Eroare = 4,     // its evaluation raised
};

struct TRezultatCorelatie {
    TStareCorelatie Stare = TStareCorelatie::Asteapta;
    // The text the list shows: the check's name before it runs, then the ok or error
    // message with both values ("UPS: Bilant: Rd 40 col 1 = Rd 47 col 1: 1.234,50=1.200,00"),
    // or, after an exception, the previous text, ": <class> cu mesajul <message>".
    std::string Text;
    // Both sides' values, valid when the check was evaluated to a result.
    Currency Stanga = 0;
    Currency Dreapta = 0;
    bool AreValori = false;
    // The exception's message, when the evaluation raised.
    std::string MesajEroare;
};

class TValideazaFormule {
public:
    // Banca null: the process's current statement (BancaDeDate()), looked up at every
    // evaluation. Builds a new catalogue; every check starts waiting, under its name.
    explicit TValideazaFormule(TBancaDeDate* Banca = nullptr);

    TValideazaFormule(const TValideazaFormule&) = delete;
    TValideazaFormule& operator=(const TValideazaFormule&) = delete;

    const TListaFormuleDeValidat& Formule() const { return Formule_; }
    int NumarFormule() const { return Formule_.Count(); }
    // std::out_of_range outside 0..NumarFormule()-1.
    const TRezultatCorelatie& Rezultat(int Index) const;

    // Totals since construction, over every unit run; nothing resets them.
    int NumarErori() const { return NumarErori_; }
    int NumarVerificari() const { return NumarVerificari_; }

    // While set, the dialog's timer and its "Ok" do nothing. Hidden runs set it first.
    bool InLucru() const { return InLucru_; }
    void SetInLucru(bool Valoare) { InLucru_ = Valoare; }

    // "[ am identificat 0 corelatii cu eroare ]" before any evaluation, then
    // "[ Am verificat <n> corelatii, <ok> sunt ok, <erori> sunt cu eroare. ]".
    const std::string& Sumar() const { return Sumar_; }
    // Index + 1 of the last check evaluated (0 before any); the range is 0..NumarFormule().
    int PozitieProgres() const { return PozitieProgres_; }

    // Evaluates check Index against the bank's current unit now and records the outcome,
    // the counters, the summary and the progress. May be called any number of times, in any
    // order. std::out_of_range outside the list.
    void VerificaFormula(int Index);
    // Sets InLucru (left set) and evaluates every check in list order.
    void VerificaToate();
    // Evaluates, in list order, every check that has not been evaluated yet.
    void VerificaNeevaluate();
    // True when no check is waiting or being evaluated.
    bool ToateEvaluate() const;
    // Shows check Index as being evaluated.
    void MarcheazaInEvaluare(int Index);

    // Called with the index of every check whose outcome or state changed.
    std::function<void(int Index)> LaSchimbare;

private:
    TBancaDeDate& Banca() const;
    void Anunta(int Index);

    TBancaDeDate* Banca_;
    TListaFormuleDeValidat Formule_;
    std::vector<TRezultatCorelatie> Rezultate_;
    int NumarErori_ = 0;
    int NumarVerificari_ = 0;
    bool InLucru_ = false;
    std::string Sumar_;
    int PozitieProgres_ = 0;
};

// True when the values compare as the operator says ("=", "<", ">", "<=", ">=", "<>");
// any other operator text never holds. Exact, on the four-decimal values.
bool ComparaDupaOperator(Currency Stanga, const std::string& Operator, Currency Dreapta);

// The class name an error is reported under in the check list ("Exception" for the
// program's own errors, "EZeroDivide", "EInvalidOp", "EDivByZero", "EOverflow" for money
// arithmetic).
std::string NumeClasaEroare(const std::exception& Eroare);

} // namespace kpv
