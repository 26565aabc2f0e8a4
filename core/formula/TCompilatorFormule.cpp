/*
 * Builds cells from an expression tree by recursion on the node kind. Chains of "+" and "-" leave
 * that recursion for CompileazaSuma, which collects their terms from right to left and adds them
 * to one sum from left to right. A data reference inside a sum is first offered to Pozitie and
 * becomes a cell through Referinta only if that declines; elsewhere it goes straight to Referinta.
 * The name is held by shared pointer, so a sum shares the string instead of copying it.
 */
#include "core/formula/TCompilatorFormule.h"

#include "core/bank/TCellDataBi.h"
#include "core/bank/TSumaDeCelule.h"
#include "core/cells/TCellDataConst.h"
#include "core/cells/TCellDataConstText.h"
#include "core/cells/TCellDataUni.h"
#include "core/formula/EFormula.h"
#include "core/formula/TExpresieApelFunc.h"
#include "core/formula/TExpresieBiOp.h"
#include "core/formula/TExpresieConstanta.h"
#include "core/formula/TExpresieConstantaText.h"
#include "core/formula/TExpresieDataRef.h"
#include "core/formula/TExpresieUniOp.h"
#include "core/formula/TManagerFuncHook.h"
#include "core/formula/TParserExp.h"

#include <charconv>
#include <cstdint>
#include <utility>
#include <vector>

namespace kpv {

namespace {

// from_chars reports errors by value and may stop early, so the end pointer is checked as well:
// "12a" stops at 'a' and is refused. Overflow sets Eroare, and a leading space or "+" is not
// accepted.
std::int64_t NumarIntreg(const std::string& Text) {
    std::int64_t N = 0;
    const char* Sfarsit = Text.data() + Text.size();
    const auto [Unde, Eroare] = std::from_chars(Text.data(), Sfarsit, N);
    if (Text.empty() || Eroare != std::errc() || Unde != Sfarsit)
        throw EFormula("'" + Text + "' is not a valid integer value");
    return N;
}

} // namespace

TCompilatorFormule::TCompilatorFormule(const TBancaDeDate& Banca, std::string Nume, bool Tolerant,
                                       const TManagerFuncHook& Functii)
    : TCompilatorFormule(Banca, std::make_shared<const std::string>(std::move(Nume)), Tolerant, Functii) {}

// Nume must not be null, since binary nodes dereference it. Functii is kept by reference and must
// outlive the compiler.
TCompilatorFormule::TCompilatorFormule(const TBancaDeDate& Banca, std::shared_ptr<const std::string> Nume,
                                       bool Tolerant, const TManagerFuncHook& Functii)
    : Referinte_(Banca, Tolerant), Nume_(std::move(Nume)), Functii_(Functii) {}

PCelulaDate TCompilatorFormule::Compileaza(const TExpresie& Nod) const {
    // The casts below are unchecked and rely on Tip() naming the node's real class. A value
    // outside the enumeration falls through to the final throw.
    switch (Nod.Tip()) {
    case TTipExpresie::Constanta:
        return TCellDataConst::Create(NumarIntreg(static_cast<const TExpresieConstanta&>(Nod).Text()));
    case TTipExpresie::ConstantaText:
        return std::make_shared<TCellDataConstText>(static_cast<const TExpresieConstantaText&>(Nod).Text());
    case TTipExpresie::UniOp: {
        const auto& Uni = static_cast<const TExpresieUniOp&>(Nod);
        return std::make_shared<TCellDataUni>(Compileaza(Uni.Operand()), Uni.Operator());
    }
    case TTipExpresie::BiOp: {
        const auto& Bi = static_cast<const TExpresieBiOp&>(Nod);
        if (TExpresieBiOp::EsteAditiv(Bi))
            return CompileazaSuma(Bi);
        // Separate statements fix the order; as arguments of one call, the two sides could be
        // compiled in either order.
        PCelulaDate Dreapta = Compileaza(Bi.Dreapta());
        PCelulaDate Stanga = Compileaza(Bi.Stanga());
        return std::make_shared<TCellDataBi>(std::move(Stanga), *Nume_, Bi.Operator(), std::move(Dreapta));
    }
    case TTipExpresie::DataRef:
        return Referinta(static_cast<const TExpresieDataRef&>(Nod));
    case TTipExpresie::ApelFunc: {
        const auto& Apel = static_cast<const TExpresieApelFunc&>(Nod);
        std::vector<PCelulaDate> Argumente;
        Argumente.reserve(Apel.Argumente().size());
        // Unlike binary operands, arguments are compiled left to right, so the first failing one
        // raises its error.
        for (const auto& Argument : Apel.Argumente())
            Argumente.push_back(Compileaza(*Argument));
        return Functii_.CreeazaCelula(Apel.Nume(), Argumente);
    }
    }
    throw EFormula("Nod de expresie necunoscut");
}

// Builds in one pass the flat sum that TCellDataBi::CaSerie would give node by node,
// without copying the terms of every partial sum (which grows quadratically with the
// length of the chain). Operands are compiled right before left, as for any binary node.
PCelulaDate TCompilatorFormule::CompileazaSuma(const TExpresieBiOp& Nod) const {
    // A term is a cell, or a position when Linie is set.
    struct TTermen {
        bool Plus;
        PCelulaDate Celula;
        // Decides the kind of term when the sum is filled, so a Pozitie that returns true must set
        // it; otherwise the term would be added with a null cell.
        TLinieDate* Linie = nullptr;
        int Coloana = 0;
    };
    std::vector<TTermen> Termeni; // right to left
    TExpresieBiOp::ParcurgeLantul(Nod, [&](const TExpresie& Operand, bool Plus) {
        TTermen Termen{Plus, nullptr};
        // Short-circuit order matters: the cast is reached only for a data reference, and a cell
        // is compiled only when no position was given.
        if (Operand.Tip() != TTipExpresie::DataRef ||
            !Pozitie(static_cast<const TExpresieDataRef&>(Operand), Termen.Linie, Termen.Coloana))
            Termen.Celula = Compileaza(Operand);
        Termeni.push_back(std::move(Termen));
        return true;
    });
    auto Suma = std::make_shared<TSumaDeCelule>(Nume_);
    Suma->Rezerva(static_cast<int>(Termeni.size()));
    // The reverse walk restores text order: for a - b + c the list holds +c, -b, +a, and the sum
    // receives +a, -b, +c.
    for (auto Termen = Termeni.rbegin(); Termen != Termeni.rend(); ++Termen) {
        if (Termen->Linie)
            Suma->AdaugaPozitie(Termen->Plus, *Termen->Linie, Termen->Coloana);
        else
            Suma->Adauga(Termen->Plus, std::move(Termen->Celula));
    }
    return Suma;
}

PCelulaDate TCompilatorFormule::Referinta(const TExpresieDataRef& Nod) const {
    return Referinte_.Rezolva(Nod.Referinta());
}

// Declines without touching the outputs, so in this class each reference in a sum gets its cell,
// and raises its errors, through Referinta.
bool TCompilatorFormule::Pozitie(const TExpresieDataRef&, TLinieDate*&, int&) const { return false; }

PCelulaDate TCompilatorFormule::CompileazaText(const TBancaDeDate& Banca, const std::string& Text,
                                               std::shared_ptr<const std::string> Nume, bool Tolerant) {
    // The tree lives only for this call, and a parse error leaves before any compiler is built.
    const std::unique_ptr<TExpresie> Arbore = TParserExp::Analizeaza(Text);
    return TCompilatorFormule(Banca, std::move(Nume), Tolerant, ManagerFuncHook()).Compileaza(*Arbore);
}

} // namespace kpv
