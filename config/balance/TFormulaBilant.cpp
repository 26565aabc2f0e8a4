/*
 * Turns the signed terms of a balance-sheet cell into formula text that names its sources in
 * braces; no amount is computed here. Aduna and Scade append terms, GenereazaFormula walks them in
 * order and writes the signs, and TextTermen writes each operand. TextTermen tries a line
 * reference first, then an account missing from the chart, then a decoration, then the account
 * type and last the zone, so an earlier case hides the later ones.
 */
#include "config/balance/TFormulaBilant.h"

#include "config/balance/TListaConturiBalanta.h"

#include <stdexcept>

namespace kpv {

namespace {

bool EsteCifraInFormula(char C) { return C >= '0' && C <= '9'; }

// "S", then "I" or "F" for the initial or final balance, then the side.
std::string CodColoanaBalanta(int Coloana, char Parte) {
    if (Coloana != 1 && Coloana != 2)
        throw std::runtime_error("Numarul coloanei trebuie sa fie \"1\" sau \"2\"");
    return std::string("S") + (Coloana == 1 ? 'I' : 'F') + Parte;
}

std::string ReferintaBalanta(const std::string& Cont, int Coloana, char Parte) {
    return "{" + Cont + "/" + CodColoanaBalanta(Coloana, Parte) + "@BALANTA@}";
}

std::string ReferintaFlux(const std::string& Rand, const std::string& Tabel) {
    return "{" + Rand + "/TOTAL@" + Tabel + "@}";
}

void VerificaColoanaFlux(int Coloana) {
    if (Coloana != 1 && Coloana != 2)
        throw std::runtime_error("Nu cunosc coloanele");
}

} // namespace

const TElemFormulaBilant& TFormulaBilant::Element(int Index) const {
    if (Index < 0 || Index >= Count())
        throw std::out_of_range("Indexul termenului este in afara formulei: " + std::to_string(Index));
    return Elemente_[static_cast<size_t>(Index)];
}

TFormulaBilant& TFormulaBilant::Aduna(const std::string& Cont) {
    Elemente_.push_back(TElemFormulaBilant{Cont, 1, Zona_});
    return *this;
}

TFormulaBilant& TFormulaBilant::Scade(const std::string& Cont) {
    Elemente_.push_back(TElemFormulaBilant{Cont, -1, Zona_});
    return *this;
}

// Changes the stored text, so it has to follow the Aduna calls it is meant for: "000" becomes
// "T000", while a term appended later stays bare.
void TFormulaBilant::Prefixeaza(const std::string& Text) {
    for (TElemFormulaBilant& element : Elemente_)
        element.Cont = Text + element.Cont;
}

std::string TFormulaBilant::GenereazaFormula(int Coloana, const TListaConturiBalanta& Conturi) const {
    if (Elemente_.empty())
        return "0";
    std::string Formula;
    for (size_t I = 0; I < Elemente_.size(); ++I) {
        const TElemFormulaBilant& Element = Elemente_[I];
        // A subtracted first term needs a left operand, so -117 followed by +121 opens with "0-"
        // and goes on with "+".
        if (Element.Semn < 0)
            Formula += I == 0 ? "0-" : "-";
        else if (I > 0)
            Formula += "+";
        Formula += TextTermen(Element, Coloana, Conturi);
    }
    return Formula;
}

std::string TFormulaBilant::TextTermen(const TElemFormulaBilant& Element, int Coloana,
                                       const TListaConturiBalanta& Conturi) {
    const std::string& Text = Element.Cont;
    if (Text.empty())
        throw std::runtime_error("Nu am cod!!!");
    if (Text[0] == '!')
        return "{" + Text.substr(1) + "/" + std::to_string(Coloana) + "@BILANT@}";

    std::string Inainte, Cont, Dupa;
    bool InCont = false;
    // Digits gather in Cont wherever they stand; other characters go before or after it, depending
    // on whether a digit was already seen. "+/-348" splits into "+/-", "348" and "", and "473**"
    // into "", "473" and "**".
    for (char C : Text) {
        if (EsteCifraInFormula(C)) {
            InCont = true;
            Cont += C;
        } else if (InCont) {
            Dupa += C;
        } else {
            Inainte += C;
        }
    }

    // TipCont matches by prefix, so a sub-account the chart lacks still gets its parent's type.
    // With no match the term becomes "0", even if its decoration is unknown.
    const std::string Tip = Conturi.TipCont(Cont);
    // "000" stands for the cash-flow totals, which no chart account names.
    if (Tip.empty() && Cont != "000")
        return "0";

    const auto Debit = [&] { return ReferintaBalanta(Cont, Coloana, 'D'); };
    const auto Credit = [&] { return ReferintaBalanta(Cont, Coloana, 'C'); };

    if (!Inainte.empty() || !Dupa.empty()) {
        if (Inainte == "+/-" && Dupa.empty())
            return "sold_plusminus(" + Debit() + "," + Credit() + ")";
        if (Inainte.empty() && (Dupa == "**" || Dupa == "SD"))
            return "sold_debitor(" + Debit() + "," + Credit() + ")";
        if (Inainte.empty() && Dupa == "SC")
            return "sold_creditor(" + Debit() + "," + Credit() + ")";
        if (Dupa.empty() && (Inainte == "T" || Inainte == "B")) {
            VerificaColoanaFlux(Coloana);
            return ReferintaFlux(Coloana == 1 ? "NI" : "NS", Inainte == "T" ? "FT" : "FB");
        }
        // The column is checked but not written: "DT000" gives "{D/TOTAL@FT@}" for column 1 and
        // for column 2.
        if (Dupa.empty() && (Inainte == "DT" || Inainte == "DB")) {
            VerificaColoanaFlux(Coloana);
            return ReferintaFlux("D", Inainte == "DT" ? "FT" : "FB");
        }
        throw std::runtime_error("Inainte=" + Inainte + ", Dupa=" + Dupa);
    }

    // An account of type "A" or "P" reads the same side in both zones.
    if (Tip == "A")
        return Debit();
    if (Tip == "P")
        return Credit();
    // Bifunctional (and "000" alone, which has no type): the zone decides the side.
    if (Element.Zona == "A")
        return Debit();
    if (Element.Zona == "P")
        return Credit();
    throw std::runtime_error("Contul " + Cont + " este bifunctional si zona este " + Element.Zona +
                             "; Nu stiu stabili coloana de pe care citesc soldul!");
}

} // namespace kpv
