/*
 * Turns the formula texts of a DXB document into cell values and a list of rows to print.
 * Evalueaza drives the stages in order: formulas are rewritten in place, each one is parsed and
 * converted node by node into a calculation, the calculations run, and the rows are picked from
 * the results. Function names are resolved during conversion, not while computing. A cell's
 * Socoteala pointer links the stages: null means there is nothing to compute and the cell shows
 * its own text. A failure in one formula becomes problem lines and the other cells go on.
 */
#include "core/documents/TEvaluatorDXB.h"

#include "core/checks/TValideazaFormule.h"
#include "core/formula/TExpresie.h"
#include "core/formula/TExpresieApelFunc.h"
#include "core/formula/TExpresieBiOp.h"
#include "core/formula/TExpresieConstanta.h"
#include "core/formula/TExpresieConstantaText.h"
#include "core/formula/TExpresieUniOp.h"
#include "core/formula/TParserExp.h"
#include "core/formula/TextFormula.h"
#include "core/cells/TextBani.h"

#include <charconv>
#include <limits>
#include <stdexcept>

namespace kpv {

namespace {

class EConvertError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An Integer constant as money; anything else (true, false, beyond 32 bits) is refused as
// the integer conversion refuses it.
Currency ConstantaIntreaga(const std::string& Text) {
    std::int32_t Valoare = 0;
    const auto [Sfarsit, Eroare] = std::from_chars(Text.data(), Text.data() + Text.size(), Valoare);
    // The error code alone is not enough: "true" and "2147483648" set it, but "12a" converts to 12
    // and is caught only because the scan stopped before the end.
    if (Text.empty() || Eroare != std::errc() || Sfarsit != Text.data() + Text.size())
        throw EConvertError("'" + Text + "' is not a valid integer value");
    return Bani::DinUnitati(Valoare);
}

// Used when a function has no procedure: the arguments are ignored and the result is one whole
// unit, so the rest of the formula still computes.
void FunctieNecunoscuta(const std::vector<TValoareDXB>&, Currency& Rezultat) { Rezultat = Bani::Scala; }

// Expects '1' to '4', which PregatesteFormulele checks before calling; anything but '1' to '3'
// gives Formula4.
const std::string& FormulaColoanei(const TColoanaDXB& Coloana, char Numar) {
    switch (Numar) {
    case '1':
        return Coloana.Formula1;
    case '2':
        return Coloana.Formula2;
    case '3':
        return Coloana.Formula3;
    default:
        return Coloana.Formula4;
    }
}

} // namespace

std::string NumeClasaEroareDXB(const std::exception& Eroare) {
    // The specific types are tested before the general lookup, which names whatever is left.
    if (dynamic_cast<const EConvertError*>(&Eroare))
        return "EConvertError";
    if (dynamic_cast<const std::out_of_range*>(&Eroare))
        return "EListError";
    return kpv::NumeClasaEroare(Eroare);
}

void TEvaluatorDXB::Evalueaza(const TDocParams& Parametri, std::unique_ptr<TDocumentFormatDXB> Document) {
    Document_ = std::move(Document);
    // Calculeaza uses the resolver while it compiles and the display mode while it picks rows, so
    // both must be set before it runs.
    CautaFunctie_ = Parametri.CautaFunctie;
    PregatesteFormulele();
    ModAfisare_ = Parametri.ModAfisare;
    Calculeaza();
}

void TEvaluatorDXB::PregatesteFormulele() {
    for (int C = 0; C < Document_->Coloane.Count(); ++C) {
        const TColoanaDXB& Coloana = Document_->Coloane.Coloana(C);
        for (TLinieDXB& Linie : Document_->Linii) {
            TCelulaDXB& Celula = Linie.Celule.Celula(C);
            std::string_view Text = Taie(Celula.Formula);
            // A formula of blanks is emptied, which Calculeaza takes as no formula.
            if (Text.empty()) {
                Celula.Formula.clear();
                continue;
            }
            // A formula of nothing but "=" signs also ends up empty and is not computed.
            while (!Text.empty() && Text.front() == '=')
                Text.remove_prefix(1);
            std::string Formula(Text);
            // "=!2" is cut to "2" here and replaced by the column's Formula2. "!12" leaves two
            // characters, so it stays as the formula "12".
            if (!Text.empty() && Text.front() == '!') {
                Formula.erase(0, 1);
                if (Formula.size() == 1 && Formula[0] >= '1' && Formula[0] <= '4')
                    Formula = FormulaColoanei(Coloana, Formula[0]);
            }
            // Runs after the column formula is fetched, so one column formula can use the code of
            // each row.
            Formula = InlocuiesteToate(Formula, "%cod%", Linie.Cod);
            Celula.Formula = InlocuiesteToate(Formula, "%codlinie%", Linie.CodLinie);
        }
    }
}

// Each error takes three lines, and each line is checked against the limit by itself. Sixteen
// errors fill 48 lines, so a seventeenth keeps its first two and loses the line and column.
void TEvaluatorDXB::AdaugaEroare(const std::exception& Eroare, const char* Moment, const std::string& Formula,
                                 int Linie, int Coloana) {
    AdaugaProblema("A survenit eroarea " + NumeClasaEroareDXB(Eroare) + " cu mesajul " + Eroare.what() +
                   " in timp ce " + Moment + " formula:");
    AdaugaProblema("   " + Formula);
    AdaugaProblema("   Linia=" + std::to_string(Linie) + ", Coloana=" + std::to_string(Coloana));
}

void TEvaluatorDXB::Calculeaza() {
    UnitatiIntregi_ = true;
    LiniiAfisate_.clear();
    TListaLiniiDXB& Linii = Document_->Linii;
    for (int L = 0; L < Linii.Count(); ++L)
        for (int C = 0; C < Linii.Linie(L).Celule.Count(); ++C) {
            TCelulaDXB& Celula = Linii.Linie(L).Celule.Celula(C);
            Celula.Socoteala.reset();
            if (Celula.Formula.empty())
                continue;
            // A formula that fails here keeps a null Socoteala, so the next two passes ignore the
            // cell.
            try {
                Celula.Socoteala = ConstruiesteSocoteala(Celula.Formula);
            } catch (const std::exception& Eroare) {
                AdaugaEroare(Eroare, "analizam", Celula.Formula, L + 1, C + 1);
            }
        }
    for (int L = 0; L < Linii.Count(); ++L)
        for (int C = 0; C < Linii.Linie(L).Celule.Count(); ++C) {
            TCelulaDXB& Celula = Linii.Linie(L).Celule.Celula(C);
            if (!Celula.Socoteala)
                continue;
            try {
                Celula.Valoare = Celula.Socoteala->Cifra();
            } catch (const std::exception& Eroare) {
                Celula.Valoare = ValoareEroare;
                AdaugaEroare(Eroare, "calculam", Celula.Formula, L + 1, C + 1);
            }
            // One value such as 12,50 brings decimals back for all computed cells. ValoareEroare
            // is a whole number of units, so a failed cell does not.
            if (Celula.Valoare % Bani::Scala != 0)
                UnitatiIntregi_ = false;
        }
    for (const TLinieDXB& Linie : Linii) {
        bool AreSocoteli = false;
        bool AreNenul = false;
        for (const TCelulaDXB& Celula : Linie.Celule)
            if (Celula.Socoteala) {
                AreSocoteli = true;
                AreNenul = AreNenul || Celula.Valoare != 0;
            }
        // A row is hidden only if it has calculations and all of them gave zero. A failed
        // calculation counts as non-zero, so its row stays visible. The pointers kept here refer
        // to rows owned by Document_.
        if (ModAfisare_.AfiseazaLiniiZero || Linie.AfiseazaMereu || !AreSocoteli || AreNenul)
            LiniiAfisate_.push_back(&Linie);
    }
}

PSocoteala TEvaluatorDXB::ConstruiesteSocoteala(const std::string& Formula) {
    // The tree is destroyed on return, so the calculation nodes must not keep references into it.
    const std::unique_ptr<TExpresie> Arbore = TParserExp::Analizeaza(Formula);
    return Converteste(*Arbore);
}

// Works recursively from the operands up. The casts rely on Tip() matching the real class of the
// node.
PSocoteala TEvaluatorDXB::Converteste(const TExpresie& Expresie) {
    switch (Expresie.Tip()) {
    case TTipExpresie::Constanta:
        return std::make_shared<TSocotealaConstNum>(
            ConstantaIntreaga(static_cast<const TExpresieConstanta&>(Expresie).Text()));
    case TTipExpresie::ConstantaText:
        return std::make_shared<TSocotealaConstText>(static_cast<const TExpresieConstantaText&>(Expresie).Text());
    case TTipExpresie::UniOp: {
        const auto& Nod = static_cast<const TExpresieUniOp&>(Expresie);
        return std::make_shared<TSocotealaUniOp>(Nod.Operator(), Converteste(Nod.Operand()));
    }
    case TTipExpresie::BiOp: {
        const auto& Nod = static_cast<const TExpresieBiOp&>(Expresie);
        // Converted in its own statement because C++ does not fix the order of call arguments;
        // this way problems on the left are recorded before those on the right.
        PSocoteala Stanga = Converteste(Nod.Stanga());
        return std::make_shared<TSocotealaBiOp>(Nod.Operator(), std::move(Stanga), Converteste(Nod.Dreapta()));
    }
    case TTipExpresie::DataRef:
        throw std::runtime_error(
            "Expresiile de tipul \"data reff\" nu sunt momentan suportate in documentele "
            "format DXB. Va rugam reformulati expresiile!");
    case TTipExpresie::ApelFunc: {
        const auto& Nod = static_cast<const TExpresieApelFunc&>(Expresie);
        std::vector<PSocoteala> Argumente;
        // Arguments come before the function itself, so with F(G(1)) and both names unknown, G is
        // reported first.
        for (const auto& Argument : Nod.Argumente())
            Argumente.push_back(Converteste(*Argument));
        return std::make_shared<TApelFunctie>(Nod.Nume(), std::move(Argumente), Procedura(Nod.Nume()));
    }
    }
    throw std::runtime_error("Problema: Nu stiu transforma o expresie de tipul TExpresie");
}

TProcFunctieDXB TEvaluatorDXB::Procedura(const std::string& Nume) {
    if (!CautaFunctie_)
        return FunctieNecunoscuta;
    TProcFunctieDXB Functie;
    // The resolver must both report success and supply a callable procedure; otherwise the name is
    // recorded once, however many formulas use it.
    if (CautaFunctie_(Nume, Functie) && Functie)
        return Functie;
    AdaugaProblema("Nu cunosc functia: " + Nume, true);
    return FunctieNecunoscuta;
}

bool TEvaluatorDXB::AreProbleme() const {
    for (const std::string& Linie : Probleme_)
        if (!Taie(Linie).empty())
            return true;
    return false;
}

void TEvaluatorDXB::AdaugaProblema(const std::string& Text, bool Unic) {
    if (static_cast<int>(Probleme_.size()) >= MaxProbleme)
        return;
    if (Unic)
        for (const std::string& Linie : Probleme_)
            if (Linie == Text)
                return;
    Probleme_.push_back(Text);
    // True just after the 50th line is added. The note's three lines bring the list to 53, and the
    // check at the top then drops all later calls.
    if (static_cast<int>(Probleme_.size()) > MaxProbleme - 1) {
        Probleme_.emplace_back(" ");
        Probleme_.emplace_back("-----");
        Probleme_.emplace_back("Numai primele 50 de linii cu erori sunt afisate!");
    }
}

std::string TEvaluatorDXB::TextCelula(const TLinieDXB& Linie, int Coloana) const {
    const TCelulaDXB& Celula = Linie.Celule.Celula(Coloana);
    if (!Celula.Socoteala)
        return Celula.Text;
    std::string Text = Bani::Text(Celula.Valoare);
    // "1.234,00" becomes "1.234"; the size test keeps the subtraction from wrapping on shorter
    // texts.
    if (UnitatiIntregi_ && Text.size() >= 3 && Text.compare(Text.size() - 3, 3, ",00") == 0)
        Text.resize(Text.size() - 3);
    if (Celula.Valoare == 0 && !ModAfisare_.AfiseazaZero)
        Text.clear();
    return Text;
}

} // namespace kpv
