/*
 * Evaluates correlation checks by compiling both formula texts of a check against the bank,
 * comparing the two values and storing the outcome. Formule_ and Rezultate_ run in parallel: one
 * index names a check and its result. VerificaFormula does the evaluation, while VerificaToate and
 * VerificaNeevaluate only choose the indexes. LaSchimbare is called last, so a listener sees the
 * result, counters, summary and progress already in step.
 */
#include "core/checks/TValideazaFormule.h"

#include "core/bank/TBancaDeDate.h"
#include "core/cells/EroareAritmetica.h"
#include "core/containers/IndexLista.h"
#include "core/cells/TextBani.h"

#include <new>
#include <stdexcept>

namespace kpv {

namespace {

constexpr const char* NumeCelula = "Validare bilant";

// A null cell counts as 0, so such a side is compared as zero instead of raising.
Currency ValoareaFormulei(TBancaDeDate& Banca, const std::string& Text) {
    const PCelulaDate Celula = Banca.CompileazaExpresie(Text, NumeCelula, true);
    return Celula ? Celula->Valoare() : 0;
}

} // namespace

bool ComparaDupaOperator(Currency Stanga, const std::string& Operator, Currency Dreapta) {
    if (Operator == "=")
        return Stanga == Dreapta;
    if (Operator == "<")
        return Stanga < Dreapta;
    if (Operator == ">")
        return Stanga > Dreapta;
    if (Operator == "<=")
        return Stanga <= Dreapta;
    if (Operator == ">=")
        return Stanga >= Dreapta;
    if (Operator == "<>")
        return Stanga != Dreapta;
    // An unknown operator therefore ends the check as Incalcata, with both values shown, not as
    // Eroare.
    return false;
}

std::string NumeClasaEroare(const std::exception& Eroare) {
    // The first matching cast decides the name, and a cast also matches derived classes.
    if (dynamic_cast<const EImpartireLaZero*>(&Eroare))
        return "EZeroDivide";
    if (dynamic_cast<const EOperatieInvalida*>(&Eroare))
        return "EInvalidOp";
    if (dynamic_cast<const EImpartireIntregLaZero*>(&Eroare))
        return "EDivByZero";
    if (dynamic_cast<const EDepasireBani*>(&Eroare))
        return "EOverflow";
    if (dynamic_cast<const std::bad_alloc*>(&Eroare))
        return "EOutOfMemory";
    return "Exception";
}

TValideazaFormule::TValideazaFormule(TBancaDeDate* Banca)
    : Banca_(Banca), Sumar_("[ am identificat 0 corelatii cu eroare ]") {
    // Sized once and not resized later, so references to results stay valid while listeners run.
    Rezultate_.resize(static_cast<std::size_t>(Formule_.Count()));
    for (int I = 0; I < Formule_.Count(); ++I)
        Rezultate_[static_cast<std::size_t>(I)].Text = Formule_.Item(I).Nume;
}

const TRezultatCorelatie& TValideazaFormule::Rezultat(int Index) const {
    VerificaIndexLista(Index, NumarFormule());
    return Rezultate_[static_cast<std::size_t>(Index)];
}

TBancaDeDate& TValideazaFormule::Banca() const { return Banca_ ? *Banca_ : BancaDeDate(); }

void TValideazaFormule::Anunta(int Index) {
    if (LaSchimbare)
        LaSchimbare(Index);
}

void TValideazaFormule::MarcheazaInEvaluare(int Index) {
    // A negative Index turns into a huge size_t, so at() throws for it too.
    Rezultate_.at(static_cast<std::size_t>(Index)).Stare = TStareCorelatie::InEvaluare;
    Anunta(Index);
}

void TValideazaFormule::VerificaFormula(int Index) {
    // Item checks the index before the unchecked access below; being outside the try, its
    // out_of_range reaches the caller and nothing is counted.
    const TFormulaDeValidat& Formula = Formule_.Item(Index);
    TRezultatCorelatie& Rezultat = Rezultate_[static_cast<std::size_t>(Index)];

    try {
        // Obtained inside the try, so a std::exception raised here is recorded as this check's
        // error.
        TBancaDeDate& Banca = this->Banca();
        const Currency Stanga = ValoareaFormulei(Banca, Formula.Stanga);
        const Currency Dreapta = ValoareaFormulei(Banca, Formula.Dreapta);
        const bool Tine = ComparaDupaOperator(Stanga, Formula.Operator, Dreapta);
        Rezultat.Text = (Tine ? Formula.MesajOk : Formula.MesajEroare) + ": " + Bani::Text(Stanga) + Formula.Operator +
                        Bani::Text(Dreapta);
        Rezultat.Stare = Tine ? TStareCorelatie::Respectata : TStareCorelatie::Incalcata;
        Rezultat.Stanga = Stanga;
        Rezultat.Dreapta = Dreapta;
        Rezultat.AreValori = true;
        Rezultat.MesajEroare.clear();
    } catch (const std::exception& Eroare) {
        // A check that cannot be evaluated is not a check that holds: it counts as failing.
        Rezultat.Text += ": " + NumeClasaEroare(Eroare) + " cu mesajul " + Eroare.what();
        Rezultat.Stare = TStareCorelatie::Eroare;
        // Clears what an earlier successful evaluation may have left, so old values do not sit
        // beside AreValori false.
        Rezultat.Stanga = 0;
        Rezultat.Dreapta = 0;
        Rezultat.AreValori = false;
        Rezultat.MesajEroare = Eroare.what();
    }

    // Counts evaluations, not distinct checks: 138 checks run on two units give 276, and with 3
    // failures the summary reports 273 ok.
    ++NumarVerificari_;
    if (Rezultat.Stare != TStareCorelatie::Respectata)
        ++NumarErori_;
    Sumar_ = "[ Am verificat " + std::to_string(NumarVerificari_) + " corelatii, " +
             std::to_string(NumarVerificari_ - NumarErori_) + " sunt ok, " + std::to_string(NumarErori_) +
             " sunt cu eroare. ]";
    // Follows the last index evaluated, so it can move backwards when checks are run out of order.
    PozitieProgres_ = Index + 1;
    Anunta(Index);
}

void TValideazaFormule::VerificaToate() {
    // Set before the loop so that listeners called during the run already see it.
    InLucru_ = true;
    for (int I = 0; I < NumarFormule(); ++I)
        VerificaFormula(I);
}

bool TValideazaFormule::ToateEvaluate() const {
    for (const TRezultatCorelatie& Rezultat : Rezultate_)
        if (Rezultat.Stare == TStareCorelatie::Asteapta || Rezultat.Stare == TStareCorelatie::InEvaluare)
            return false;
    return true;
}

void TValideazaFormule::VerificaNeevaluate() {
    for (int I = 0; I < NumarFormule(); ++I) {
        // Read afresh on each turn, so a check that a listener has evaluated meanwhile is skipped.
        // InEvaluare is included because MarcheazaInEvaluare only sets the state and evaluates
        // nothing.
        const TStareCorelatie Stare = Rezultate_[static_cast<std::size_t>(I)].Stare;
        if (Stare == TStareCorelatie::Asteapta || Stare == TStareCorelatie::InEvaluare)
            VerificaFormula(I);
    }
}

} // namespace kpv
