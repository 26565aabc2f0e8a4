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

std::int64_t NumarIntreg(const std::string& Text)
{
    std::int64_t n = 0;
    const char* sfarsit = Text.data() + Text.size();
    const auto [unde, eroare] = std::from_chars(Text.data(), sfarsit, n);
    if (Text.empty() || eroare != std::errc() || unde != sfarsit)
        throw EFormula("'" + Text + "' is not a valid integer value");
    return n;
}

} // namespace

TCompilatorFormule::TCompilatorFormule(const TBancaDeDate& Banca, std::string Nume, bool Tolerant,
                                       const TManagerFuncHook& Functii)
    : TCompilatorFormule(Banca, std::make_shared<const std::string>(std::move(Nume)), Tolerant, Functii)
{
}

TCompilatorFormule::TCompilatorFormule(const TBancaDeDate& Banca, std::shared_ptr<const std::string> Nume,
                                       bool Tolerant, const TManagerFuncHook& Functii)
    : Referinte_(Banca, Tolerant), Nume_(std::move(Nume)), Functii_(Functii)
{
}

PCelulaDate TCompilatorFormule::Compileaza(const TExpresie& Nod) const
{
    switch (Nod.Tip()) {
    case TTipExpresie::Constanta:
        return TCellDataConst::Create(NumarIntreg(static_cast<const TExpresieConstanta&>(Nod).Text()));
    case TTipExpresie::ConstantaText:
        return std::make_shared<TCellDataConstText>(static_cast<const TExpresieConstantaText&>(Nod).Text());
    case TTipExpresie::UniOp: {
        const auto& uni = static_cast<const TExpresieUniOp&>(Nod);
        return std::make_shared<TCellDataUni>(Compileaza(uni.Operand()), uni.Operator());
    }
    case TTipExpresie::BiOp: {
        const auto& bi = static_cast<const TExpresieBiOp&>(Nod);
        if (TExpresieBiOp::EsteAditiv(bi))
            return CompileazaSuma(bi);
        PCelulaDate dreapta = Compileaza(bi.Dreapta());
        PCelulaDate stanga = Compileaza(bi.Stanga());
        return std::make_shared<TCellDataBi>(std::move(stanga), *Nume_, bi.Operator(), std::move(dreapta));
    }
    case TTipExpresie::DataRef:
        return Referinta(static_cast<const TExpresieDataRef&>(Nod));
    case TTipExpresie::ApelFunc: {
        const auto& apel = static_cast<const TExpresieApelFunc&>(Nod);
        std::vector<PCelulaDate> argumente;
        argumente.reserve(apel.Argumente().size());
        for (const auto& argument : apel.Argumente())
            argumente.push_back(Compileaza(*argument));
        return Functii_.CreeazaCelula(apel.Nume(), argumente);
    }
    }
    throw EFormula("Nod de expresie necunoscut");
}

// Builds in one pass the flat sum that TCellDataBi::CaSerie would give node by node,
// without copying the terms of every partial sum (which grows quadratically with the
// length of the chain). Operands are compiled right before left, as for any binary node.
PCelulaDate TCompilatorFormule::CompileazaSuma(const TExpresieBiOp& Nod) const
{
    // A term is a cell, or a position when Linie is set.
    struct TTermen {
        bool Plus;
        PCelulaDate Celula;
        TLinieDate* Linie = nullptr;
        int Coloana = 0;
    };
    std::vector<TTermen> termeni; // right to left
    TExpresieBiOp::ParcurgeLantul(Nod, [&](const TExpresie& Operand, bool Plus) {
        TTermen termen{Plus, nullptr};
        if (Operand.Tip() != TTipExpresie::DataRef ||
            !Pozitie(static_cast<const TExpresieDataRef&>(Operand), termen.Linie, termen.Coloana))
            termen.Celula = Compileaza(Operand);
        termeni.push_back(std::move(termen));
        return true;
    });
    auto suma = std::make_shared<TSumaDeCelule>(Nume_);
    suma->Rezerva(static_cast<int>(termeni.size()));
    for (auto termen = termeni.rbegin(); termen != termeni.rend(); ++termen) {
        if (termen->Linie)
            suma->AdaugaPozitie(termen->Plus, *termen->Linie, termen->Coloana);
        else
            suma->Adauga(termen->Plus, std::move(termen->Celula));
    }
    return suma;
}

PCelulaDate TCompilatorFormule::Referinta(const TExpresieDataRef& Nod) const
{
    return Referinte_.Rezolva(Nod.Referinta());
}

bool TCompilatorFormule::Pozitie(const TExpresieDataRef&, TLinieDate*&, int&) const
{
    return false;
}

PCelulaDate TCompilatorFormule::CompileazaText(const TBancaDeDate& Banca, const std::string& Text,
                                               std::shared_ptr<const std::string> Nume, bool Tolerant)
{
    const std::unique_ptr<TExpresie> arbore = TParserExp::Analizeaza(Text);
    return TCompilatorFormule(Banca, std::move(Nume), Tolerant, ManagerFuncHook()).Compileaza(*arbore);
}

} // namespace kpv
